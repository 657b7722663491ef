// How the process's file-size limit (RLIMIT_FSIZE, `ulimit -f`) stands to a write it refused,
// so that a box can say what the user can do: a soft limit can be raised while Velmora runs up
// to the hard one; the hard one not at all, whether it was set before Velmora started or
// lowered while it runs (`prlimit --fsize=N` sets both).
#pragma once

#include <cstdint>

namespace velmora {

struct FileSizeLimitStop {
  bool reached = false;  // the file is at the limit or past it; else the write would pass it
  bool hard = false;     // the hard limit stops the write: it cannot be raised while Velmora runs
  // For a hard stop: the hard limit is the one Velmora started with; else it was lowered since.
  bool setBeforeStart = false;
  // For a hard stop: how much the file may still grow under the hard limit, the most that any
  // later write in this run can add to it.
  uintmax_t roomUnderHardLimit = 0;
};

// Keeps the limit in force now as the one Velmora started with: the start-up's first step.
void KeepFileSizeLimitAtStart();

// For a file of `fileSize` bytes that a write would take to `wantedSize` bytes. A limit that is
// lower than the one kept at the start (or one never kept) was lowered while Velmora runs.
FileSizeLimitStop FileSizeLimitStopFor(uintmax_t fileSize, uintmax_t wantedSize);

}  // namespace velmora
