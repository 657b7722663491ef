// Two pair on a flop raised twice or more: a call tolerance and a lay-down ladder, top two
// pair apart from two lower pair.

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Notes shared by both two-pair lists.
constexpr const char* kLayingDown = ": Laying down big hand (Z0164).";
constexpr const char* kLayingDownMultiway = ": Laying down big hand (Z3065).";
constexpr const char* kLayingDownNothingIn = ": Laying down big hand (Z0165).";

// Board value strictly between 100 and 300. Only DeadMoneyFears uses it.
bool PairedBoard(const V& v) {
  return v.boardValue > 100 && v.boardValue < 300;
}

// Two pair that may call an overbet: an unpaired quiet board, a raised pot the user is in.
bool ExceptionA(const V& v) {
  // Spares top two pair from the cheap-price fold. It is stricter than ExceptionB: the board
  // cutoff is 100 instead of 108, and the user must be in the hand.
  return (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.preflopCallers <= 0 && v.preflopRaises != 0 && v.f.humanInHand;
}

// Spares lower two pair from its cheap-price fold.
bool ExceptionB(const V& v) {
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.preflopCallers <= 0 && v.preflopRaises != 0;
}

// A board the Dead Money seat fears: paired, three-suited, three high cards, or a preflop
// raise that was called or never made.
bool DeadMoneyFears(const V& v) {
  return PairedBoard(v) || v.maxSuitCount == 3 || v.threeHigh || v.preflopCallers > 0 ||
         v.preflopRaises == 0;
}

// Adjusted pot odds under 2.0, used by both price folds and the Dead Money rows.
bool CheapAdjustedOdds(const V& v) {
  return v.AdjustedPotOdds() < InHundredths(Dec("2.0"));
}

// Rows are tried in order, so the lay-down ladder runs before the short-stack and big-pot pushes.
// Both the Tough or Aggressive rows and the Dead Money rows end in an always-true call, so for
// those seats this list always decides.
const RuleRow<V> kTopTwoPairRows[] = {
    {W::kAny,
     [](const V& v) {
       // Unlike the lower two-pair override, this one does not need the user in the hand.
       return v.boardValue < 110 && v.OverTolerance() && (v.f.goodDraw || v.outs >= 12);
     },
     A::kAllIn,
     ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD Flush/Straight "
     "DRAW (58452), so I couldn't fold it to tolerance."},
    {W::kToughOrAggressive,
     [](const V& v) { return v.committed > 0.8 && v.f.humanIsLastAggressor; }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E0606)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // The odds cutoff is 2.0 here against 3.0 for lower two pair, so top two pair folds on
       // price in fewer cases.
       return CheapAdjustedOdds(v) && v.OverTolerance() && !ExceptionA(v) &&
              v.OddsBelow(InHundredths(Dec("2.0"))) && !v.f.goodDraw;
     },
     A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.postflopRaises > 2; }, A::kFold, kLayingDown},
    {W::kToughOrAggressive,
     [](const V& v) { return v.inHand > 2 && v.f.raiseInBB > 28 && !v.f.goodDraw; }, A::kFold,
     kLayingDownMultiway},
    {W::kToughOrAggressive, [](const V& v) { return v.ownRoundBet == 0 && v.f.raiseInBB > 20; },
     A::kFold, kLayingDownNothingIn},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Folds when the high pair is no higher than the top board card on a board value of 101 to
       // 199. It also needs a raise over 12.5 BB, a preflop reraise, a top card under 12, and
       // either a multiway hand or a raise over 16.5 BB.
       return v.highPair <= v.boardRank[1] && v.boardValue > 100 && v.boardValue < 200 &&
              v.f.raiseInBB > 12.5 && v.preflopRaises > 1 && v.boardRank[1] < 12 &&
              (v.inHand > 2 || v.f.raiseInBB > 16.5);
     },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       // A board value of 110 to 199 folds unless the hand is heads-up, the raise is 18.5 BB or
       // less and the user led.
       return v.boardValue >= 110 && v.boardValue < 200 &&
              (v.inHand > 2 || v.f.raiseInBB > 18.5 || !v.f.humanIsLastAggressor);
     },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       // A good draw spares the hand only on table 1.
       return v.f.raiseInBB > 18 && v.f.playersToActAgain > 1 && !(v.f.goodDraw && v.table1);
     },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       return v.flushStraightDanger && (v.f.raiseInBB > 36 || v.f.opponentsInHand > 2);
     },
     A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.f.stackInBB < 12; }, A::kAllIn},
    {W::kToughOrAggressive,
     [](const V& v) { return v.f.humanInHand && v.PotAtLeastBB(24) && v.boardRank[1] < 12; },
     A::kAllIn},
    {W::kToughOrAggressive, [](const V&) { return true; }, A::kCall},
    {W::kDeadMoney, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E51431)."},
    {W::kDeadMoney, [](const V& v) { return v.PotAboveBB(30) && v.postflopRaises <= 1; },
     A::kAllIn},
    {W::kDeadMoney,
     [](const V& v) { return v.f.raiseInBB <= v.tolerance + 8 || !CheapAdjustedOdds(v); },
     A::kCall},
    {W::kDeadMoney, DeadMoneyFears, A::kFold},
    {W::kDeadMoney, [](const V&) { return true; }, A::kCall},
};

