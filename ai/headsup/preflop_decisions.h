// The computer players' preflop decisions when the hand was dealt to two players
// (`lngPlayersDealtIn` at most 2). A heads-up double raise is decided by
// `DecidePreflopVsDoubleRaise` of the preflop re-raised pots.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Round 1, nobody has entered the pot.
void DecideHeadsUpPreflopOpen();

// Round 1, the other player entered and nobody raised.
void DecideHeadsUpPreflopVsLimp();

// Round 1, one raise, and the seat did not limp into it.
void DecideHeadsUpPreflopVsRaise();

// Round 1, one raise after the seat limped (no "BB" marker, round bet equal to the big blind).
void DecideHeadsUpPreflopVsRaiseAfterLimp();

// Round 1, two raises, the seat's own bet being the one reraised: its round bet equals
// `lngCurrentBet` - `lngLastRaiseSize`, or it has raised in the round.
void DecideHeadsUpPreflopVsReraise();

// Round 1, three or more raises.
void DecideHeadsUpPreflopVsMultiRaise();

}  // namespace velmora
