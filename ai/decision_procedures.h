// Every computer-player decision procedure by name, with what the engine promises it and what
// it leaves when a run-time error ends it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ai/common/decision_boundary.h"

namespace velmora {

// What a procedure may find to call when the engine asks it.
enum class ToCallAtEntry {
  kAny,        // preflop opens and limped pots: a big blind's option, a small blind's call
  kSomething,  // facing a bet or a raise
  kNothing,    // first action after the flop
};

// A decision procedure with its name, so the choice can be shown and checked.
struct Decider {
  const char* name = "";
  void (*decide)() = nullptr;
  bool specialChecks = false;  // its empty word means "no decision"
  ToCallAtEntry toCall = ToCallAtEntry::kAny;
  ErrorResult onError = ErrorResult::kFold;
};

// The 43 procedures: the three special checks and the 40 situation procedures.
std::span<const Decider> DecisionProcedures();
// The procedure of that function; raises errInvalidProcedureCall for any other function.
const Decider& DeciderOf(void (*decide)());
// The procedure of that name, or nullptr.
const Decider* FindDecisionProcedure(std::string_view name);

// Runs special checks inside the error boundary (ai/common/decision_boundary.h); the empty
// word they leave means "no decision".
void RunSpecialChecks(const Decider& procedure);
// Runs a situation procedure inside the error boundary, which leaves its error result when a
// run-time error ends it, then makes its word legal for the chips to call
// (ai/common/legal_action_word.h). Returns whether that last step changed the action.
bool RunSituationProcedure(const Decider& procedure, int64_t fullToCall);

}  // namespace velmora
