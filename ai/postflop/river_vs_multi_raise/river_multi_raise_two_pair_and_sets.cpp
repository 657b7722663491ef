// Two pair and three of a kind on a river raised twice or more: called or laid down against
// dangerous boards and big bets; a set on a quiet board raises.
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/river_vs_multi_raise/river_multi_raise_view.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = RiverMultiRaiseView;
using W = RowWho;
using A = RowAct;
using Rows = std::span<const RuleRow<V>>;

constexpr const char* kDangerous12378 =
    ": Laying down big hand to dangerous conditions (AI:12378).";
constexpr const char* kDangerous12218 =
    ": Laying down big hand to dangerous conditions (AI:12218).";
constexpr const char* kDangerous8799 = ": Laying down good hand to dangerous conditions (AI:8799).";
constexpr const char* kNeitherChecked =
    ": Laying down good hand to dangerous conditions (AI:4622).";
constexpr const char* kHugeHand = ": Laying down huge hand to dangerous conditions (AI:1413).";

// Every clause must hold: boardValue no higher than 209, no four of a suit, no four-run topped at
// 7 or higher, and gutshotRank no higher than 10. With more than two postflop raises, the board
// also must not be three-high on a bet turn and boardValue must lie outside both (200, 209] and
// [109, 200).
bool QuietTwoPairBoard(const V& v) {
  return v.boardValue <= 209 && v.maxSuitCount != 4 &&
         !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
         !(v.threeHigh && v.postflopRaises > 2 && !v.turnChecked) &&
         !(v.boardValue > 200 && v.postflopRaises > 2) &&
         !(v.boardValue >= 109 && v.boardValue < 200 && v.postflopRaises > 2);
}

bool DangerousForTwoPair(const V& v) {
  // A small raise (8.5 big blinds or less) heads-up is never dangerous, however rough the board.
  return (!QuietTwoPairBoard(v) || v.WheelRun()) && (v.f.raiseInBB > 8.5 || v.inHand > 2);
}

bool PairedBoard(const V& v) {
  return v.boardValue > 100 && v.boardValue < 200;
}

// The river card completes no three-flush.
bool RiverMissedTheFlush(const V& v) {
  // False only when exactly three cards share a suit and the river card is of that suit.
  return v.maxSuitCount != 3 || v.streetCardSuit != v.maxSuit;
}

bool NoneCheckedAround(const V& v) {
  return !v.flopChecked && !v.turnChecked;
}

// A raise the seat may call on a texture: small, after a checked street, heads-up.
bool SmallRaiseOnTexture(const V& v, double limit) {
  // All four must hold: a raise within `limit`, at most two postflop raises, heads-up, and a
  // checked flop or turn.
  return v.f.raiseInBB <= limit && v.postflopRaises <= 2 && v.inHand <= 2 &&
         (v.flopChecked || v.turnChecked);
}

