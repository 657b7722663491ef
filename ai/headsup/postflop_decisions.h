// The computer players' flop, turn and river decisions with nothing to call or facing an
// unraised bet when the hand was dealt to exactly two players (`lngPlayersDealtIn` = 2; a
// hand dealt to more stays multi-way when two are left), and the special checks that run
// before every postflop decision of such a hand.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Runs first for every computer seat of a heads-up hand in rounds 2 to 4, at every table.
// Leaves the pending action empty when none of its special plays applies, so that the
// engine goes on to the situation.
void RunHeadsUpSpecialChecks();

// Rounds 2, 3 and 4: no raise in the round and nothing to call.
void DecideHeadsUpFlopFirstAction();
void DecideHeadsUpTurnFirstAction();
void DecideHeadsUpRiverFirstAction();

// Rounds 2, 3 and 4: no raise in the round and a bet to call.
void DecideHeadsUpFlopVsBet();
void DecideHeadsUpTurnVsBet();
void DecideHeadsUpRiverVsBet();

}  // namespace velmora
