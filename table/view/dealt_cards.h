// The hole cards a seat at table 1 shows once they are dealt.
#pragma once

#include <cstdint>

namespace velmora {

// The seat's chair shows `cards` (1 or 2) face-down cards in the event's deck style.
void ShowSeatCardsFaceDown(int32_t seat, int32_t cards);
// Turns the seat's two hole cards face up in the small seat images, brought to the front.
void ShowSeatCardsFaceUp(int32_t seat);

// The seat's hole cards as they stand once `cardsDealt` (1 or 2) have reached it: the user's
// face up in the big images unless hidden, another seat's both face up when every card is
// dealt face up, else the chair's backs.
void ShowSeatDealtCards(int32_t seat, int32_t cardsDealt);

}  // namespace velmora
