// The computer players' first action on the flop, turn and river of a hand dealt to three
// or more, and the special checks that run before every postflop decision of such a hand.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Runs first for every computer seat in rounds 2 to 4 of a hand dealt to three or more, at
// every table. Leaves the pending action empty when none of its special plays applies, so
// that the engine goes on to the situation.
void RunPostflopSpecialChecks();

// Rounds 2, 3 and 4: no raise in the round and nothing to call.
void DecideFlopFirstAction();
void DecideTurnFirstAction();
void DecideRiverFirstAction();

}  // namespace velmora
