// How the heads-up flop facing a raise reads the board for its made hands.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The boards a made hand lays down on: two pair on the board, three of a suit, or three high
// straight cards.
bool ScaryBoard(const RaisePlay& p);
// The boards one pair protects itself on: three of a suit without the seat's GOOD flush draw,
// or three in a run from a seven up without its GOOD straight draw.
bool DrawBoard(const RaisePlay& p);
// The board's pair is below tens.
bool BoardPairedBelowTens(const RaisePlay& p);

}  // namespace velmora
