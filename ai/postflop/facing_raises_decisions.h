// The computer players' decisions on the flop, turn and river of a hand dealt to three or
// more when the round already holds two or more raises.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Rounds 2, 3 and 4, two or more raises in the round.
void DecideFlopVsMultiRaise();
void DecideTurnVsMultiRaise();
void DecideRiverVsMultiRaise();

}  // namespace velmora
