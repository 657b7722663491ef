// The computer players' decisions on the flop, turn and river of a hand dealt to three or
// more when the round holds a bet and one raise.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Rounds 2, 3 and 4, one raise in the round, and the seat made the round's opening bet
// (`booOpenedBetting`): its own bet was raised.
void DecideFlopAfterBetRaised();
void DecideTurnAfterBetRaised();
void DecideRiverAfterBetRaised();

// Rounds 2, 3 and 4, one raise in the round, and the seat did not open the betting: a bet
// and a raise stand in front of it.
void DecideFlopVsRaise();
void DecideTurnVsRaise();
void DecideRiverVsRaise();

}  // namespace velmora
