// Top pair on a turn raised twice or more: overbet protection and a lay-down ladder; the Dead
// Money seat calls within its tolerance.

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Needs boardValue at most 100 or at least 300, pairRank and kicker both above 12, no raise
// callers and at most one opponent; a clean spot skips the overbet fold.
bool CleanSpot(const V& v) {
  return (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.pairRank > 12 && v.kicker > 12 && v.raiseCallers <= 0 &&
         v.f.opponentsInHand <= 1;
}

bool CleanAces(const V& v) {
  return (v.boardValue < 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 0 && v.pairRank == 14 &&
         v.betRatio <= 0.5;
}

bool DangerousBoard(const V& v) {
  // Covers boardValue 109 to 199 and 210 to 299, and 201 to 209 only after more than two postflop
  // raises; 200 itself never counts.
  return (v.boardValue > 209 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
         v.gutshotRank > 0 || (v.threeHigh && !v.flopChecked) ||
         (v.boardValue > 200 && v.boardValue < 210 && v.postflopRaises > 2) ||
         (v.boardValue >= 109 && v.boardValue < 200);
}

bool BigFlopAction(const V& v) {
  // Below 14 BB of flop chips this never fires; a raise of at most 12 BB with under 10 BB of turn
  // chips, or CleanAces within 20 BB with under 14 BB of turn chips, also escapes.
  if (!v.FlopChipsAtLeastBB(14)) return false;
  const bool smallRaise = v.f.raiseInBB <= 12 && v.TurnChipsBelowBB(10);
  const bool aces = CleanAces(v) && v.f.raiseInBB <= 20 && v.TurnChipsBelowBB(14);
  return !(smallRaise || aces);
}

bool ScareCard(const V& v) {
  // Counts exactly three of a suit or a three-card run topped by boardRank[3] of 7 or more, each
  // only without the matching good draw, or threeHigh.
  return (v.maxSuitCount == 3 && !v.f.goodFlushDraw) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.f.goodStraightDraw) || v.threeHigh;
}

bool AceKing(const V& v) {
  return v.pairRank == 14 && v.kicker >= 13;
}

const RuleRow<V> kTopPairRows[] = {
    {W::kAny,
     [](const V& v) {
       // Exempt when the spot is clean, or when the odds reach 4 with a good draw.
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.OverTolerance() && !CleanSpot(v) &&
              !(!v.OddsBelow(InHundredths(Dec("4"))) && v.f.goodDraw);
     },
     A::kFold, ": Overbet protection: I'm folding Top Pair (K7897)."},
    {W::kAny, DangerousBoard, A::kFold},
    {W::kAny, [](const V& v) { return v.CommittedWithTopPairAndMore(); }, A::kAllIn,
     kPotCommittedNote},
    {W::kAny, [](const V& v) { return v.TightUserLeadsIntoWeakKicker(); }, A::kFold},
    {W::kAny, [](const V& v) { return v.DangerousRaisesOverSmallTopPair(); }, A::kFold,
     kTopPairPreflopDangerNote},
    {W::kAny,
     [](const V& v) {
       // Folds when postflopRaises exceed udtHand's raises this round, when this round has more
       // than two raises, or with more than two in hand.
       return v.postflopRaises > udtHand.lngRaisesThisRound || udtHand.lngRaisesThisRound > 2 ||
              v.inHand > 2;
     },
     A::kFold, ": Laying down top pair to dangerous conditions (AI:9669)."},
    {W::kAny, BigFlopAction, A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // Over 24 BB in the hand and a raise over 18 BB folds, except pairRank 14 with kicker 13 or
       // more against a leading user at skill 2 or more.
       return v.HandTotalAboveBB(24) && v.f.raiseInBB > 18 &&
              !(v.f.humanIsLastAggressor && AceKing(v) && v.skill >= 2);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.pairRank < v.postflopRaises + 9; }, A::kFold,
     ": Laying down a small top pair to a large bet, worried about a higher overpair (94443)."},
    {W::kAny, [](const V& v) { return v.TurnBet() == 0; }, A::kFold,
     ": Laying down big hand (Z0165)."},
    {W::kAny,
     [](const V& v) { return v.boardValue > 100 && v.boardValue < 300 && v.pairRank < 14; },
     A::kFold, ": Laying down big hand (32110)."},
    {W::kAny, [](const V& v) { return !v.flopChecked && !(v.pairRank == 14 && v.kicker >= 12); },
     A::kFold, ": Laying down big hand (Z0201)."},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 14 && v.f.playersToActAgain > 0; }, A::kFold,
     ": Laying down big hand to phantom 3rd player (Z0186)."},
    {W::kAny, [](const V& v) { return v.cashGame && v.f.raiseInBB > 12.5 && !AceKing(v); },
     A::kFold, ": Laying down big hand (Z0181)."},
    {W::kAny, [](const V& v) { return v.WeakKickerFacingRaise(); }, A::kFold,
     ": Laying down big hand (Z0183)."},
    {W::kAny, [](const V& v) { return !ScareCard(v); }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // A narrow push: a pot above 28 BB, a leading covered user heads-up after exactly two
       // postflop raises, pairRank and kicker 13 or more, a profile with raises below top pair,
       // PlayRatio above 0.25 and a draw or overcard.
       return v.PotAboveBB(28) && v.f.humanIsLastAggressor && v.f.coverHuman && v.inHand == 2 &&
              v.postflopRaises == 2 && v.pairRank >= 13 && v.kicker >= 13 &&
              udtHumanProfile.lngHumanRaisesBelowTopPair > 0 && PlayRatio() > 0.25 &&
              (v.f.goodDraw || v.gutshotDraw || v.overcards > 0);
     },
     A::kAllIn},
    {W::kAny, [](const V& v) { return AceKing(v) && v.f.raiseInBB <= 18.5; }, A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold, ": Laying down big hand (Z0188)."},
};

