// The call-tolerance ladders of the turn facing a bet and a raise without a pair or with one
// pair: overpair, top pair and a pair below the top board card.
#include <cstdlib>

#include "ai/postflop/turn_vs_raise/turn_raise_view.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora::turn_raise {

namespace {

using V = TurnView;

// pairRank minus boardRank[1]: a pair of 13 over 10 gives 3. Overpair rungs take 2 or less as a
// close board and grow their chip limits with it.
int32_t Gap(const V& v) {
  return v.pairRank - v.boardRank[1];
}

// ---- No pair -------------------------------------------------------------------------------

const Rung kNoPair[] = {
    {[](const V& v) {
       // Pushes only heads-up when UserLast holds and either more than 0.85 of the chips are in or
       // under 5.1 big blinds remain, and only with Good(), 12 or more outs, or a gutshot beside
       // two overcards.
       return v.UserLast() && v.inHand == 2 && (CommitmentRatio() > 0.85 || v.f.stackInBB < 5.1) &&
              (v.Good() || v.outs >= 12 || (v.gutshotDraw && v.overcards == 2));
     },
     kAllIn,
     ": The vast majority of my chips were already in the middle, so we're pushing all-in on any "
     "decent draw (PC787)."},
    {[](const V& v) { return v.FlopBet() >= v.BB(12); }, kFold, kBigBetActionProtectionNote},
    {Always, kFold},
};

const Rung kNoPairDeadMoney[] = {
    {[](const V& v) {
       // A board value above 109 and below 300, four of a suit, a four-card run, any gutshot rank
       // or threeHigh folds before any draw is weighed.
       return (v.boardValue > 109 && v.boardValue < 300) || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0 || v.threeHigh;
     },
     kFold},
    {[](const V& v) {
       // Good() or 10 outs calls a raise of 10 or less, calls at odds of 2.5 or better when
       // UserLast holds, and calls anyone at odds of 4 or better.
       return (v.Good() || v.outs >= 10) &&
              (v.raise <= 10 || (v.UserLast() && !v.OddsBelow(Dec("2.5"))) ||
               !v.OddsBelow(Dec("4")));
     },
     kCall},
    {[](const V& v) { return v.raise > v.tolerance || v.ScarySuits() || v.ScaryRun(); }, kFold},
    {[](const V& v) {
       return !v.OddsBelow(Dec("4")) && (v.overcards == 2 || (v.gutshotDraw && v.overcards >= 1));
     },
     kCall},
    {[](const V& v) { return !v.OutsPayTheOdds(); }, kFold},
    {Always, kCall},
};

// ---- Overpair ------------------------------------------------------------------------------

bool OverpairQuiet(const V& v) {
  // Spares the first overpair fold: board value below 110 or from 300, fewer than three of a suit,
  // no threeHigh, gutshotRank of 0 or less, a pair of 13 or more, no raise callers and a gap above
  // 2.
  return (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.pairRank >= 13 && v.raiseCallers <= 0 && Gap(v) > 2;
}

bool OverpairBigBetSafe(const V& v) {
  // Spares the big flop-bet fold; with dangerous preflop raises only a pair of 14 passes, and the
  // turn bet must stay under 15 big blinds with a raise of 20 or less.
  return (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         !v.HighRunOfThree() && v.gutshotRank <= 10 && v.pairRank >= 13 &&
         (!v.f.dangerousPreflopRaises || v.pairRank >= 14) && v.inHand <= 2 &&
         v.betRatioHundredths <= 55 && v.raise <= 20 && v.TurnBet() < v.BB(15);
}

bool OverpairDangerousBoard(const V& v) {
  // Raises above 16.5 matter only with a board value above 200 or threeHigh; exactly three of a
  // suit, or a three-card run whose boardRank[3] is 7 or more, counts only without the matching
  // good draw.
  return (v.boardValue > 200 && v.raise > 16.5) || (v.maxSuitCount == 3 && !v.f.goodFlushDraw) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.f.goodStraightDraw) ||
         (v.threeHigh && v.raise > 16.5);
}

int32_t GeneTenths(const V& v) {
  // gene in tenths, rounded: 47 gives 5, so a pair of 12 may call a single raise below 17 on a
  // dangerous board.
  return static_cast<int32_t>(Round(v.gene / 10.0));
}

constexpr const char* kLayingDown = ": Laying down big hand (Z0054).";

const Rung kOverpair[] = {
    {[](const V& v) {
       // Folds when the margin is below 2 and the raise passes the tolerance, unless the odds are
       // 3 or better, Good() holds or the board is quiet.
       return v.MarginBelow(Dec("2")) && v.raise > v.tolerance &&
              !(!v.OddsBelow(Dec("3")) || v.Good() || OverpairQuiet(v));
     },
     kFold, ": Laying down big hand (E7782)."},
    {[](const V& v) {
       return v.f.dangerousPreflopRaises && v.pairRank < 12 && v.raise >= 18.5 &&
              (v.raise >= 20 || !v.flopChecked || v.postflopRaises > 1 || v.inHand > 3) &&
              (v.OddsBelow(Dec("4")) || !v.Good());
     },
     kFold,
     ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444)."},
    {[](const V& v) {
       // A re-raise above 12.5 on a close board folds, unless a pair of 13 or more faces a raise
       // up to 18.5 at a bet ratio of 60 hundredths or less, with at most two raises and two
       // players.
       return v.postflopRaises > 1 && v.raise > 12.5 && Gap(v) <= 2 &&
              !(v.pairRank >= 13 && v.raise <= 18.5 && v.betRatioHundredths <= 60 &&
                v.postflopRaises <= 2 && v.inHand <= 2);
     },
     kFold, kDangerousConditions},
    {[](const V& v) {
       // A flop bet of 20 big blinds folds to a raise above 20 or a re-raise, except under
       // OverpairBigBetSafe or on a board value below 110 whose boardRank[1] sits three or more
       // below a pair above 10, such as 9 under 12.
       return v.FlopBet() >= v.BB(20) && (v.raise > 20 || v.postflopRaises > 1) &&
              !(v.boardValue < 110 && v.boardRank[1] <= v.pairRank - 3 && v.pairRank > 10) &&
              !OverpairBigBetSafe(v);
     },
     kFold, kBigBetActionProtectionNote},
    {[](const V& v) {
       // The limit grows 5 big blinds per step of gap: a gap of 3 gives 40, but the 50 big blind
       // cap still applies, so a gap of 6 folds past 50. The raise must exceed 21 either way.
       return (v.handTotal > v.BB(5 * Gap(v) + 25) || v.handTotal > v.BB(50)) && v.raise > 21;
     },
     kFold, ": Over-Action Protection, now facing another bet (OA:1334)."},
    {[](const V& v) { return v.postflopRaises > 2 && v.raise > 12.5; }, kFold,
     ": Laying down big hand (Z0121)."},
    {[](const V& v) {
       return (v.raiseCallers > 0 || v.entered > 2) &&
              ((v.raise > 24 && v.pairRank < 13) || v.postflopRaises > 1) && !v.Good();
     },
     kFold, ": Laying down big hand (Z0061)."},
    {[](const V& v) {
       return v.pairRank < 10 && v.raise > 16.5 &&
              (v.OddsBelow(Dec("3")) || !v.Good() || !v.flopChecked || v.postflopRaises > 1);
     },
     kFold, ": Laying down a small overpair to a raise, worried about a higher overpair (98769)."},
    {[](const V& v) { return v.maxSuitCount == 4; }, kFold},
    {[](const V& v) {
       return ((v.boardValue > 209 && v.boardValue < 300 && v.inHand > 2 && v.postflopRaises > 1) ||
               v.HighRunOfFour() || (v.gutshotRank > 10 && v.inHand > 2)) &&
              (v.raise > 8.5 || v.postflopRaises > 1);
     },
     kFold},
    {[](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 && (v.raise > 8.5 || v.postflopRaises > 1);
     },
     kFold},
    {[](const V& v) {
       // The roll is drawn only after Good(), a board below 100 and a pair of 13 pass; a gene of
       // 40 then pushes on rolls up to 20, given the human is in, the seat covers the human and
       // the pot is at least 24 big blinds.
       if (!(v.Good() && v.boardValue < 100 && v.pairRank >= 13)) return false;
       const int32_t roll = v.Roll();
       return v.gene >= 2 * roll && v.f.humanInHand && v.f.coverHuman && v.pot >= v.BB(24);
     },
     kAllIn},
    {[](const V& v) {
       return OverpairDangerousBoard(v) &&
              ((v.raise < v.pairRank + GeneTenths(v) && v.postflopRaises == 1) || v.flopChecked);
     },
     kCall},
    {[](const V& v) {
       return OverpairDangerousBoard(v) && (v.raise > 24 || v.postflopRaises > 1 || v.inHand > 3) &&
              !(v.Good() || (Gap(v) > 2 && v.pairRank >= 12));
     },
     kFold, ": Laying down big hand (Z0067)."},
    {[](const V& v) {
       return v.boardValue > 108 || v.maxSuitCount >= 3 || v.longestRun >= 3 || v.threeHigh ||
              (v.f.dangerousPreflopRaises && v.pairRank <= 12 && v.raise > 10.5);
     },
     kCall},
    {[](const V& v) {
       return v.postflopRaises > 1 || v.handTotal > v.BB(5 * Gap(v) + 30) || v.raise > 18 ||
              v.raiseCallers > 0 || v.entered > 2 || !v.flopChecked ||
              (v.UserLast() && RaisesBelowTopPair() == 0);
     },
     kCall},
    {[](const V& v) {
       // With a gene of 30 a roll of 7 calls, since 35 tops 30, while a roll of 6 falls through to
       // the later rungs.
       const int32_t roll = v.Roll();
       return v.Good() || v.gene < 5 * roll;
     },
     kCall},
    {[](const V& v) { return v.UserLast() && v.pairRank >= 13 && v.postflopRaises == 1; },
     Raise(SizeWord::kMidsizeBluff)},
    {Always, kCall},
};

const Rung kOverpairDeadMoney[] = {
    {[](const V& v) { return !(v.pairRank + v.tolerance >= v.raise || !v.MarginBelow(Dec("2"))); },
     kFold},
    {[](const V& v) {
       return (v.maxSuitCount == 4 || v.HighRunOfFour() || v.gutshotRank > 10) && v.raise < 10 &&
              v.f.opponentsInHand == 2;
     },
     kCall},
    {[](const V& v) { return v.maxSuitCount == 4 || v.HighRunOfFour() || v.gutshotRank > 10; },
     kFold},
    {[](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 300 && v.raise < v.tolerance &&
              v.postflopRaises <= 2;
     },
     kCall},
    {[](const V& v) {
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pairRank >= 13 && v.postflopRaises == 1;
     },
     kAllIn},
    {[](const V& v) {
       if (!(v.pot > v.BB(24) && v.boardValue < 110 && v.Good() && v.pairRank >= 12)) return false;
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.f.humanInHand && v.postflopRaises == 1;
     },
     kAllIn},
    {[](const V& v) { return v.pairRank != 14; }, kCall},
    {[](const V& v) {
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pot >= v.BB(24);
     },
     kAllIn},
    {[](const V& v) { return !v.flopChecked || v.roll > 70; }, kCall},
    {Always, Raise(SizeWord::kMedium)},
};

// ---- Top pair ------------------------------------------------------------------------------

bool TopPairQuiet(const V& v) {
  // Spares the overbet fold below; it also needs the human in the hand, at most one opponent, and
  // a pair under 10 or a kicker above 12.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && (v.pairRank < 10 || v.kicker > 12) && v.postflopRaises <= 1 &&
         v.raiseCallers <= 0 && v.f.opponentsInHand <= 1 && v.f.humanInHand;
}

bool TopPairBigBetSafe(const V& v) {
  return (v.boardValue < 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         !v.HighRunOfThree() && v.gutshotRank <= 0 && v.pairRank == 14 && v.inHand <= 2 &&
         v.betRatioHundredths <= 50 && v.raise <= 20 && v.TurnBet() < v.BB(14);
}

bool TopPairNeedsCare(const V& v) {
  return (v.raise > 16 && v.threeHigh) || v.ScarySuits() || v.ScaryRun() ||
         (v.boardValue > 200 && v.boardValue < 300);
}

constexpr const char* kTopPairDanger = ": Laying down top pair to dangerous conditions (All:8732).";

const Rung kTopPair[] = {
    {[](const V& v) {
       // Folds a pair of 10 or more with a kicker under 10 to UserLast when no raises below top
       // pair are on record, with more than 25 hands dealt and PlayRatio under 0.14.
       return v.UserLast() && RaisesBelowTopPair() == 0 && v.handsDealt > 25 &&
              PlayRatio() < 0.14 && v.pairRank >= 10 && v.kicker < 10;
     },
     kFold},
    {[](const V& v) {
       return v.MarginBelow(Dec("2")) && v.raise > v.tolerance &&
              !(v.Good() || !v.OddsBelow(Dec("3.5")) || TopPairQuiet(v));
     },
     kFold, ": Overbet protection: I'm folding Top Pair (E7897)."},
    {[](const V& v) { return v.f.dangerousPreflopRaises && v.pairRank < 12 && v.raise > 16.5; },
     kFold, ": Laying down top pair to a dangerous board and dangerous preflop raises (PR:7666)."},
    {[](const V& v) {
       // A re-raise above 6.5 folds unless the pair is 14 with a raise up to 20, or a pair of 13
       // or more with a kicker of 12 or more faces a raise up to 14.1 at a bet ratio up to 65
       // hundredths with at most two raises and three players.
       return v.postflopRaises > 1 && v.raise > 6.5 &&
              !((v.pairRank >= 13 && v.raise <= 14.1 && v.betRatioHundredths <= 65 &&
                 v.postflopRaises <= 2 && v.inHand <= 3 && v.kicker >= 12) ||
                (v.raise <= 20 && v.pairRank == 14));
     },
     kFold, kTopPairDanger},
    {[](const V& v) {
       return v.FlopBet() >= v.BB(20) && (v.raise > 10.5 || v.postflopRaises > 1) &&
              !TopPairBigBetSafe(v);
     },
     kFold, kBigBetActionProtectionNote},
    {[](const V& v) { return v.handTotal > v.BB(24) && (v.raise >= 20 || v.postflopRaises > 1); },
     kFold},
    {[](const V& v) { return v.postflopRaises > 2; }, kFold,
     ": Laying down top pair to dangerous conditions (All:78882)."},
    {[](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 && (v.raise > 16.5 || !v.flopChecked) &&
              !(v.raise <= 20 && v.pairRank >= 13 && v.postflopRaises <= 1 && v.inHand <= 3 &&
                v.kicker >= 12);
     },
     kFold, kTopPairDanger},
    {[](const V& v) {
       return (v.raiseCallers > 0 || v.entered > 2) && (v.raise > 12.5 || !v.flopChecked) &&
              (v.pairRank < 12 || v.kicker < 11 || v.postflopRaises > 1);
     },
     kFold, ": Laying down big hand (Z0071)."},
    {[](const V& v) { return v.maxSuitCount == 4; }, kFold},
    {[](const V& v) { return v.boardValue > 209 && v.boardValue < 300; }, kFold},
    {[](const V& v) {
       // On these boards more than three players fold, one narrow heads-up case raises on the next
       // rung, and the rest fold on the rung after.
       return (v.HighRunOfFour() || v.gutshotRank > 10 || v.threeHigh) && v.inHand > 3;
     },
     kFold},
    {[](const V& v) {
       return (v.HighRunOfFour() || v.gutshotRank > 10 || v.threeHigh) && v.UserLast() &&
              v.f.opponentsInHand == 1 && v.pairRank >= 13 && v.kicker >= 12 && v.flopChecked &&
              v.raise <= 14.5 && RaisesBelowTopPair() > 3;
     },
     Raise(SizeWord::kMidsizeBluff)},
    {[](const V& v) { return v.HighRunOfFour() || v.gutshotRank > 10 || v.threeHigh; }, kFold,
     ": Laying down big hand to dangerous board (Z0233)."},
    {[](const V& v) {
       return v.pairRank <= 10 && v.raise > 14.5 &&
              (v.OddsBelow(Dec("3")) || !v.Good() || !v.flopChecked || v.postflopRaises > 1);
     },
     kFold, ": Laying down a small top pair to a raise, worried about a higher overpair (98769)."},
    {[](const V& v) {
       // A kicker under 11 folds to a raise above 14 after a checked flop or above 18.5 after a
       // bet one, unless odds of 3, Good() and a single raise all hold.
       return v.pairRank >= 10 && v.kicker < 11 &&
              ((v.flopChecked && v.raise > 14) || (!v.flopChecked && v.raise > 18.5)) &&
              (v.OddsBelow(Dec("3")) || !v.Good() || v.postflopRaises > 1);
     },
     kFold, ": Laying down big hand (Z0074)."},
    {[](const V& v) {
       return v.cashGame && v.UserLast() && RaisesBelowTopPair() == 0 &&
              (v.raise > 12.5 || !v.flopChecked) && (v.pairRank < 12 || v.kicker < 12) &&
              (!v.Good() || v.postflopRaises > 1);
     },
     kFold, ": Laying down big hand (Z0052)."},
    {[](const V& v) {
       return (v.raiseCallers > 0 || v.entered > 2) &&
              (v.pairRank < 11 || v.raise > 14.5 || v.kicker < 10 || !v.flopChecked ||
               v.postflopRaises > 1) &&
              !v.Good();
     },
     kFold, kLayingDown},
    {[](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              (v.raise > 15 || !v.flopChecked || v.postflopRaises > 1) &&
              (v.pairRank < 14 || v.raise > 18.5 || v.kicker < 12 || !v.flopChecked ||
               v.postflopRaises > 1) &&
              !v.Good();
     },
     kFold, kLayingDown},
    // The hand needs care: the roll is drawn and not used.
    {[](const V& v) {
       if (!TopPairNeedsCare(v)) return false;
       v.Roll();
       return v.Good();
     },
     kCall},
    {[](const V& v) {
       return TopPairNeedsCare(v) && v.UserLast() && v.flopChecked && RaisesBelowTopPair() > 0 &&
              v.f.humanHyperAggressive && v.skill > 1 && v.raise < 12.1;
     },
     Raise(SizeWord::kMidsizeBluff)},
    {[](const V& v) {
       return TopPairNeedsCare(v) && v.raise >= 12 && !v.flopChecked && v.postflopRaises != 1;
     },
     kFold, ": Laying down big hand (Z0076)."},
    {TopPairNeedsCare, kCall},
    {[](const V& v) {
       // Almost anything calls here: only a pair of 14 with a kicker of 12 or more, a single raise
       // of at most 14 after a checked flop, at most three entered, under 24 big blinds in the
       // hand and no board flag goes on.
       return v.boardValue > 100 || v.maxSuitCount >= 3 || v.longestRun >= 3 || v.threeHigh ||
              (v.f.dangerousPreflopRaises && v.pairRank <= 12 && v.raise > 10.5) ||
              v.handTotal >= v.BB(24) || !v.flopChecked || v.postflopRaises > 1 || v.raise > 14 ||
              v.pairRank < 14 || v.kicker < 12 || v.entered > 3 ||
              (v.UserLast() && RaisesBelowTopPair() == 0);
     },
     kCall},
    {[](const V& v) {
       v.Roll();
       return v.Good() || v.outs >= 10;
     },
     kCall},
    {[](const V& v) {
       // Reads v.roll without calling Roll; gene must be at least five times it, so a roll of 8
       // needs a gene of 40.
       return v.gene >= 5 * v.roll && v.f.humanInHand && v.postflopRaises == 1 &&
              v.pairRank >= 13 && v.kicker >= 13;
     },
     Raise(SizeWord::kTease)},
    {Always, kCall},
};

bool TopPairDeadMoneyQuiet(const V& v) {
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.f.humanInHand && v.pairRank >= 11 &&
         v.kicker >= 13 && v.maxSuitCount < 3 && v.gutshotRank <= 12 && v.raiseCallers <= 0;
}

bool TopPairDeadMoneyBoard(const V& v) {
  return (v.boardValue > 209 && v.boardValue < 300) || v.maxSuitCount == 4 || v.HighRunOfFour() ||
         v.gutshotRank > 10 || (v.threeHigh && v.postflopRaises > 1);
}

const Rung kTopPairDeadMoney[] = {
    {[](const V& v) {
       return v.pairRank + v.tolerance < v.raise && v.MarginBelow(Dec("2")) &&
              !(v.Good() || TopPairDeadMoneyQuiet(v));
     },
     kFold, kLayingDown},
    {[](const V& v) { return TopPairDeadMoneyBoard(v) && (v.pairRank < 13 || v.raise > 12.5); },
     kFold},
    {TopPairDeadMoneyBoard, kCall},
    {[](const V& v) { return v.Good() && (v.pot < v.BB(24) || !v.UserLast()); }, kCall},
    {[](const V& v) {
       // Good() reaches this only with a pot of 24 big blinds or more and UserLast, since the rung
       // before calls every other Good() hand.
       if (!v.Good()) return false;
       const int32_t roll = v.Roll();
       return roll <= v.gene;
     },
     kAllIn},
    {[](const V& v) { return v.Good(); }, kCall},
    {[](const V& v) {
       // After this, a pair of 14 with a kicker of 12 calls at odds of 2.4, and any hand calls a
       // raise up to pairRank plus tolerance plus half the outs: 12, 10 and 3 for 6 outs allow 25.
       if (!(v.pairRank == 14 && v.kicker >= 12 && v.pot >= v.BB(24) && v.UserLast())) {
         return false;
       }
       const int32_t roll = v.Roll();
       return roll <= v.gene;
     },
     kAllIn},
    {[](const V& v) { return v.pairRank == 14 && v.kicker >= 12 && !v.OddsBelow(Dec("2.4")); },
     kCall},
    {[](const V& v) { return v.raise <= v.pairRank + v.tolerance + Round(v.outs / 2.0); }, kCall},
    {Always, kFold},
};

// ---- A pair below the top board card ---------------------------------------------------------

const Rung kBelowTopPair[] = {
    {[](const V& v) { return v.UserLast() && LightRaisesMissRoll(); }, kFold},
    {[](const V& v) {
       return v.UserLast() && ((v.flopChecked && udtHumanProfile.lngHumanFlopRaisesNoPair == 0 &&
                                v.pairRank <= 10) ||
                               RaisesBelowTopPair() == 0);
     },
     kFold},
    {[](const V& v) { return v.FlopBet() >= v.BB(15); }, kFold, kBigBetActionProtectionNote},
    {[](const V& v) {
       return v.maxSuitCount == 4 || (v.boardValue > 100 && v.boardValue < 300) ||
              v.longestRun == 4 || v.gutshotRank > 0;
     },
     kFold},
    {[](const V& v) { return v.UserLast() && LightRaisesMissRoll(); }, kFold},
    {[](const V& v) {
       // The all-in needs UserLast, Good(), 15 outs, a board below 100, odds of 2.65, a 24 big
       // blind pot and cover of the human; the next rung calls without the last two at odds of 4.
       return v.UserLast() && v.Good() && v.outs >= 15 && v.boardValue < 100 &&
              !v.OddsBelow(Dec("2.65")) && v.pot >= v.BB(24) && v.f.coverHuman;
     },
     kAllIn, ": Semi-bluff reraise into human on a GOOD draw with a piece of the board (71217)."},
    {[](const V& v) {
       return v.UserLast() && v.Good() && v.outs >= 15 && !v.OddsBelow(Dec("4")) &&
              v.boardValue < 100;
     },
     kCall, ": Smooth calling human on a GOOD draw with a piece of the board (51211)."},
    {[](const V& v) { return v.raise > v.tolerance; }, kFold},
    // On a scary board only a wild user's raise is played back, and only past two rolls.
    {[](const V& v) {
       // Folds each scary board unless UserLast holds with a hyper-aggressive human, three in
       // hand, a checked flop, one raise at most and a stack over pot and call; even then it folds
       // on LightRaisesMissRoll, or on a roll above gene with a bet ratio above 35 and no Good().
       if (!(v.ScarySuits() || v.ScaryRun() || v.threeHigh)) return false;
       if (!(v.UserLast() && v.f.humanHyperAggressive && v.inHand == 3 && v.flopChecked &&
             v.postflopRaises <= 1 && v.f.stackOverPotAndCall)) {
         return true;
       }
       if (LightRaisesMissRoll()) return true;
       const int32_t roll = v.Roll();
       return roll > v.gene && v.betRatioHundredths > 35 && !v.Good();
     },
     kFold},
    {[](const V& v) { return v.ScarySuits() || v.ScaryRun() || v.threeHigh; },
     Raise(SizeWord::kMidsizeBluff),
     ": Making a risky raise over the top of human only with somewhat SCARY board (64432)."},
    {[](const V& v) {
       // Folds unless table1 has no raise callers and seat 1 is in the hand as last aggressor;
       // dangerous preflop raises, or a cash-game raise of 6 or more, fold regardless.
       return v.f.dangerousPreflopRaises || (v.cashGame && v.raise >= 6) ||
              !(v.table1 && v.raiseCallers == 0 && udtSeats.at(1).booInHand &&
                udtHand.lngLastAggressorSeat == 1);
     },
     kFold},
    {[](const V& v) {
       // Needs more than five recorded raises below top pair, a hyper-aggressive human, Good() or
       // a gutshot, three in hand, a board below 100, odds of 1.4 and cover; past
       // LightRaisesMissRoll a gutshot draw raises whatever the roll.
       if (!(RaisesBelowTopPair() > 5 && v.f.humanHyperAggressive && (v.Good() || v.gutshotDraw) &&
             v.inHand == 3 && v.f.stackOverPotAndCall && v.boardValue < 100 &&
             !v.OddsBelow(Dec("1.4")) && v.f.coverHuman)) {
         return false;
       }
       if (LightRaisesMissRoll()) return false;
       const int32_t roll = v.Roll();
       return roll <= v.gene || v.gutshotDraw;
     },
     Raise(SizeWord::kMidsizeBluff),
     ": Semi-bluff reraise into human raiser with some kind of draw and a piece of the flop, but "
     "based primarily on human trick frequency (91216)."},
    {[](const V& v) { return v.OutsPayTheOdds(); }, kCall},
    {Always, kFold},
};

const Rung kBelowTopPairDeadMoney[] = {
    {[](const V& v) { return v.tolerance + 10 < v.raise; }, kFold},
    {[](const V& v) {
       return (v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0 || (v.threeHigh && v.postflopRaises > 1);
     },
     kFold},
    {[](const V& v) { return (v.Good() || v.outs >= 9) && !v.OddsBelow(Dec("2.5")); }, kCall},
    {[](const V& v) {
       return (v.flopChecked && v.pairRank < 10) || (!v.flopChecked && v.pairRank < 12);
     },
     kFold},
    {[](const V& v) {
       const SeatRecord& s = v.Seat();
       return v.f.humanInHand && !v.OddsBelow(Dec("2.5")) &&
              (v.outs >= 9 || v.Good() || s.booGoodStraightDraw || v.gutshotDraw ||
               (s.booGoodFlushDraw && v.flushDrawRank >= 8) ||
               (s.booGoodFlushDraw && v.maxSuitCount < 3) ||
               (v.raise <= 10 && v.flopChecked && v.pairRank >= 11) ||
               (!v.OddsBelow(Dec("4")) && v.UserLast()));
     },
     kCall},
    {[](const V& v) { return v.OutsPayTheOdds(); }, kCall},
    {Always, kFold},
};

}  // namespace

void NoPair(const V& v, D& d) {
  // Half the outs, rounded, join the tolerance: 8 outs add 4.
  const double tol = udtTolerances.lngToleranceBelowTopPair + Round(v.outs / 2.0);
  // Tough or aggressive play climbs kNoPair, dead money climbs its own ladder, and any other
  // no-pair hand folds at once.
  if (v.ToughOrAggressive()) {
    Climb(kNoPair, v, tol, d);
  } else if (v.deadMoney) {
    Climb(kNoPairDeadMoney, v, tol, d);
  } else {
    Fold(d);
  }
}

void Overpair(const V& v, D& d) {
  const int32_t r = v.pairRank;
  double tol = udtTolerances.lngToleranceOverpair;
  // Low overpairs lose their distance from 14 plus two per extra entrant: a pair of 11 after a
  // checked flop with 3 entered loses 3 plus 4.
  if ((v.flopChecked && r < 12) || (!v.flopChecked && r < 13))
    tol -= std::abs(r - 14) + 2 * (v.entered - 1);
  // Good() adds 6 and a board value above 100 and below 110 adds 8.
  if (v.Good()) tol += 6;
  if (v.boardValue > 100 && v.boardValue < 110) tol += 8;
  ClimbFor(v, kOverpair, kOverpairDeadMoney, tol, d);
}

void TopPair(const V& v, D& d) {
  const int32_t r = v.pairRank;
  double tol = udtTolerances.lngToleranceTopPair;
  // A pair of 13 adds 3; a kicker of 12 adds 2, and with a pair of 10 or more a kicker of 8 adds 2
  // too, while a kicker of exactly 10 adds nothing.
  if (r > 10) tol += r - 10;
  if (v.kicker > 10) {
    tol += v.kicker - 10;
  } else if (r >= 10 && v.kicker < 10) {
    tol += 10 - v.kicker;
  }
  if (v.Good()) tol += 4;
  if (v.outs > 14) tol += v.outs - 14;
  // This board bonus needs the whole board value under pairRank plus 100: 105 with a pair of 12
  // qualifies, since 105 is below 112.
  if (v.boardValue > 100 && v.boardValue < 110 && Int(v.boardValue) < r + 100) tol += 4;
  ClimbFor(v, kTopPair, kTopPairDeadMoney, tol, d);
}

void BelowTopPair(const V& v, D& d) {
  const int32_t r = v.pairRank;
  double tol = udtTolerances.lngToleranceBelowTopPair;
  // Same bonuses as top pair without the kicker terms: a pair of 12, Good() and 15 outs add 2, 4
  // and 1.
  if (r > 10) tol += r - 10;
  if (v.Good()) tol += 4;
  if (v.outs > 14) tol += v.outs - 14;
  ClimbFor(v, kBelowTopPair, kBelowTopPairDeadMoney, tol, d);
}

}  // namespace velmora::turn_raise
