#include "platform/file_size_limit.h"

#include <sys/resource.h>

#include <optional>

namespace velmora {

namespace {

std::optional<rlim_t>& HardLimitAtStart() {
  static std::optional<rlim_t> hard;
  return hard;
}

}  // namespace

void KeepFileSizeLimitAtStart() {
  rlimit limit{};
  HardLimitAtStart() =
      getrlimit(RLIMIT_FSIZE, &limit) == 0 ? std::optional<rlim_t>(limit.rlim_max) : std::nullopt;
}

FileSizeLimitStop FileSizeLimitStopFor(uintmax_t fileSize, uintmax_t wantedSize) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return {};
  FileSizeLimitStop stop;
  stop.reached = limit.rlim_cur != RLIM_INFINITY && fileSize >= limit.rlim_cur;
  // Only a privileged process may raise a hard limit, and Velmora never runs as one: where the
  // soft limit is the hard one, or the write needs more than the hard one allows, raising the
  // soft limit from outside (prlimit) cannot help.
  stop.hard = limit.rlim_max != RLIM_INFINITY &&
              (limit.rlim_cur == limit.rlim_max || wantedSize > limit.rlim_max);
  stop.setBeforeStart = stop.hard && HardLimitAtStart() == limit.rlim_max;
  if (stop.hard && fileSize < limit.rlim_max) stop.roomUnderHardLimit = limit.rlim_max - fileSize;
  return stop;
}

}  // namespace velmora
