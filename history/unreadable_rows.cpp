/*
 * Sorts failures into those of one stored value and the rest, and reads row keys both from the
 * database and back from grid text.
 */
#include "history/unreadable_rows.h"

#include <charconv>

#include "platform/runtime.h"

namespace velmora {

bool IsUnreadableValue(const std::exception& e) {
  const auto* error = dynamic_cast<const RuntimeError*>(&e);
  if (!error) return false;
  switch (error->Number()) {
    case errInvalidUseOfNull:
    case errOverflow:
    case errTypeMismatch:
    case errDivisionByZero:
      return true;
    default:
      return false;
  }
}

int64_t StoredKey(const DbValue& value) {
  // A Null or any non-integer value raises errTypeMismatch, which IsUnreadableValue counts as one
  // row's fault.
  if (const auto* key = std::get_if<int64_t>(&value.Raw())) return *key;
  throw RuntimeError(errTypeMismatch, "Type mismatch");
}

std::optional<int64_t> KeyFromText(std::string_view text) {
  int64_t key = 0;
  const char* end = text.data() + text.size();
  // Accepts a leading minus but no plus or blanks: "12" gives 12, while " 12" gives nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, key);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return key;
}

}  // namespace velmora
