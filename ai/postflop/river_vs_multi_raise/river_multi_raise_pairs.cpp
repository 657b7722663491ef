// One pair on a river raised twice or more: overpairs and top pairs mostly lay down to big or
// repeated raises; a lower pair calls only small ones.
#include <cstdlib>

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/river_vs_multi_raise/river_multi_raise_view.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = RiverMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Notes reused by several rows below, so one text serves each matching fold.
constexpr const char* kDangerous8799 = ": Laying down good hand to dangerous conditions (AI:8799).";
constexpr const char* kNeitherChecked =
    ": Laying down good hand to dangerous conditions (AI:4622).";
constexpr const char* kSmoothCaller = ": Laying down big hand to smooth calling human (Z0033).";

// Board value under 110, no four of a suit, no run of four with boardRank[3] of 7 or more,
// gutshotRank at most 10, and three high cards allowed only with two or fewer postflop raises.
bool QuietOverpairBoard(const V& v) {
  return v.boardValue < 110 && v.maxSuitCount != 4 && !(v.longestRun == 4 && v.boardRank[3] >= 7) &&
         v.gutshotRank <= 10 && !(v.threeHigh && v.postflopRaises > 2);
}

// Vetoes the H7732 overbet fold: pairRank 14 at least three above boardRank[1], a dry board, at
// most two postflop raises, no raise callers, some preflop raise and entered other than 3.
bool AcesException(const V& v) {
  return v.boardValue <= 108 && v.maxSuitCount < 3 && !v.threeHigh && v.gutshotRank <= 0 &&
         v.pairRank >= 14 && v.postflopRaises <= 2 && v.raiseCallers <= 0 && v.entered != 3 &&
         v.preflopRaises != 0 && v.pairRank - v.boardRank[1] > 2;
}

// limit caps the user's flop calls without a pair: 0.12 for overpairs, 0.1 for top and lower
// pairs.
bool SmoothCallingUser(const V& v, double limit) {
  return v.f.humanIsLastAggressor && v.humanPostflopCalls >= 2 &&
         v.UserFlopCallsWithoutPair() < limit;
}

