// The river after the own bet was raised, with two pair or better.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/river_after_raise/after_raise_sections.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora::after_raise {

namespace {

using V = RaisedPotView;

constexpr RowWho kAnySeat = RowWho::kAny;  // Dead Money plays its own section first
constexpr RowAct kFold = RowAct::kFold;
constexpr RowAct kCall = RowAct::kCall;

bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

// Two pair on the board whose lower pair is tens or better.
bool HighLowerBoardPair(const V& v) {
  return HandValueDecimals(v.boardValue, 2) >= 10;
}

bool NoStraightOrFlushBoard(const V& v) {
  return (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 10;
}

bool OverActionChips(const V& v, int64_t base) {
  // The chip limit grows as the board's top card falls. With base 50, an ace-high board gives 50
  // big blinds and a nine-high board gives 75.
  return v.handTotal > v.BB((14 - v.boardRank[1]) * 5 + base);
}

// ---- Two pair with top pair ---------------------------------------------------------------

const Ladder kTwoPairWithTop[] = {
    {kAnySeat,
     [](const V& v) {
       // This fold additionally needs plain pot odds below 2. A dry board heads-up is spared.
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > v.tolerance &&
              v.PotOdds() < InHundredths(Dec("2")) &&
              !((v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                !v.threeHigh && v.gutshotRank <= 0 && v.inHand <= 2);
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       const bool safe = (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                         !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                         v.gutshotRank <= 10 && v.inHand <= 2 && v.betRatioHundredths <= 65;
       // Fires only on a paired-or-higher board value from 111 up, or with an ace on the board. A
       // dry heads-up board facing up to 40 with a turn bet under 20 big blinds is spared.
       return v.FlopOrTurnBetReached(24) && !(v.raise <= 30 && v.TurnBet() < v.BB(15)) &&
              (v.boardValue >= 111 || v.boardRank[1] == 14) &&
              !(safe && v.raise <= 40 && v.TurnBet() < v.BB(20));
     },
     kFold, kBigBetActionProtectionNote},
    {kAnySeat,
     [](const V& v) {
       return OverActionChips(v, 50) && (v.raise > 50 || (v.raise > 30 && v.inHand > 2));
     },
     kFold, ": Over-Action Protection, now facing another bet (OA:75545)."},
    {kAnySeat,
     [](const V& v) {
       // Folds top two pair to a raise on the paired-board band after several preflop raises. This
       // applies when the board's top card is below queens and no higher than highPair.
       return v.boardValue > 100 && v.boardValue < 200 && v.boardRank[1] <= v.highPair &&
              v.raise > 10.5 && v.preflopRaises > 1 && v.boardRank[1] < 12 &&
              (v.raise > 24 || v.postflopRaises > 1 || v.inHand > 2);
     },
     kFold, nullptr},
    {kAnySeat, [](const V& v) { return v.maxSuitCount == 4; }, kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return ((v.longestRun == 4 && v.boardRank[3] >= 7) ||
               (v.gutshotRank > 10 && v.postflopRaises > 1) || v.WheelRun()) &&
              (!v.f.humanInHand || v.inHand > 2 || v.raise > 8.5);
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       // The call row keeps the fold row below it but adds the user-last, skill and heads-up
       // tests. It holds only for exactly two postflop raises with the raise above 32.
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 32 && v.postflopRaises > 1) || v.postflopRaises > 2) && UserLast(v) &&
              v.skill > 2 && v.postflopRaises <= 2 && v.inHand == 2;
     },
     kCall, ":  Calling human with an overpair, worried about a high set on board (88878)."},
    {kAnySeat,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 32 && v.postflopRaises > 1) || v.postflopRaises > 2);
     },
     kFold, ": Laying down an overpair, worried about a high set on board (88878)."},
    {kAnySeat,
     [](const V& v) {
       return v.LooseBoard() && ((v.raise > 32 && v.postflopRaises > 1) ||
                                 (v.raise > 28 && !v.flopChecked && !v.turnChecked));
     },
     kFold, ": Laying down big hand (Z0039)."},
    {kAnySeat,
     [](const V& v) {
       return v.RaiseVsOver(static_cast<int64_t>(v.tolerance), Dec("1.2")) >= 0 &&
              v.raiseCallers > 0;
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return v.postflopRaises >= 3 &&
              (v.RaiseVsOver(static_cast<int64_t>(v.tolerance), Dec("1.2")) > 0 ||
               (v.raise > 18 && v.raiseCallers > 0));
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return UserLast(v) && v.humanPostflopCalls >= 2 && v.raise > 28 && FlopCallRatio() < 0.1 &&
              !(NoStraightOrFlushBoard(v) && v.raise <= 50);
     },
     kFold, ": Laying down big hand to smooth calling human (Z0033)."},
    {kAnySeat,
     [](const V& v) {
       // These closing rows only call. A textured board, a large hand total, a low paired board
       // after preflop raises, a repeat user caller or heavy action keeps top two pair from
       // raising.
       return v.boardValue >= 110 || v.maxSuitCount >= 3 || v.longestRun == 3 ||
              v.gutshotRank > 0 || v.threeHigh;
     },
     kCall, nullptr},
    {kAnySeat, [](const V& v) { return OverActionChips(v, 50); }, kCall, nullptr},
    {kAnySeat,
     [](const V& v) {
       return v.boardValue > 100 && v.boardValue < 110 && v.raise > 10.5 && v.preflopRaises > 1 &&
              v.boardRank[1] <= 13;
     },
     kCall, nullptr},
    {kAnySeat, [](const V& v) { return UserLast(v) && v.humanPostflopCalls >= 2; }, kCall, nullptr},
    {kAnySeat,
     [](const V& v) {
       return v.postflopRaises > 2 || (v.raise > 28 && (v.postflopRaises > 1 || v.entered > 1));
     },
     kCall, nullptr},
};

