// The river facing a bet with a pair above every board card.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

// Big blinds of call the seat stands: less for a small overpair facing several entrants, more
// on a board paired below tens.
int64_t OverpairTolerance(const RiverView& v) {
  int64_t tolerance = udtTolerances.lngToleranceOverpair;
  // For example, a pair of 10 with the turn checked and two entrants loses 4 + 2 = 6.
  if ((v.turnChecked && v.pairRank < 12) || (!v.turnChecked && v.pairRank < 13)) {
    tolerance -= std::abs(v.pairRank - 14) + 2 * (v.entered - 1);
  }
  // A board valued from 101 to 109 adds 6 back.
  if (v.boardValue > 100 && v.boardValue < 110) tolerance += 6;
  return tolerance;
}

bool QuietBoard(const RiverView& v) {
  // Unlike the lower-pair version, 209 counts as quiet, and board values from 110 to 199 turn busy
  // only after a postflop raise.
  return !(v.boardValue > 209 && v.boardValue < 300) && v.maxSuitCount != 4 &&
         (v.longestRun != 4 || v.boardRank[3] < 7) && v.gutshotRank <= 10 && !v.WheelDrawBoard() &&
         !(v.boardValue >= 110 && v.boardValue < 200 && v.postflopRaises > 0);
}

bool SmoothCaller(const RiverView& v) {
  // A leading user who called more than once postflop with a flop call ratio under 0.1.
  return v.c.humanHoldsLead && v.humanPostflopCalls > 1 && FlopCallRatio() < 0.1;
}

