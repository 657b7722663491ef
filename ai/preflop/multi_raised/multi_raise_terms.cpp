/*
 * Implements the sizes and small tests read by the decision facing three or more raises.
 * SetMultiRaise turns a size choice into a raise amount in the draft decision. The other helpers
 * read the shared hand and seat records directly, for the acting seat or seat 1.
 */
#include "ai/preflop/multi_raised/multi_raise_terms.h"

#include <algorithm>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

void SetMultiRaise(const ReraiseTerms& t, MultiRaiseSize size, DraftDecision& d) {
  const int64_t minimumReraise = t.fullToCall + udtHand.lngLastRaiseSize;
  // The unit is the current bet or (raises + 1) big blinds, whichever is larger: with two raises
  // and a 100 big blind it is 300, unless the current bet is already above that.
  const int64_t unit =
      std::max<int64_t>(udtHand.lngCurrentBet, (t.preflopRaises + 1LL) * t.bigBlind);
  switch (size) {
    case MultiRaiseSize::kBigFourToSixteen:
      return d.Set("Raise", minimumReraise + SingleRoundedDraw(12, 4) * t.bigBlind);
    case MultiRaiseSize::kBigFourToTen:
      return d.Set("Raise", minimumReraise + SingleRoundedDraw(6, 4) * t.bigBlind);
    // Only this size grows with the number of callers, through the draw's upper argument of
    // callers + 2.
    case MultiRaiseSize::kCallerScaled:
      return d.Set(
          "Raise",
          t.toCall + SingleRoundedDraw(1, static_cast<float>(t.preflopCallers + 2)) * unit);
    case MultiRaiseSize::kTwoToFour:
      return d.Set("Raise", t.toCall + SingleRoundedDraw(2, 2) * unit);
  }
}

bool BigPot(const ReraiseTerms& t) {
  return t.PotAbove(24);
}

bool AtMostBigBlinds(const ReraiseTerms& t, int64_t chips, int32_t bigBlinds) {
  return chips <= bigBlinds * t.bigBlind;
}

bool SeatRaisedThisRound() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).booRaisedThisRound;
}

bool HumanRaisedThisRound(const ReraiseTerms& t) {
  // Seat 1's record is read only when table1 holds, because the check short-circuits.
  return t.table1 && udtSeats.at(1).booRaisedThisRound;
}

int32_t PreflopRaises() {
  return udtHand.lngPreflopRaises;
}

bool CoversHumanAnyGame() {
  return CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
}

}  // namespace velmora
