// The call-tolerance ladders of the turn facing a bet and a raise with two pair: with top
// pair (the higher hole card pairs the top board card) and any other two pair.
#include "ai/postflop/turn_vs_raise/turn_raise_view.h"
#include "core/lookup_state.h"

namespace velmora::turn_raise {

namespace {

using V = TurnView;

bool PairedBoard(const V& v) {
  // Board values above 100 and below 200 read as paired; HighPairedBoard starts at 110.
  return v.boardValue > 100 && v.boardValue < 200;
}

bool HighPairedBoard(const V& v) {
  return v.boardValue >= 110 && v.boardValue < 200;
}

// Open four, big gutshot or four of a suit on the board.
bool StraightOrFlushBoard(const V& v) {
  return v.maxSuitCount == 4 || v.HighRunOfFour() || v.gutshotRank > 10;
}

// ---- Two pair with top pair ----------------------------------------------------------------

bool TopTwoQuiet(const V& v) {
  // An unpaired or trips-range board with under three suits, no three-high, no gutshot and no
  // caller of the raise. It waives the margin fold.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.raiseCallers <= 0;
}

bool TopTwoBigBetSafe(const V& v) {
  return (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         !v.HighRunOfThree() && v.gutshotRank <= 10 && v.betRatioHundredths <= 65 &&
         v.raise <= 40 && v.TurnBet() < v.BB(20);
}

bool TopTwoDangerBoard(const V& v) {
  return (v.boardValue > 209 && v.boardValue < 300 && v.postflopRaises > 1) ||
         v.maxSuitCount == 4 || v.HighRunOfFour() || v.gutshotRank > 10;
}

bool HighSetWorry(const V& v) {
  return HighPairedBoard(v) &&
         ((v.boardValue >= 112 && v.preflopRaises > 0 && v.raise > 32) ||
          (v.boardValue >= 113 && v.preflopRaises > 0 && v.raise > 28) ||
          (v.boardValue >= 111 && v.postflopRaises > 1 && v.preflopRaises > 0 && v.raise > 28));
}

const Rung kTopTwoPair[] = {
    {[](const V& v) {
       return v.MarginBelow(Dec("2")) && v.raise > v.tolerance && v.OddsBelow(Dec("2")) &&
              !v.Good() && !TopTwoQuiet(v);
     },
     kFold},
    {[](const V& v) {
       // Protection fires on a 20 big blind flop bet with a raise above 28 on a high paired board
       // or under an ace, unless a good draw or TopTwoBigBetSafe holds.
       return v.FlopBet() >= v.BB(20) && v.raise > 28 &&
              (v.boardValue >= 110 || v.boardRank[1] == 14) && !(v.Good() || TopTwoBigBetSafe(v));
     },
     kFold, kBigBetActionProtectionNote},
    {[](const V& v) { return v.handTotal > v.BB(5 * (14 - v.boardRank[1]) + 35) && v.raise > 36; },
     kFold, ": Over-Action Protection, now facing another bet (OA:75545)."},
    {[](const V& v) { return v.raise > 21 && v.postflopRaises > 1 && !v.Good(); }, kFold,
     kDangerousConditions},
    {[](const V& v) { return v.postflopRaises > 2; }, kFold},
    {[](const V& v) {
       return v.highPair <= v.boardRank[1] && PairedBoard(v) && v.raise > 16.5 &&
              ((v.flopChecked && v.preflopRaises > 1 && v.boardRank[1] < 12) ||
               (!v.flopChecked && v.preflopRaises > 1 && v.boardRank[1] < 14));
     },
     kFold},
    {[](const V& v) { return v.raise > 18 && v.raiseCallers > 0; }, kFold},
    {[](const V& v) { return TopTwoDangerBoard(v) && v.raise > 5.5; }, kFold},
    {TopTwoDangerBoard, kCall},
    {[](const V& v) {
       // Folds unless a raise of 32 or less meets a good draw, a checked flop and table1 together.
       return HighSetWorry(v) && !(v.raise <= 32 && v.Good() && v.flopChecked && v.table1);
     },
     kFold, ": Laying down an overpair, worried about a high set on board (86448)."},
    {[](const V& v) { return v.postflopRaises == 2 && v.boardValue < 100 && v.Good(); }, kAllIn},
    {[](const V& v) { return v.postflopRaises == 2; }, kFold},
    {[](const V& v) { return v.Good() && v.boardValue < 100 && v.raise > 20 && v.UserLast(); },
     kAllIn},
    {[](const V& v) {
       // By here postflopRaises is 0 or 1, because more than two folded and exactly two was
       // decided by the two rungs before. With a king on top, the hand total threshold is 55 big
       // blinds.
       return v.threeHigh || v.ScarySuits() || v.ScaryRun() ||
              v.handTotal > v.BB(5 * (14 - v.boardRank[1]) + 50) ||
              (v.highPair <= v.boardRank[1] && PairedBoard(v) && v.raise > 10.5 &&
               v.preflopRaises > 1 && v.boardRank[1] < 14) ||
              (v.raise > 8 && v.raiseCallers > 0) || (v.boardValue > 200 && v.boardValue < 300) ||
              HighPairedBoard(v) || v.raise > 12;
     },
     kCall},
    {Always, Raise(SizeWord::kKillDraws)},
};

const Rung kTopTwoPairDeadMoney[] = {
    {[](const V& v) {
       // Dead Money allows 8 over tolerance before the margin fold, and waives it on a quiet board
       // with table1 and at most two opponents.
       return v.tolerance + 8 < v.raise && v.MarginBelow(Dec("2")) &&
              !((v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                !v.threeHigh && v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.table1 &&
                v.f.opponentsInHand <= 2);
     },
     kFold},
    {[](const V& v) { return StraightOrFlushBoard(v) && v.raise > 8.5; }, kFold},
    {StraightOrFlushBoard, kCall},
    {[](const V& v) { return HighPairedBoard(v) && v.raise > v.tolerance; }, kFold},
    // The roll is drawn and not used.
    {[](const V& v) {
       v.Roll();
       return v.pot > v.BB(30) && v.postflopRaises <= 1;
     },
     kAllIn},
    {[](const V& v) {
       // The roll is drawn only once every push condition holds; rolls up to 50 push.
       if (!(v.Good() && v.boardValue < 100 && v.raise > 10 && v.UserLast() &&
             v.f.opponentsInHand == 2 && v.pot >= v.BB(24) && v.f.outstackHuman)) {
         return false;
       }
       const int32_t roll = v.Roll();
       return roll <= 50;
     },
     kAllIn},
    {[](const V& v) { return v.RaiseVsOver(v.Tol(), Dec("2")) < 0 || v.flopChecked; },
     Raise(SizeWord::kMedium)},
    {Always, kCall},
};

// ---- Any other two pair --------------------------------------------------------------------

bool OtherTwoQuiet(const V& v) {
  // Same quiet board as TopTwoQuiet, but it also needs the user in the hand and at most two
  // opponents.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.f.humanInHand && v.f.opponentsInHand <= 2;
}

bool OtherTwoBigBetSafe(const V& v) {
  return (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         !v.HighRunOfThree() && v.gutshotRank <= 8 && v.betRatioHundredths <= 60 && v.raise <= 20 &&
         v.TurnBet() < v.BB(14);
}

bool OtherTwoDangerBoard(const V& v) {
  // A board two pair or a pair above 110 counts as danger for a lower two pair.
  return (v.boardValue > 110 && v.boardValue < 300) || v.maxSuitCount == 4 ||
         (v.longestRun == 4 && v.boardRank[3] >= 6) || v.gutshotRank > 9 ||
         (v.threeHigh && v.postflopRaises > 1 && !v.flopChecked);
}

const Rung kOtherTwoPair[] = {
    {[](const V& v) {
       return v.MarginBelow(Dec("2")) && v.raise > v.tolerance && v.OddsBelow(Dec("3")) &&
              !v.Good() && !OtherTwoQuiet(v);
     },
     kFold},
    {[](const V& v) {
       // Low boards with no ace on top and boardRank[3] under 10 skip this protection.
       return v.FlopBet() >= v.BB(20) && v.raise > 21 &&
              !(v.boardValue < 109 && v.boardRank[1] != 14 && v.boardRank[3] < 10) &&
              !OtherTwoBigBetSafe(v);
     },
     kFold, kBigBetActionProtectionNote},
    {[](const V& v) {
       // Example: a queen on top gives 5 times 2 plus 30, a 40 big blind hand total.
       return v.handTotal > v.BB(5 * (14 - v.boardRank[1]) + 30) &&
              (v.raise > 28 || (v.raise > 24 && v.boardRank[1] >= 13));
     },
     kFold, ": Over-Action Protection, now facing another bet (OA:5643)."},
    {[](const V& v) {
       return (v.raise > 18 && v.postflopRaises > 1 && !v.Good()) || v.postflopRaises > 2;
     },
     kFold},
    {[](const V& v) {
       return PairedBoard(v) && v.raise > 16.5 &&
              (v.boardRank[1] == 14 || (!v.flopChecked && v.boardRank[1] >= 13) ||
               v.preflopRaises > 1);
     },
     kFold},
    {[](const V& v) { return v.raise > 10 && v.raiseCallers > 0; }, kFold},
    {[](const V& v) { return OtherTwoDangerBoard(v) && v.raise > 4.5; }, kFold},
    {OtherTwoDangerBoard, kCall},
    {[](const V& v) {
       // A turn card of the board's three-suited suit folds any raise above tolerance.
       return v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.raise > v.tolerance;
     },
     kFold},
    {[](const V& v) { return v.Good() && v.boardValue < 100 && v.raise > 20 && v.UserLast(); },
     kAllIn},
    {[](const V& v) {
       return v.threeHigh || v.raise > 14 || v.f.opponentsInHand > 2 || v.ScarySuits() ||
              v.ScaryRun() || v.handTotal > v.BB(5 * (14 - v.boardRank[1]) + 40) ||
              (v.postflopRaises > 1 && v.raise > 10.5) ||
              (v.boardValue < 200 && v.raise > 8.5 &&
               (v.boardRank[1] == 14 || v.preflopRaises > 1)) ||
              (v.raise > 12 && v.postflopRaises > 1) || v.raiseCallers > 0;
     },
     kCall},
    {[](const V& v) { return v.flopChecked; }, Raise(SizeWord::kMedium)},
    {Always, kCall},
};

const Rung kOtherTwoPairDeadMoney[] = {
    {[](const V& v) {
       return v.tolerance + 8 < v.raise && v.MarginBelow(Dec("2")) &&
              !((v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                !v.threeHigh && v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.table1);
     },
     kFold},
    {StraightOrFlushBoard, kFold},
    {[](const V& v) { return HighPairedBoard(v) && v.raise > v.tolerance; }, kFold},
    {[](const V& v) {
       // The roll is drawn only after the good-draw push conditions hold, and pushes at or below
       // the gene.
       if (!(v.Good() && v.boardValue < 100 && v.raise > 10 && v.UserLast() && v.pot >= v.BB(24) &&
             v.f.outstackHuman)) {
         return false;
       }
       const int32_t roll = v.Roll();
       return roll <= v.gene;
     },
     kAllIn},
    {[](const V& v) {
       // Drawn on every pass, even when the pot or raise conditions then fail.
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pot > v.BB(30) && v.raise > 12 && v.postflopRaises == 1;
     },
     kAllIn},
    {[](const V& v) { return v.RaiseVsOver(v.Tol(), Dec("4")) < 0 || v.flopChecked; },
     Raise(SizeWord::kMedium)},
    {Always, kCall},
};

}  // namespace

void TwoPair(const V& v, D& d) {
  // Top-pair path: the first hole card matches the board's top card.
  if (v.hole1Rank == v.boardRank[1]) {
    const int32_t r = v.hole1Rank;
    double tol = udtTolerances.lngToleranceTwoPairWithTopPair;
    // Example: rank 13 adds 6, and a good draw adds 8 more. Rank 11 on a paired board adds 2 plus
    // 3 times 3, that is 11.
    if (r > 10) tol += 2 * (r - 10);
    if (v.Good()) tol += 8;
    if (PairedBoard(v) && r <= 11) tol += 3 * (14 - r);
    // Fires exactly where the raise passes tolerance and pushes instead of climbing, on a board
    // below 110 without four suits when there is a good draw or 12 outs.
    if (v.boardValue < 110 && v.raise > tol && v.maxSuitCount < 4 && (v.Good() || v.outs >= 12)) {
      AllIn(v.f, d);
      return WriteNote(
          ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
          "Flush/Straight DRAW (43271), so I couldn't fold it to tolerance.");
    }
    ClimbFor(v, kTopTwoPair, kTopTwoPairDeadMoney, tol, d);
    return;
  }
  // For any other two pair, a good draw adds 8 and a paired board takes 12 off.
  double tol = udtTolerances.lngToleranceTwoPair;
  if (v.Good()) tol += 8;
  if (PairedBoard(v)) tol -= 12;
  ClimbFor(v, kOtherTwoPair, kOtherTwoPairDeadMoney, tol, d);
}

}  // namespace velmora::turn_raise
