// The computer players' flop, turn and river decisions facing raises when the hand was
// dealt to exactly two players (`lngPlayersDealtIn` = 2).
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Rounds 2, 3 and 4, one raise in the round.
void DecideHeadsUpFlopVsRaise();
void DecideHeadsUpTurnVsRaise();
void DecideHeadsUpRiverVsRaise();

// Rounds 2, 3 and 4, two or more raises in the round.
void DecideHeadsUpFlopVsMultiRaise();
void DecideHeadsUpTurnVsMultiRaise();
void DecideHeadsUpRiverVsMultiRaise();

}  // namespace velmora
