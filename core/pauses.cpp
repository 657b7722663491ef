#include "core/pauses.h"

#include <algorithm>

#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

void PauseSeconds(double dblSeconds) {
  const double start = Timer();
  double target = start + dblSeconds;
  const auto reached = [&] {
    const double now = Timer();
    // The clock went back to 0 at midnight: the pause is over.
    if (now < start) target = start - kSecondsPerDay;
    return now >= target;
  };
  if (reached()) {
    DoEvents();
    return;
  }
  // The clock never reads past midnight, so a later target could never be reached by waiting.
  WaitUntil(reached, std::min(target, kSecondsPerDay));
}

}  // namespace velmora