Step EarlyLayDowns(const RiverView& v, int64_t tolerance, int32_t gap) {
  if (v.betRatio > 1.25 && v.CallVs(tolerance) > 0) {
    // An overbet above 1.25 pot past tolerance folds when the board is not safe, pot odds are
    // under 3, commitment is under 0.7 and the stack is over 14 big blinds.
    const bool safe = (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                      !v.threeHigh && v.gutshotRank < 1 && v.entered <= 1 && v.c.humanInHand;
    if (!safe && v.c.potOddsHundredths < InHundredths(Dec("3")) && CommitmentRatio() < 0.7 &&
        v.c.stackInBigBlinds > 14) {
      return FoldWith(": Laying down big hand (C7782).");
    }
  }
  if (v.c.reraisedPotCaution && v.pairRank < 12 && v.CallVs(Dec("18.5")) > 0 &&
      (v.postflopRaises > 1 || (v.postflopRaises > 0 && v.inHand > 2))) {
    return FoldWith(
        ": Laying down an overpair with a dangerous board and dangerous preflop raises "
        "(PR:4444).");
  }
  // A high pair facing a modest bet in a small field is exempt from the multi-raise lay-down
  // below.
  const bool raisedButSafe = v.pairRank > 12 && v.CallVs(Dec("18.5")) <= 0 && v.betRatio <= 0.75 &&
                             v.postflopRaises <= 2 && v.inHand < 3;
  if (v.postflopRaises > 1 && v.CallVs(Dec("8.5")) > 0 && !raisedButSafe && gap <= 2) {
    if (!(v.c.humanHoldsLead && v.inHand == 2)) {
      return FoldWith(
          ": Laying down big hand to dangerous conditions against AI Bettor (AI:4334).");
    }
    // Against the user, this folds only when the seat's code is below the bettor's, the call
    // passes 14.5, and the user has no recorded stabs or no raises under top pair.
    if (v.myCode < v.bettorCode && v.CallVs(Dec("14.5")) > 0 &&
        (udtHumanProfile.lngHumanStabs == 0 || udtHumanProfile.lngHumanRaisesBelowTopPair == 0)) {
      return FoldWith(
          ": Laying down big hand to dangerous conditions against human bettor (HB:3434).");
    }
  }
  // With gap 2 the first threshold is 40, so the fixed 50 check only matters once gap exceeds 4.
  if ((v.ChipsInAbove(5 * gap + 30) || v.ChipsInAbove(50)) && v.CallVs(28) > 0 && v.pairRank < 14) {
    return FoldWith(": Over-Action Protection, now facing another bet (OA:7244).");
  }
  if (v.CallVs(18) > 0 && v.pairRank < 10) {
    return FoldWith(
        ": Laying down a small overpair to a large bet, worried about a higher overpair "
        "(94443).");
  }
  return Step::kGoOn;
}

Step DangerousBoard(const RiverView& v, int32_t gap) {
  // A quiet board, or a call of 10.5 or less, skips this section.
  if (QuietBoard(v) || v.CallVs(Dec("10.5")) <= 0) return Step::kGoOn;
  if (v.CallVs(28) > 0 || v.postflopRaises > 1 || v.inHand > 2 || v.pairRank < 12 ||
      (gap <= 2 && v.postflopRaises >= 1)) {
    return FoldWith(": Laying down big hand (Z3320).");
  }
  // A stabbing, leading user gets a call unless the board shows four of a suit and the betting
  // rules out the second call test.
  const bool stabber = StabRate() > 0.35 && v.c.humanHoldsLead;
  if (stabber && v.maxSuitCount < 4 &&
      ((v.postflopRaises <= 1 && v.turnChecked) || v.postflopRaises == 0)) {
    return CallWith(v,
                    ": Making a human call into very dangerous board with an overpair due to "
                    "human traits (HT111).");
  }
  if (stabber && v.CallVs(18) <= 0 && v.postflopRaises == 0 && v.turnChecked) {
    return CallWith(v,
                    ": Making a human call into very dangerous board with an overpair due to "
                    "human traits (HT112).");
  }
  return FoldWith(": Laying down big hand (Z0030).");
}

Step LateLayDowns(const RiverView& v, int32_t gap) {
  // On board values from 110 to 199 with raises preflop and postflop, a value of 112 or more folds
  // past 20. A value of 111 or more with two postflop raises folds past 18.
  if (v.boardValue >= 110 && v.boardValue < 200 &&
      ((v.boardValue >= 112 && v.postflopRaises > 0 && v.preflopRaises > 0 && v.CallVs(20) > 0) ||
       (v.boardValue >= 111 && v.postflopRaises > 1 && v.preflopRaises > 0 && v.CallVs(18) > 0))) {
    return FoldWith(": Laying down an overpair, worried about a high set on board (86448).");
  }
  if (v.LooseBoard() && gap <= 2 &&
      ((v.CallVs(28) > 0 && v.postflopRaises >= 1) ||
       (v.CallVs(24) > 0 && !v.flopChecked && !v.turnChecked))) {
    return FoldWith(": Laying down big hand (Z0034).");
  }
  if (v.postflopRaises > 2 && (v.CallVs(24) > 0 || (v.CallVs(14) > 0 && v.pairRank <= 12))) {
    return FoldWith(": Laying down big hand (Z0037).");
  }
  if (gap < 3 && v.CallVs(24) > 0 && v.postflopRaises >= 1 && v.entered >= 2) {
    return FoldWith(": Laying down big hand to dangerous betting conditions (Z0036).");
  }
  // A true result means LooseUserCall acted, so the step ends as decided.
  if (LooseUserCall(v)) return Step::kDecided;
  if (SmoothCaller(v) && v.betRatio > 0.65) {
    if (!v.CalmBoard() && v.CallVs(18) > 0) {
      return FoldWith(": Laying down big hand to smooth calling human (Z0033).");
    }
    if (v.CallVs(24) > 0 && v.pairRank < 14) return FoldWith(": Laying down big hand (Z0034).");
  }
  return Step::kGoOn;
}

bool CallsAnyway(const RiverView& v, int32_t gap) {
  // Pairs of queens or lower count as small and call on three-suited or three-run boards.
  const bool small = v.pairRank <= 12;
  return v.boardValue > 110 || v.maxSuitCount == 4 || (v.maxSuitCount == 3 && small) ||
         v.longestRun == 4 || (v.longestRun == 3 && small) || v.gutshotRank > 0 || v.threeHigh ||
         v.postflopRaises > 1 ||
         (v.c.reraisedPotCaution && small &&
          (v.postflopRaises >= 1 || (!v.turnChecked && v.CallVs(Dec("18.5")) > 0))) ||
         (SmoothCaller(v) && v.humanPostflopCalls >= 2 && v.CallVs(Dec("8.5")) > 0) ||
         (v.c.playersYetToEnter >= 1 && (small || v.postflopRaises > 1 || !v.table1)) ||
         v.ChipsInAbove(5 * gap + 30) || (v.c.reraisedPotCaution && v.pairRank < 13);
}

Step CallsAndValueRaises(const RiverView& v, int32_t gap) {
  // CallsAnyway covers every board and betting pattern that rules out a raise.
  if (CallsAnyway(v, gap)) return Call(v);
  const int64_t geneTenths = static_cast<int64_t>(Round(v.gene / 10.0));
  // With gene 70 and kings, the call check runs at 7 + 13 = 20, and any non-negative result calls.
  if (v.CallVs(geneTenths + v.pairRank) >= 0) return Call(v);
  if (v.CallVs(20) > 0 && (v.postflopRaises > 0 || v.entered > 1)) return Call(v);
  if (v.pairRank < 10) return Call(v);
  if (v.LooseBoard() && v.CallVs(v.pairRank) >= 0 && v.postflopRaises > 0) return Call(v);
  // Raises are tried from the most to the least favourable spot, and the small bluff raise is the
  // last resort.
  if (StabRate() > 0.3 && v.c.humanHoldsLead && v.turnChecked)
    return Raise(v, SizeWord::kRandomSize);
  if (v.postflopRaises == 0 && v.pairRank >= 12) return Raise(v, SizeWord::kMedium);
  if (v.turnChecked && v.postflopRaises <= 1) return Raise(v, SizeWord::kTease);
  if (v.CallVs(v.pairRank) > 0) return Call(v);
  return Raise(v, SizeWord::kSmallBluff);
}

Step DeadMoneyOverpair(const RiverView& v, int64_t tolerance) {
  // A Dead Money seat folds only to a big overbet on a busy board, or to a call past 15 on a very
  // busy one. Otherwise it mostly calls or raises.
  if (v.CallVs(tolerance + 14) > 0 && v.betRatio > 1.35 &&
      ((v.boardValue > 100 && v.boardValue < 300) || v.maxSuitCount > 2 || v.threeHigh ||
       v.gutshotRank > 0 || v.entered > 1 || !v.table1)) {
    return Fold();
  }
  if (v.CallVs(15) > 0 && ((v.boardValue >= 200 && v.boardValue < 300) || v.maxSuitCount == 4 ||
                           v.longestRun == 4 || v.gutshotRank >= 11)) {
    return Fold();
  }
  const bool bigCall = v.CallVs(14) > 0;
  if ((bigCall && v.maxSuitCount == 3) || v.maxSuitCount == 4 || v.longestRun == 4 ||
      (bigCall && v.longestRun == 3) || v.gutshotRank >= 1 || v.threeHigh || v.boardValue > 110 ||
      (v.postflopRaises > 2 && v.pairRank < 13)) {
    return Call(v);
  }
  if (v.CallVs(v.pairRank + 4) >= 0) return Call(v);
  if (SmoothCaller(v) && v.CallVs(18) > 0) return Call(v);
  if (v.postflopRaises < 2 || v.turnChecked) return Raise(v, SizeWord::kRandomSize);
  // The threshold scales the pair rank by 1.5, so kings are measured against a scaled 13.
  return v.CallVs(Times(v.pairRank, Dec("1.5"))) <= 0 ? Raise(v, SizeWord::kMedium) : Call(v);
}

}  // namespace

Step Overpair(const RiverView& v) {
  const int64_t tolerance = OverpairTolerance(v);
  if (v.deadMoney) return DeadMoneyOverpair(v, tolerance);
  // The pair's rank over boardRank[1]; aces over a king top card give 1.
  const int32_t gap = v.pairRank - v.boardRank[1];
  Step step = EarlyLayDowns(v, tolerance, gap);
  if (step == Step::kGoOn) step = DangerousBoard(v, gap);
  if (step == Step::kGoOn) step = LateLayDowns(v, gap);
  if (step == Step::kGoOn) step = CallsAndValueRaises(v, gap);
  return step;
}

}  // namespace velmora::river
