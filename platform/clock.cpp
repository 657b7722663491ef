/*
 * Timer and Now read the local system clock unless a source has been installed in the one shared
 * ClockState: SetClock replaces Timer's clock, optionally with a function that moves it forward,
 * and SetDateSource replaces Now. AdvanceClockTo acts only when both a clock and its advancer are
 * installed. ResetClock empties all three, so every reading goes back to the system time.
 */
#include <chrono>
#include <ctime>

#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

namespace {

struct ClockState {
  std::function<double()> clock;
  std::function<void(double)> advanceTo;
  std::function<DateValue()> dateSource;
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Splits the current instant into whole seconds, converted to local calendar fields by
// localtime_r, and the fraction of a second that the time_t conversion drops, which goes back
// through `fraction`.
std::tm LocalNow(double& fraction) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// Seconds since local midnight, with the fraction kept; e.g. 13:05:07.25 gives 46800 + 300 + 7 +
// 0.25 = 47107.25.
double SystemTimer() {
  double fraction = 0;
  const std::tm local = LocalNow(fraction);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// The fraction is read and dropped, because DateValue holds whole seconds; tm's years since 1900
// and months from 0 become calendar numbers.
DateValue SystemNow() {
  double fraction = 0;
  const std::tm local = LocalNow(fraction);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

double Timer() {
  return State().clock ? State().clock() : SystemTimer();
}

DateValue Now() {
  return State().dateSource ? State().dateSource() : SystemNow();
}

// With one argument, any advancer installed earlier is cleared, so AdvanceClockTo then returns
// false.
void SetClock(std::function<double()> clock) {
  SetClock(std::move(clock), nullptr);
}

void SetClock(std::function<double()> clock, std::function<void(double)> advanceTo) {
  State().clock = std::move(clock);
  State().advanceTo = std::move(advanceTo);
}

void SetDateSource(std::function<DateValue()> source) {
  State().dateSource = std::move(source);
}

bool ClockIsSystem() {
  return !State().clock;
}

// Returns false, calling nothing, unless both a clock and its advancer are installed.
bool AdvanceClockTo(double time) {
  if (!State().clock || !State().advanceTo) return false;
  State().advanceTo(time);
  return true;
}

void ResetClock() {
  State() = ClockState{};
}

}  // namespace velmora