// Both the small raise and the rare medium raise read one roll.
void TwoPairWithTopValue(const V& v, D& d) {
  // The roll is drawn before the tests, so every call consumes one. A raise of 10 or less with one
  // postflop raise makes a small raise. A raise of 11 with a roll of 4 makes a medium raise.
  // Anything else calls.
  const int32_t roll = PercentRoll();
  if (v.raise <= 10 && v.postflopRaises <= 1) return RaiseBy(v.f, d, SizeWord::kSmallBluff);
  if (v.raise <= 12 && roll <= 5) return RaiseBy(v.f, d, SizeWord::kMedium);
  Call(v.f, d);
}

// The Dead Money two pair: stays when the raise is within reach, at the user's table, at a
// price or on a dry board.
bool DeadMoneyTwoPairStays(const V& v, double tol) {
  // The raise must be within tol plus 8. With tol 20, a raise of 28 stays and 29 needs one of the
  // other reasons.
  return tol + 8 >= v.raise || v.table1 || v.AdjustedPotOdds() >= InHundredths(Dec("2")) ||
         ((v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
          v.gutshotRank <= 9 && v.inHand <= 3);
}

void DeadMoneyTwoPairWithTop(const V& v, double tol, D& d) {
  if (!DeadMoneyTwoPairStays(v, tol) || v.maxSuitCount == 4) return Fold(d);
  if (((v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10) &&
      (!v.f.humanInHand || v.raise > 14.5 || v.inHand > 3)) {
    return Fold(d);
  }
  // A pot above 30 big blinds with at most one postflop raise goes all-in. Any other surviving
  // hand calls.
  if (v.pot > v.BB(30) && v.postflopRaises <= 1) return AllIn(v.f, d);
  Call(v.f, d);
}

// ---- Other two pair ------------------------------------------------------------------------

const Ladder kTwoPair[] = {
    {kAnySeat,
     [](const V& v) {
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > v.tolerance &&
              !((v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                !v.threeHigh && v.gutshotRank <= 0 && v.inHand <= 2 && v.f.humanInHand);
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       const bool safe = (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                         !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                         v.gutshotRank <= 10 && v.inHand <= 2 && v.betRatioHundredths <= 60;
       return v.FlopOrTurnBetReached(21) && !(v.raise <= 28 && v.TurnBet() < v.BB(14)) &&
              (v.boardValue >= 110 || v.boardRank[1] == 14 || v.boardRank[3] >= 10) &&
              !(safe && v.raise <= 20 && v.TurnBet() < v.BB(15));
     },
     kFold, kBigBetActionProtectionNote},
    {kAnySeat,
     [](const V& v) {
       // Over the chip limit, folds above 32. The cut drops to 24 with a king or ace on the board,
       // and to 20 with more than two in.
       return OverActionChips(v, 50) && (v.raise > 32 || (v.raise > 24 && v.boardRank[1] >= 13) ||
                                         (v.raise > 20 && v.inHand > 2));
     },
     kFold, ": Over-Action Protection, now facing another bet (OA:5643)."},
    {kAnySeat,
     [](const V& v) {
       return v.boardValue > 100 && v.boardValue < 200 && v.raise > 10.5 &&
              (v.boardRank[1] == 14 || v.preflopRaises > 1) &&
              (v.raise > 20 || v.postflopRaises > 1 || v.inHand > 2);
     },
     kFold, nullptr},
    {kAnySeat, [](const V& v) { return v.maxSuitCount == 4; }, kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return ((v.longestRun == 4 && v.boardRank[3] >= 7) ||
               (v.gutshotRank > 10 && v.postflopRaises > 1) || v.WheelRun()) &&
              (!v.f.humanInHand || v.inHand > 2 || v.raise > 6.5);
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 28 && v.postflopRaises > 1) || v.postflopRaises > 2);
     },
     kFold, ": Laying down big hand, worried about a high set on board (88879)."},
    {kAnySeat,
     [](const V& v) {
       return v.LooseBoard() && v.raise > 24 &&
              (v.postflopRaises > 1 || (!v.flopChecked && !v.turnChecked));
     },
     kFold, ": Laying down big hand (Z0040)."},
    {kAnySeat,
     [](const V& v) {
       return UserLast(v) && v.humanPostflopCalls >= 2 && v.raise > 28 && FlopCallRatio() < 0.12 &&
              !(NoStraightOrFlushBoard(v) && v.raise <= 40);
     },
     kFold, ": Laying down big hand to smooth calling human (Z0033)."},
    {kAnySeat,
     [](const V& v) {
       return v.RaiseVsOver(static_cast<int64_t>(v.tolerance), Dec("1.5")) >= 0 &&
              v.raiseCallers > 0;
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return v.postflopRaises > 1 &&
              ((v.raise > 18 && v.raiseCallers > 0) || v.raise > v.tolerance);
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       // A river card that adds to a three-suited board's main suit folds a raise past tolerance.
       return v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.raise > v.tolerance;
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       // These rows only call. A hand that reaches none of them raises when the raise is 8 or
       // less.
       return v.boardValue > 100 || v.maxSuitCount >= 3 || v.longestRun == 3 || v.gutshotRank > 0 ||
              v.threeHigh;
     },
     kCall, nullptr},
    {kAnySeat, [](const V& v) { return OverActionChips(v, 40); }, kCall, nullptr},
    {kAnySeat, [](const V& v) { return v.f.humanInHand && v.humanPostflopCalls >= 2; }, kCall,
     nullptr},
    {kAnySeat, [](const V& v) { return (v.raise > 12 && v.postflopRaises > 1) || v.inHand > 2; },
     kCall, nullptr},
};

void DeadMoneyTwoPair(const V& v, double tol, D& d) {
  if (!DeadMoneyTwoPairStays(v, tol) || v.maxSuitCount == 4) return Fold(d);
  if (((v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10) &&
      (!v.f.humanInHand || v.raise > 12.5 || v.inHand > 2)) {
    return Fold(d);
  }
  Call(v.f, d);
}

}  // namespace

void TwoPair(const V& v, D& d) {
  // A first hole card matching the board's top card makes two pair with top pair, which takes its
  // own tolerance and ladder.
  if (v.hole1Rank == v.boardRank[1]) {
    double tol = udtTolerances.lngToleranceTwoPairWithTopPair;
    // Each rank above ten adds two, so aces add 8.
    if (v.hole1Rank > 10) tol += 2 * (v.hole1Rank - 10);
    // On the paired-board band, a low top card raises tolerance. Jacks give 3*(11-14)=-9, so tol
    // rises by 9.
    if (v.boardValue > 100 && v.boardValue < 200 && v.hole1Rank <= 11)
      tol -= 3 * (v.hole1Rank - 14);
    if (v.deadMoney) return DeadMoneyTwoPairWithTop(v, tol, d);
    if (!RunLadder(kTwoPairWithTop, v, tol, d)) TwoPairWithTopValue(v, d);
    return;
  }
  double tol = udtTolerances.lngToleranceTwoPair;
  // Other two pair loses 12 of tolerance on the paired-board band before either path.
  if (v.boardValue > 100 && v.boardValue < 200) tol -= 12;
  if (v.deadMoney) return DeadMoneyTwoPair(v, tol, d);
  if (RunLadder(kTwoPair, v, tol, d)) return;
  if (v.raise <= 8) return RaiseBy(v.f, d, SizeWord::kMedium);
  Call(v.f, d);
}

// ---- Three of a kind ------------------------------------------------------------------------

namespace {

bool TripsBelowBoardPair(const V& v) {
  // Compares the trips' rank with the board pair's rank. An own value of 305 against a board of
  // 109 gives 5 < 9, so the trips lie below the board pair.
  return v.boardValue > 100 && v.boardValue < 200 &&
         Int(v.ownHandValue - 300) < Int(v.boardValue - 100);
}

void CallOrFold(const V& v, bool call, D& d) {
  if (call) return Call(v.f, d);
  Fold(d);
}

}  // namespace

void ThreeOfAKind(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  if (v.deadMoney) {
    // Dead-money trips on a four-suited board fold away from table1. At table1 they call a single
    // postflop raise or a raise up to 12.5.
    if (v.maxSuitCount == 4) {
      if (!v.table1) return Fold(d);
      return CallOrFold(v, v.postflopRaises == 1 || v.raise <= 12.5, d);
    }
    if (TripsBelowBoardPair(v) || (v.longestRun == 4 && v.boardRank[3] >= 7) ||
        v.gutshotRank > 10) {
      return Call(f, d);
    }
    return AllIn(f, d);
  }
  // A tournament fold for a bet of 50 big blinds and a raise above 60 on a suited, high, run or
  // gutshot board.
  if (v.FlopOrTurnBetReached(50) && !v.cashGame && v.raise > 60 &&
      (v.maxSuitCount >= 3 || v.threeHigh || (v.longestRun >= 3 && v.boardRank[3] >= 7) ||
       v.gutshotRank >= 10)) {
    Fold(d);
    return WriteNote(kBigBetProtectionNote);
  }
  if (v.maxSuitCount == 4) return Fold(d);
  if (v.longestRun == 4 && v.boardRank[3] >= 7) {
    // The .1 margins let a raise of exactly 14 or 18 still call. Both limits need exactly two
    // players in.
    return CallOrFold(
        v, v.inHand == 2 && (v.raise <= 14.1 || (v.raise <= 18.1 && v.postflopRaises <= 2)), d);
  }
  if (v.gutshotRank > 10)
    return CallOrFold(v, (v.raise <= 20.1 && v.inHand == 2) || v.raise <= 14.1, d);
  if (v.WheelRun()) return CallOrFold(v, (v.raise <= 18.1 && v.inHand == 2) || v.raise <= 12.1, d);
  // Any remaining danger only calls. The user's smooth-call pattern on a three-high board also
  // forces a call above 12.5.
  if (TripsBelowBoardPair(v) || v.maxSuitCount >= 3 || (v.longestRun >= 3 && v.boardRank[3] >= 7) ||
      v.gutshotRank > 0 ||
      (UserLast(v) && v.humanPostflopCalls >= 2 && FlopCallRatio() < 0.1 && v.threeHigh &&
       v.raise > 12.5)) {
    return Call(f, d);
  }
  // Trips on a quiet board raise medium.
  RaiseBy(f, d, SizeWord::kMedium);
}

// ---- Straight ------------------------------------------------------------------------------

namespace {

// Two pair on the board: the straight folds to a big raise, the sooner the higher the pairs.
bool StraightFoldsToBoardTwoPair(const V& v) {
  if (v.boardValue >= 210 && HighLowerBoardPair(v)) {
    // With the higher board pairs, the straight folds at 8 away from table1, at 14 anywhere, or
    // with three or more in.
    return (v.raise >= 8 && !v.table1) || v.inHand > 2 || v.raise >= 14;
  }
  // Lower board pairs use 10 from 210 up and 15 below. Example: a board of 207 with a raise of 16
  // away from table1 folds.
  const int32_t awayLimit = v.boardValue >= 210 ? 10 : 15;
  return (v.raise >= awayLimit && !v.table1) || v.inHand > 3 || v.raise >= 20 ||
         (v.raise >= 14 && v.inHand > 2);
}

void BoardStraightAgainstUser(const V& v, D& d) {
  if (!UserLast(v)) return Fold(d);
  // A roll up to 70 calls. A roll of 71 to 80 goes all-in if the pot reaches 24 big blinds. Above
  // 80, or in a smaller pot, it folds.
  const int32_t roll = PercentRoll();
  if (roll <= 70) return Call(v.f, d);
  if (v.pot >= v.BB(24) && roll <= 80) return AllIn(v.f, d);
  Fold(d);
}

void DeadMoneyStraight(const V& v, int32_t ownTop, int32_t maxTop, D& d) {
  const double straightTol = udtTolerances.lngToleranceStraight;
  if (v.raise > straightTol && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
      (v.boardValue > 200 || v.maxSuitCount >= 3 || v.gutshotRank > ownTop)) {
    return Fold(d);
  }
  // On the two-pair band, the dead-money straight folds past half the straight tolerance.
  if (v.boardValue > 200 && v.boardValue < 215 && v.raise > straightTol / 2) return Fold(d);
  if (v.maxSuitCount == 4) return Fold(d);
  // Only the board's highest straight on a quiet board with a pot of at least 24 big blinds goes
  // all-in. Every other surviving straight calls.
  if ((v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
      (v.longestRun >= 3 && v.boardRank[3] >= 10 && ownTop < maxTop) || v.gutshotRank > ownTop ||
      v.pot < v.BB(24) || ownTop != maxTop) {
    return Call(v.f, d);
  }
  AllIn(v.f, d);
}

}  // namespace

void Straight(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t ownTop = v.straightTop;
  const int32_t maxTop = BoardStraightTop(BoardCardsOfStreet());
  // The note is written before the dead-money branch, so every path logs the straight's rank.
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(ownTop) +
            " on a board where the maximum straight size is a rank of  " + std::to_string(maxTop) +
            " (93009).");
  if (v.deadMoney) return DeadMoneyStraight(v, ownTop, maxTop, d);
  const int64_t straightTol = udtTolerances.lngToleranceStraight;
  const bool pairedBoard = ValueDigits(v.boardValue) >= ValueDigits(110.09) && v.boardValue < 300;
  if (v.raise > static_cast<double>(straightTol) && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
      (pairedBoard || v.maxSuitCount >= 3 || v.gutshotRank > ownTop || ownTop < maxTop)) {
    return Fold(d);
  }
  if (v.FlopOrTurnBetReached(60) && !v.cashGame && v.raise > 60 &&
      ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount >= 3 || maxTop > ownTop)) {
    Fold(d);
    return WriteNote(kBigBetProtectionNote);
  }
  if (v.boardValue > 200 && v.boardValue < 215 && StraightFoldsToBoardTwoPair(v)) return Fold(d);
  if (v.maxSuitCount == 4) return Fold(d);
  // The board plays a five-card run without hole cards and a higher straight is possible. A top
  // above nine folds, and lower tops go to the roll against the user.
  if (v.longestRun == 5 && v.holeCardsUsed == 0 && ownTop < maxTop) {
    if (ownTop > 9) return Fold(d);
    return BoardStraightAgainstUser(v, d);
  }
  // A higher gutshot calls a single postflop raise or a raise of 18.5 or less, and folds
  // otherwise.
  if (v.gutshotRank > ownTop) return CallOrFold(v, v.postflopRaises == 1 || v.raise <= 18.5, d);
  if (v.maxSuitCount >= 3 && ownTop < maxTop && v.RaiseVsOver(straightTol, Dec("1.25")) >= 0) {
    return Fold(d);
  }
  if (v.longestRun == 4 && v.boardRank[2] >= 8 && ownTop < maxTop) {
    // Picks boardRank[2] when the top two board cards are more than one apart, otherwise
    // boardRank[1]. With top cards 13 and 10, the straight must beat 10 or face 18 or less.
    const size_t k = v.boardRank[1] - v.boardRank[2] > 1 ? 2 : 1;
    return CallOrFold(v, ownTop > v.boardRank.at(k) || v.raise <= 18, d);
  }
  // Every straight that is not the board's highest, and every textured board, only calls from
  // here.
  if ((v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
      (v.longestRun >= 3 && v.boardRank[3] >= 8 && ownTop < maxTop) || v.gutshotRank > ownTop ||
      (v.boardValue >= 300 && (v.postflopRaises > 1 || v.handTotal > v.BB(50))) ||
      (v.boardValue > 100 && v.boardValue < 110 && v.postflopRaises > 2) || ownTop < maxTop) {
    return Call(f, d);
  }
  // The highest straight the board allows.
  if (v.aggressive && UserLast(v) && v.pot >= v.BB(24) && f.outstackHuman) return AllIn(f, d);
  if (f.humanInHand && udtHand.lngLastAggressorSeat != 1) return Call(f, d);
  RaiseBy(f, d, SizeWord::kRandomSize);
}

// ---- Flush ---------------------------------------------------------------------------------

namespace {

// Two pair on the board against a flush: the tier of the board pairs sets when to fold at once
// and the raise that needs the nuts.
struct BoardTwoPairTier {
  // Fold before any other test.
  bool foldAtOnce;
  // The raise from which the flush must be the nuts or face a three-suited board.
  double middle;
};

BoardTwoPairTier FlushTier(const V& v) {
  // Higher board pairs fold away from table1 or above 18, with the middle at 12. Other boards from
  // 210 up fold at 24 with the middle at 18. The band below 210 folds at 28 with the middle at 21.
  if (v.boardValue >= 210 && HighLowerBoardPair(v)) return {!v.table1 || v.raise > 18, 12};
  if (v.boardValue >= 210) return {v.raise >= 24, 18};
  return {v.raise >= 28, 21};
}

void FlushFacesBoardTwoPair(const V& v, int32_t better, D& d) {
  const BoardTwoPairTier tier = FlushTier(v);
  if (tier.foldAtOnce) return Fold(d);
  if (v.raise >= tier.middle) {
    if (v.inHand > 2) return Fold(d);
    return CallOrFold(v, better == 0 || v.maxSuitCount == 3, d);
  }
  const bool lowTier = v.boardValue < 210;
  // Below the middle, heads-up calls. On the band below 210, a multiway pot also calls under 14.
  CallOrFold(v, v.inHand <= 2 || (lowTier && v.raise < 14), d);
}

void DeadMoneyFlush(const V& v, int32_t better, D& d) {
  const int32_t drawRank = v.flushDrawRank;
  if (v.raise > udtTolerances.lngToleranceFlush + 10 &&
      v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
      ((v.boardValue > 200 && v.boardValue < 300) || better > 0)) {
    return Fold(d);
  }
  // A zero drawRank folds before any board test.
  if (drawRank == 0) return Fold(d);
  if (v.maxSuitCount >= 4 && better > 4 && v.raise > drawRank + 8) return Fold(d);
  if (v.boardValue > 200 && v.boardValue < 215) {
    // The limit is 12 for higher board pairs, 18 for other boards from 210, and 24 below 210. Away
    // from table1 the flush always folds.
    const double limit = v.boardValue >= 210 ? (HighLowerBoardPair(v) ? 12 : 18) : 24;
    return CallOrFold(v, !(v.raise > limit || !v.table1), d);
  }
  if (v.boardValue > 200) return Call(v.f, d);
  // The roll is drawn only when the board value is above 100, so it calls there seven times in
  // ten.
  if (v.boardValue > 100 && PercentRoll() <= 70) return Call(v.f, d);
  if (v.maxSuitCount >= 4 && better > 1) return Call(v.f, d);
  // The nut flush, or any flush on a board with only three of the suit, goes all-in.
  if (better == 0 || v.maxSuitCount == 3) return AllIn(v.f, d);
  if (better > 1) return Call(v.f, d);
  RaiseBy(v.f, d, SizeWord::kRandomSize);
}

bool NutFlushCalls(const V& v) {
  // Reached only with better at zero. Any of these paired, heavy-action or two-pair conditions
  // turns the nut flush's raise into a call.
  return (Int(v.boardValue) == 114 && v.boardRank[4] >= 10) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 109 && v.boardValue < 115 && v.boardRank[3] >= 9) ||
         !((v.boardValue <= 100 || v.postflopRaises <= 2) &&
           (v.handTotal <= v.BB(50) || v.boardValue < 110) &&
           (v.boardValue < 110 || v.postflopRaises <= 1)) ||
         (v.boardValue >= 100 && v.raise >= 10) || (v.boardValue > 200 && v.boardValue < 300);
}

}  // namespace

