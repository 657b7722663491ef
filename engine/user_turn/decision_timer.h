// The wait of the user's turn and its decision timer: the countdown bar, the ten-second
// warning and the deadline, at which the user checks or folds.
#pragma once

namespace velmora {

// The clock readings of one turn, in seconds since midnight.
struct DecisionClock {
  double start = 0;
  double deadline = 0;
  double lastUpdate = 0;  // the last redraw of the bar
  double lastSeen = 0;    // the last pass with the table window in view
  bool warned = false;
};

// Shows the full bar and starts the countdown, when the user plays against the clock.
void StartDecisionTimer(DecisionClock& clock);

// Waits, without spinning, until the pending action holds a word. The wait ends with a fold
// when the table window closes or the program quits.
void WaitForUserAction(DecisionClock& clock);

}  // namespace velmora