// Each row holds a test on the view, an action and an optional note; every row uses W::kAny, and
// the last test is always true.
const RuleRow<V> kOverpairRows[] = {
    {W::kAny,
     [](const V& v) {
       // A busy board or a wheel run folds once the raise passes 6.5 big blinds or three or more
       // remain.
       return (!QuietOverpairBoard(v) || v.WheelRun()) && (v.f.raiseInBB > 6.5 || v.inHand > 2);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:87555)."},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanInHand && v.f.stackInBB < 12; },
     A::kAllIn, kPotCommittedNote},
    {W::kAny,
     [](const V& v) {
       return v.CheapAdjusted() && v.OverTolerance() && !AcesException(v) &&
              v.OddsBelow(InHundredths(Dec("3")));
     },
     A::kFold, ": Laying down big hand (H7732)."},
    {W::kAny,
     [](const V& v) {
       return v.AnyStreetBetAtLeastBB(18) && v.f.raiseInBB > 21 &&
              !(v.boardValue < 110 && v.pairRank - v.boardRank[1] >= 3 && v.pairRank >= 12);
     },
     A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // The chips-in limit grows with the overpair's margin: pairRank 13 over boardRank[1] 10
       // gives 45 big blinds, and any total above 50 also counts, so margins of 4 or more share
       // the 50 limit. A raise of at most 24 heads-up with two or fewer postflop raises is spared.
       return (v.HandTotalAboveBB(30 + 5 * int64_t{v.pairRank - v.boardRank[1]}) ||
               v.HandTotalAboveBB(50)) &&
              !(v.f.raiseInBB <= 24 && v.inHand <= 2 && v.postflopRaises <= 2);
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:7244)."},
    {W::kAny,
     [](const V& v) {
       return v.f.raiseInBB > 14 && v.f.dangerousPreflopRaises && v.pairRank < 12 &&
              !(v.f.raiseInBB <= 21 && v.turnChecked && v.postflopRaises <= 2 && v.inHand <= 2);
     },
     A::kFold,
     ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444)."},
    {W::kAny,
     [](const V& v) {
       return (v.RaisedBefore() || v.postflopRaises > 2 || v.inHand > 2) &&
              v.pairRank - v.boardRank[1] <= 3 && v.ExceptHeadsUp(7.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:3265)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold, kDangerous8799},
    {W::kAny, [](const V& v) { return v.inHand > 2 && v.f.raiseInBB > 10.5; }, A::kFold,
     kDangerous8799},
    {W::kAny, [](const V& v) { return !v.flopChecked && !v.turnChecked && v.f.raiseInBB > 10.5; },
     A::kFold, kNeitherChecked},
    {W::kAny,
     [](const V& v) {
       // With a turn bet, only a raise of 24 or less with pairRank 13 or more escapes the first
       // test.
       return !v.turnChecked && (v.f.raiseInBB > 24 || v.pairRank < 13) && v.ExceptHeadsUp(7.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:7754)."},
    {W::kAny, [](const V& v) { return v.pairRank < v.postflopRaises + 8 && v.ExceptHeadsUp(7.5); },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:65453)."},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 20 && v.RiverBet() == 0; }, A::kFold,
     ": Laying down big hand (Z0165)."},
    {W::kAny,
     [](const V& v) {
       return PlayRatio() < 0.125 && v.f.humanIsLastAggressor &&
              udtHumanProfile.lngHumanRaisesBelowTopPair == 0 &&
              !(v.f.raiseInBB <= 24 && v.pairRank >= 13) && v.ExceptHeadsUp(7.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:2188)."},
    {W::kAny,
     [](const V& v) {
       return (v.f.playersToActAgain > 0 || v.raiseCallers > 0) &&
              !(v.f.raiseInBB <= 24 && v.pairRank == 14) && v.ExceptHeadsUp(7.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:62166)."},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              !(v.f.raiseInBB <= 24 && v.pairRank >= 13 && v.inHand <= 2) && v.ExceptHeadsUp(7.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:61129)."},
    {W::kAny, [](const V& v) { return SmoothCallingUser(v, 0.12) && v.f.raiseInBB > 18.5; },
     A::kFold, ": Laying down big hand to smooth calling human (Z5113)."},
    {W::kAny,
     [](const V& v) {
       // Calls on a board valued 109 or less with neither three of a suit, a run of three with
       // boardRank[3] of 7 or more, nor a gutshot.
       return v.boardValue <= 109 && v.maxSuitCount != 3 &&
              !(v.longestRun == 3 && v.boardRank[3] >= 7) && v.gutshotRank <= 0;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       // Heads-up only: a raise up to 24 with pairRank 13 or more, or any overpair against a raise
       // up to 7.5.
       return v.inHand <= 2 && ((v.f.raiseInBB <= 24 && v.pairRank >= 13) || v.f.raiseInBB <= 7.5);
     },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold,
     ": Laying down good hand to dangerous conditions (AI:73366)."},
};

const RuleRow<V> kOverpairDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       // pairRank 12 with tolerance 15 folds above 27 big blinds when CheapAdjusted holds, unless
       // the board is dry, no one called the raise and the seat is at table 1.
       return v.f.raiseInBB > v.pairRank + v.tolerance && v.CheapAdjusted() &&
              !(v.boardValue <= 100 && v.maxSuitCount < 3 && !v.threeHigh && v.gutshotRank <= 0 &&
                v.raiseCallers <= 0 && v.table1);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A raise above 8 big blinds on four of a suit, a run of four or gutshotRank over 10 takes
       // this fold.
       return v.f.raiseInBB > 8 && (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 10);
     },
     A::kFold},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

// Stricter than the overpair board: value under 109, no gutshot at all, and three high cards
// tolerated only after a checked turn.
bool QuietTopPairBoard(const V& v) {
  return v.boardValue < 109 && v.maxSuitCount != 4 && v.longestRun != 4 && v.gutshotRank <= 0 &&
         !(v.threeHigh && !v.turnChecked);
}

// Vetoes the L7897 overbet fold for pairRank 14 with a kicker above 10, heads-up, on a dry board
// at table 1.
bool TopPairAcesException(const V& v) {
  return v.boardValue <= 100 && v.maxSuitCount < 3 && !v.threeHigh && v.inHand <= 2 &&
         v.gutshotRank <= 0 && v.postflopRaises <= 2 && v.raiseCallers <= 0 && v.pairRank >= 14 &&
         v.kicker > 10 && v.table1;
}

// Lets pairRank 14 on a dry board with betRatio at most 0.5 keep a raise up to 20 when the turn
// bet stayed under 14 and at most two remain.
bool BigActionException(const V& v) {
  return v.boardValue < 108 && v.maxSuitCount < 3 && !v.threeHigh &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 0 && v.pairRank >= 14 &&
         v.betRatio <= 0.5;
}

const RuleRow<V> kTopPairRows[] = {
    {W::kAny,
     [](const V& v) { return !QuietTopPairBoard(v) && (v.f.raiseInBB > 5.5 || v.inHand > 2); },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.committed > 0.85 && v.f.humanIsLastAggressor && v.f.stackInBB < 10;
     },
     A::kAllIn, kPotCommittedNote},
    {W::kAny,
     [](const V& v) { return v.CheapAdjusted() && v.OverTolerance() && !TopPairAcesException(v); },
     A::kFold, ": Overbet protection: I'm folding Top Pair (L7897)."},
    {W::kAny,
     [](const V& v) {
       return v.TightUserLeadsIntoWeakKicker() && (v.f.raiseInBB > 6.5 || v.inHand > 2);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A flop bet of 16 or a turn or river bet of 18 big blinds, with a raise over 14, marks
       // big-bet action.
       return (v.FlopBet() >= v.BB(16) || v.TurnBet() >= v.BB(18) || v.RiverBet() >= v.BB(18)) &&
              v.f.raiseInBB > 14 &&
              !(BigActionException(v) && v.f.raiseInBB <= 20 && v.TurnBet() < v.BB(14) &&
                v.inHand <= 2);
     },
     A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // pairRank 14 with a kicker of 13 or more facing the user's last raise with skill 2 or more
       // is spared, as is a raise up to 18 heads-up.
       return v.HandTotalAboveBB(24) &&
              !(v.f.raiseInBB <= 18 && v.inHand <= 2 && v.postflopRaises <= 2) &&
              !(v.f.humanIsLastAggressor && v.pairRank == 14 && v.kicker >= 13 && v.skill >= 2);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.f.raiseInBB > 14 && v.f.dangerousPreflopRaises && v.pairRank <= 12;
     },
     A::kFold, kTopPairPreflopDangerNote},
    {W::kAny,
     [](const V& v) {
       return (v.RaisedBefore() || udtHand.lngRaisesThisRound > 2 || v.inHand > 2) &&
              v.ExceptHeadsUp(6.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:6542)."},
    {W::kAny, [](const V& v) { return !v.flopChecked && !v.turnChecked && v.f.raiseInBB > 8.5; },
     A::kFold, kNeitherChecked},
    {W::kAny, [](const V& v) { return v.pairRank < v.postflopRaises + 9 && v.ExceptHeadsUp(6.5); },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:68552)."},
    {W::kAny, [](const V& v) { return v.RiverBet() == 0 && v.ExceptHeadsUp(6.5); }, A::kFold,
     ": Laying down good hand to dangerous conditions (AI:61122)."},
    {W::kAny,
     [](const V& v) {
       // Any turn bet folds top pair unless pairRank 14, kicker 13 or more, heads-up and a raise
       // up to 10.5.
       return !v.turnChecked &&
              !(v.pairRank == 14 && v.kicker >= 13 && v.inHand <= 2 && v.f.raiseInBB <= 10.5);
     },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:68865)."},
    {W::kAny, [](const V& v) { return v.f.playersToActAgain > 0 && v.ExceptHeadsUp(6.5); },
     A::kFold, ": Laying down good hand to phantom (AI:19433)."},
    {W::kAny,
     [](const V& v) { return v.boardValue >= 109 && v.boardValue < 200 && v.ExceptHeadsUp(6.5); },
     A::kFold, ": Laying down good hand to dangerous conditions (AI:0388)."},
    {W::kAny, [](const V& v) { return SmoothCallingUser(v, 0.1) && v.f.raiseInBB > 6.5; }, A::kFold,
     kSmoothCaller},
    {W::kAny, [](const V& v) { return v.cashGame && v.f.raiseInBB > 6.5; }, A::kFold,
     ": Laying down big hand (Z0181)."},
    {W::kAny, [](const V& v) { return v.tolerance * 1.5 <= v.f.raiseInBB; }, A::kFold,
     ": Laying down good hand to dangerous conditions (AI:5419)."},
    {W::kAny,
     [](const V& v) {
       return v.maxSuitCount < 3 && !(v.longestRun >= 3 && v.boardRank[3] >= 7) &&
              v.gutshotRank <= 8 && !v.threeHigh;
     },
     A::kCall},
    {W::kAny, [](const V& v) { return !v.OverTolerance() && v.inHand <= 2; }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold, ": Laying down big hand (Z0238)."},
};

const RuleRow<V> kTopPairDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       return v.f.raiseInBB > v.pairRank + v.tolerance && v.CheapAdjusted() &&
              !(v.boardValue <= 109 && v.f.humanInHand && v.pairRank >= 11 && v.kicker >= 13 &&
                v.maxSuitCount < 3 && v.gutshotRank <= 12 && v.raiseCallers <= 0);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return !(v.boardValue < 110 && v.maxSuitCount != 4 && v.longestRun != 4 &&
                v.gutshotRank <= 0);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Committed over 0.8 against the user's last raise, heads-up after exactly two postflop
       // raises, this seat calls.
       return v.committed > 0.8 && v.f.humanIsLastAggressor && v.inHand == 2 &&
              v.postflopRaises == 2;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       // gene shifts the bar: tolerance 14 with gene 62 gives 14 + Round(6.2) = 20 big blinds,
       // folding a pairRank under 11 or a kicker under 10.
       return v.f.raiseInBB >= v.tolerance + Round(v.gene / 10.0) &&
              (v.pairRank < 11 || v.kicker < 10);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.pairRank < 10 || v.kicker >= 10; }, A::kCall},
    {W::kAny, [](const V& v) { return v.OverTolerance(); }, A::kFold},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

const RuleRow<V> kLowerPairRows[] = {
    {W::kAny, [](const V& v) { return v.f.humanIsLastAggressor && LightRaisesMissRoll(); },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Folds when the user made the last raise and the profile counts no user raises below top
       // pair.
       return v.f.humanIsLastAggressor && udtHumanProfile.lngHumanRaisesBelowTopPair == 0;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Any board danger, three or more in the hand, or a raise past tolerance takes this fold.
       return v.OverTolerance() || v.boardValue >= 109 || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0 || v.threeHigh || v.inHand > 2;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return SmoothCallingUser(v, 0.1) && v.f.raiseInBB > 10.5; },
     A::kFold, kSmoothCaller},
    {W::kAny, [](const V& v) { return v.f.raiseInBB <= 8 && v.pairRank >= v.boardRank[2]; },
     A::kCall},
    {W::kAny, [](const V& v) { return v.f.raiseInBB <= 5 && v.pairRank == v.boardRank[3]; },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

const RuleRow<V> kLowerPairDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       // Dead money calls wider: up to 12 big blinds when pairRank reaches boardRank[2], against 8
       // in kLowerPairRows.
       return v.OverTolerance() || v.inHand > 2 || v.boardValue > 109 || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.f.raiseInBB <= 12 && v.pairRank >= v.boardRank[2]; },
     A::kCall},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 8; }, A::kFold},
    {W::kAny, [](const V& v) { return v.pairRank == v.boardRank[3]; }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

using Rows = std::span<const RuleRow<V>>;

}  // namespace

