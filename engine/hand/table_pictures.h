// The card and label pictures the hand engine sets directly on table 1's window.
#pragma once

#include <cstdint>

namespace velmora {

// Empties, hides and disables the seat's small face-up images and sends them to the back.
void MuckFaceUpCards(int32_t seat);
// Seats drawn at chairs 1 to 3 and 9 to 10 have chips that would cover their face-up cards.
void BringCornerSeatCardsForward(int32_t seat);
// Shows "Rake: $n".
void ShowRakeLabel(int32_t rake);

}  // namespace velmora
