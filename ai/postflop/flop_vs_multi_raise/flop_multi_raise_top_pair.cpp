// Top pair on a flop raised twice or more: the big top pair with a draw pushes, most others
// lay it down.

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Shared note for the two paired-board fold rows near the end of kTopPairRows.
constexpr const char* kBoardPair = ": Laying down big hand (Z0171).";

// A big top pair with a good kicker heads-up on a quiet board may call an overbet.
bool TopPairException(const V& v) {
  // This vetoes only the first overbet fold in kTopPairRows. It needs a board value up to 109 or
  // from 300, no three of a suit, no three high cards, no raise callers, nobody left to act, one
  // opponent at most, pairRank 13 or more and kicker 12 or more.
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.raiseCallers <= 0 && v.f.playersToActAgain <= 0 && v.pairRank >= 13 && v.kicker >= 12 &&
         v.f.opponentsInHand <= 1;
}

// The Dead Money seat's exception to its overbet fold.
bool DeadMoneyException(const V& v) {
  // Looser than TopPairException: the board cutoff is 108, one player may still act, and pairRank
  // and kicker each need only 10. It vetoes the Dead Money price fold.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.raiseCallers <= 0 && v.f.playersToActAgain < 2 && v.pairRank >= 10 && v.kicker >= 10 &&
         v.f.opponentsInHand <= 1;
}

// True only for pairRank 14 with kicker 13 or 14. It spares such hands from three of the lay-down
// rows below.
bool AceKingOrBetter(const V& v) {
  return v.pairRank == 14 && v.kicker >= 13;
}

// Tried before either personality list, so a qualifying Dead Money seat also pushes before
// reaching its own folds.
const RuleRow<V> kOverrideRows[] = {
    {W::kAny,
     [](const V& v) {
       return v.f.humanInHand && v.OverTolerance() && v.boardValue < 110 && v.pairRank >= 12 &&
              v.kicker >= 13 && (v.f.goodDraw || v.outs >= 12);
     },
     A::kAllIn,
     ": Tolerance OVERRIDE ... I Have big top pair (at least Q high), a kicker of A/K, AND I have "
     "a GOOD Flush/Straight DRAW (E4556), so I couldn't fold it to tolerance."},
};

