// Choosing the computer player's decision procedure for the seat to act, and running it.
#pragma once

#include <cstdint>
#include <functional>

#include "ai/decision_procedures.h"
#include "core/card_records.h"

namespace velmora {

// The special checks that run before the situation procedure for the seat to act at the
// table being played, or none (an empty name): preflop only at table 1, after the flop at
// every table, heads-up or multi-way.
Decider SpecialChecksForActingSeat();
// The procedure of the betting situation: round, players dealt in, players entered and raises
// in the round, and the acting seat's own bets and flags.
Decider SituationDeciderForActingSeat();
// Runs the special checks and, when they leave the pending action empty, the situation
// procedure, each inside its error boundary; then makes the situation procedure's word legal
// for the chips to call. The caller has cleared the pending action.
void DecideForComputerSeat();
// Puts one decider in place of every computer player's procedures, so a test can play exact
// actions; an empty function brings the procedures back.
void SetComputerDecider(std::function<void()> decider);

// One computer decision as the engine receives it, for the decision lab.
struct DecisionReport {
  Decider specialChecks;          // the special checks asked first, if any (empty name: none)
  bool specialErrorTail = false;  // a run-time error ended the special checks
  Decider procedure;              // the procedure that decided
  NamedAmountRecord action;       // as the engine applies it
  int64_t fullToCall = 0;
  int32_t stack = 0;
  bool errorTail = false;        // a run-time error ended the procedure that decided
  bool madeLegal = false;        // the legal-word step changed the action
  int32_t invariantsBroken = 0;  // engine promises found broken (debug builds)
};
// Called after every computer decision; an empty function stops the reports.
void SetDecisionObserver(std::function<void(const DecisionReport&)> observer);

// Engine promises found broken at the dispatch since the last reset. Debug builds check that
// the seat asked has chips, that a facing procedure has chips to call and a first action has
// none (heads-up, with an opponent still able to act), and that every hand at table 1 has
// seat 1 dealt in; release builds check nothing.
int64_t EngineInvariantBreaches();
void ResetEngineInvariantBreaches();

}  // namespace velmora
