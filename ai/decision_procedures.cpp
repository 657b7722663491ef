/*
 * Lists every computer-player decision procedure with its name, the to-call it expects at entry
 * and its error result, and runs them for the engine. Each helper below fixes those settings for
 * one kind of procedure, and the macro turns a procedure's identifier into its name string so no
 * entry can be misnamed. The engine looks a procedure up by function pointer or by name. Special
 * checks then run as they are, while a situation procedure is followed by MakeActionWordLegal on
 * the pending action.
 */
#include "ai/decision_procedures.h"

#include <algorithm>
#include <array>

#include "ai/common/decision_boundary.h"
#include "ai/common/legal_action_word.h"
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/reraised_pot_decisions.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Special checks accept any to-call and end with no decision on error, so the engine goes on to
// the procedure of the betting situation.
constexpr Decider SpecialChecks(const char* name, void (*decide)()) {
  return Decider{name, decide, true, ToCallAtEntry::kAny, ErrorResult::kNoDecision};
}
// Opening procedures accept any to-call and fold on error.
constexpr Decider Open(const char* name, void (*decide)()) {
  return Decider{name, decide, false, ToCallAtEntry::kAny, ErrorResult::kFold};
}
// Procedures that face a bet or raise expect chips to call and fold on error.
constexpr Decider Facing(const char* name, void (*decide)()) {
  return Decider{name, decide, false, ToCallAtEntry::kSomething, ErrorResult::kFold};
}
// First-action procedures expect nothing to call, so their error result is a check instead of a
// fold.
constexpr Decider FirstAction(const char* name, void (*decide)()) {
  return Decider{name, decide, false, ToCallAtEntry::kNothing, ErrorResult::kCheck};
}

// #procedure stringizes the identifier, so each entry's name is exactly the function's name, which
// is the key FindDecisionProcedure matches.
#define VELMORA_PROCEDURE(kind, procedure) kind(#procedure, &procedure)

// Both lookups below scan this array in order and return the first match.
constexpr std::array kProcedures = {
    VELMORA_PROCEDURE(SpecialChecks, RunPreflopSpecialChecks),
    VELMORA_PROCEDURE(SpecialChecks, RunPostflopSpecialChecks),
    VELMORA_PROCEDURE(SpecialChecks, RunHeadsUpSpecialChecks),
    VELMORA_PROCEDURE(Open, DecidePreflopOpen),
    VELMORA_PROCEDURE(Open, DecidePreflopVsLimpers),
    VELMORA_PROCEDURE(Facing, DecidePreflopVsRaise),
    VELMORA_PROCEDURE(Facing, DecidePreflopVsRaiseAfterLimp),
    VELMORA_PROCEDURE(Facing, DecidePreflopVsReraise),
    VELMORA_PROCEDURE(Facing, DecidePreflopVsDoubleRaise),
    VELMORA_PROCEDURE(Facing, DecidePreflopVsMultiRaise),
    VELMORA_PROCEDURE(FirstAction, DecideFlopFirstAction),
    VELMORA_PROCEDURE(FirstAction, DecideTurnFirstAction),
    VELMORA_PROCEDURE(FirstAction, DecideRiverFirstAction),
    VELMORA_PROCEDURE(Facing, DecideFlopVsBet),
    VELMORA_PROCEDURE(Facing, DecideTurnVsBet),
    VELMORA_PROCEDURE(Facing, DecideRiverVsBet),
    VELMORA_PROCEDURE(Facing, DecideFlopAfterBetRaised),
    VELMORA_PROCEDURE(Facing, DecideTurnAfterBetRaised),
    VELMORA_PROCEDURE(Facing, DecideRiverAfterBetRaised),
    VELMORA_PROCEDURE(Facing, DecideFlopVsRaise),
    VELMORA_PROCEDURE(Facing, DecideTurnVsRaise),
    VELMORA_PROCEDURE(Facing, DecideRiverVsRaise),
    VELMORA_PROCEDURE(Facing, DecideFlopVsMultiRaise),
    VELMORA_PROCEDURE(Facing, DecideTurnVsMultiRaise),
    VELMORA_PROCEDURE(Facing, DecideRiverVsMultiRaise),
    VELMORA_PROCEDURE(Open, DecideHeadsUpPreflopOpen),
    VELMORA_PROCEDURE(Open, DecideHeadsUpPreflopVsLimp),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpPreflopVsRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpPreflopVsRaiseAfterLimp),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpPreflopVsReraise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpPreflopVsMultiRaise),
    VELMORA_PROCEDURE(FirstAction, DecideHeadsUpFlopFirstAction),
    VELMORA_PROCEDURE(FirstAction, DecideHeadsUpTurnFirstAction),
    VELMORA_PROCEDURE(FirstAction, DecideHeadsUpRiverFirstAction),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpFlopVsBet),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpTurnVsBet),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpRiverVsBet),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpFlopVsRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpTurnVsRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpRiverVsRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpFlopVsMultiRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpTurnVsMultiRaise),
    VELMORA_PROCEDURE(Facing, DecideHeadsUpRiverVsMultiRaise),
};

#undef VELMORA_PROCEDURE

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const Decider> DecisionProcedures() {
  return kProcedures;
}

// Matches by function pointer; a pointer missing from the table throws errInvalidProcedureCall
// instead of returning a default entry.
const Decider& DeciderOf(void (*decide)()) {
  const auto found = std::find_if(kProcedures.begin(), kProcedures.end(),
                                  [decide](const Decider& d) { return d.decide == decide; });
  if (found == kProcedures.end()) {
    throw RuntimeError(errInvalidProcedureCall, "Not a decision procedure.");
  }
  return *found;
}

// Names compare exactly, case included; an unknown name gives nullptr, not an error.
const Decider* FindDecisionProcedure(std::string_view name) {
  const auto found = std::find_if(kProcedures.begin(), kProcedures.end(),
                                  [name](const Decider& d) { return name == d.name; });
  return found == kProcedures.end() ? nullptr : &*found;
}

void RunSpecialChecks(const Decider& procedure) {
  // The result is not made legal here, so an empty word survives and tells the engine that no
  // special play applied.
  RunDecision(procedure.name, procedure.onError, procedure.decide);
}

bool RunSituationProcedure(const Decider& procedure, int64_t fullToCall) {
  // Legalizing runs after the error boundary, so it also adjusts an error result: a Check left by
  // a failed first-action procedure that faces chips becomes Fold 0.
  RunDecision(procedure.name, procedure.onError, procedure.decide);
  // The caller passes in fullToCall; the return value tells whether the word or amount was
  // changed.
  return MakeActionWordLegal(udtAIDecision, fullToCall);
}

}  // namespace velmora
