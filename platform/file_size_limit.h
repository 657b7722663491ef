// How the process's file-size limit (RLIMIT_FSIZE, `ulimit -f`) stands to a write it refused,
// so that a box can say what the user can do: a soft limit can be raised while Velmora runs,
// a hard one only by starting Velmora without it.
#pragma once

#include <cstdint>

namespace velmora {

struct FileSizeLimitStop {
  bool reached = false;  // the file is at the limit or past it; else the write would pass it
  bool hard = false;     // the hard limit stops the write: it cannot be raised while Velmora runs
};

// For a file of `fileSize` bytes that a write would take to `wantedSize` bytes.
FileSizeLimitStop FileSizeLimitStopFor(uintmax_t fileSize, uintmax_t wantedSize);

}  // namespace velmora
