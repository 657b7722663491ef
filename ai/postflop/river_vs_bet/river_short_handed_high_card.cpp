// The river facing a bet with at most four dealt in and less than two pair, and the high-card
// section.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

// True when the value is above 100 and its whole part less 100 reaches boardRank[1]; e.g. a whole
// part of 112 gives 12, which passes against a boardRank[1] of 12 but not 13.
bool TopPairOrOverpair(const RiverView& v) {
  return v.ownHandValue > 100 && Int(v.ownHandValue) - 100 >= v.boardRank[1];
}

// With the turn bet the seat calls, bluffs or leaves the decision to its hand's section.
Step TurnWasBet(const RiverView& v) {
  // Folds are tried before any call: below 108 with more than three in after a postflop raise, and
  // on boards above 200 and below 300 unless the value is at least 110 with at most two in.
  if (v.ownHandValue < 108 && v.inHand > 3 && v.postflopRaises > 0) return Fold();
  if (v.boardValue > 200 && v.boardValue < 300 && (v.ownHandValue < 110 || v.inHand > 2))
    return Fold();
  if (v.ownHandValue >= 110 && v.c.humanHoldsLead && v.betRatio < 0.8) return Call(v);
  // Call thresholds fall as the bet shrinks: 112 and up below 0.8, 108 below 0.5, 100 below 0.35;
  // e.g. 109 calls a betRatio of 0.4 but not 0.6.
  if ((v.ownHandValue >= 112 && v.betRatio < 0.8) || (v.ownHandValue >= 108 && v.betRatio < 0.5) ||
      (v.ownHandValue >= 100 && v.betRatio < 0.35)) {
    return Call(v);
  }
  // Once gene is over 50 and the table tests hold, the roll is drawn, and a betRatio under 0.5
  // raises whatever the roll.
  if (v.gene > 50 && v.c.humanHoldsLead && v.postflopRaises <= 1 && v.c.stackExceedsPot) {
    const int32_t roll = PercentRoll();
    if (roll < v.gene || v.betRatio < 0.5) {
      return RaiseWith(v, SizeWord::kSmallBluff,
                       ": Making an aggressive bluff into human with nothing, based on aggro "
                       "gene or weak bet at pot (33219).");
    }
  }
  return Step::kGoOn;
}

// With dead money, a high card folds to bets over 1.05, when the human doesn't lead, with more
// than two in, or on boards with four of a suit, a four-card run or a gutshot; only a heads-up
// hole1Rank of 14 after a checked turn may call.
Step DeadMoneyHighCard(const RiverView& v) {
  if (v.betRatio > 1.05 || !v.c.humanHoldsLead || v.inHand > 2 || v.maxSuitCount == 4 ||
      v.longestRun == 4 || v.gutshotRank > 0) {
    return Fold();
  }
  const bool aceHeadsUpTurnChecked = v.hole1Rank == 14 && v.inHand == 2 && v.turnChecked;
  // On a board above 200 up to 210 it calls within 8 or at pot odds of 2.65 or more.
  if (v.boardValue > 200 && v.boardValue <= 210 && aceHeadsUpTurnChecked &&
      (v.CallVs(8) <= 0 || v.c.potOddsHundredths >= InHundredths(Dec("2.65")))) {
    return Call(v);
  }
  if (v.c.potOddsHundredths >= InHundredths(Dec("6")) && v.CallVs(Dec("4.5")) <= 0 &&
      aceHeadsUpTurnChecked) {
    return Call(v);
  }
  // kPendingFold leaves the fold to PendingFoldPass, which may turn it into a call or a raise at
  // table 1.
  return Step::kPendingFold;
}

// Everything must favour a call of a high card, or it folds.
bool PassesToleranceGate(const RiverView& v, int64_t tolerance) {
  // The two board-value tests together pass only values under 210 or from 300 up: 210 passes the
  // first and fails the second, and 212 fails the first.
  return v.CallVs(tolerance) <= 0 && !v.c.reraisedPotCaution && v.entered <= 1 &&
         v.postflopRaises < 2 && v.turnChecked && (v.boardValue <= 210 || v.boardValue >= 300) &&
         v.maxSuitCount != 4 && v.longestRun != 4 && v.gutshotRank <= 0 && !v.threeHigh &&
         (v.boardValue < 210 || v.boardValue >= 215) && !v.cashGame;
}

// The big and midsize bluffs: each draws its own roll once its conditions hold.
Step HighCardBluffs(const RiverView& v) {
  // Bets over 0.7 skip all bluffs; each PercentRoll sits last in its && chain, so it is drawn only
  // when its own tests hold, and a failed roll lets the next bluff try.
  if (v.betRatio > 0.7) return Step::kGoOn;
  if (v.aggressive && v.PotAtLeast(20) && PercentRoll() <= v.gene)
    return Raise(v, SizeWord::kBigBluff);
  if (v.humanCode < v.myCode && v.streetCardRank <= 8 && PercentRoll() <= v.gene)
    return Raise(v, SizeWord::kBigBluff);
  if (v.streetCardRank <= 6 && PercentRoll() <= v.gene) return Raise(v, SizeWord::kMidsizeBluff);
  return Step::kGoOn;
}

}  // namespace