// Lower two pair folds sooner: multiway hands fold outright, and several raise cutoffs sit lower
// than in the top two-pair list.
const RuleRow<V> kLowerTwoPairRows[] = {
    {W::kAny,
     [](const V& v) {
       return v.boardValue < 110 && v.f.humanInHand && v.OverTolerance() &&
              (v.f.goodDraw || v.outs >= 12);
     },
     A::kAllIn,
     ": Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
     "Flush/Straight DRAW (56781), so I couldn't fold it to tolerance."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Here the pot-committed push needs a good draw, a gutshot or an overcard.
       return v.committed > 0.8 && v.f.humanIsLastAggressor &&
              (v.f.goodDraw || v.gutshotDraw || v.overcards > 0);
     },
     A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E0871)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       return CheapAdjustedOdds(v) && v.OverTolerance() && !ExceptionB(v) &&
              v.OddsBelow(InHundredths(Dec("3.0"))) && !v.f.goodDraw;
     },
     A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.postflopRaises > 2; }, A::kFold, kLayingDown},
    {W::kToughOrAggressive, [](const V& v) { return v.ownRoundBet == 0 && v.f.raiseInBB > 12.5; },
     A::kFold, kLayingDownNothingIn},
    {W::kToughOrAggressive, [](const V& v) { return v.inHand > 2; }, A::kFold, kLayingDownMultiway},
    {W::kToughOrAggressive,
     [](const V& v) {
       return v.f.playersToActAgain > 1 && v.f.raiseInBB > 10.5 && !(v.f.goodDraw && v.table1);
     },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       return v.boardValue > 100 && v.boardValue < 200 && v.f.raiseInBB > 14.5 &&
              (v.boardRank[1] == 14 || v.preflopRaises > 1);
     },
     A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.boardValue >= 110 && v.boardValue < 200; },
     A::kFold, ": Laying down big hand (Z0171)."},
    {W::kToughOrAggressive, [](const V& v) { return v.ownRoundBet == 0 && v.f.raiseInBB >= 8.5; },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       return v.flushStraightDanger && (v.f.raiseInBB > 28 || v.f.opponentsInHand > 2);
     },
     A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.threeHigh && v.f.raiseInBB > 32; }, A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Earlier rows fold board values 110 to 199, raises above 14.5 BB under this same test, and
       // 8.5 BB or more with nothing in. So this call covers board values 101 to 109, raises over
       // 8.5 up to 14.5 BB, and a bet already in.
       return v.boardValue > 100 && v.boardValue < 200 && v.f.raiseInBB > 8.5 &&
              (v.boardRank[1] == 14 || v.preflopRaises > 1);
     },
     A::kCall},
    {W::kToughOrAggressive,
     [](const V& v) { return v.PotAtLeastBB(24) && v.f.humanInHand && v.boardRank[1] <= 10; },
     A::kAllIn},
    {W::kToughOrAggressive, [](const V&) { return true; }, A::kCall},
    {W::kDeadMoney, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E0991)."},
    {W::kDeadMoney,
     [](const V& v) {
       // With tolerance 10, the Dead Money seat folds a feared board only above 16 BB and at
       // adjusted odds under 2.0.
       return v.f.raiseInBB > v.tolerance + 6 && CheapAdjustedOdds(v) && DeadMoneyFears(v);
     },
     A::kFold},
    {W::kDeadMoney,
     [](const V& v) {
       // The roll is drawn each time this row is tried. The seat pushes only on a roll at or under
       // gene, a pot above 30 BB, a raise above 18 BB and at most two postflop raises, so a higher
       // gene pushes on more rolls.
       const int32_t roll = PercentRoll();
       return roll > v.gene || !v.PotAboveBB(30) || v.f.raiseInBB <= 18 || v.postflopRaises > 2;
     },
     A::kCall},
    {W::kDeadMoney, [](const V&) { return true; }, A::kAllIn},
};

}  // namespace

void FlopMultiRaiseTwoPair(V v, RaisedPotDecision& d) {
  const int32_t firstHoleRank = v.hole1Rank;
  // Only hole1Rank is compared with the top board card.
  const bool withTopPair = firstHoleRank == v.boardRank[1];
  if (withTopPair) {
    v.tolerance = udtTolerances.lngToleranceTwoPairWithTopPair;
    // Each rank above 10 adds 2: hole rank 14 adds 8, and rank 11 adds 2.
    if (firstHoleRank > 10) v.tolerance += (firstHoleRank - 10) * 2;
  } else {
    v.tolerance = udtTolerances.lngToleranceTwoPair;
  }
  // Either base gains 8 with a good draw, so ace top pair with a good draw sits 16 above its base.
  if (v.f.goodDraw) v.tolerance += 8;
  // Any personality but the three folds once the override has passed.
  if (!RunRuleRows<V>(withTopPair ? std::span<const RuleRow<V>>(kTopTwoPairRows)
                                  : std::span<const RuleRow<V>>(kLowerTwoPairRows),
                      v, d)) {
    // Reached only when no row decided.
    Fold(d);
  }
}

}  // namespace velmora