void Flush(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  // Written before the dead-money branch, so every path logs the count of better cards.
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89119).");
  if (v.deadMoney) return DeadMoneyFlush(v, better, d);
  if (v.raise > udtTolerances.lngToleranceFlush && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
      ((better > 0 && ((v.boardValue >= 110 && v.boardValue < 200) || v.maxSuitCount == 4)) ||
       (v.boardValue >= 210 && v.boardValue < 300))) {
    return Fold(d);
  }
  if (v.FlopOrTurnBetReached(65) && !v.cashGame && v.raise > 65 &&
      ((v.boardValue >= 210 && v.boardValue < 300) || better > 0)) {
    Fold(d);
    return WriteNote(kBigBetProtectionNote);
  }
  const int32_t drawRank = v.flushDrawRank;
  if (drawRank == 0) return Fold(d);
  if (v.boardValue > 200 && v.boardValue < 215) return FlushFacesBoardTwoPair(v, better, d);
  // The nut flush on a four-suited board pushes against the user in a pot of 24 big blinds when it
  // outstacks him. The push happens when the seat is aggressive or one time in four.
  if (UserLast(v) && v.maxSuitCount >= 4 && better == 0 && v.pot >= v.BB(24) && f.outstackHuman) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 25) return AllIn(f, d);
  }
  if (v.maxSuitCount == 4 && better > 0) {
    const Decimal share = v.boardRank[1] == 14 ? Dec("1.6") : Dec("1.2");
    if (v.raise > static_cast<double>(RoundTimes(share, drawRank))) return Fold(d);
    // With an ace on the board, more than 3 better cards fold above a raise of 10. Without one,
    // more than 2 fold.
    if (v.raise > 10 && better > (v.boardRank[1] == 14 ? 3 : 2)) return Fold(d);
    return Call(f, d);
  }
  if (better > 0 || NutFlushCalls(v)) return Call(f, d);
  RaiseBy(f, d, SizeWord::kRandomSize);
}

