// Rows of the history tables and the hand archive that cannot be read: which failures belong to
// one row rather than to the file, and keys of any size, so such a row can still be shown and
// deleted.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/db_value.h"

namespace velmora {

// True for a failure of one stored value: a Null, a number out of range, a text that is not
// the number or date expected, a division by zero. A missing table or column, or a file that
// cannot be read, is not one row's fault.
bool IsUnreadableValue(const std::exception& e);

// Runs `read`; false when a value it reads fails (any other failure goes on up).
template <class Read>
bool Reads(Read&& read) {
  try {
    read();
    return true;
  } catch (const std::exception& e) {
    if (!IsUnreadableValue(e)) throw;
    return false;
  }
}

// An AutoNumber key as stored: a whole number of any size.
int64_t StoredKey(const DbValue& value);
// A key written as its decimal digits; nothing for any other text.
std::optional<int64_t> KeyFromText(std::string_view text);

}  // namespace velmora