bool DeadMoneyException(const V& v) {
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.f.humanInHand && v.pairRank >= 11 &&
         v.kicker >= 13 && v.maxSuitCount < 3 && v.gutshotRank <= 12 && v.raiseCallers <= 0;
}

bool PairedOrDrawnBoard(const V& v) {
  return (v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
         v.gutshotRank > 0;
}

const RuleRow<V> kDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       // Folds when neither pairRank plus tolerance covers the raise nor the odds reach 2, unless
       // DeadMoneyException holds: a low or 300+ boardValue, user in hand, pairRank 11+, kicker
       // 13+, under three suited, gutshotRank at most 12 and no raise callers.
       return !(v.pairRank + v.tolerance >= v.f.raiseInBB ||
                v.AdjustedPotOdds() >= InHundredths(Dec("2"))) &&
              !DeadMoneyException(v);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Paired or drawn boards call only with pairRank 13 or more heads-up facing 14 BB or less;
       // the next row folds on the same test.
       return PairedOrDrawnBoard(v) && v.pairRank >= 13 && v.f.opponentsInHand == 1 &&
              v.f.raiseInBB <= 14;
     },
     A::kCall},
    {W::kAny, PairedOrDrawnBoard, A::kFold},
    {W::kAny, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E2730)."},
    {W::kAny, [](const V& v) { return v.f.goodDraw; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       return v.pairRank == 14 && v.kicker >= 11 && v.f.humanIsLastAggressor &&
              udtHumanProfile.lngHumanRaisesBelowTopPair > 0 && v.PotAtLeastBB(24) &&
              v.f.coverHuman;
     },
     A::kAllIn},
    {W::kAny,
     [](const V& v) { return v.f.raiseInBB <= v.outs + v.tolerance + Round(v.gene / 10.0); },
     A::kCall},
    {W::kAny, [](const V&) { return true; }, A::kFold},
};

}  // namespace

// Tolerance is set on the by-value copy before any table runs; styles other than Dead Money, Tough
// and Aggressive fold without a table.
void TurnMultiRaiseTopPair(V v, RaisedPotDecision& d) {
  v.tolerance = v.TopPairTolerance(4);
  if (v.Is("Dead Money")) {
    RunRuleRows<V>(kDeadMoneyRows, v, d);
  } else if (v.Is("Tough") || v.Is("Aggressive")) {
    RunRuleRows<V>(kTopPairRows, v, d);
  } else {
    Fold(d);
  }
}

}  // namespace velmora
