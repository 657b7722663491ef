// The river facing a bet and a raise with two pair: with top pair (the higher hole card pairs
// the top board card) or two lower pairs.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_raise/river_vs_raise_view.h"
#include "core/lookup_state.h"

namespace velmora::river_raise {

namespace {

bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

bool NoneCheckedAround(const V& v) {
  return !v.flopChecked && !v.turnChecked;
}

// The chip threshold grows as the top board card falls. With a top card of 13 and base 50 the line
// is (14-13)*5+50 = 55 big blinds; with a top card of 9 it is 75.
bool OverActionChips(const V& v, int64_t base) {
  return v.handTotal > v.BB((14 - v.boardRank[1]) * 5 + base);
}

// The seat's higher pair is the board's top card or lower, on a paired board.
bool PairedBoardBelowTop(const V& v) {
  // Both the lower-two-pair tables and the clean-board calls use this test to loosen folds when
  // the seat's pair does not beat the board's top card.
  return v.highPair <= v.boardRank[1] && v.Between(100, 200);
}

// ---- Two pair with top pair ----------------------------------------------------------------

bool WithTopBigBetFold(const V& v) {
  // Only a hand with big flop or turn bets, a raise over 25 and either a board value of 110 or
  // more or a top card of 14 reaches the test. Such a hand then folds unless every condition of
  // the quiet-board exception holds.
  if (!(v.FlopOrTurnBetReached(20) && v.raise > 25 &&
        (v.boardValue >= 110 || v.boardRank[1] == 14))) {
    return false;
  }
  const bool keeps = !(v.boardValue >= 110 && v.boardValue < 300) && v.maxSuitCount < 3 &&
                     !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                     v.gutshotRank <= 10 && v.betRatioHundredths <= 65 && v.raise <= 40 &&
                     v.TurnBet() < v.BB(20);
  return !keeps;
}

bool PreflopRaisersOverPairedBoard(const V& v) {
  const bool moreRaisedPreflop = v.preflopRaises > 1;
  // The branches follow the betting history. When both streets were checked, the fold needs a top
  // card under 12. A turn bet with no postflop raise needs a top card under 13, and a raised
  // street needs one under 14. Each branch needs more than one preflop raise.
  return PairedBoardBelowTop(v) && v.raise > 18.5 &&
         ((v.flopChecked && v.turnChecked && moreRaisedPreflop && v.boardRank[1] < 12) ||
          (!v.turnChecked && v.postflopRaises == 0 && moreRaisedPreflop && v.boardRank[1] < 13) ||
          (!v.turnChecked && v.postflopRaises > 0 && moreRaisedPreflop && v.boardRank[1] < 14));
}

// High two pair on the board after re-raising, an open straight board, three high cards raised
// twice with the turn bet, or the 2-3-4-5 board.
bool WithTopDangerBoard(const V& v) {
  return (v.boardValue > 209 && v.boardValue < 300 && v.postflopRaises > 1) || v.StraightDanger() ||
         (v.threeHigh && v.postflopRaises > 1 && !v.turnChecked) || v.WheelRun();
}

// This feeds the second-to-last row of kWithTop. A board that fails this test calls outright, so
// the raise can only come from a board that passes it.
bool CleanBoard(const V& v) {
  return v.boardValue < 110 && v.maxSuitCount < 3 && v.longestRun != 4 && v.gutshotRank <= 9 &&
         !v.threeHigh;
}

// On a clean board the value raise waits for a quiet hand.
bool CleanBoardCalls(const V& v) {
  // On a clean board the final row raises only when every clause here fails, and that needs a
  // raise of 8.5 or less. For example, a raise of 9 calls whatever else holds.
  return OverActionChips(v, 50) || (v.postflopRaises > 1 && v.raise > 10.5) ||
         (PairedBoardBelowTop(v) && v.raise > 10.5 && v.preflopRaises > 1 && v.boardRank[1] < 14) ||
         (UserLast(v) && v.humanPostflopCalls >= 2) ||
         (v.boardValue >= 109 && v.boardValue < 200) ||
         (v.raise > 28 && (v.postflopRaises > 1 || v.entered > 1)) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7) || v.raise > 8.5;
}

// Rows run in order, so the fold rows sit above the call and the final raise. This is the only
// table here that ends in a raise, and that raise is sized medium.
const Row kWithTop[] = {
    {W::kAny,
     [](const V& v) {
       // Being over tolerance at odds under 2 folds only when the board shows some danger: a board
       // value from 108 up, three of a suit, three high cards or a gutshot.
       return v.OverTolerance() && v.PotOdds() < InHundredths(Dec("2")) &&
              (v.Between(108, 300) || v.maxSuitCount >= 3 || v.threeHigh || v.gutshotRank > 0);
     },
     A::kFold},
    {W::kAny, WithTopBigBetFold, A::kFold, kBigBetActionProtectionNote},
    {W::kAny, [](const V& v) { return OverActionChips(v, 35) && v.raise > 50; }, A::kFold,
     ": Over-Action Protection, now facing another bet (OA:75545)."},
    {W::kAny,
     [](const V& v) {
       // With a top card of 13 or 14, the fold needs either a raise over 28 after a second
       // postflop raise, or a third postflop raise at any size.
       return v.boardRank[1] >= 13 &&
              ((v.raise > 28 && v.postflopRaises > 1) || v.postflopRaises > 2);
     },
     A::kFold, ": Laying down big hand to dangerous conditions, little overfill (AI:2647)."},
    {W::kAny, [](const V& v) { return v.raise > 28 && v.postflopRaises > 1; }, A::kFold,
     ": Laying down big hand to dangerous conditions (AI:9877)."},
    {W::kAny,
     [](const V& v) {
       return v.postflopRaises > 2 &&
              (v.RaiseVsOver(static_cast<int64_t>(v.tolerance), Dec("1.2")) > 0 ||
               (v.raise > 21 && v.raiseCallers > 0));
     },
     A::kFold},
    {W::kAny, PreflopRaisersOverPairedBoard, A::kFold},
    {W::kAny, [](const V& v) { return v.raise > v.tolerance && v.raiseCallers > 0; }, A::kFold},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // This call must sit above the fold row with the same test, or it could never be reached.
       // It keeps calling at odds of 7 or more when the turn was bet and the board has fewer than
       // four of a suit.
       return WithTopDangerBoard(v) && v.PotOdds() >= InHundredths(Dec("7")) &&
              v.maxSuitCount < 4 && !v.turnChecked;
     },
     A::kCall},
    {W::kAny, WithTopDangerBoard, A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 28 && v.postflopRaises > 1) || v.postflopRaises > 2);
     },
     A::kFold, ": Laying down an overpair, worried about a high set on board (88878)."},
    {W::kAny,
     [](const V& v) {
       // On a LooseBoard, more than two postflop raises fold at any size. Otherwise the raise must
       // top 32, together with a second raise, a top card of 14 or no street checked.
       return v.LooseBoard() &&
              ((v.raise > 32 && v.postflopRaises > 1) || v.postflopRaises > 2 ||
               (v.raise > 32 && v.boardRank[1] == 14) || (v.raise > 32 && NoneCheckedAround(v)));
     },
     A::kFold, ": Laying down big hand (Z0039)."},
    {W::kAny,
     [](const V& v) {
       // Against a user who led last after calling twice since the flop, a raise over 24 folds
       // when FlopCallRatio is under 0.1.
       return UserLast(v) && v.humanPostflopCalls >= 2 && v.raise > 24 && FlopCallRatio() < 0.1;
     },
     A::kFold, kSmoothCallingHuman},
    {W::kAny, [](const V& v) { return !CleanBoard(v) || CleanBoardCalls(v); }, A::kCall},
    {W::kAny, Always, A::kRaise, nullptr, nullptr, SizeWord::kMedium},
};

