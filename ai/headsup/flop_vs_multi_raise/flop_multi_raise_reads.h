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

// The notes of the last top-pair lay-downs facing a re-raise, which the flop and the turn tag
// apart.
struct TopPairLayDownNotes {
  const char* weakPair;    // more raises, or the computer's re-raise: a weak pair or kicker
  const char* tightHuman;  // more raises from a user who seldom raises light
  const char* bigReraise;  // a re-raise above 14.1 big blinds against a small top pair
};
// The last top-pair rules facing a re-raise: after more than two postflop raises a pair below
// queens or a kicker below eight folds, as does any hand against a tight user; against a
// computer only queens or better with a kicker of eight call up to 14 big blinds; a re-raise
// above 14.1 big blinds folds eights or less, and tens or less with a small kicker; else call.
bool TopPairLastLayDowns(RaisePlay& p, const TopPairLayDownNotes& notes);

}  // namespace velmora