// Top two pair facing a live raise. The final row matches every view and calls.
const RuleRow<V> kTopTwoPairRows[] = {
    {W::kAny, DangerousForTwoPair, A::kFold, kDangerous12378},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanIsLastAggressor; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // A quiet board heads-up with the human still in spares the cheap-odds fold.
       const bool liveHuman = v.boardValue <= 108 && v.maxSuitCount < 3 && !v.threeHigh &&
                              v.gutshotRank <= 0 && v.inHand <= 2 && v.f.humanInHand;
       return v.CheapAdjusted() && v.OverTolerance() && !liveHuman &&
              v.OddsBelow(InHundredths(Dec("2")));
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       const bool quietAce = v.boardValue < 110 && v.maxSuitCount < 3 && !v.threeHigh &&
                             (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 10 &&
                             v.betRatioHundredths <= 65;
       // A big bet anywhere plus a raise over 24 folds. The exceptions are a board under 110
       // without an ace on top, and a quiet ace board when the raise is 40 or less and the turn
       // bet is under 20 big blinds.
       return v.AnyStreetBetAtLeastBB(20) && v.f.raiseInBB > 24 &&
              !(v.boardValue < 110 && v.boardRank[1] != 14) &&
              !(quietAce && v.f.raiseInBB <= 40 && v.TurnBet() < v.BB(20));
     },
     A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // The bar rises 5 big blinds per rank below an ace on top: a board top of 12 gives 40 + 10
       // = 50 big blinds.
       return v.HandTotalAboveBB(40 + 5 * int64_t{14 - v.boardRank[1]}) &&
              (v.f.raiseInBB > 50 || (v.f.raiseInBB > 30 && v.inHand > 2));
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:75545)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2 && v.f.raiseInBB > 18.5; }, A::kFold,
     kDangerous8799},
    {W::kAny, [](const V& v) { return v.inHand > 2 && v.f.raiseInBB > 14.5; }, A::kFold,
     kDangerous8799},
    {W::kAny,
     [](const V& v) { return NoneCheckedAround(v) && (v.f.raiseInBB > 24 || v.inHand > 2); },
     A::kFold, kNeitherChecked},
    {W::kAny,
     [](const V& v) {
       // On a paired board where the seat's high pair is no higher than the board top, this fires
       // only when there were two or more preflop raises and a raise over 14.5.
       return PairedBoard(v) && v.highPair <= v.boardRank[1] && v.f.raiseInBB > 14.5 &&
              v.preflopRaises > 1 &&
              (v.boardRank[1] < 12 || (!v.turnChecked && v.boardRank[1] < 14)) &&
              (v.f.raiseInBB > 21 || v.inHand > 2);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              !(v.f.raiseInBB <= 32 && v.postflopRaises <= 2 && v.inHand <= 2);
     },
     A::kFold, kDangerous12218},
    {W::kAny,
     [](const V& v) {
       return v.f.humanIsLastAggressor && v.humanPostflopCalls >= 2 &&
              !(v.f.raiseInBB <= 28 && v.postflopRaises <= 2 && v.inHand <= 2);
     },
     A::kFold, kDangerous12218},
    {W::kAny,
     [](const V& v) {
       return v.FlushStraightTexture() && !SmallRaiseOnTexture(v, 32) && v.ExceptHeadsUp(8.5);
     },
     A::kFold, kDangerous12378},
    {W::kAny, RiverMissedTheFlush, A::kCall},
    {W::kAny, [](const V& v) { return v.OverTolerance(); }, A::kFold},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

// The dead-money version: any non-quiet board folds outright, before even the commitment call.
const RuleRow<V> kTopTwoPairDeadMoneyRows[] = {
    {W::kAny, [](const V& v) { return !QuietTwoPairBoard(v); }, A::kFold},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanIsLastAggressor; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // The cheap-odds fold allows tolerance + 6 and spares the quiet heads-up case at table 1.
       return v.f.raiseInBB > v.tolerance + 6 && v.CheapAdjusted() && !v.TableOneException();
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.f.playersOutsideRaise > 1; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Folds only when the human bet last after two or more postflop calls, the raise is over 28
       // and the flop calls without a pair reach 0.1 or more.
       return !v.f.humanIsLastAggressor || v.humanPostflopCalls < 2 || v.f.raiseInBB <= 28 ||
              v.UserFlopCallsWithoutPair() >= 0.1;
     },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold,
     ": Laying down big hand to smooth calling human (Z0033)."},
};