// Dead Money: the tolerance with eight big blinds to spare, then the four-flush and open
// straight boards, then a shove into a big pot raised once.
bool DeadMoneyOverTolerance(const V& v) {
  // The exception needs a board value outside 100-300, fewer than three of a suit, no three high
  // cards, no gutshot and table1. When it holds, this row never folds.
  const bool keeps =
      !v.Between(100, 300) && v.maxSuitCount < 3 && !v.threeHigh && v.gutshotRank <= 0 && v.table1;
  // Example: with tolerance 20, a raise of 29 at adjusted odds 1.8 folds. A raise of 28 does not,
  // since the raise must exceed the tolerance by more than 8.
  return v.raise > v.tolerance + 8 && v.AdjustedPotOdds() < InHundredths(Dec("2")) && !keeps;
}

bool DeadMoneyDangerBoard(const V& v) {
  // A four-flush folds at any raise, while a straight danger folds only when the raise exceeds 12.
  return v.maxSuitCount == 4 || (v.StraightDanger() && v.raise > 12);
}

// After the two folds, this table shoves into a pot over 30 big blinds with at most one postflop
// raise. Otherwise it calls.
const Row kWithTopDeadMoney[] = {
    {W::kAny, DeadMoneyOverTolerance, A::kFold},
    {W::kAny, DeadMoneyDangerBoard, A::kFold},
    {W::kAny, [](const V& v) { return v.pot > v.BB(30) && v.postflopRaises <= 1; }, A::kAllIn},
    {W::kAny, Always, A::kCall},
};

// ---- Two lower pairs -----------------------------------------------------------------------

bool LowerTwoPairDangerBoard(const V& v) {
  // This test is wider than the top-pair danger test. Any gutshot counts, and an open four needs
  // only a fourth board card of 6, not the 7 that StraightDanger requires.
  return (v.boardValue >= 110 && v.boardValue < 300 && v.postflopRaises > 1) ||
         (v.longestRun == 4 && v.boardRank[3] >= 6) || v.gutshotRank > 0 ||
         (v.threeHigh && v.postflopRaises > 1 && !v.turnChecked) || v.WheelRun();
}

