// What the hand engine draws on the table window (table 1 only): clearing the table, the
// animated deal of the hole cards, the dealer button and turning the cards face up.
#pragma once

#include <cstdint>

namespace velmora {

// Removes every card, chip and hand-outcome text; names, stacks, check marks and the button
// stay. Ends quietly at the first failure.
void ClearTableForNewHand();

// Deals the hole cards of udtSeats at the table in two passes of flying cards, starting left
// of the button, and stops launching cards once booZipActive is set. Every flight lands before
// it returns, and its deck, flying cards and timers are gone on every path.
void AnimateHoleCardDeal();

// One tick of seat `index`'s flying card (attached to the timerSeat array).
void frmTable_timerSeat_Timer(int32_t index);

// Puts the button beside the current table's button seat. Failures go to the caller.
void PlaceDealerButton();

// Shows the hole cards of every seat still in the hand face up, in small pictures.
void TurnInHandCardsFaceUp();

}  // namespace velmora
