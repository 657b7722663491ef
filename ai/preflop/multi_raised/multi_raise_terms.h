// What the decision facing three or more raises reads besides the re-raised pots' terms: its
// own raise unit and sizes, the big pot and the user's raise this round.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

enum class MultiRaiseSize {
  kBigFourToSixteen,  // minimum re-raise + 4 to 16 big blinds
  kBigFourToTen,      // minimum re-raise + 4 to 10 big blinds
  kCallerScaled,      // to-call + callers + 2 or 3 raise units
  kTwoToFour,         // to-call + 2 to 4 raise units
};

void SetMultiRaise(const ReraiseTerms& t, MultiRaiseSize size, DraftDecision& decision);

// The pot is above 24 big blinds.
bool BigPot(const ReraiseTerms& t);
// `chips` is at most n big blinds.
bool AtMostBigBlinds(const ReraiseTerms& t, int64_t chips, int32_t bigBlinds);
// The acting seat raised in this round.
bool SeatRaisedThisRound();
// Seat 1 raised in this round, at table 1 only.
bool HumanRaisedThisRound(const ReraiseTerms& t);
int32_t PreflopRaises();
bool CoversHumanAnyGame();

}  // namespace velmora