// Oversize bets over 1.25 are settled before anything else, and only TopPairOrOverpair calls them.
Step ShortHanded(const RiverView& v) {
  if (v.betRatio > 1.25) return TopPairOrOverpair(v) ? Call(v) : Fold();
  // With four of a suit the roll is drawn at once, and any miss folds, so no hand gets to the
  // later calls on this board.
  if (v.maxSuitCount >= 4) {
    const int32_t roll = PercentRoll();
    if (roll < v.gene && v.c.humanHoldsLead && v.postflopRaises <= 1 && v.c.stackExceedsPot) {
      return RaiseWith(v, SizeWord::kSmallBluff,
                       ": Making an aggressive bluff here over the top of the human player in "
                       "representing the four flush on board (33219).");
    }
    return Fold();
  }
  if (TopPairOrOverpair(v)) return v.postflopRaises > 1 ? Call(v) : Raise(v, SizeWord::kMedium);
  // Raised action folds weak values: below 113 after three or more raises, below 110 after exactly
  // two; e.g. 111 folds at three raises but goes on at two.
  if ((v.ownHandValue < 113 && v.postflopRaises > 2) ||
      (v.ownHandValue < 110 && v.postflopRaises == 2)) {
    return Fold();
  }
  if (v.PotAtLeast(24) && v.c.humanHoldsLead && v.streetCardRank == 14 && v.postflopRaises <= 1 &&
      v.inHand == 2 && v.c.stackExceedsPot && v.ownHandValue < 100 && v.turnChecked &&
      v.c.coversHumanInTournament && PercentRoll() < v.gene) {
    WriteNote(
        ": Making an aggressive bluff into human representing the Ace that just hit the River "
        "(which he is obviously representing). My reply is based on aggro gene with no hand, but "
        "it's a tourney and we have him covered (63210).");
    return AllIn(v);
  }
  // After a checked turn 110 and up calls; a smaller value calls only below 0.65, needing just
  // above 100 when the flop was also checked and 106 otherwise.
  if (v.turnChecked) {
    const bool smallPair = v.flopChecked ? v.ownHandValue > 100 : v.ownHandValue >= 106;
    return v.ownHandValue >= 110 || (smallPair && v.betRatio < 0.65) ? Call(v) : Fold();
  }
  return TurnWasBet(v);
}

// Tests run from the cheapest fold to the narrowest call: dead money, big earlier betting,
// oversized bets, three bluff spots, then a chain of gated folds; whatever survives but fails the
// calls goes to the pending-fold pass.
Step HighCard(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyHighCard(v);
  const int64_t tolerance = udtTolerances.lngToleranceBelowTopPair + 4;
  if (v.FlopOrTurnBetReached(18) && v.CallVs(Dec("6.5")) > 0) {
    return FoldWith(": Big Bet Action protection: Now facing another bet (OA:3334).");
  }
  if (v.betRatio > 1.15) return Fold();
  if (v.c.humanHoldsLead && v.maxSuitCount == 4 && v.c.coversHumanInTournament && v.skill > 1 &&
      v.gene >= 65 && v.c.hyperAggressiveHuman && v.inHand == 2 && v.c.stackExceedsPot &&
      v.postflopRaises <= 1 && v.betRatio <= 0.65 && v.boardRank[2] < 10 &&
      v.streetCardSuit == v.maxSuit && PercentRoll() <= v.gene) {
    return RaiseWith(v, SizeWord::kMidsizeBluff,
                     ": Making a dangerous bluff over the top of the human player on the River "
                     "with 4 suited cards on board (the 4th just came) due to favorable "
                     "conditions (63182).");
  }
  // Here the roll is drawn as soon as the board tests hold, and a hole1Rank of 14 then blocks the
  // raise.
  if (v.boardValue >= 200 && v.boardValue < 209 && v.c.humanHoldsLead && v.turnChecked &&
      v.entered == 1 && v.postflopRaises == 0 && v.skill > 1 && v.c.stackExceedsPot) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.hole1Rank != 14) {
      return RaiseWith(v, SizeWord::kSmallBluff,
                       ": With nothing, making a dangerous bluff over the top of the human lead "
                       "to represent the two low pair on board (31012).");
    }
  }
  if (StabRate() > 0.25 && v.c.humanHoldsLead && v.inHand <= 3 && v.c.stackInBigBlinds > 20 &&
      v.boardValue >= 111 && v.boardValue < 200 && v.preflopRaises == 1 && v.betRatio > 0.65 &&
      v.betRatio < 1.1 && v.flopChecked && v.turnChecked && v.gene > 35) {
    return Raise(v, SizeWord::kSmallBluff);
  }
  if (!PassesToleranceGate(v, tolerance)) return Fold();
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14) return Fold();
  // Each chained test folds on failure, so a call needs the human leading with at most two in and
  // lngHumanStabs above 3.
  if (!(v.c.humanHoldsLead && v.inHand <= 2 && udtHumanProfile.lngHumanStabs > 3)) return Fold();
  if (!(FlopCallRatio() >= 0.2 || v.humanPostflopCalls < 2)) return Fold();
  if (const Step bluff = HighCardBluffs(v); bluff != Step::kGoOn) return bluff;
  if (v.boardValue > 200 && v.boardValue <= 215 && v.hole1Rank == 14 && v.inHand == 2)
    return Call(v);
  // The heads-up hole1Rank 14 calls unless all three hold: a bet over 0.25, pot odds under 4.5 and
  // a call beyond 3.5.
  if (v.hole1Rank == 14 && v.inHand == 2 &&
      !(v.betRatio > 0.25 && v.c.potOddsHundredths < InHundredths(Dec("4.5")) &&
        v.CallVs(Dec("3.5")) > 0)) {
    return Call(v);
  }
  if (v.hole1Rank >= 11 && v.inHand == 2 &&
      (v.c.potOddsHundredths >= InHundredths(Dec("6")) || v.betRatio <= 0.15 || v.CallVs(3) <= 0)) {
    return Call(v);
  }
  return Step::kPendingFold;
}

}  // namespace velmora::river