// Other two pair uses tighter bars than top two pair: 0.85 committed, odds below 3 and a big-bet
// fold above 21.
const RuleRow<V> kOtherTwoPairRows[] = {
    {W::kAny, DangerousForTwoPair, A::kFold, kDangerous12378},
    {W::kAny, [](const V& v) { return v.committed > 0.85 && v.f.humanIsLastAggressor; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       return v.CheapAdjusted() && v.OverTolerance() && !v.TableOneException() &&
              v.OddsBelow(InHundredths(Dec("3")));
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.AnyStreetBetAtLeastBB(20) && v.f.raiseInBB > 21 &&
              !(v.boardValue < 109 && v.boardRank[1] != 14 && v.boardRank[3] < 10);
     },
     A::kFold, kDangerous12378},
    {W::kAny,
     [](const V& v) {
       // The bar is 35 + 5 × (14 − board top), so a top of 13 gives 40 big blinds. The fold is
       // spared for a raise of 20 or less; of 24 or less heads-up; and of 32 or less heads-up when
       // the board top is under 13.
       return v.HandTotalAboveBB(35 + 5 * int64_t{14 - v.boardRank[1]}) &&
              !(v.f.raiseInBB <= 32 && (v.f.raiseInBB <= 24 || v.boardRank[1] < 13) &&
                (v.f.raiseInBB <= 20 || v.inHand <= 2));
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:5643)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2 && v.f.raiseInBB > 14.5; }, A::kFold,
     kDangerous8799},
    {W::kAny, [](const V& v) { return v.inHand > 2 && v.f.raiseInBB > 10.5; }, A::kFold,
     kDangerous8799},
    {W::kAny,
     [](const V& v) { return NoneCheckedAround(v) && (v.f.raiseInBB > 18 || v.inHand > 2); },
     A::kFold, kNeitherChecked},
    {W::kAny,
     [](const V& v) {
       return PairedBoard(v) && v.f.raiseInBB > 18.5 &&
              (v.boardRank[1] == 14 || (!v.turnChecked && v.boardRank[1] >= 13) ||
               v.preflopRaises > 1);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              !(v.f.raiseInBB <= 18 && v.postflopRaises <= 2 && v.inHand <= 2) &&
              v.ExceptHeadsUp(8.5);
     },
     A::kFold, kDangerous12378},
    {W::kAny,
     [](const V& v) {
       return v.FlushStraightTexture() && !SmallRaiseOnTexture(v, 24) && v.ExceptHeadsUp(8.5);
     },
     A::kFold, kDangerous12378},
    {W::kAny, [](const V& v) { return RiverMissedTheFlush(v) || !v.OverTolerance(); }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

const RuleRow<V> kOtherTwoPairDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       return v.f.raiseInBB > v.tolerance + 6 && v.CheapAdjusted() && !v.TableOneException();
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A stricter quiet test than QuietTwoPairBoard: any four-run, or any gutshotRank above 0,
       // folds.
       return !(v.boardValue <= 200 && v.maxSuitCount != 4 && v.longestRun != 4 &&
                v.gutshotRank <= 0 && !(v.threeHigh && v.postflopRaises > 2 && !v.turnChecked) &&
                (v.boardValue < 109 || v.boardValue >= 200));
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanIsLastAggressor; }, A::kCall},
    {W::kAny, [](const V& v) { return v.inHand > 2; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // The roll is checked against gene. All-in requires the roll to be no higher than gene, a
       // pot over 30 big blinds, a raise over 18 and at most two postflop raises.
       const int32_t roll = PercentRoll();
       return roll <= v.gene && v.PotAboveBB(30) && v.f.raiseInBB > 18 && v.postflopRaises <= 2;
     },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

bool FourCardDanger(const V& v) {
  return v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] >= 7) || v.WheelRun();
}

bool GutshotDanger(const V& v) {
  return v.gutshotRank > 10 || (v.threeHigh && v.postflopRaises > 2 && !v.turnChecked);
}

bool PricedHeadsUp(const V& v) {
  // Heads-up with odds of at least 4, or at least 3 when the human bet last.
  return v.inHand == 2 && (v.OddsAtLeast(InHundredths(Dec("4"))) ||
                           (v.OddsAtLeast(InHundredths(Dec("3"))) && v.f.humanIsLastAggressor));
}

