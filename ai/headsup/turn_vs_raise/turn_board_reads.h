// How the heads-up turn facing a raise reads the four board cards and the hand so far.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

bool FlopWasCheckedAround();
bool TwoPairOnBoard(const RaisePlay& p);  // 200 < board value < 300
bool OnePairOnBoard(const RaisePlay& p);  // 100 < board value < 200
// 46 / (outs + 1) is above the pot odds: the turn's outs do not pay.
bool TurnOutsTooDear(const RaisePlay& p);
// Call when the to-call is below Round(gene / 10) + x big blinds, else fold.
bool GeneTest(RaisePlay& p, int32_t x);

}  // namespace velmora
