// The river facing a bet with at most four dealt in and less than two pair, and the high-card
// section.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/game_state.h"

namespace velmora::river {

namespace {

bool TopPairOrOverpair(const RiverView& v) {
  return v.own > 100 && Int(v.own) - 100 >= v.top;
}

// With the turn bet the seat calls, bluffs or leaves the decision to its hand's section.
Step TurnWasBet(const RiverView& v) {
  if (v.own < 108 && v.inHand > 3 && v.postflopRaises > 0) return Fold();
  if (v.board > 200 && v.board < 300 && (v.own < 110 || v.inHand > 2)) return Fold();
  if (v.own >= 110 && v.c.humanHoldsLead && v.betRatio < 0.8) return Call(v);
  if ((v.own >= 112 && v.betRatio < 0.8) || (v.own >= 108 && v.betRatio < 0.5) ||
      (v.own >= 100 && v.betRatio < 0.35)) {
    return Call(v);
  }
  if (v.gene > 50 && v.c.humanHoldsLead && v.postflopRaises <= 1 && v.c.stackExceedsPot) {
    const int32_t roll = PercentRoll();
    if (roll < v.gene || v.betRatio < 0.5) {
      return RaiseWith(v, "Small bluff",
                       ": Making an aggressive bluff into human with nothing, based on aggro "
                       "gene or weak bet at pot (33219).");
    }
  }
  return Step::kGoOn;
}

Step DeadMoneyHighCard(const RiverView& v) {
  if (v.betRatio > 1.05 || !v.c.humanHoldsLead || v.inHand > 2 || v.maxSuit == 4 ||
      v.longestRun == 4 || v.gutshot > 0) {
    return Fold();
  }
  const bool aceHeadsUpTurnChecked = v.hole1 == 14 && v.inHand == 2 && v.turnChecked;
  if (v.board > 200 && v.board <= 210 && aceHeadsUpTurnChecked &&
      (v.CallVs(8) <= 0 || v.c.potOddsHundredths >= InHundredths(Dec("2.65")))) {
    return Call(v);
  }
  if (v.c.potOddsHundredths >= InHundredths(Dec("6")) && v.CallVs(Dec("4.5")) <= 0 &&
      aceHeadsUpTurnChecked) {
    return Call(v);
  }
  return Step::kPendingFold;
}

// Everything must favour a call of a high card, or it folds.
bool PassesToleranceGate(const RiverView& v, int64_t tolerance) {
  return v.CallVs(tolerance) <= 0 && !v.c.reraisedPotCaution && v.entered <= 1 &&
         v.postflopRaises < 2 && v.turnChecked && (v.board <= 210 || v.board >= 300) &&
         v.maxSuit != 4 && v.longestRun != 4 && v.gutshot <= 0 && !v.threeHigh &&
         (v.board < 210 || v.board >= 215) && !v.cash;
}

// The big and midsize bluffs: each draws its own roll once its conditions hold.
Step HighCardBluffs(const RiverView& v) {
  if (v.betRatio > 0.7) return Step::kGoOn;
  if (v.aggressive && v.PotAtLeast(20) && PercentRoll() <= v.gene) return Raise(v, "Big bluff");
  if (v.humanCode < v.myCode && v.riverRank <= 8 && PercentRoll() <= v.gene)
    return Raise(v, "Big bluff");
  if (v.riverRank <= 6 && PercentRoll() <= v.gene) return Raise(v, "Midsize bluff");
  return Step::kGoOn;
}

}  // namespace

Step ShortHanded(const RiverView& v) {
  if (v.betRatio > 1.25) return TopPairOrOverpair(v) ? Call(v) : Fold();
  if (v.maxSuit >= 4) {
    const int32_t roll = PercentRoll();
    if (roll < v.gene && v.c.humanHoldsLead && v.postflopRaises <= 1 && v.c.stackExceedsPot) {
      return RaiseWith(v, "Small bluff",
                       ": Making an aggressive bluff here over the top of the human player in "
                       "representing the four flush on board (33219).");
    }
    return Fold();
  }
  if (TopPairOrOverpair(v)) return v.postflopRaises > 1 ? Call(v) : Raise(v, "Medium");
  if ((v.own < 113 && v.postflopRaises > 2) || (v.own < 110 && v.postflopRaises == 2)) {
    return Fold();
  }
  if (v.PotAtLeast(24) && v.c.humanHoldsLead && v.riverRank == 14 && v.postflopRaises <= 1 &&
      v.inHand == 2 && v.c.stackExceedsPot && v.own < 100 && v.turnChecked &&
      v.c.coversHumanInTournament && PercentRoll() < v.gene) {
    WriteNote(
        ": Making an aggressive bluff into human representing the Ace that just hit the River "
        "(which he is obviously representing). My reply is based on aggro gene with no hand, but "
        "it's a tourney and we have him covered (63210).");
    return AllIn(v);
  }
  if (v.turnChecked) {
    const bool smallPair = v.flopChecked ? v.own > 100 : v.own >= 106;
    return v.own >= 110 || (smallPair && v.betRatio < 0.65) ? Call(v) : Fold();
  }
  return TurnWasBet(v);
}

Step HighCard(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyHighCard(v);
  const int64_t tolerance = udtTolerances.lngToleranceBelowTopPair + 4;
  if (v.FlopOrTurnBetReached(18) && v.CallVs(Dec("6.5")) > 0) {
    return FoldWith(": Big Bet Action protection: Now facing another bet (OA:3334).");
  }
  if (v.betRatio > 1.15) return Fold();
  if (v.c.humanHoldsLead && v.maxSuit == 4 && v.c.coversHumanInTournament && v.skill > 1 &&
      v.gene >= 65 && v.c.hyperAggressiveHuman && v.inHand == 2 && v.c.stackExceedsPot &&
      v.postflopRaises <= 1 && v.betRatio <= 0.65 && v.second < 10 && v.riverSuit == v.maxSuitOf &&
      PercentRoll() <= v.gene) {
    return RaiseWith(v, "Midsize bluff",
                     ": Making a dangerous bluff over the top of the human player on the River "
                     "with 4 suited cards on board (the 4th just came) due to favorable "
                     "conditions (63182).");
  }
  if (v.board >= 200 && v.board < 209 && v.c.humanHoldsLead && v.turnChecked && v.entered == 1 &&
      v.postflopRaises == 0 && v.skill > 1 && v.c.stackExceedsPot) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.hole1 != 14) {
      return RaiseWith(v, "Small bluff",
                       ": With nothing, making a dangerous bluff over the top of the human lead "
                       "to represent the two low pair on board (31012).");
    }
  }
  if (StabRate() > 0.25 && v.c.humanHoldsLead && v.inHand <= 3 && v.c.stackInBigBlinds > 20 &&
      v.board >= 111 && v.board < 200 && v.preflopRaises == 1 && v.betRatio > 0.65 &&
      v.betRatio < 1.1 && v.flopChecked && v.turnChecked && v.gene > 35) {
    return Raise(v, "Small bluff");
  }
  if (!PassesToleranceGate(v, tolerance)) return Fold();
  if (v.top == 14 && v.second != 14) return Fold();
  if (!(v.c.humanHoldsLead && v.inHand <= 2 && udtHumanProfile.lngHumanStabs > 3)) return Fold();
  if (!(FlopCallRatio() >= 0.2 || v.humanPostflopCalls < 2)) return Fold();
  if (const Step bluff = HighCardBluffs(v); bluff != Step::kGoOn) return bluff;
  if (v.board > 200 && v.board <= 215 && v.hole1 == 14 && v.inHand == 2) return Call(v);
  if (v.hole1 == 14 && v.inHand == 2 &&
      !(v.betRatio > 0.25 && v.c.potOddsHundredths < InHundredths(Dec("4.5")) &&
        v.CallVs(Dec("3.5")) > 0)) {
    return Call(v);
  }
  if (v.hole1 >= 11 && v.inHand == 2 &&
      (v.c.potOddsHundredths >= InHundredths(Dec("6")) || v.betRatio <= 0.15 || v.CallVs(3) <= 0)) {
    return Call(v);
  }
  return Step::kPendingFold;
}

}  // namespace velmora::river
