// How the heads-up turn facing a raise reads the four board cards and the hand so far.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

bool FlopWasCheckedAround();
int32_t FlushCount();  // most board cards of one suit
int32_t Run();         // the board's longest run
bool ThreeHighCards();
int32_t PostflopRaises();
int32_t BoardGutshot();  // 0: the board forms no gutshot
// A four-card run from a seven up.
bool HighFourRun(const RaisePlay& p);
// Three of a suit without the GOOD flush draw, or a run of three from a seven up without the
// GOOD straight draw.
bool ThreeToADrawWithout(const RaisePlay& p);

bool TwoPairOnBoard(const RaisePlay& p);  // 200 < board value < 300
bool OnePairOnBoard(const RaisePlay& p);  // 100 < board value < 200
// 46 / (outs + 1) is above the pot odds: the turn's outs do not pay.
bool TurnOutsTooDear(const RaisePlay& p);
// Call when the to-call is below Round(gene / 10) + x big blinds, else fold.
bool GeneTest(RaisePlay& p, int32_t x);

}  // namespace velmora
