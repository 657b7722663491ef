// The good flush and straight draws of the postflop procedures that read them, each found
// with its explanation note.
#pragma once

namespace velmora {

enum class DrawReach {
  kMultiWay,  // only while the board is worth less than 110; one better flush card allowed
  kHeadsUp,   // flop and turn, whatever the board; four better flush cards allowed
};

struct GoodDraws {
  bool flush = false;
  bool straight = false;
  bool Any() const { return flush || straight; }
};

// The acting seat's good draws on the current street, writing a note for each found.
GoodDraws FindGoodDraws(DrawReach reach);

}  // namespace velmora
