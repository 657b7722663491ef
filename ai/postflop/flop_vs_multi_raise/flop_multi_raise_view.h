// What the flop facing two or more raises reads of the hand: the raised-pot view and the
// flop's own dangers.
#pragma once

#include "ai/postflop/raised_frame/multi_raise_view.h"

namespace velmora {

struct FlopMultiRaiseView : MultiRaiseView {
  // Three of a suit without the seat's GOOD flush draw, or a three-card run from the seven up
  // without its GOOD straight draw.
  bool flushStraightDanger = false;
  bool boardDanger = false;  // that, or three high cards
};

FlopMultiRaiseView ReadFlopMultiRaise(const RaisedPotFrame& frame);

}  // namespace velmora