// ---- Full house and better -----------------------------------------------------------------

namespace {

void DeadMoneyPush(const V& v, D& d) {
  const int32_t roll = PercentRoll();
  // The roll is drawn on every call. A pot under 21 big blinds always raises. Otherwise rolls up
  // to 70 go all-in and higher rolls raise.
  if (v.pot < v.BB(21) || roll > 70) return RaiseBy(v.f, d, SizeWord::kRandomSize);
  AllIn(v.f, d);
}

int64_t Fraction(double value) {
  return ValueDigits(value) - ValueDigits(Int(value));
}

}  // namespace

void FullHouse(const V& v, D& d) {
  // When the board plays, the full house calls only a user raise with no raise callers.
  if (v.holeCardsUsed == 0) return CallOrFold(v, UserLast(v) && v.raiseCallers == 0, d);
  if (v.deadMoney) return DeadMoneyPush(v, d);
  if (v.boardValue >= 210 && v.boardValue < 300) {
    // p is the upper board pair's rank. Example: a board of 212 gives p 12. If neither hole card
    // is a queen, a raise above 18 folds.
    const int32_t p = static_cast<int32_t>(Int(v.boardValue - 200));
    if (v.hole1Rank != p && v.hole2Rank != p) {
      return CallOrFold(v, !((v.raise > 14 && p == 14) || (v.raise > 18 && p >= 10)), d);
    }
  }
  if (v.boardValue >= 300 && v.boardValue < 400 &&
      Fraction(v.boardValue) > Fraction(v.ownHandValue) && HighLowerBoardPair(v)) {
    // A full house below the board's trips with a high lower pair calls only a user raise of 18 or
    // less.
    return CallOrFold(v, !(v.raise > 18 || !UserLast(v)), d);
  }
  FinishStrongHand(v, d);
}

void FourOfAKind(const V& v, D& d) {
  if (v.holeCardsUsed == 0) {
    // The evaluator keeps the kicker of quads in the value's decimals.
    const int32_t kicker = QuadsKicker(v.handValue);
    if (!v.f.humanInHand) {
      // Against a field without the user, an ace kicker raises small and anything else folds.
      if (kicker == 14) return RaiseBy(v.f, d, SizeWord::kSmallBluff);
      return Fold(d);
    }
    if (kicker == 14) return RaiseBy(v.f, d, SizeWord::kRandomSize);
    // Against the user, a king kicker calls a user raise about one time in three. Other kickers
    // fold.
    if (UserLast(v) && kicker == 13) return CallOrFold(v, PercentRoll() <= 35, d);
    return Fold(d);
  }
  if (v.deadMoney) return DeadMoneyPush(v, d);
  FinishStrongHand(v, d);
}

void StraightFlush(const V& v, D& d) {
  // A straight flush on the board only calls.
  if (v.holeCardsUsed == 0) return Call(v.f, d);
  if (v.deadMoney) return DeadMoneyPush(v, d);
  FinishStrongHand(v, d);
}

}  // namespace velmora::after_raise
