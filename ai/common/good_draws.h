// The good flush and straight draws of the postflop procedures that read them, each found
// with its explanation note: one finder and one result for every procedure.
#pragma once

#include <cstdint>

namespace velmora {

enum class DrawReach {
  kMultiWay,  // only while the board is worth less than 110; one better flush card allowed
  kHeadsUp,   // flop and turn, whatever the board; four better flush cards allowed
};

struct GoodDraws {
  bool flush = false;     // booDoIHaveAGOODFlushDraw
  bool straight = false;  // booDoIHaveAGOODStraightDraw
  // Hidden cards that make a better flush, counted whenever the seat has a good flush draw
  // (BetterFlushCards), whether or not the draw is good enough.
  int32_t betterFlushCardsOut = 0;
  bool Any() const { return flush || straight; }
};

// The acting seat's good draws on the current street, writing a note for each found.
GoodDraws FindGoodDraws(DrawReach reach);

}  // namespace velmora
