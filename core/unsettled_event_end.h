// An event's end whose commit was reported failed though it may have reached the file (a disk
// that fails the sync ending the commit), while the file could not be read to tell: what shows
// whether it went in, looked for before the end is told or written again. It belongs to the
// running event, and goes with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct UnsettledEventEnd {
  std::string table;   // the history table its row went to; empty where it had none
  int64_t rowKey = 0;  // the row's AutoNumber key, which no other row held
};

inline std::optional<UnsettledEventEnd> optUnsettledEventEnd;

}  // namespace velmora
