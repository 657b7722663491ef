// The betting rounds of one table's hand: turns, closing, the round end, refunds and the
// all-in run-out.
#pragma once

#include <cstdint>

namespace velmora {

// The two flags a table's hand keeps between its rounds.
struct HandFlags {
  bool runOut = false;       // no further betting is possible; later rounds give no turns
  bool uncontested = false;  // all but one player folded
};

// Plays betting round `round` (1 preflop to 4 river) at the table being played, then, unless
// the hand became uncontested, its round end: gathering, refund of an uncalled bet and, after
// rounds 1 to 3, the next street.
void PlayBettingRound(int32_t round, HandFlags& flags);

}  // namespace velmora
