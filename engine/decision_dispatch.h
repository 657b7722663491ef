// Choosing the computer player's decision procedure for the seat to act.
#pragma once

#include <functional>

namespace velmora {

// A decision procedure with its name, so the choice can be shown and checked.
struct Decider {
  const char* name = "";
  void (*decide)() = nullptr;
};

// The special checks that run before the situation procedure for the seat to act at the
// table being played, or none (an empty name): preflop only at table 1, after the flop at
// every table, heads-up or multi-way.
Decider SpecialChecksForActingSeat();
// The procedure of the betting situation: round, players dealt in, players entered and raises
// in the round, and the acting seat's own bets and flags.
Decider SituationDeciderForActingSeat();
// Runs the special checks and, when they leave the pending action empty, the situation
// procedure. The caller has cleared the pending action.
void DecideForComputerSeat();
// Puts one decider in place of every computer player's procedures, so a test can play exact
// actions; an empty function brings the procedures back.
void SetComputerDecider(std::function<void()> decider);

}  // namespace velmora
