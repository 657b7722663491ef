// Reaching the table being played, walking its seats and writing amounts the event's way.
#pragma once

#include <cstdint>
#include <string>

#include "core/card_records.h"

namespace velmora {

// The element of udtTables being played; a table number outside the list raises
// errSubscriptOutOfRange.
TableRecord& CurrentTable();
// Only table 1, the user's, is drawn, sounded, paced and narrated.
bool AtTableOne();
bool IsCashGame();
// The next seat in the playing direction (seat + 1, from the last seat back to 1), and the
// one before it.
int32_t NextSeat(int32_t seat);
int32_t PreviousSeat(int32_t seat);
// The chips the seat has put into this hand, antes and blinds included (its stack at the deal
// less its stack now).
int64_t ChipsPutInThisHand(int32_t seat);
// An amount in the event's format: "$###,###,###,##0" in a cash game, else chips.
std::string AmountText(int64_t amount);
// The first letter of a text ("" for an empty one).
std::string FirstLetter(const std::string& text);

}  // namespace velmora
