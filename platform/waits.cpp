#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

namespace {

// Headless, the system clock is waited on in short sleeps so DoEvents still runs now and then.
constexpr double kHeadlessSleepSeconds = 0.01;

struct WaitState {
  WaitHooks hooks;
  bool cancelled = false;
};

WaitState& State() {
  static WaitState state;
  return state;
}

[[noreturn]] void RaiseEndlessWait(const std::string& why) {
  throw RuntimeError(errInvalidProcedureCall, "A wait that nothing can end: " + why);
}

bool HeadlessWait(const std::function<bool()>& done, double deadline) {
  for (;;) {
    if (deadline >= 0 && Timer() >= deadline) return done();
    const double before = Timer();
    DoEvents();
    if (done()) return true;
    if (WaitsCancelled()) return false;
    if (deadline < 0) {
      RaiseEndlessWait("it has no deadline, no window system runs and DoEvents did not end it.");
    }
    if (ClockIsSystem()) {
      const double seconds = std::min(deadline - Timer(), kHeadlessSleepSeconds);
      std::this_thread::sleep_for(std::chrono::duration<double>(std::max(seconds, 0.0)));
      continue;
    }
    // A test clock that DoEvents left alone jumps to the deadline, as time would pass.
    if (Timer() == before && !AdvanceClockTo(deadline)) {
      RaiseEndlessWait("its deadline is on a test clock that nothing moves.");
    }
  }
}

}  // namespace

void DoEvents() {
  // A copy, so a hook that installs other hooks does not destroy itself while it runs.
  const auto hook = State().hooks.doEvents;
  if (hook) hook();
}

bool WaitUntil(const std::function<bool()>& done, double deadline) {
  if (done()) return true;
  if (WaitsCancelled()) return false;
  const auto hook = State().hooks.waitUntil;
  if (hook) return hook(done, deadline);
  return HeadlessWait(done, deadline);
}

void SetWaitHooks(WaitHooks hooks) {
  State().hooks = std::move(hooks);
}

void CancelWaits() {
  State().cancelled = true;
}
void ResetWaitCancel() {
  State().cancelled = false;
}
bool WaitsCancelled() {
  return State().cancelled;
}

void ResetWaits() {
  State() = WaitState{};
}

}  // namespace velmora
