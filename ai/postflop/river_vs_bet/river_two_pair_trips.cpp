// The river facing a bet with two pair or three of a kind.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

// Fold notes shared by TopTwoPair and OtherTwoPair, written through FoldWith.
constexpr const char* kBigBetAction =
    ": Big Bet Action Protection, now facing another big bet (OA:7812).";
constexpr const char* kPairedBoard =
    ": DANGER PAIRED Board protection, now facing another bet (PB:6433).";
constexpr const char* kHighSet =
    ": Laying down an overpair, worried about a high set on board (86448).";

// A board on which a straight or a flush is likely.
bool StraightOrFlushBoard(const RiverView& v) {
  // Four of one suit, a run of four with boardRank[3] above 6, gutshotRank above 10, or a wheel
  // draw; ThreeOfAKind uses only the first two terms.
  return v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] > 6) || v.gutshotRank > 10 ||
         v.WheelDrawBoard();
}

// Matches RiverView::CalmBoard except that only exactly three of a suit fails here, so four of a
// suit still counts as calm.
bool TwoPairCalmBoard(const RiverView& v) {
  return (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
         !(v.longestRun > 2 && v.boardRank[3] > 6) && v.gutshotRank < 11;
}

// The big bets already put in are forgiven only on a dry board with one entrant.
bool BigBetActionForgiven(const RiverView& v) {
  // Every term must hold, a call of at most 60 big blinds among them; a second entrant alone keeps
  // the big-bet fold.
  return v.CallVs(60) <= 0 && (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
         !v.threeHigh && !(v.longestRun > 2 && v.boardRank[3] > 6) && v.gutshotRank <= 9 &&
         v.entered < 2;
}

// A single postflop raise needs a board value of at least 112 and a call above overOneRaise, two
// need 111 and overTwoRaises, each with a preflop raise. With 28 and 24, value 115, two raises and
// 26 to call: 26 <= 28 fails the first branch, 26 > 24 passes the second.
bool HighPairOnBoard(const RiverView& v, int64_t overOneRaise, int64_t overTwoRaises) {
  return v.boardValue >= 110 && v.boardValue < 200 &&
         ((v.boardValue >= 112 && v.postflopRaises > 0 && v.preflopRaises > 0 &&
           v.CallVs(overOneRaise) > 0) ||
          (v.boardValue >= 111 && v.postflopRaises > 1 && v.preflopRaises > 0 &&
           v.CallVs(overTwoRaises) > 0));
}

// The user calls a lot after the flop and seldom floats: big bets are folded.
Step SmoothCallerFolds(const RiverView& v, double floatBelow, Decimal unlessCalm,
                       Decimal onAnyBoard) {
  // Unless the user leads with more than one postflop call, a flop call ratio under floatBelow and
  // betRatio over 0.7, kGoOn hands control back to the caller's next rule.
  if (!(v.c.humanHoldsLead && v.humanPostflopCalls > 1 && FlopCallRatio() < floatBelow &&
        v.betRatio > 0.7)) {
    return Step::kGoOn;
  }
  // Both callers pass unlessCalm below onAnyBoard, so calmness matters only between them: in
  // TopTwoPair 35 big blinds to call folds on a busy board and goes on on a calm one.
  if (!TwoPairCalmBoard(v) && v.CallVs(unlessCalm) > 0) {
    return FoldWith(": Laying down big hand to smooth calling human (Z0033).");
  }
  if (v.CallVs(onAnyBoard) > 0) return FoldWith(": Laying down big hand (Z0034).");
  return Step::kGoOn;
}

// All terms must hold, and a true safe vetoes the fold at any size.
bool OverbetFolds(const RiverView& v, int64_t tolerance, double ratioAbove, double committedBelow,
                  int64_t oddsBelowHundredths, int32_t stackAbove, bool safe) {
  return v.betRatio > ratioAbove && v.CallVs(tolerance) > 0 && !safe &&
         CommitmentRatio() < committedBelow && v.c.potOddsHundredths < oddsBelowHundredths &&
         v.c.stackInBigBlinds > stackAbove;
}

Step TopTwoPair(const RiverView& v, int64_t tolerance) {
  const bool safe = (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                    !v.threeHigh && v.gutshotRank <= 9 && v.entered < 2;
  if (OverbetFolds(v, tolerance, 1.5, 0.65, InHundredths(Dec("2.5")), 18, safe)) return Fold();
  // Slots 3 and 2 are the turn and flop, as kTurn and kFlop in river_view.cpp.
  if ((v.Seat().lngRoundBets.at(3) >= 34 * v.bigBlind ||
       v.Seat().lngRoundBets.at(2) >= 32 * v.bigBlind) &&
      v.CallVs(40) > 0 && !BigBetActionForgiven(v)) {
    return FoldWith(kBigBetAction);
  }
  if (v.OnePairBoard() && v.CallVs(Dec("10.5")) > 0 && v.preflopRaises > 1 && v.boardRank[1] < 13 &&
      (v.postflopRaises > 1 || (v.postflopRaises > 0 && v.inHand > 2))) {
    return FoldWith(kPairedBoard);
  }
  if (StraightOrFlushBoard(v) && v.CallVs(Dec("6.5")) > 0) return Fold();
  if (HighPairOnBoard(v, 28, 24)) return FoldWith(kHighSet);
  // LooseUserCall has already set the call and written its note.
  if (LooseUserCall(v)) return Step::kDecided;
  if (const Step s = SmoothCallerFolds(v, 0.5, Dec("30"), Dec("40")); s != Step::kGoOn) return s;
  if (v.LooseBoard() && v.boardRank[1] >= 13 && v.CallVs(32) > 0 && v.postflopRaises > 1) {
    return FoldWith(": Laying down big hand (Z0036).");
  }
  if (v.postflopRaises > 2 && v.CallVs(tolerance) > 0) return Fold();
  // No path from here folds; every fold in this method comes before this point.
  if (v.boardValue > 108 || v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 8 ||
      v.threeHigh) {
    return Call(v);
  }
  if (v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.CallVs(24) > 0 &&
      v.postflopRaises > 0) {
    return Call(v);
  }
  if (v.ChipsInAbove(50)) return Call(v);
  if (v.OnePairBoard() && v.CallVs(Dec("10.5")) > 0 && v.preflopRaises >= 2 &&
      (v.postflopRaises >= 1 || !v.turnChecked)) {
    return Call(v);
  }
  if ((v.boardValue >= 110 && v.boardValue < 200) ||
      (v.c.humanHoldsLead && v.humanPostflopCalls >= 2 && FlopCallRatio() < 0.12) ||
      v.postflopRaises > 1) {
    return Call(v);
  }
  if (v.LooseBoard() && v.boardRank[1] >= 13 && v.CallVs(24) > 0 && v.postflopRaises >= 1)
    return Call(v);
  if (v.CallVs(24) > 0 && v.entered > 1) return Call(v);
  // Without the user leading, a call above 10 big blinds or a user still in the hand calls;
  // otherwise it raises.
  if (!v.c.humanHoldsLead) {
    return v.c.humanInHand || v.CallVs(10) > 0 ? Call(v) : Raise(v, SizeWord::kMedium);
  }
  if (StabRate() > 0.35) return Raise(v, SizeWord::kMidsizeBluff);
  if (v.CallVs(14) < 0 || v.betRatio < 0.5 || (v.betRatio <= 1.05 && v.postflopRaises == 0)) {
    return Raise(v, SizeWord::kMedium);
  }
  return Call(v);
}

// The Dead Money seat's lay-down of two pair to an overbet.
bool DeadMoneyOverbetFold(const RiverView& v, int64_t tolerance) {
  // With tolerance 20 an overbet past betRatio 1.5 and 28 big blinds folds on any listed danger,
  // and on any board away from table 1.
  return v.CallVs(tolerance + 8) > 0 && v.betRatio > 1.5 &&
         ((v.boardValue > 100 && v.boardValue < 300) || v.maxSuitCount > 2 || v.threeHigh ||
          v.gutshotRank > 0 || v.entered > 1 || !v.table1);
}

// Danger folds start above callAbove; a board value in [110, 300) folds above tolerance + 4.
bool DeadMoneyDangerFold(const RiverView& v, int64_t callAbove, int64_t tolerance) {
  return (v.CallVs(callAbove) > 0 &&
          (v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] > 6) ||
           v.gutshotRank >= 11)) ||
         (v.boardValue >= 110 && v.boardValue < 300 && v.CallVs(tolerance + 4) > 0);
}

Step DeadMoneyTopTwoPair(const RiverView& v, int64_t tolerance) {
  if (DeadMoneyOverbetFold(v, tolerance) || DeadMoneyDangerFold(v, 18, tolerance)) return Fold();
  if ((v.boardValue >= 110 && v.postflopRaises > 1) || v.gutshotRank > 10 || v.postflopRaises > 2) {
    return Call(v);
  }
  // With the user in the hand it always raises; otherwise it raises only at 14 big blinds or less
  // to call.
  if (v.c.humanInHand) return Raise(v, SizeWord::kMedium);
  return v.CallVs(14) > 0 ? Call(v) : Raise(v, SizeWord::kMedium);
}

Step OtherTwoPair(const RiverView& v, int64_t tolerance) {
  // Stricter than TopTwoPair's safe: no gutshot at all, and the user must still be in the hand.
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                    !v.threeHigh && v.gutshotRank < 1 && v.entered <= 1 && v.c.humanInHand;
  if (OverbetFolds(v, tolerance, 1.25, 0.65, InHundredths(Dec("3")), 15, safe)) return Fold();
  if (v.FlopOrTurnBetReached(28) && v.CallVs(28) > 0 && !BigBetActionForgiven(v)) {
    return FoldWith(kBigBetAction);
  }
  // The chips-in limit rises as the board's top rank falls: boardRank[1] 14 gives 50 big blinds,
  // 12 gives 60.
  if (v.ChipsInAbove(5 * (14 - v.boardRank[1]) + 50) &&
      (v.CallVs(32) > 0 || (v.CallVs(21) > 0 && v.inHand >= 3))) {
    return FoldWith(": Over-Action Protection, now facing another bet (OA:7244).");
  }
  if (v.OnePairBoard() && v.CallVs(Dec("10.5")) > 0 &&
      (v.boardRank[1] == 14 || v.preflopRaises > 1) &&
      (v.postflopRaises > 1 || (v.postflopRaises > 0 && v.CallVs(Dec("21.5")) > 0) ||
       v.inHand > 2)) {
    return FoldWith(kPairedBoard);
  }
  // Folds unless the call is at most 10 big blinds with at most one entrant.
  if (StraightOrFlushBoard(v) && !(v.CallVs(10) <= 0 && v.entered <= 1)) return Fold();
  if (HighPairOnBoard(v, 25, 21)) return FoldWith(kHighSet);
  if (LooseUserCall(v)) return Step::kDecided;
  if (const Step s = SmoothCallerFolds(v, 0.075, Dec("24.5"), Dec("32.5")); s != Step::kGoOn) {
    return s;
  }
  if (v.LooseBoard() && v.boardRank[1] >= 13 && v.CallVs(28) > 0 && v.postflopRaises > 1) {
    return FoldWith(": Laying down big hand (Z0037).");
  }
  if ((v.CallVs(21) > 0 && v.entered > 1) || (v.postflopRaises > 2 && v.CallVs(Dec("12.5")) > 0) ||
      (v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.CallVs(50) > 0)) {
    return Fold();
  }
  if (v.boardValue > 110 || v.maxSuitCount > 2 || v.longestRun == 4 ||
      (v.longestRun == 3 && v.boardRank[3] > 6) || v.gutshotRank > 0 || v.threeHigh) {
    return Call(v);
  }
  // The over-action limit less 10: boardRank[1] 12 calls once more than 50 big blinds are in.
  if (v.ChipsInAbove(5 * (14 - v.boardRank[1]) + 40)) return Call(v);
  if ((v.OnePairBoard() && v.CallVs(Dec("10.5")) > 0 &&
       (v.boardRank[1] == 14 || v.preflopRaises > 1)) ||
      (v.boardValue >= 110 && v.boardValue < 200) ||
      (v.c.humanHoldsLead && v.humanPostflopCalls >= 2) || v.postflopRaises > 0) {
    return Call(v);
  }
  // Raises only at 18.5 big blinds or less to call with at most two in the hand.
  return v.CallVs(Dec("18.5")) <= 0 && v.inHand <= 2 ? Raise(v, SizeWord::kMedium) : Call(v);
}

Step DeadMoneyOtherTwoPair(const RiverView& v, int64_t tolerance) {
  if (DeadMoneyOverbetFold(v, tolerance) || DeadMoneyDangerFold(v, 15, tolerance)) return Fold();
  if ((v.boardValue >= 110 && v.postflopRaises > 0) || v.gutshotRank > 9 || v.postflopRaises > 1) {
    return Call(v);
  }
  // gene below 66 with more than 12 big blinds to call calls; anything else raises.
  return v.gene < 66 && v.CallVs(12) > 0 ? Call(v) : Raise(v, SizeWord::kMedium);
}

// Three of a kind below the pair the board shows as trips.
bool UnderBoardTrips(const RiverView& v) {
  // Compares integer parts: ownHandValue 305 and boardValue 109 give 5 < 9, true.
  return v.OnePairBoard() && Int(v.ownHandValue - 300) < Int(v.boardValue - 100);
}

}  // namespace

