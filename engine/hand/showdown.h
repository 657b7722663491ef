// Settling the pot of a hand that reaches the showdown with two or more players.
#pragma once

#include <cstdint>

namespace velmora {

// Works out each remaining seat's maximum win, settles the side pots from the outermost
// inwards and then the main pot, splits ties (odd chips to one winner drawn at random), takes
// the cash-game rake from the main pot at table 1, pays the stacks and empties busted seats.
// At table 1 it also shows the cards, narrates every pot, may step through the side pots and
// adds a result row. lngPot itself is left as it was. Ends quietly on a failure.
void ResolveShowdownAndPots(int32_t& lngPot);

}  // namespace velmora
