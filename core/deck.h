// The 53-entry card table and its dealt flags.
#pragma once

namespace velmora {

// Writes every field of udtCards 0 to 52; card n = 4 x (rank - 2) + suit.
void BuildDeck();
// Marks cards 1 to 52 undealt before a table's cards are drawn; card 0 is left alone.
void ClearDealtCards();

}  // namespace velmora
