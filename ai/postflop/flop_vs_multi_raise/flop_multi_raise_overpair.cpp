// An overpair on a flop raised twice or more: a ladder of lay-downs before the few pushes and
// calls.
#include <cstdlib>

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Shared by the two rows that fold off table 1 and after more than two raises.
constexpr const char* kLayingDown = ": Laying down big hand (Z0164).";

// A big overpair that may call an overbet: a quiet board, nobody else in the raise.
bool OverpairException(const V& v) {
  // Board value at most 108 or at least 300, no three-suited or threeHigh board, nobody calling
  // the raise, fewer than two left to act, at most two raises, a preflop raise and a pair of 10 or
  // higher.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.raiseCallers <= 0 && v.f.playersToActAgain < 2 && v.postflopRaises <= 2 &&
         v.preflopRaises != 0 && v.pairRank >= 10;
}

// Rows are tested top to bottom. Each row gives a personality filter, a test, an action, and
// optionally a note and a plan. The first, for any personality, is the tolerance override.
const RuleRow<V> kOverpairRows[] = {
    {W::kAny,
     [](const V& v) {
       // The pair must reach the raise count plus 10: after two raises, a pair of 12 or higher.
       return v.f.humanInHand && v.OverTolerance() && v.pairRank >= v.postflopRaises + 10 &&
              v.boardValue < 110 && (v.f.goodDraw || v.outs >= 12);
     },
     A::kAllIn,
     ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big pocket Overpair, AND I have "
     "a GOOD Flush/Straight DRAW (31251), so I couldn't fold it to tolerance."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Folds over tolerance at adjusted odds below 2.0 and odds below 4.0 without a good draw. A
       // quiet-board overpair more than two ranks above boardRank[1] is spared.
       return v.AdjustedPotOdds() < InHundredths(Dec("2.0")) && v.OverTolerance() &&
              !(OverpairException(v) && v.pairRank - v.boardRank[1] > 2) &&
              v.OddsBelow(InHundredths(Dec("4.0"))) && !v.f.goodDraw;
     },
     A::kFold, ": Laying down big hand (J7782)."},
    {W::kToughOrAggressive, [](const V& v) { return v.committed > 0.8 && v.f.humanInHand; },
     A::kAllIn, kPotCommittedNote},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Folds a pair below 12 to a raise above 14 big blinds after dangerous preflop raises, when
       // the raise exceeds 18 big blinds or more than two are in.
       return v.f.raiseInBB > 14 && v.f.dangerousPreflopRaises && v.pairRank < 12 &&
              (v.f.raiseInBB > 18 || v.inHand > 2);
     },
     A::kFold,
     ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444)."},
    {W::kToughOrAggressive, [](const V& v) { return !v.table1; }, A::kFold, kLayingDown},
    {W::kToughOrAggressive, [](const V& v) { return v.postflopRaises > 2; }, A::kFold, kLayingDown},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Multiway without a good draw, only a pair of 14 facing at most 21 big blinds survives.
       return v.inHand > 2 && (v.f.raiseInBB > 21 || v.pairRank < 14) && !v.f.goodDraw;
     },
     A::kFold, ": Laying down big hand (Z0173)."},
    {W::kToughOrAggressive, [](const V& v) { return v.ownRoundBet == 0 && v.f.raiseInBB > 18; },
     A::kFold, ": Laying down big hand (Z0165)."},
    {W::kToughOrAggressive, [](const V& v) { return v.pairRank < v.postflopRaises + 8; }, A::kFold,
     ": Laying down a small overpair to multi raises, worried about a higher overpair (98772)."},
    {W::kToughOrAggressive, [](const V& v) { return v.OverpairWithDrawIntoLightRaiser(); },
     A::kAllIn, kOverpairIntoUserNote},
    {W::kToughOrAggressive, [](const V& v) { return v.raiseCallers > 0 && v.pairRank < 14; },
     A::kFold, ": Laying down big hand (Z0168)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // With anyone left to act or calling the raise, only a good draw, or a pair of 14 facing
       // less than 18.5 big blinds, survives.
       return (v.f.playersToActAgain > 0 || v.raiseCallers > 0) &&
              (v.pairRank < 14 || v.f.raiseInBB >= 18.5) && !v.f.goodDraw;
     },
     A::kFold, ": Laying down big hand (Z0170)."},
    {W::kToughOrAggressive, [](const V& v) { return v.boardValue >= 110 && v.boardValue < 200; },
     A::kFold, ": Laying down big hand (Z0171)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // On a dangerous board, only a good draw, or a pair of 14 facing at most 20 big blinds,
       // survives.
       return v.boardDanger && (v.f.raiseInBB > 20 || v.pairRank < 14) && !v.f.goodDraw;
     },
     A::kFold, ": Laying down big hand (Z0174)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       // Pushes into a pot above 24 big blinds against the user, with the pair more than two ranks
       // above boardRank[1] or a good draw.
       return v.PotAboveBB(24) && v.f.humanInHand &&
              (v.pairRank - v.boardRank[1] > 2 || v.f.goodDraw);
     },
     A::kAllIn},
    {W::kToughOrAggressive, [](const V&) { return true; }, A::kCall, nullptr, "CheckAndCallScary"},
    {W::kDeadMoney, [](const V& v) { return v.PotAboveBB(28) && v.pairRank >= 12; }, A::kAllIn},
    {W::kDeadMoney, [](const V& v) { return v.pairRank + v.tolerance < v.f.raiseInBB; }, A::kFold},
    {W::kDeadMoney, [](const V& v) { return v.boardDanger; }, A::kCall},
    {W::kDeadMoney, [](const V& v) { return v.PotAtLeastBB(24) && v.pairRank >= 13; }, A::kAllIn},
    {W::kDeadMoney, [](const V&) { return true; }, A::kCall, nullptr, "CheckAndCallScary"},
};

}  // namespace

// Takes the view by value, so the tolerance changes stay local to this decision.
void FlopMultiRaiseOverpair(V v, RaisedPotDecision& d) {
  v.tolerance = udtTolerances.lngToleranceOverpair;
  if (v.pairRank < 12) {
    // Only pairs below 12 lose tolerance. A pair of 10 with two entrants loses 4 + 4 = 8; a good
    // draw and a board value between 100 and 110 each add 6 back.
    v.tolerance -= std::abs(v.pairRank - 14) + (v.entered - 1) * 4;
  }
  if (v.f.goodDraw) v.tolerance += 6;
  if (v.boardValue > 100 && v.boardValue < 110) v.tolerance += 6;
  // Any personality but the three folds once the override has passed.
  if (!RunRuleRows<V>(kOverpairRows, v, d)) Fold(d);
}

}  // namespace velmora
