// An event's end whose commit was reported failed though it may have reached the file (a disk
// that fails the sync ending the commit), while the file could not be read to tell. Whether it
// went in stays unknown until the end is written again, and then does not matter: the rows it
// may have left give way to the new one in the same transaction. It belongs to the running
// event, and goes with it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct UnsettledEventEnd {
  // The AutoNumber keys of the history rows its attempts may have left; none where it had no
  // row to write (only the save to remove, which removing again cannot double).
  std::vector<int64_t> rowKeys;
};

inline std::optional<UnsettledEventEnd> optUnsettledEventEnd;

}  // namespace velmora
