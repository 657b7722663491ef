// Two pair on a turn raised twice or more: top two pair and the others each with a call
// tolerance and a ladder of lay-downs against big action.

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;
using W = RowWho;
using A = RowAct;

bool PairedBoard(const V& v) {
  return v.boardValue > 100 && v.boardValue < 200;
}

bool CheapOverTolerance(const V& v) {
  return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.OverTolerance();
}

// The Dead Money seat stays within its tolerance or the price.
bool DeadMoneyPriced(const V& v) {
  // A 6 BB cushion over tolerance: tolerance 14 calls a raise up to 20 BB; otherwise adjusted odds
  // of 2 or more are needed.
  return v.tolerance + 6 >= v.f.raiseInBB || v.AdjustedPotOdds() >= InHundredths(Dec("2"));
}

bool QuietUnpairedBoard(const V& v) {
  return (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.table1;
}

bool TopTwoPairBigFlopAction(const V& v) {
  if (!v.FlopChipsAtLeastBB(20)) return false;
  const bool headsUp = v.inHand <= 2;
  const bool clean = (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                     !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                     v.gutshotRank <= 10 && v.betRatio <= 0.65;
  // Escapes are a raise of at most 28 BB with under 18 BB of turn chips, boardValue under 110 with
  // boardRank[1] not 14 heads-up, the clean texture within 40 BB and 20 BB heads-up, or a good
  // draw.
  return !((v.f.raiseInBB <= 28 && v.TurnChipsBelowBB(18)) ||
           (v.boardValue < 110 && v.boardRank[1] != 14 && headsUp) ||
           (clean && v.f.raiseInBB <= 40 && v.TurnChipsBelowBB(20) && headsUp) || v.f.goodDraw);
}

const RuleRow<V> kTopTwoPairRows[] = {
    {W::kAny, [](const V& v) { return v.danger; }, A::kFold},
    {W::kAny, [](const V& v) { return v.committed > 0.75 && v.f.humanIsLastAggressor; }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E8350)."},
    {W::kAny,
     [](const V& v) {
       // This clean test caps boardValue at 108, tighter than the 110 in TopTwoPairBigFlopAction.
       const bool clean = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                          !v.threeHigh && v.gutshotRank <= 0 && v.raiseCallers <= 0;
       return CheapOverTolerance(v) && !clean && v.OddsBelow(InHundredths(Dec("2"))) &&
              !v.f.goodDraw;
     },
     A::kFold},
    {W::kAny, TopTwoPairBigFlopAction, A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // The over-action line is 35 BB plus 5 per rank boardRank[1] sits below 14, so boardRank[1]
       // 10 gives 55 BB; raises of 30 BB or less, or up to 40 BB with two or fewer in hand, are
       // exempt.
       return v.HandTotalAboveBB(5 * int64_t{14 - v.boardRank[1]} + 35) &&
              !(v.f.raiseInBB <= 40 && (v.f.raiseInBB <= 30 || v.inHand <= 2));
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:75545)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold,
     ": Laying down big hand (Z0164)."},
    {W::kAny,
     [](const V& v) {
       // A raise above 14 BB with no turn bet folds; exactly 14 BB folds only with more than two
       // in hand.
       return (v.f.raiseInBB > 14 && v.TurnBet() == 0) || (v.f.raiseInBB >= 14 && v.inHand > 2);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // The boardRank[1] ceiling is 12 after a checked flop and 14 otherwise, so a boardRank[1]
       // of 14 never matches this row.
       return PairedBoard(v) && v.highPair <= v.boardRank[1] && v.f.raiseInBB > 10.5 &&
              v.preflopRaises > 1 && v.boardRank[1] < (v.flopChecked ? 12 : 14) &&
              (v.inHand > 2 || v.f.raiseInBB > 18.5);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 && (v.f.raiseInBB > 32 || v.inHand > 2);
     },
     A::kFold, ": Laying down bug hand, worried about a high set on board (89821)."},
    {W::kAny, [](const V& v) { return v.scareBoard && v.CallSizeBB() > v.tolerance; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Pushes into a 24 BB pot with the user in hand when boardRank[1] is 11 or less, or with a
       // good draw.
       return v.PotAtLeastBB(24) && v.f.humanInHand && (v.boardRank[1] <= 11 || v.f.goodDraw);
     },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

// Starts from dangerBesidesHighCards, unlike the danger row of the other top-two-pair table.
const RuleRow<V> kTopTwoPairDeadMoneyRows[] = {
    {W::kAny, [](const V& v) { return v.dangerBesidesHighCards; }, A::kFold},
    {W::kAny, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E2255)."},
    {W::kAny,
     [](const V& v) {
       // A quiet board with at most two opponents keeps the hand even when unpriced.
       return !DeadMoneyPriced(v) && !(QuietUnpairedBoard(v) && v.f.opponentsInHand <= 2);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 && v.CallSizeBB() > v.tolerance + 8;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // PercentRoll is last in the && chain, so the 50% roll is drawn only when every other
       // clause holds.
       return v.f.goodDraw && v.boardValue < 100 && v.f.raiseInBB > 10 &&
              v.f.humanIsLastAggressor && v.f.opponentsInHand == 1 && v.PotAtLeastBB(24) &&
              v.f.outstackHuman && PercentRoll() <= 50;
     },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

bool OtherTwoPairBigFlopAction(const V& v) {
  if (!v.FlopChipsAtLeastBB(18)) return false;
  const bool headsUp = v.inHand <= 2;
  const bool clean = (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                     !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                     v.gutshotRank <= 8 && v.betRatio <= 0.6;
  // Escapes are a raise of at most 20 BB with under 16 BB of turn chips, boardValue under 109 with
  // boardRank[1] not 14 and boardRank[3] under 10 heads-up, or the clean texture within 20 BB and
  // 14 BB heads-up; a good draw does not escape here.
  return !((v.f.raiseInBB <= 20 && v.TurnChipsBelowBB(16)) ||
           (v.boardValue < 109 && v.boardRank[1] != 14 && v.boardRank[3] < 10 && headsUp) ||
           (clean && v.f.raiseInBB <= 20 && v.TurnChipsBelowBB(14) && headsUp));
}

const RuleRow<V> kOtherTwoPairRows[] = {
    {W::kAny,
     [](const V& v) {
       // Any boardValue of 109 or more folds, with no 300 upper bound as in the other tables.
       return v.boardValue >= 109 || v.maxSuitCount == 4 || v.longestRun == 4 ||
              v.gutshotRank > 0 || (v.threeHigh && !v.flopChecked);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanIsLastAggressor; }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E0345)."},
    {W::kAny,
     [](const V& v) {
       const bool clean = v.boardValue <= 108 && v.maxSuitCount < 3 && !v.threeHigh &&
                          v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.f.humanInHand &&
                          v.entered <= 2;
       // Against the top-two-pair table the odds bar is 3, and clean also needs the user in hand
       // and entered at most 2.
       return CheapOverTolerance(v) && !clean && v.OddsBelow(InHundredths(Dec("3"))) &&
              !v.f.goodDraw;
     },
     A::kFold},
    {W::kAny, OtherTwoPairBigFlopAction, A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // Base 30 BB, so boardRank[1] 12 gives 40 BB; the exemption needs a raise of at most 28 BB,
       // boardRank[1] under 13 above 24 BB, and two or fewer in hand above 20 BB.
       return v.HandTotalAboveBB(5 * int64_t{14 - v.boardRank[1]} + 30) &&
              !(v.f.raiseInBB <= 28 && (v.f.raiseInBB <= 24 || v.boardRank[1] < 13) &&
                (v.f.raiseInBB <= 20 || v.inHand <= 2));
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:5643)."},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 10 && (v.TurnBet() == 0 || v.inHand > 2); },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A paired board folds above 16.5 BB when boardRank[1] is 14, is 13 or more after an
       // unchecked flop, or when there was more than one preflop raise.
       return PairedBoard(v) && v.f.raiseInBB > 16.5 &&
              (v.boardRank[1] == 14 || (!v.flopChecked && v.boardRank[1] >= 13) ||
               v.preflopRaises > 1);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.scareBoard && v.CallSizeBB() > v.tolerance; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // The push bar is a 28 BB pot and boardRank[1] 10 or less, both stricter than for top two
       // pair.
       return v.PotAtLeastBB(28) && v.f.humanInHand && (v.boardRank[1] <= 10 || v.f.goodDraw);
     },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

const RuleRow<V> kOtherTwoPairDeadMoneyRows[] = {
    {W::kAny, [](const V& v) { return v.danger; }, A::kFold},
    {W::kAny, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E04312)."},
    {W::kAny, [](const V& v) { return !DeadMoneyPriced(v) && !QuietUnpairedBoard(v); }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // A 70% roll drawn last in the chain; no opponent count is required here.
       return v.f.goodDraw && v.boardValue < 100 && v.f.raiseInBB > 10 &&
              v.f.humanIsLastAggressor && v.PotAtLeastBB(24) && v.f.outstackHuman &&
              PercentRoll() <= 70;
     },
     A::kAllIn},
    {W::kAny,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 && v.CallSizeBB() > v.tolerance;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // The roll is drawn before the other clauses, so it is used up every time this row is
       // tested.
       const int32_t roll = PercentRoll();
       return roll <= v.gene && v.PotAboveBB(30) && v.f.raiseInBB > 18 && v.postflopRaises <= 2;
     },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

// A single row run ahead of both top-two-pair tables, for every seat style.
const RuleRow<V> kTopTwoPairOverride{
    W::kAny,
    [](const V& v) {
      // Pushes over tolerance with the user in hand, boardValue under 110, fewer than four of a
      // suit and a good draw or 12+ outs.
      return v.boardValue < 110 && v.f.humanInHand && v.OverTolerance() && v.maxSuitCount < 4 &&
             (v.f.goodDraw || v.outs >= 12);
    },
    A::kAllIn,
    ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD Flush/Straight "
    "DRAW (17971), so I couldn't fold it to tolerance."};

}  // namespace

void TurnMultiRaiseTwoPair(V v, RaisedPotDecision& d) {
  const int32_t higherHole = v.hole1Rank;
  const bool deadMoney = v.Is("Dead Money");
  // hole1Rank equal to boardRank[1] selects the top-two-pair tolerance and tables.
  if (higherHole == v.boardRank[1]) {
    v.tolerance = udtTolerances.lngToleranceTwoPairWithTopPair;
    // Each rank above 10 adds 2: hole1Rank 13 adds 6.
    if (higherHole > 10) v.tolerance += 2 * (higherHole - 10);
    if (v.f.goodDraw) v.tolerance += 8;
    // higherHole - 14 is zero or negative, so this raises tolerance: hole1Rank 11 on a paired
    // board gives -3 × -3 = +9.
    if (PairedBoard(v) && higherHole <= 11) v.tolerance -= 3 * (higherHole - 14);
    // A true result from the override run ends the method; otherwise the tables run.
    if (RunRuleRows<V>(std::span(&kTopTwoPairOverride, 1), v, d)) return;
    RunRuleRows<V>(deadMoney ? std::span<const RuleRow<V>>(kTopTwoPairDeadMoneyRows)
                             : std::span<const RuleRow<V>>(kTopTwoPairRows),
                   v, d);
    return;
  }
  v.tolerance = udtTolerances.lngToleranceTwoPair;
  if (v.f.goodDraw) v.tolerance += 8;
  // Together with the good-draw bonus, a paired board with a good draw nets -4.
  if (PairedBoard(v)) v.tolerance -= 12;
  RunRuleRows<V>(deadMoney ? std::span<const RuleRow<V>>(kOtherTwoPairDeadMoneyRows)
                           : std::span<const RuleRow<V>>(kOtherTwoPairRows),
                 v, d);
}

}  // namespace velmora
