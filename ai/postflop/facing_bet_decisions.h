// The computer players' decisions facing an unraised bet on the flop, turn and river of a
// hand dealt to three or more.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Rounds 2, 3 and 4: no raise in the round and a bet to call (`lngCurrentBet` above the
// seat's round bet).
void DecideFlopVsBet();
void DecideTurnVsBet();
void DecideRiverVsBet();

}  // namespace velmora
