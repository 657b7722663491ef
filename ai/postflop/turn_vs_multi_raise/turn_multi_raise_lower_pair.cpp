// A pair below the top board card on a turn raised twice or more: it plays on against a user
// who raises light, with a draw, or on the price.

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Rows for every seat style except Dead Money; the last row's predicate is always true and folds,
// so a spot that matches no earlier row still gets a fold.
const RuleRow<V> kLowerPairRows[] = {
    // The user leads: a roll against how often he raises light, then his habits.
    {W::kAny, [](const V& v) { return v.f.humanIsLastAggressor && LightRaisesMissRoll(); },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Against a user who leads after a checked flop and whose profile shows no flop raises
       // without a pair, pairRank 10 or lower folds; pairRank 11 does not match this row.
       return v.f.humanIsLastAggressor && v.flopChecked &&
              udtHumanProfile.lngHumanFlopRaisesNoPair == 0 && v.pairRank <= 10;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return v.f.humanIsLastAggressor && udtHumanProfile.lngHumanRaisesBelowTopPair == 0;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.FlopChipsAtLeastBB(15); }, A::kFold,
     kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // Texture fold; the boardValue band starts at 109 here, while the draw push below needs
       // boardValue under 110.
       return (v.boardValue >= 109 && v.boardValue < 300) || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0 || v.threeHigh;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // The stack test works in whole big blinds: stackInBB 5 gives 50, under 51, and counts as
       // short; 6 gives 60 and does not, leaving the odds or the committed share to decide.
       return v.PotAtLeastBB(21) && v.f.humanIsLastAggressor && v.f.goodDraw &&
              v.boardValue < 110 &&
              (!v.OddsBelow(InHundredths(Dec("3"))) || v.committed > 0.85 ||
               10 * int64_t{v.f.stackInBB} < 51);
     },
     A::kAllIn,
     ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) feel "
     "compelled to play with human for my whole stack (67512)."},
    {W::kAny, [](const V& v) { return v.inHand > 2; }, A::kFold},
    {W::kAny,
     [](const V& v) { return v.committed > 0.85 && v.f.humanIsLastAggressor && v.f.goodDraw; },
     A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E3288)."},
    {W::kAny, [](const V& v) { return v.OutsPay(); }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

const RuleRow<V> kDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       // The band here is above 109 rather than from 109, so a boardValue of exactly 109 does not
       // match this row.
       return (v.boardValue > 109 && v.boardValue < 300) || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 0;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A handTotal of at least twice the stack also qualifies: with a 40 chip stack, 80 in the
       // hand is enough.
       return v.f.humanIsLastAggressor && v.f.goodDraw && v.boardValue < 110 &&
              (!v.OddsBelow(InHundredths(Dec("2"))) || v.handTotal >= 2 * int64_t{v.f.stack});
     },
     A::kAllIn,
     ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) feel "
     "compelled to play with human for my whole stack (34712)."},
    {W::kAny,
     [](const V& v) {
       // After a checked flop pairRank 12 stays, but after flop action the bar rises to 13 and the
       // same pair folds.
       return v.inHand > 2 || (v.flopChecked && v.pairRank < 12) ||
              (!v.flopChecked && v.pairRank < 13);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.OutsPay(); }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

}  // namespace

void TurnMultiRaiseLowerPair(const V& v, RaisedPotDecision& d) {
  // The Dead Money style gets its own table; every other style uses kLowerPairRows.
  RunRuleRows<V>(v.Is("Dead Money") ? std::span<const RuleRow<V>>(kDeadMoneyRows)
                                    : std::span<const RuleRow<V>>(kLowerPairRows),
                 v, d);
}

}  // namespace velmora
