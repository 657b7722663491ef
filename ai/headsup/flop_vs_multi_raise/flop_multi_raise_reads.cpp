/*
 * Reads shared by the heads-up flop rules once the seat's own raise was re-raised: its outs, the
 * size of the re-raise, and how the board looks. The reads take a const RaisePlay and only test.
 * MultiRaiseOutsRule and TopPairLastLayDowns act through Fold or Call and return what those
 * return. Board shape comes from the global udtHand, next to the terms held in p.t.
 */
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"

namespace velmora {

int32_t MultiRaiseOuts(const RaisePlay& p) {
  return p.seat.lngOuts;
}

// The re-raise against a decimal number of big blinds given in tenths: raise x 10 > tenths.
bool MultiRaiseAboveTenths(const RaisePlay& p, int64_t tenths) {
  // Example: tenths 141 against a re-raise of 14.2 big blinds gives 142 > 141, true; a re-raise of
  // exactly 14.1 gives 141, false.
  return p.t.raiseBigBlinds * 10 > static_cast<double>(tenths);
}

bool MultiRaiseDangerousBoard(const RaisePlay& p) {
  const double board = p.t.boardValue;
  return (board > 100 && board < 300) || udtHand.lngBoardMaxSuitCount == 3 ||
         udtHand.lngBoardLongestRun == 3 || udtHand.booBoardThreeHighCards;
}

bool MultiRaiseScareBoard(const RaisePlay& p) {
  return (udtHand.lngBoardMaxSuitCount == 3 && !p.t.draws.flush) ||
         (udtHand.lngBoardLongestRun == 3 && !p.t.draws.straight) || udtHand.booBoardThreeHighCards;
}

bool MultiRaiseOverbetProtection(const RaisePlay& p, double tolerance) {
  return p.OddsBelow(200) && p.t.raiseBigBlinds > tolerance && MultiRaiseDangerousBoard(p) &&
         !p.t.draws.Any();
}

bool MultiRaiseOutsRule(RaisePlay& p) {
  return p.t.OutsOddsAbovePotOdds() ? p.Fold() : p.Call();
}

// The evaluator's own draws Dead Money pushes with.
bool MultiRaiseDeadMoneyDraw(const RaisePlay& p, int32_t outs) {
  return (p.seat.booGoodFlushDraw && p.seat.lngFlushDrawRank >= 8) || p.seat.booGoodStraightDraw ||
         MultiRaiseOuts(p) >= outs;
}

bool TopPairLastLayDowns(RaisePlay& p, const TopPairLayDownNotes& notes) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  // More than two postflop raises puts the tighter checks first; a hand that passes them still
  // faces the two rules below.
  if (udtHand.lngPostflopRaises > 2) {
    if (r < 12 || k < 8) return p.Fold(notes.weakPair);
    if (t.LyingRate() < 0.1 && t.humanHoldsLead) return p.Fold(notes.tightHuman);
  }
  if (!t.humanHoldsLead && !(t.raiseBigBlinds <= 14 && r >= 12 && k >= 8)) {
    return p.Fold(notes.weakPair);
  }
  // Pair ranks of eight or less fold here whatever the kicker; nines and tens fold only with a
  // kicker below eight.
  if (MultiRaiseAboveTenths(p, 141) && (r <= 8 || (r <= 10 && k < 8))) {
    return p.Fold(notes.bigReraise);
  }
  return p.Call();
}

}  // namespace velmora