// There is no catch-all row here. When RunRuleRows reports false, the set raises medium in
// RiverMultiRaiseTwoPairOrSet.
const RuleRow<V> kSetRows[] = {
    {W::kAny,
     [](const V& v) {
       // Over 50 big blinds on the flop or turn, or 60 on the river, plus a raise over 50, folds
       // on any drawing texture.
       return (v.FlopBet() >= v.BB(50) || v.TurnBet() >= v.BB(50) || v.RiverBet() >= v.BB(60)) &&
              v.f.raiseInBB > 50 &&
              (v.maxSuitCount >= 3 || v.threeHigh || (v.longestRun >= 3 && v.boardRank[3] >= 7) ||
               v.gutshotRank >= 10);
     },
     A::kFold, kBigBetProtectionNote},
    {W::kAny, [](const V& v) { return FourCardDanger(v) && PricedHeadsUp(v); }, A::kCall},
    {W::kAny,
     [](const V& v) { return FourCardDanger(v) && (v.f.raiseInBB > 10.5 || v.inHand > 2); },
     A::kFold, kHugeHand},
    {W::kAny, [](const V& v) { return v.committed > 0.7 && v.f.humanIsLastAggressor; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       return GutshotDanger(v) && v.OddsAtLeast(InHundredths(Dec("3"))) && v.inHand == 2;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       return GutshotDanger(v) && v.f.humanIsLastAggressor && v.inHand == 2 &&
              v.OddsAtLeast(InHundredths(Dec("2.35")));
     },
     A::kCall},
    {W::kAny, [](const V& v) { return GutshotDanger(v) && (v.f.raiseInBB > 10.5 || v.inHand > 2); },
     A::kFold, kHugeHand},
    {W::kAny,
     [](const V& v) {
       return v.UserFlopCallsWithoutPair() < 0.1 && v.f.humanIsLastAggressor &&
              v.humanPostflopCalls >= 2 && v.FlushStraightTexture() && v.f.raiseInBB > 12;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       // Any texture short of a fully quiet board calls, so only quiet boards reach the all-in
       // roll or the medium raise.
       return v.boardValue > 109 || v.maxSuitCount >= 3 || v.longestRun >= 3 || v.gutshotRank > 10;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       const int32_t roll = PercentRoll();
       return (v.aggressive && v.PotAtLeastBB(28)) || (roll <= v.gene && v.PotAtLeastBB(40));
     },
     A::kAllIn},
};

// The last row always goes all-in, so this list never reaches the medium raise.
const RuleRow<V> kSetDeadMoneyRows[] = {
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4 && PricedHeadsUp(v); }, A::kCall},
    {W::kAny,
     [](const V& v) { return v.maxSuitCount == 4 && (v.f.raiseInBB > 10.5 || v.inHand > 2); },
     A::kFold, kHugeHand},
    {W::kAny,
     [](const V& v) {
       return v.gutshotRank > 10 || (v.longestRun == 4 && v.boardRank[3] >= 7) ||
              (v.threeHigh && v.postflopRaises > 2 && !v.turnChecked);
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       return v.boardValue > 100 || v.maxSuitCount >= 3 || v.longestRun >= 3 || v.gutshotRank > 0;
     },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kAllIn},
};

}  // namespace

void RiverMultiRaiseTwoPairOrSet(V v, RaisedPotDecision& d) {
  // v is taken by value, so the tolerance changes below apply only to this decision.
  if (v.category == 3) {
    if (!RunRuleRows<V>(v.deadMoney ? Rows(kSetDeadMoneyRows) : Rows(kSetRows), v, d)) {
      RaiseBy(v.f, d, SizeWord::kMedium);
    }
    return;
  }
  // Top two pair: the first hole card matches the board's top rank.
  if (v.hole1Rank == v.boardRank[1]) {
    v.tolerance = udtTolerances.lngToleranceTwoPairWithTopPair;
    // A hole rank of 13 adds 6. On a paired board, a rank of 11 adds 2 + (14 − 11) × 3 = 11 in
    // all.
    if (v.hole1Rank > 10) v.tolerance += (v.hole1Rank - 10) * 2;
    if (PairedBoard(v) && v.hole1Rank <= 11) v.tolerance += (14 - v.hole1Rank) * 3;
    RunRuleRows<V>(v.deadMoney ? Rows(kTopTwoPairDeadMoneyRows) : Rows(kTopTwoPairRows), v, d);
    return;
  }
  v.tolerance = udtTolerances.lngToleranceTwoPair;
  // A paired board cuts the two-pair tolerance by 12.
  if (PairedBoard(v)) v.tolerance -= 12;
  RunRuleRows<V>(v.deadMoney ? Rows(kOtherTwoPairDeadMoneyRows) : Rows(kOtherTwoPairRows), v, d);
}

}  // namespace velmora
