// The river facing a bet with a pair below the top board card.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

// Shared by two separate calls in StabReplies: one after the bluff roll fails and one for third
// pair.
constexpr const char* kSecondPairCall =
    ": I'm making a high risk call of human's River stab (Turn was checked) with 2nd pair "
    "(42111). Was this a bad place to do it?";

// A quiet board has no board value from 109 to 199 or from 209 to 299. It also has no four flush,
// no four-card run from a seven up, no gutshot above ten and no wheel draw.
bool QuietBoard(const RiverView& v) {
  return (v.boardValue < 209 || v.boardValue >= 300) && v.maxSuitCount != 4 &&
         (v.longestRun != 4 || v.boardRank[3] < 7) && v.gutshotRank <= 10 && !v.WheelDrawBoard() &&
         (v.boardValue < 109 || v.boardValue >= 200);
}

bool SecondPair(const RiverView& v) {
  // On an unpaired board (value below 100) the pair must reach boardRank[2]. On a one-pair board
  // it must reach boardRank[3].
  return (v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
         (v.OnePairBoard() && v.pairRank >= v.boardRank[3]);
}

bool ThirdPair(const RiverView& v) {
  return (v.boardValue < 100 && v.pairRank >= v.boardRank[3]) ||
         (v.OnePairBoard() && v.pairRank >= v.boardRank[4]);
}

// A roll above the gene gives up a small pair under an ace after a preflop raise and a bet flop.
bool RollFailsOnAceHigh(const RiverView& v, int32_t roll) {
  // True when the roll is above the gene, the pair is below 12, boardRank[1] is above 13, someone
  // raised preflop and the flop was bet.
  return roll > v.gene && v.pairRank < 12 && v.boardRank[1] > 13 && v.preflopRaises > 0 &&
         !v.flopChecked;
}

// Holds the lay-downs and the four-flush bluff that come before the pair-specific lines. It
// returns a decided step, or kGoOn to pass on.
Step EarlyPlays(const RiverView& v, int64_t tolerance) {
  // An overbet above 1.45 pot folds when the board is not the listed safe kind, commitment is
  // under 0.85, pot odds are under 6.5 and the stack is over 7 big blinds.
  if (v.betRatio > 1.45 && v.CallVs(tolerance) > 0) {
    const bool safe = (v.boardValue <= 109 || v.boardValue >= 300) && v.turnChecked &&
                      v.pairRank > 10 && v.maxSuitCount < 3 && !v.threeHigh && v.entered <= 1 &&
                      v.c.humanInHand;
    if (!safe && CommitmentRatio() < 0.85 && v.c.potOddsHundredths < InHundredths(Dec("6.5")) &&
        v.c.stackInBigBlinds > 7) {
      return FoldWith(": Overbet protection: I'm folding an underpair (77882).");
    }
  }
  if (!v.cashGame && v.c.humanHoldsLead && v.maxSuitCount == 4 && v.turnChecked && v.skill > 1 &&
      v.streetCardSuit == v.maxSuit && StabRate() > 0.35 && v.inHand == 2 && v.c.stackExceedsPot &&
      v.postflopRaises <= 1) {
    const int32_t roll = PercentRoll();
    // A bet under 0.4 pot raises whatever the roll.
    if (roll <= v.gene || v.betRatio < 0.4) {
      return RaiseWith(v, SizeWord::kMidsizeBluff,
                       ": Making a dangerous bluff over the top; of human when the 4th suited "
                       "card hit the River, and he represented it (21100).");
    }
  }
  if (v.FlopOrTurnBetReached(18) && v.CallVs(14) > 0) {
    return FoldWith(": Big Bet Action protection: Now facing another bet (OA:3334).");
  }
  // On a busy board, a call past 6.5 folds if there are raises, more players, or a call past 12.5.
  // The exception is a stabbing heads-up user with a checked turn and a call within 10.5, which is
  // called.
  if (!QuietBoard(v) && v.CallVs(Dec("6.5")) > 0) {
    if (v.postflopRaises > 1 || v.inHand > 2 || v.CallVs(Dec("12.5")) > 0) {
      return FoldWith(": Laying down big hand (Z3422).");
    }
    if (StabRate() > 0.4 && v.c.humanHoldsLead && v.postflopRaises == 0 && v.turnChecked &&
        v.CallVs(Dec("10.5")) <= 0) {
      return CallWith(v,
                      ": Making a human call into very dangerous board with an underpair due to "
                      "human traits (HT312).");
    }
    return Fold();
  }
  // This check compares with >= 0 rather than > 0, so a zero result also folds.
  if (v.c.reraisedPotCaution && v.CallVs(Over(tolerance, Dec("1.6"))) >= 0 && v.pairRank < 11) {
    return Fold();
  }
  if (!v.flopChecked && !v.turnChecked && v.betRatio > 0.35) return Fold();
  if (v.boardValue >= 210 && v.boardValue < 215 && v.CallVs(Over(tolerance, Dec("1.6"))) > 0)
    return Fold();
  return Step::kGoOn;
}

// Two small pair on the board: a bluff raise at a stabbing user, or a fold to a big call.
Step TwoSmallPairBoard(const RiverView& v, int64_t tolerance) {
  // Only board values from 200 to 209 apply.
  if (v.boardValue < 200 || v.boardValue >= 210) return Step::kGoOn;
  // Heads-up against the user with a bet up to 0.65 pot, this never folds. It either bluff-raises
  // on the roll or passes on.
  if (v.c.humanHoldsLead && v.inHand == 2 && v.betRatio <= 0.65 && v.c.stackExceedsPot &&
      v.postflopRaises == 0) {
    if (v.humanChipsIn * 2 < v.humanStack && v.skill > 1 && (v.flopChecked || v.turnChecked)) {
      const int32_t roll = PercentRoll();
      if (StabRate() > 0.32 && roll <= v.gene) {
        return RaiseWith(v, SizeWord::kMidsizeBluff,
                         ": I'm making a bluff raise into human on river, representing two small "
                         "pair on board (76671).");
      }
    }
    return Step::kGoOn;
  }
  // Against any other bettor on such a board, a call past the 1.1-scaled tolerance folds.
  return v.CallVs(Over(tolerance, Dec("1.1"))) > 0 ? Fold() : Step::kGoOn;
}

Step HangingTough(const RiverView& v, int64_t tolerance) {
  // With several entrants and a call past 3.5, the pair is dropped unless it is 11 or higher and
  // the turn was checked.
  if (v.entered > 1 && v.CallVs(Dec("3.5")) > 0 && (v.pairRank < 11 || !v.turnChecked)) {
    return FoldWith(
        ": Multi players showing interest, tossing my underpair if not in paint (92934).");
  }
  if (v.CallVs(18) <= 0 && v.pairRank > 9 && v.turnChecked && v.betRatio <= 0.85 &&
      v.entered == 1 && v.inHand == 2 && v.postflopRaises <= 1) {
    const int32_t roll = PercentRoll();
    // On a board valued 100 or less, a failed ace-high roll skips both options. Otherwise a second
    // roll chooses between a call and a small bluff raise.
    if (!(RollFailsOnAceHigh(v, roll) && v.boardValue <= 100)) {
      const int32_t second = PercentRoll();
      // The call is taken when the second roll beats the gene or caution applies. Queens under a
      // king top card, or 12 big blinds or fewer, raise instead.
      if ((second > v.gene || v.c.reraisedPotCaution) &&
          !(v.pairRank == 12 && v.boardRank[1] == 13) && v.c.stackInBigBlinds > 12) {
        return CallWith(v, ": Hanging tough on river with high underpair (HT949).");
      }
      return RaiseWith(v, SizeWord::kSmallBluff,
                       ": Hanging tough on river with high underpair (HT948).");
    }
  }
  if (v.boardValue >= 110 && v.boardValue < 200 && !v.turnChecked && v.postflopRaises > 0 &&
      v.CallVs(Over(tolerance, Dec("1.2"))) > 0) {
    return Fold();
  }
  // Second pair with a checked turn and a bet up to 0.85 pot calls unless the ace-high roll fails.
  if (SecondPair(v) && v.CallVs(24) <= 0 && v.pairRank > 9 && v.turnChecked &&
      v.postflopRaises <= 1 && v.betRatio <= 0.85) {
    const int32_t roll = PercentRoll();
    if (!RollFailsOnAceHigh(v, roll)) {
      return CallWith(v,
                      ": Making a high risk call of opponent river stab (Turn was checked) with "
                      "2nd pair (42522)?");
    }
  }
  return Step::kGoOn;
}

Step StabReplies(const RiverView& v, int64_t tolerance) {
  // A stabbing, leading user with a pot of at most 32 big blinds and a hand value of 108 or more
  // draws a bluff raise when the roll is within the gene. Otherwise a bet under 0.65 pot is
  // called.
  if (StabRate() >= 0.3 && v.c.humanHoldsLead && v.pot <= 32 * v.bigBlind && v.betRatio < 0.85 &&
      v.entered == 1 && !v.c.reraisedPotCaution && v.postflopRaises <= 1 && v.turnChecked &&
      Int(v.ownHandValue) >= 108) {
    const int32_t roll = PercentRoll();
    if (StabRate() > 0.35 && roll <= v.gene) {
      return RaiseWith(v, SizeWord::kMidsizeBluff,
                       ": I'm making a bluff raise into human on river, hoping to get him to lay "
                       "down as much as top pair (or a pocket underpair). If he calls, we still "
                       "have 2nd pair (23001). Was the bet large enough?");
    }
    if (v.betRatio < 0.65) return CallWith(v, kSecondPairCall);
  }
  // An overbet above 1.15 pot past tolerance folds on pot odds under 6, unless the board is the
  // listed safe kind and the pair is over 13.
  if (v.CallVs(tolerance) > 0 && v.betRatio > 1.15) {
    const bool safe = (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                      !v.threeHigh && v.gutshotRank < 1 && v.entered <= 1 && v.pairRank > 13 &&
                      v.c.humanInHand;
    if (!safe && v.c.potOddsHundredths < InHundredths(Dec("6"))) return Fold();
  }
  if (ThirdPair(v) && StabRate() >= 0.32 && v.c.humanHoldsLead && v.inHand == 2 && v.turnChecked &&
      v.boardValue <= 109 && v.betRatio <= 0.8 && !v.c.reraisedPotCaution &&
      v.postflopRaises == 0 && v.pairRank > 6) {
    const int32_t roll = PercentRoll();
    // Each recorded user flop raise without a pair adds five to the call chance. For example, gene
    // 40 with two such raises calls on rolls up to 50.
    if (5 * udtHumanProfile.lngHumanFlopRaisesNoPair + v.gene >= roll) {
      return CallWith(v, kSecondPairCall);
    }
  }
  return Step::kGoOn;
}

Step LateFolds(const RiverView& v, int64_t tolerance) {
  const bool overOnePointFour = v.CallVs(Over(tolerance, Dec("1.4"))) > 0;
  // An unpaired ace on top folds any pair below queens, or any call past 1.4 times tolerance.
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14 && (overOnePointFour || v.pairRank < 12))
    return Fold();
  // An ace on the river with no second ace on board folds below jacks, or past 1.5 times
  // tolerance.
  if (v.streetCardRank == 14 && v.boardRank[2] != 14 &&
      (v.CallVs(Over(tolerance, Dec("1.5"))) > 0 || v.pairRank < 11)) {
    return Fold();
  }
  if (v.c.playersYetToEnter > 0 && overOnePointFour) return Fold();
  if (v.LooseBoard() && v.CallVs(Over(tolerance, Dec("1.1"))) > 0 &&
      (v.entered > 1 || v.pairRank < 12)) {
    return Fold();
  }
  if (v.CallVs(Over(tolerance, Dec("1.4"))) >= 0 && v.entered > 1 && v.pairRank < 12) {
    return Fold();
  }
  if (v.postflopRaises > 2 && v.CallVs(Over(tolerance, Dec("1.5"))) > 0 &&
      (v.pairRank < 13 || (v.pairRank > 9 && v.kicker < 11))) {
    return Fold();
  }
  // Third pair or worse away from the user.
  if ((!v.table1 || v.cashGame || !v.c.humanInHand) && v.pairRank < v.boardRank[2] &&
      v.boardRank[1] != v.boardRank[2] && v.CallVs(Dec("2.5")) > 0) {
    return Fold();
  }
  // With more than one other player, a call at or above the 1.8-scaled tolerance folds.
  if (v.CallVs(Over(tolerance, Dec("1.8"))) >= 0 && v.c.otherPlayers > 1) return Fold();
  if (v.c.playersYetToEnter > 0 && v.boardRank[3] >= v.pairRank) return Fold();
  // Applies to a leading user who called more than once postflop with a flop call ratio under 0.15
  // and now bets over half pot. A non-calm board folds past 10.5, and any board folds past 12.5.
  if (v.c.humanHoldsLead && v.humanPostflopCalls > 1 && FlopCallRatio() < 0.15 &&
      v.betRatio > 0.5) {
    if (!v.CalmBoard() && v.CallVs(Dec("10.5")) > 0) {
      return FoldWith(": Laying down big hand to smooth calling human (Z0033).");
    }
    if (v.CallVs(Dec("12.5")) > 0) return FoldWith(": Laying down big hand (Z0034).");
  }
  if (v.cashGame && !v.turnChecked && v.pairRank < v.boardRank[2] &&
      v.boardRank[1] != v.boardRank[2])
    return Fold();
  return Step::kGoOn;
}

// How often the user raises a stab with less than top pair, against the roll.
Step FrequencyBluff(const RiverView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  // Needs a gene above 65, a checked turn, a hyper-aggressive leading user with at least one
  // recorded raise below top pair, heads-up play and a stack above the pot.
  if (v.gene <= 65 || !v.turnChecked || !v.c.humanHoldsLead || !v.c.hyperAggressiveHuman ||
      h.lngHumanRaisesBelowTopPair <= 0 || v.inHand != 2 || !v.c.stackExceedsPot) {
    return Step::kGoOn;
  }
  const int32_t roll = PercentRoll();
  // Raises when raises times 100 exceed the roll times (bets faced + 1). With 3 raises and 9 bets
  // faced, 300 > roll × 10, so rolls below 30 raise. The 64-bit widening keeps the products from
  // overflowing.
  if (int64_t{h.lngHumanRaisesBelowTopPair} * 100 >
      int64_t{roll} * (int64_t{h.lngHumanBetsFacedBelowTopPair} + 1)) {
    return RaiseWith(v, SizeWord::kMidsizeBluff,
                     ": Fighting back against human with using my 'Frequency Bluff' check, based "
                     "entirely on how often the human comes over the top of our stabs with less "
                     "than top pair (07603).");
  }
  return Step::kGoOn;
}

Step Calls(const RiverView& v) {
  // Most paths call. Only a table1 tournament hand with a leading user, one other player, at most
  // one user postflop call and a bet turn can fall through.
  if (v.maxSuitCount == 4 || v.longestRun == 4) return Call(v);
  if (v.c.otherPlayers > 1) return Call(v);
  if (v.cashGame || !v.table1 || !v.c.humanHoldsLead) return Call(v);
  if (v.humanPostflopCalls > 1) return Call(v);
  if (v.humanCode < v.myCode && v.streetCardRank <= 8 && v.pairRank > 5 &&
      v.c.potOddsHundredths >= InHundredths(Dec("2.4"))) {
    const int32_t roll = PercentRoll();
    // On a bet turn, rolls above 50 fall through; every other roll calls.
    if (!(roll > 50 && !v.turnChecked)) return Call(v);
  }
  if (v.turnChecked) return Call(v);
  return Step::kGoOn;
}

// The turn was bet: a flush-board bluff or a call of a small bet with a low pair; a middle pair
// calls, raises a stabbing user or gives up a big bet.
Step TurnWasBet(const RiverView& v) {
  const int64_t odds = v.c.potOddsHundredths;
  // A pair no higher than boardRank[4] is the low-pair case. It bluffs a third flush card on the
  // roll, or calls unless the call is past 3 with odds under 5.
  if (v.boardRank[4] >= v.pairRank) {
    if (v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.streetCardRank != 14 &&
        odds >= InHundredths(Dec("2.8"))) {
      const int32_t roll = PercentRoll();
      if (roll <= v.gene) return Raise(v, SizeWord::kMidsizeBluff);
    }
    return v.CallVs(3) > 0 && odds < InHundredths(Dec("5")) ? Fold() : Call(v);
  }
  if (v.boardValue > 300 && v.boardValue < 400) return Call(v);
  // The gene in tenths is rounded. Gene 64 gives 6, so a call within 24 is taken on a low board.
  const int64_t geneTenths = static_cast<int64_t>(Round(v.gene / 10.0));
  if (v.boardRank[1] - v.pairRank <= 2 && v.boardRank[1] <= 9 && v.preflopRaises <= 1 &&
      v.postflopRaises <= 1 && v.CallVs(geneTenths + 18) <= 0) {
    return Call(v);
  }
  if (StabRate() > 0.3 && v.betRatio <= 0.65 && v.postflopRaises == 0 && v.pairRank > 6 &&
      v.boardRank[1] <= 9) {
    return RaiseWith(v, SizeWord::kMidsizeBluff,
                     ": I have middle pair, human likes to stab, and the top card on board is 9 "
                     "or less. Making a Raise on River instead of a call, to give me two chances "
                     "to win (52113). Was this a bad spot?");
  }
  if (v.CallVs(Dec("3.1")) <= 0) return Call(v);
  // A big call on thin odds returns a pending fold instead of folding outright.
  if (v.CallVs(Dec("8.5")) > 0 && odds < InHundredths(Dec("3.5")) &&
      (v.betRatio >= 0.35 || v.CallVs(Dec("10.5")) >= 0)) {
    return Step::kPendingFold;
  }
  return Call(v);
}

Step DeadMoneyLowerPair(const RiverView& v, int64_t tolerance) {
  // Dead Money seats take this path and never reach the user-reading plays above.
  if (v.CallVs(Times(tolerance, Dec("1.5"))) > 0 &&
      ((v.boardValue >= 109 && v.boardValue < 300) || v.maxSuitCount > 3 || v.threeHigh ||
       v.gutshotRank > 8 || v.entered > 1 || v.pairRank < 12 || !v.table1)) {
    return Fold();
  }
  if (((v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount > 3 || v.longestRun > 3 ||
       v.gutshotRank > 10 || v.WheelDrawBoard()) &&
      (v.c.potOddsHundredths < InHundredths(Dec("5")) || !v.table1 || !v.c.humanInHand ||
       v.entered > 1)) {
    return Fold();
  }
  if (v.postflopRaises > 1 ||
      (!v.flopChecked && !v.turnChecked && v.betRatio > 0.35 && v.pairRank < 13)) {
    return Fold();
  }
  const int64_t odds = v.c.potOddsHundredths;
  if (v.c.humanHoldsLead) {
    // Against the user, second pair calls unless the call passes 14 with odds under 2.8. Lower
    // pairs call on low boards given enough odds or a small call.
    if (SecondPair(v) && !(v.CallVs(14) > 0 && odds < InHundredths(Dec("2.8")))) return Call(v);
    if (v.pairRank >= v.boardRank[3] && v.boardRank[3] < 10 &&
        (v.CallVs(Dec("7.5")) <= 0 || odds >= InHundredths(Dec("3.5")))) {
      return Call(v);
    }
    if (v.pairRank < v.boardRank[3] && v.boardRank[3] < 10 &&
        (odds > InHundredths(Dec("4")) || v.CallVs(Dec("4.5")) <= 0)) {
      return Call(v);
    }
  } else if (odds >= InHundredths(Dec("5")) || v.CallVs(Dec("5.1")) < 0) {
    return Call(v);
  }
  return Step::kPendingFold;
}

}  // namespace

Step LowerPair(const RiverView& v) {
  int64_t tolerance = udtTolerances.lngToleranceBelowTopPair;
  // Tolerance grows by one for each rank above ten. A pair of kings (13) adds 3.
  if (v.pairRank > 10) tolerance += v.pairRank - 10;
  if (v.deadMoney) return DeadMoneyLowerPair(v, tolerance);
  // The sections run in order, and the first step other than kGoOn ends the chain.
  Step step = EarlyPlays(v, tolerance);
  if (step == Step::kGoOn) step = TwoSmallPairBoard(v, tolerance);
  if (step == Step::kGoOn) step = HangingTough(v, tolerance);
  if (step == Step::kGoOn) step = StabReplies(v, tolerance);
  if (step == Step::kGoOn) step = LateFolds(v, tolerance);
  if (step == Step::kGoOn) step = FrequencyBluff(v);
  if (step == Step::kGoOn) step = Calls(v);
  if (step == Step::kGoOn) step = TurnWasBet(v);
  return step;
}

}  // namespace velmora::river
