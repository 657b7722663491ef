// How the heads-up flop facing a re-raise reads the board, the re-raise and the outs.
#pragma once

#include <cstdint>

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

int32_t MultiRaiseOuts(const RaisePlay& p);
// The re-raise above a decimal number of big blinds given in tenths.
bool MultiRaiseAboveTenths(const RaisePlay& p, int64_t tenths);
// One or two pair on the board, three of a suit, a run of three or three high cards.
bool MultiRaiseDangerousBoard(const RaisePlay& p);
// Three of a suit or a run of three without the matching GOOD draw, or three high cards.
bool MultiRaiseScareBoard(const RaisePlay& p);
// Short pot odds, a re-raise above the tolerance on a dangerous board, no GOOD draw.
bool MultiRaiseOverbetProtection(const RaisePlay& p, double tolerance);
// Fold when 47 / (outs + 1) is above the pot odds, otherwise call.
bool MultiRaiseOutsRule(RaisePlay& p);
// The evaluator's draws Dead Money pushes with: a flush draw to an eight or better, an open
// straight draw, or `outs` outs.
bool MultiRaiseDeadMoneyDraw(const RaisePlay& p, int32_t outs);

}  // namespace velmora
