// The computer players' preflop decisions facing a reraise, a double raise or three or more
// raises.
//
// Each procedure decides for the acting seat under the contract of ai/decision_contract.h.
#pragma once

#include "ai/decision_contract.h"

namespace velmora {

// Round 1, two raises, dealt to three or more, and the seat's own bet was the one reraised:
// its round bet equals `lngCurrentBet` - `lngLastRaiseSize`, or it has raised in the round.
void DecidePreflopVsReraise();

// Round 1, two raises that both came after the seat's last chips in: its round bet differs
// from `lngCurrentBet` - `lngLastRaiseSize` and it has not raised in the round. Heads-up
// hands come here as well.
void DecidePreflopVsDoubleRaise();

// Round 1, three or more raises, dealt to three or more.
void DecidePreflopVsMultiRaise();

}  // namespace velmora