Step TwoPair(const RiverView& v) {
  // Top two pair when hole1Rank equals boardRank[1]; any other two pair takes the lower tolerance
  // below.
  if (v.hole1Rank == v.boardRank[1]) {
    int64_t tolerance = udtTolerances.lngToleranceTwoPairWithTopPair;
    // hole1Rank 13 adds 6; with rank 10 or lower on a paired board after a postflop raise, three
    // per step below 14 are added, so 9 adds 15.
    if (v.hole1Rank > 10) tolerance += 2 * (v.hole1Rank - 10);
    if (v.OnePairBoard() && v.hole1Rank <= 10 && v.postflopRaises > 0)
      tolerance += 3 * (14 - v.hole1Rank);
    return v.deadMoney ? DeadMoneyTopTwoPair(v, tolerance) : TopTwoPair(v, tolerance);
  }
  int64_t tolerance = udtTolerances.lngToleranceTwoPair;
  if (v.OnePairBoard()) tolerance -= 12;
  return v.deadMoney ? DeadMoneyOtherTwoPair(v, tolerance) : OtherTwoPair(v, tolerance);
}

Step ThreeOfAKind(const RiverView& v) {
  const bool straightOrFlush = v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] > 6);
  if (v.deadMoney) {
    // The dead money seat never folds trips: it calls on danger or under-board trips and raises
    // otherwise.
    if (straightOrFlush || v.gutshotRank > 11) return Call(v);
    return UnderBoardTrips(v) || v.gutshotRank > 10 ? Call(v) : Raise(v, SizeWord::kMedium);
  }
  const bool looseBoard = v.maxSuitCount > 2 || v.threeHigh;
  // Cash games only; the note comes from the shared notes, not the local kBigBetAction.
  if (v.FlopOrTurnBetReached(65) && v.CallVs(50) > 0 && v.cashGame &&
      (looseBoard || (v.longestRun > 2 && v.boardRank[3] > 6) || v.gutshotRank > 9)) {
    return FoldWith(kBigBetProtectionNote);
  }
  if ((straightOrFlush || v.gutshotRank >= 10 || (v.WheelDrawBoard() && v.inHand >= 3)) &&
      (v.CallVs(14) > 0 || v.entered > 1)) {
    return Fold();
  }
  if (UnderBoardTrips(v) || straightOrFlush || v.gutshotRank > 10) return Call(v);
  if (v.postflopRaises > 2 && looseBoard && v.CallVs(14) > 0) return Call(v);
  if (FlopCallRatio() < 0.1 && v.c.humanHoldsLead && v.humanPostflopCalls > 1 && looseBoard &&
      v.CallVs(21) > 0) {
    return Call(v);
  }
  // A lower code acts later, so this calls when gene is below 50 and the user, still in the hand,
  // acts after this seat; everything else raises as a small bluff.
  if (v.gene < 50 && v.c.humanInHand && v.humanCode < v.myCode) return Call(v);
  return Raise(v, SizeWord::kSmallBluff);
}

}  // namespace velmora::river
