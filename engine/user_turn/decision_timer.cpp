#include "engine/user_turn/decision_timer.h"

#include <algorithm>

#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "engine/user_turn/betting_controls.h"
#include "platform/runtime.h"
#include "table/model/frmOfficeMagician.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kBarRedrawSeconds = 1.0;
constexpr double kWarningSeconds = 10.0;
constexpr int32_t kShortestTimerWithWarning = 20;
// A wake-up lands just after the moment it waits for, so the bar's "more than a second"
// holds when it comes; a power of two keeps test clocks exact.
constexpr double kJustAfter = 1.0 / 64;

bool ActionPosted() {
  return !udtAIDecision.strName.empty();
}

bool WarningDue() {
  return udtPreferences.lngDecisionTimerValue >= kShortestTimerWithWarning;
}

// When the next pass has something to do: the next redraw of the bar, or the warning.
double NextWake(const DecisionClock& clock) {
  if (!udtPreferences.booUseDecisionTimer) return -1;
  double wake = clock.lastUpdate + kBarRedrawSeconds + kJustAfter;
  if (WarningDue() && !clock.warned) {
    wake = std::min(wake, clock.deadline - kWarningSeconds + kJustAfter);
  }
  // A moment already past (a deadline moved back by midnight) is due at once, not "never".
  return std::max(wake, 0.0);
}

void CountDown(DecisionClock& clock) {
  const double now = Timer();
  // Past midnight the clock starts again from 0.
  if (now < clock.start) clock.deadline = clock.start - kSecondsPerDay;
  // Behind the Office Magician the user cannot act, so the countdown stands still.
  if (TableBehindOfficeMagician()) {
    clock.deadline += std::max(now - clock.lastSeen, 0.0);
    clock.lastSeen = now;
    clock.lastUpdate = now;
    return;
  }
  clock.lastSeen = now;
  if (now > clock.lastUpdate + kBarRedrawSeconds) {
    frmTable->prbDecisionTimer.Value = std::max(clock.deadline - now, 0.0);
    clock.lastUpdate = now;
    if (now > clock.deadline) frmTable_cmdFoldOrCheck_Click();
  }
  if (WarningDue() && now > clock.deadline - kWarningSeconds && !clock.warned) {
    PlaySoundEffect("DECISIONTIMERWARNING");
    clock.warned = true;
  }
}

}  // namespace

void StartDecisionTimer(DecisionClock& clock) {
  if (!udtPreferences.booUseDecisionTimer) return;
  ProgressBar& bar = frmTable->prbDecisionTimer;
  bar.Enabled = true;
  bar.Visible = true;
  bar.Value = udtPreferences.lngDecisionTimerValue;
  clock.start = Timer();
  clock.lastSeen = clock.start;
  clock.deadline = clock.start + udtPreferences.lngDecisionTimerValue;
}

void WaitForUserAction(DecisionClock& clock) {
  do {
    WaitUntil(ActionPosted, NextWake(clock));
    if (WaitsCancelled() && !ActionPosted()) {
      udtAIDecision = NamedAmountRecord{"Fold", 0};
      return;
    }
    if (udtPreferences.booUseDecisionTimer) CountDown(clock);
  } while (!ActionPosted());
}

}  // namespace velmora