// Every seat but Dead Money.
const RuleRow<V> kTopPairRows[] = {
    {W::kAny,
     [](const V& v) {
       // This overbet fold runs before the pot-committed push. An over-tolerance hand with
       // adjusted pot odds under 2.0 and odds below 4.0 folds even when committed, unless
       // TopPairException holds or the seat has a good draw.
       return v.AdjustedPotOdds() < InHundredths(Dec("2.0")) && v.OverTolerance() &&
              !TopPairException(v) && v.OddsBelow(InHundredths(Dec("4.0"))) && !v.f.goodDraw;
     },
     A::kFold, ": Overbet protection: I'm folding Top Pair (J7897)."},
    {W::kAny, [](const V& v) { return v.CommittedWithTopPairAndMore(); }, A::kAllIn,
     kPotCommittedNote},
    {W::kAny, [](const V& v) { return v.TightUserLeadsIntoWeakKicker(); }, A::kFold},
    {W::kAny, [](const V& v) { return v.DangerousRaisesOverSmallTopPair(); }, A::kFold,
     kTopPairPreflopDangerNote},
    {W::kAny,
     [](const V& v) { return v.postflopRaises == 2 && !(AceKingOrBetter(v) && v.inHand <= 2); },
     A::kFold, ": Laying down big hand (Z0178)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold,
     ": Laying down big hand (23577)."},
    {W::kAny, [](const V& v) { return v.pairRank < v.postflopRaises + 10; }, A::kFold,
     ": Laying down a small top pair to a large bet, worried about a higher overpair (94443)."},
    {W::kAny, [](const V& v) { return v.ownRoundBet == 0; }, A::kFold,
     ": Laying down big hand (Z0165)."},
    {W::kAny,
     [](const V& v) {
       // Reached only with a bet of its own already in and at most two postflop raises; two raises
       // survive only for pairRank 14, kicker 13 or more, at most two in hand. The row before
       // folds pairRank 10 at one raise but keeps 11.
       return v.PotAboveBB(28) && v.f.humanIsLastAggressor && v.inHand <= 3 && v.pairRank >= 13 &&
              v.kicker >= 13 &&
              (v.f.goodDraw ||
               (v.f.coverHuman && v.gutshotDraw && udtHumanProfile.lngHumanRaisesBelowTopPair > 0));
     },
     A::kAllIn},
    {W::kAny,
     [](const V& v) { return v.inHand > 2 && !(v.f.raiseInBB <= 10.5 && AceKingOrBetter(v)); },
     A::kFold, ": Laying down big hand (Z0179)."},
    {W::kAny,
     [](const V& v) {
       // After this row the human is the last aggressor, or the hand is pairRank and kicker 13 or
       // more facing at most 12 BB.
       return !v.f.humanIsLastAggressor &&
              !(v.f.raiseInBB <= 12 && v.pairRank >= 13 && v.kicker >= 13);
     },
     A::kFold, ": Laying down big hand (Z0180)."},
    {W::kAny, [](const V& v) { return v.cashGame && v.f.raiseInBB > 14 && !AceKingOrBetter(v); },
     A::kFold, ": Laying down big hand (Z0181)."},
    {W::kAny, [](const V& v) { return v.WeakKickerFacingRaise(); }, A::kFold,
     ": Laying down big hand (Z0183)."},
    {W::kAny, [](const V& v) { return v.raiseCallers > 0 || (v.entered > 2 && v.inHand > 2); },
     A::kFold, ": Laying down big hand (Z0184)."},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 18 && v.f.playersToActAgain > 0; }, A::kFold,
     ": Laying down big hand to phantom 3rd player (Z0186)."},
    {W::kAny, [](const V& v) { return v.boardValue >= 109 && v.boardValue < 200; }, A::kFold,
     kBoardPair},
    {W::kAny,
     [](const V& v) { return v.boardValue >= 100 && v.boardValue < 300 && v.pairRank < 14; },
     A::kFold, kBoardPair},
    {W::kAny, [](const V& v) { return !v.boardDanger; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // Reached only when boardDanger holds, since the row before calls every hand without it.
       // This push needs exactly two in hand.
       return v.PotAboveBB(28) && v.f.humanIsLastAggressor && v.f.coverHuman && v.inHand == 2 &&
              v.pairRank >= 13 && v.kicker >= 13 &&
              udtHumanProfile.lngHumanRaisesBelowTopPair > 0 &&
              (v.f.goodDraw || v.gutshotDraw || v.overcards > 0);
     },
     A::kAllIn},
    {W::kAny,
     [](const V& v) { return v.pairRank == 14 && v.kicker == 13 && v.f.raiseInBB <= 18.5; },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold, ": Laying down big hand (Z0188)."},
};

// A good draw calls before any Dead Money fold is tested.
const RuleRow<V> kDeadMoneyRows[] = {
    {W::kAny, [](const V& v) { return v.f.goodDraw; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // The price fold scales with the hand: with pairRank 12 and tolerance 6, only raises above
       // 18 BB can fold here.
       return v.f.raiseInBB > v.pairRank + v.tolerance &&
              v.AdjustedPotOdds() < InHundredths(Dec("2.0")) &&
              v.OddsBelow(InHundredths(Dec("4.0"))) && !DeadMoneyException(v);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.flushStraightDanger && v.f.toCall > 18 * int64_t{udtEvent.lngBigBlind};
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // On a board value from 108 to 299, weak pairs or kickers fold. On other boards only
       // pairRank 10 or more with a kicker under 10 folds.
       if (v.boardValue >= 108 && v.boardValue < 300) return v.pairRank < 12 || v.kicker < 10;
       return v.pairRank >= 10 && v.kicker < 10;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.f.toCall <= 24 * int64_t{udtEvent.lngBigBlind}; },
     A::kCall},
    {W::kAny, [](const V& v) { return v.pairRank > 10 && v.kicker >= 10; }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

}  // namespace

// Takes the view by value, so the tolerance set here stays out of the caller's view.
void FlopMultiRaiseTopPair(V v, RaisedPotDecision& d) {
  // Set before any row runs, since the Dead Money price fold reads it.
  v.tolerance = v.TopPairTolerance(3);
  if (RunRuleRows<V>(kOverrideRows, v, d)) return;
  // Both lists end with an always-true fold, so one of them decides every hand that passes the
  // override.
  RunRuleRows<V>(v.Is("Dead Money") ? std::span<const RuleRow<V>>(kDeadMoneyRows)
                                    : std::span<const RuleRow<V>>(kTopPairRows),
                 v, d);
}

}  // namespace velmora
