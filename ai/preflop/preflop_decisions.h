// The computer players' preflop decisions in unopened, limped and single-raised pots of a
// hand dealt to three or more, and the special checks that run before them.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Runs first for every computer seat at table 1 in round 1. Leaves the pending action empty
// when none of its special plays applies, so that the engine goes on to the situation.
void RunPreflopSpecialChecks();

// Round 1, nobody has entered the pot.
void DecidePreflopOpen();

// Round 1, one or more players entered and nobody raised.
void DecidePreflopVsLimpers();

// Round 1, one raise, and the seat did not limp into it (it is the big blind, or its round
// bet differs from the big blind).
void DecidePreflopVsRaise();

// Round 1, one raise after the seat limped (no "BB" marker, round bet equal to the big blind).
void DecidePreflopVsRaiseAfterLimp();

}  // namespace velmora
