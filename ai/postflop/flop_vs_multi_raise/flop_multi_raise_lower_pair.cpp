// A pair below the top board card on a flop raised twice or more: it plays on only with a
// draw against the user's lead, or on the price.

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Most of the stack is already in, or the pot pays for the push: not both cheap odds and more
// than half the chips put in still behind.
bool WorthTheStack(const V& v, int64_t oddsHundredths) {
  const bool stackBehind = v.handTotal < 2 * int64_t{v.f.stack};
  return !(v.OddsBelow(oddsHundredths) && stackBehind);
}

bool LeadAlone(const V& v) {
  return v.f.humanIsLastAggressor;
}

const RuleRow<V> kLowerPairRows[] = {
    // The user leads: a roll against how often he raises light, then his habits.
    {W::kToughOrAggressive, [](const V& v) { return LeadAlone(v) && LightRaisesMissRoll(); },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       return LeadAlone(v) && udtHumanProfile.lngHumanFlopRaisesNoPair == 0 && v.pairRank <= 10;
     },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) { return LeadAlone(v) && udtHumanProfile.lngHumanRaisesBelowTopPair == 0; },
     A::kFold},
    {W::kToughOrAggressive,
     [](const V& v) {
       return LeadAlone(v) && v.f.goodDraw && v.PotAtLeastBB(24) && v.boardValue < 110 &&
              WorthTheStack(v, InHundredths(Dec("3.0")));
     },
     A::kAllIn,
     ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) feel "
     "compelled to play with human for my whole stack (67542)."},
    {W::kToughOrAggressive,
     [](const V& v) {
       return v.committed > 0.8 && v.f.humanIsLastAggressor && v.inHand == 2 &&
              (v.f.goodDraw || v.gutshotDraw);
     },
     A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E5067)."},
    {W::kToughOrAggressive, [](const V& v) { return v.inHand > 2; }, A::kFold},
    {W::kToughOrAggressive, [](const V& v) { return v.OutsPayTheOdds(47); }, A::kCall},
    {W::kToughOrAggressive, [](const V&) { return true; }, A::kFold},
    {W::kDeadMoney,
     [](const V& v) {
       return v.f.humanIsLastAggressor && v.f.goodDraw && v.boardValue < 110 &&
              WorthTheStack(v, InHundredths(Dec("2.0")));
     },
     A::kAllIn,
     ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) feel "
     "compelled to play with human for my whole stack (12352)."},
    {W::kDeadMoney, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E5556)."},
    {W::kDeadMoney,
     [](const V& v) { return v.inHand <= 2 && v.pairRank >= 12 && v.OutsPayTheOdds(47); },
     A::kCall},
};

}  // namespace

void FlopMultiRaiseLowerPair(const V& v, RaisedPotDecision& d) {
  // Dead Money folds what it does not call; any other personality folds.
  if (!RunRuleRows<V>(kLowerPairRows, v, d)) Fold(d);
}

}  // namespace velmora