// v arrives by value, so the tolerance set here lives only in this copy the rows read; the pair's
// rank against boardRank[1] picks overpair, top pair or lower pair rows, each with a dead money
// variant.
void RiverMultiRaiseOnePair(V v, RaisedPotDecision& d) {
  if (v.pairRank > v.boardRank[1]) {
    v.tolerance = udtTolerances.lngToleranceOverpair;
    // Small overpairs lose tolerance: pairRank 11 after a checked turn with two entered loses 3 +
    // 4 = 7; a turn bet extends the cut to pairRank 12.
    if ((v.turnChecked && v.pairRank < 12) || (!v.turnChecked && v.pairRank < 13)) {
      v.tolerance -= std::abs(v.pairRank - 14) + (v.entered - 1) * 4;
    }
    if (v.boardValue > 100 && v.boardValue < 110) v.tolerance += 10;
    RunRuleRows<V>(v.deadMoney ? Rows(kOverpairDeadMoneyRows) : Rows(kOverpairRows), v, d);
  } else if (v.pairRank == v.boardRank[1]) {
    v.tolerance = v.TopPairTolerance(5);
    RunRuleRows<V>(v.deadMoney ? Rows(kTopPairDeadMoneyRows) : Rows(kTopPairRows), v, d);
  } else {
    v.tolerance = udtTolerances.lngToleranceBelowTopPair;
    // Pairs above 10 add one per rank: pairRank 12 adds 2.
    if (v.pairRank > 10) v.tolerance += v.pairRank - 10;
    RunRuleRows<V>(v.deadMoney ? Rows(kLowerPairDeadMoneyRows) : Rows(kLowerPairRows), v, d);
  }
}

}  // namespace velmora