const Row kLowerTwoPair[] = {
    {W::kAny,
     [](const V& v) {
       // Board values above 100 up to 108 fall outside Between(108, 300), so here they can still
       // keep the hand. The price line is also 3 rather than 2.
       const bool keeps = !v.Between(108, 300) && v.maxSuitCount < 3 && !v.threeHigh &&
                          v.gutshotRank <= 0 && v.table1;
       return v.OverTolerance() && v.PotOdds() < InHundredths(Dec("3")) && !keeps;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Flop bets of 20 big blinds or more with a raise over 21 fold when the board value is 109
       // or more, the top card is 14, or the fourth board card is 10 or higher.
       return v.FlopBet() >= v.BB(20) && v.raise > 21 &&
              (v.boardValue >= 109 || v.boardRank[1] == 14 || v.boardRank[3] >= 10);
     },
     A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       return OverActionChips(v, 30) && (v.raise > 28 || (v.raise > 21 && v.boardRank[1] >= 13));
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:5643)."},
    {W::kAny,
     [](const V& v) { return (v.postflopRaises > 1 && v.raise > 18.5) || v.postflopRaises > 2; },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A top card of 13 or 14 folds to a raise over 40, or to one over 24 once a second postflop
       // raise has come.
       return v.boardRank[1] >= 13 && (v.raise > 40 || (v.raise > 24 && v.postflopRaises > 1));
     },
     A::kFold, ": Laying down big hand to dangerous conditions, little overfill (AI:2647)."},
    {W::kAny,
     [](const V& v) {
       return v.Between(100, 200) && v.raise > 18.5 &&
              (v.boardRank[1] == 14 || (!v.turnChecked && v.boardRank[1] >= 13) ||
               v.preflopRaises > 1);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) { return (v.raise > 18 && v.raiseCallers > 0) || v.maxSuitCount == 4; },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Unlike the top-pair table, this danger-board call needs the turn checked and odds of 6 or
       // more. Otherwise the next row folds the same boards.
       return LowerTwoPairDangerBoard(v) && v.PotOdds() >= InHundredths(Dec("6")) &&
              v.maxSuitCount < 4 && v.turnChecked;
     },
     A::kCall},
    {W::kAny, LowerTwoPairDangerBoard, A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 24 && v.postflopRaises > 1) || v.postflopRaises > 2 || v.raise > 32);
     },
     A::kFold, ": Laying down, worried about a high set on board (88878)."},
    {W::kAny,
     [](const V& v) {
       return UserLast(v) && v.humanPostflopCalls >= 2 && v.raise > 20 && FlopCallRatio() < 0.1;
     },
     A::kFold, kSmoothCallingHuman},
    {W::kAny,
     [](const V& v) {
       // The single-raise thresholds step down by board: over 30 anywhere, over 20 with a top card
       // of 14, and over 14.5 when neither flop nor turn was checked.
       return v.LooseBoard() &&
              (v.raise > 30 || (v.raise > 24 && v.postflopRaises > 1) ||
               (v.raise > 20 && v.boardRank[1] == 14) || (v.raise > 14.5 && NoneCheckedAround(v)));
     },
     A::kFold, ": Laying down big hand (Z005)."},
    {W::kAny, Always, A::kCall},
};

// Dead Money: as with top pair, then the shove is the aggro gene's roll.
const Row kLowerTwoPairDeadMoney[] = {
    {W::kAny, DeadMoneyOverTolerance, A::kFold},
    {W::kAny, DeadMoneyDangerBoard, A::kFold},
    {W::kAny,
     [](const V& v) {
       // The roll is drawn before the other tests, so it is used up whenever this row is reached.
       // A roll at or below the gene lets the shove through, so a higher gene shoves more often.
       const int32_t roll = PercentRoll();
       return roll <= v.gene && v.pot > v.BB(30) && v.raise > 12 && v.postflopRaises == 1;
     },
     A::kAllIn},
    {W::kAny, Always, A::kCall},
};

}  // namespace

// Top pair means the higher hole card matches the top board card; every other two pair goes to the
// lower-pair tables. The tolerance built here goes to PlayRows as the section's call tolerance.
void TwoPair(const V& v, D& d) {
  if (v.hole1Rank == v.boardRank[1]) {
    double tol = udtTolerances.lngToleranceTwoPairWithTopPair;
    // A hole card of 13 adds 2*(13-10) = 6. A hole card of 11 adds 2, and on a board valued
    // between 100 and 200 the next line adds -3*(11-14) = 9 more, for 11 in all.
    if (v.hole1Rank > 10) tol += 2 * (v.hole1Rank - 10);
    if (v.Between(100, 200) && v.hole1Rank <= 11) tol -= 3 * (v.hole1Rank - 14);
    return PlayRows(
        v.deadMoney ? std::span<const Row>(kWithTopDeadMoney) : std::span<const Row>(kWithTop), v,
        tol, d);
  }
  double tol = udtTolerances.lngToleranceTwoPair;
  // Two lower pairs on a board valued between 100 and 200 play at a tolerance 12 lower.
  if (v.Between(100, 200)) tol -= 12;
  PlayRows(v.deadMoney ? std::span<const Row>(kLowerTwoPairDeadMoney)
                       : std::span<const Row>(kLowerTwoPair),
           v, tol, d);
}

}  // namespace velmora::river_raise
