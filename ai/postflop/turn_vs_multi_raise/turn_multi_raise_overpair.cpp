// An overpair on a turn raised twice or more: the lay-down ladder of big action, and the Dead
// Money seat's calls.
#include <cstdlib>

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;
using W = RowWho;
using A = RowAct;

// Aces well above a quiet board after one raise on each street.
bool CleanAces(const V& v) {
  // Needs pairRank 14 at least three ranks above boardRank[1]: with boardRank[1] 11 the gap is 3
  // and passes, with 12 it is 2 and fails. It also needs a preflop raise, at most two postflop
  // raises, no raise callers and entered not 3; it only exempts the H7732 lay-down.
  return v.pairRank == 14 && v.pairRank - v.boardRank[1] > 2 &&
         (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.postflopRaises <= 2 && v.raiseCallers <= 0 && v.entered != 3 &&
         v.preflopRaises != 0;
}

// A quiet board for a big overpair.
bool CleanBoard(const V& v) {
  // Beyond texture, demands pairRank 13 or more, only pairRank 14 when dangerous preflop raises
  // were seen, and a betRatio of 0.55 or less.
  return (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 10 && v.postflopRaises <= 2 &&
         v.pairRank >= 13 && (!v.f.dangerousPreflopRaises || v.pairRank == 14) &&
         v.betRatio <= 0.55;
}

// Big action on the flop, unless the raise is small or the spot is clean.
bool BigFlopAction(const V& v) {
  // Under 18 BB of flop chips this never asks for a fold.
  if (!v.FlopChipsAtLeastBB(18)) return false;
  const bool headsUp = v.inHand <= 2;
  const bool smallRaise = v.f.raiseInBB <= 18 && v.TurnChipsBelowBB(12);
  const bool wellAbove =
      v.boardValue < 110 && v.boardRank[1] <= v.pairRank - 3 && v.pairRank > 11 && headsUp;
  const bool clean = CleanBoard(v) && v.f.raiseInBB <= 20 && v.TurnChipsBelowBB(14) && headsUp;
  // Folds only when none of the three exemptions hold; a 16 BB raise with under 12 BB of turn
  // chips is a small raise and keeps the hand.
  return !(smallRaise || wellAbove || clean);
}

bool OverAction(const V& v) {
  // The chip line adds 5 BB per rank of gap between pairRank and boardRank[1] to 25: pairRank 13
  // over 9 gives 45 BB, and over 50 BB trips it at any gap. It also needs a raise above 24 BB,
  // more than two in hand or more than two postflop raises.
  return (v.HandTotalAboveBB(5 * int64_t{v.pairRank - v.boardRank[1]} + 25) ||
          v.HandTotalAboveBB(50)) &&
         (v.f.raiseInBB > 24 || v.inHand > 2 || v.postflopRaises > 2);
}

bool AcesWithin(const V& v, double raise) {
  // A good draw passes at any size; otherwise only pairRank 14 facing at most the given raise, 20
  // or 24 BB in the rows below.
  return v.f.goodDraw || (v.pairRank == 14 && v.f.raiseInBB <= raise);
}

bool ScaryTurn(const V& v) {
  // Three or more of a suit without a good flush draw, a run of three or more topped by
  // boardRank[3] of 7 or more without a good straight draw, or threeHigh.
  return (v.maxSuitCount >= 3 && !v.f.goodFlushDraw) ||
         (v.longestRun >= 3 && v.boardRank[3] >= 7 && !v.f.goodStraightDraw) || v.threeHigh;
}

const RuleRow<V> kOverpairRows[] = {
    {W::kAny, [](const V& v) { return v.danger; }, A::kFold},
    {W::kAny, [](const V& v) { return v.committed > 0.8 && v.f.humanInHand; }, A::kAllIn,
     kPotCommittedNote},
    {W::kAny,
     [](const V& v) {
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.OverTolerance() &&
              v.OddsBelow(InHundredths(Dec("3"))) && !v.f.goodDraw && !CleanAces(v);
     },
     A::kFold, ": Laying down big hand (H7732)."},
    {W::kAny,
     [](const V& v) {
       return v.f.raiseInBB > 14 && v.f.dangerousPreflopRaises && v.pairRank < 12 &&
              (v.f.raiseInBB > 18 || !v.flopChecked || v.postflopRaises > 2 || v.inHand > 2);
     },
     A::kFold,
     ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold,
     ": Laying down big hand (Z0164)."},
    {W::kAny, BigFlopAction, A::kFold, kBigBetActionProtectionNote},
    {W::kAny, OverAction, A::kFold, ": Over-Action Protection, now facing another bet (OA:1334)."},
    {W::kAny, [](const V& v) { return v.pairRank < v.postflopRaises + 8; }, A::kFold,
     ": Laying down a small overpair to multi raises, worried about a higher overpair (98772)."},
    {W::kAny, [](const V& v) { return v.f.raiseInBB > 18 && v.TurnBet() == 0; }, A::kFold,
     ": Laying down big hand (Z0165)."},
    {W::kAny, [](const V& v) { return v.boardValue >= 110 && v.boardValue < 200; }, A::kFold,
     ": Laying down an overpair, worried about a high set on board (88879)."},
    {W::kAny,
     [](const V& v) {
       return PlayRatio() < 0.125 && v.f.humanIsLastAggressor &&
              udtHumanProfile.lngHumanRaisesBelowTopPair == 0 && !AcesWithin(v, 20);
     },
     A::kFold, ": Laying down big hand (Z0173)."},
    {W::kAny, [](const V& v) { return (v.inHand > 2 || v.raiseCallers > 0) && !AcesWithin(v, 24); },
     A::kFold, ": Laying down big hand (Z0173)."},
    {W::kAny,
     [](const V& v) {
       return (v.f.playersToActAgain > 0 || v.raiseCallers > 0) && !AcesWithin(v, 24);
     },
     A::kFold, ": Laying down big hand (Z0170)."},
    {W::kAny, [](const V& v) { return v.OverpairWithDrawIntoLightRaiser(); }, A::kAllIn,
     kOverpairIntoUserNote},
    {W::kAny,
     [](const V& v) {
       // After a flop that was not checked, folds without a good draw unless pairRank is 13 or
       // more, the raise is at most 18.5 BB and no more than two are in hand.
       return !v.flopChecked && !v.f.goodDraw &&
              !(v.pairRank >= 13 && v.f.raiseInBB <= 18.5 && v.inHand <= 2);
     },
     A::kFold, ": Laying down big hand (Z0191)."},
    {W::kAny,
     [](const V& v) {
       return ScaryTurn(v) && (v.f.goodDraw || (v.f.raiseInBB < 24 && v.pairRank >= 13));
     },
     A::kCall},
    {W::kAny, ScaryTurn, A::kFold, ": Laying down big hand (Z0197)."},
    {W::kAny, [](const V&) { return true; }, A::kCall},
};

const RuleRow<V> kDeadMoneyRows[] = {
    {W::kAny,
     [](const V& v) {
       // Stays when pairRank plus tolerance covers raiseInBB or the adjusted odds reach 2:
       // pairRank 12 with tolerance 10 covers a 20 BB raise.
       return !(v.pairRank + v.tolerance >= v.f.raiseInBB ||
                v.AdjustedPotOdds() >= InHundredths(Dec("2")));
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return ((v.boardValue >= 200 && v.boardValue < 300) || v.maxSuitCount == 4 ||
               (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank >= 10) &&
              v.f.raiseInBB > 12;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.CommittedAgainstLeadWithDraw(); }, A::kAllIn,
     ": I'm pot-committed on this hand, so going for it against human lead with a draw to back "
     "me up (E5629)."},
    {W::kAny,
     [](const V& v) { return v.boardValue >= 109 && v.boardValue < 300 && v.OverTolerance(); },
     A::kFold},
    {W::kAny,
     [](const V& v) { return v.PotAtLeastBB(24) && v.pairRank >= 13 && PercentRoll() <= v.gene; },
     A::kAllIn},
    {W::kAny, [](const V&) { return true; }, A::kCall, nullptr, "CheckAndCallScary"},
};

}  // namespace

// The view is taken by value, so the tolerance set here reaches the rows without touching the
// caller's view.
void TurnMultiRaiseOverpair(V v, RaisedPotDecision& d) {
  v.tolerance = udtTolerances.lngToleranceOverpair;
  if ((v.flopChecked && v.pairRank < 12) || (!v.flopChecked && v.pairRank < 13)) {
    // Lower overpairs lose their distance from 14 plus 4 per entered beyond the first: pairRank 11
    // after a checked flop with entered 2 loses 3 + 4 = 7.
    v.tolerance -= std::abs(v.pairRank - 14) + 4 * (v.entered - 1);
  }
  if (v.f.goodDraw) v.tolerance += 6;
  // The two additions stack, so a good draw on such a board gains 14.
  if (v.boardValue > 100 && v.boardValue < 110) v.tolerance += 8;
  RunRuleRows<V>(v.Is("Dead Money") ? std::span<const RuleRow<V>>(kDeadMoneyRows)
                                    : std::span<const RuleRow<V>>(kOverpairRows),
                 v, d);
}

}  // namespace velmora
