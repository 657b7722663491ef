// A pair below the top board card facing a flop bet, first part: the lay-downs, the high
// underpair, the reads of a weak bet and the draws beside the pair.
#include "ai/postflop/flop_vs_bet/flop_bet_pair_below_top.h"

#include "ai/common/computer_player_frame.h"

namespace velmora::flop_vs_bet {

namespace {

// Kept underpairs sit on a board value of at most 109 or at least 300, with a pair above 10 and
// one entrant.
bool OverbetProtection(const FlopBetView& v, int32_t tolerance) {
  const bool kept = (v.boardValue <= 109 || v.boardValue >= 300) && v.pairRank > 10 &&
                    v.maxSuitCount != 3 && !v.threeHigh && v.entered <= 1 && v.c.humanInHand;
  // This fold needs a bet ratio above 1.05, odds below 4, no draw, CommitmentRatio below 0.8 and
  // more than 8 big blinds behind.
  return v.betRatioHundredths > H("1.05") && OverTolerance(v, tolerance) && !kept &&
         v.c.potOddsHundredths < H("4") && !v.c.draws.Any() && CommitmentRatio() < 0.8 &&
         v.c.stackInBigBlinds > 8 && Fold("Overbet protection: I'm folding an underpair (77432).");
}

bool SeveralPlayersIn(const FlopBetView& v) {
  // The pair is kept only with a good draw, a pair of 10 or more, and an overcard or a pair of 11
  // or more.
  const bool kept = v.c.draws.Any() && v.pairRank >= 10 && (v.overcards >= 1 || v.pairRank >= 11);
  return v.entered > 1 && v.CallVs(Dec("4.1")) > 0 && !kept &&
         Fold("Multi players showing interest, tossing my underpair if not in paint (92934).");
}

bool RareStabber(const FlopBetView& v) {
  // A stab below 0.1 counts only after 25 hands dealt and against a call above 3.5 big blinds.
  return v.stab < 0.1 && v.c.humanHoldsLead && v.handsDealt > 25 && v.CallVs(Dec("3.5")) > 0 &&
         Fold(
             "I have a piece of the board, but the Human has stabbed, and he rarely stabs without "
             "the goods, so we're going to let it go (23117).");
}

bool HighUnderpair(const FlopBetView& v) {
  // Only a single entrant, a call of at most 18 big blinds, a pair of 10 or more and a bet ratio
  // up to 0.85 enter.
  if (!(v.CallVs(Dec("18")) <= 0 && v.pairRank >= 10 && v.betRatioHundredths <= H("0.85") &&
        v.entered == 1 && v.inHand <= 3)) {
    return false;
  }
  const int32_t roll = Roll();
  // Under an ace, a pair below 12 backs off when the roll beats gene. False lets the later rules
  // run.
  if (roll > v.gene && v.pairRank < 12 && v.boardRank[1] == 14 && v.preflopRaises >= 1 &&
      v.boardValue <= 100) {
    return false;
  }
  // A fresh roll decides between the raise and the call.
  const int32_t second = Roll();
  // Queens under a king always raise, whatever the roll.
  if ((second <= v.gene && !v.c.reraisedPotCaution) || (v.pairRank == 12 && v.boardRank[1] == 13)) {
    return Raise(v, SizeWord::kSmallBluff, "Hanging tough on flop with high underpair (HT942).");
  }
  return Call(v, "Hanging tough on flop with high underpair (HT943).");
}

bool CautiousFold(const FlopBetView& v) {
  // A caution pot folds unless the call is small, the pair is 12 or more, few others remain and no
  // ace tops the board.
  return v.c.reraisedPotCaution &&
         (v.CallVs(Dec("5")) > 0 || v.pairRank < 12 || v.c.otherPlayers > 2 ||
          v.boardRank[1] == 14) &&
         Fold();
}

bool LowBoard(const FlopBetView& v) {
  // Needs a top card of 8 to 10 within two ranks of the pair and exactly one preflop raise.
  if (!(v.boardRank[1] - v.pairRank <= 2 && v.boardRank[1] >= 8 && v.boardRank[1] <= 10 &&
        v.preflopRaises == 1)) {
    return false;
  }
  return GeneRoll(v) ? Raise(v, SizeWord::kSmallBluff) : Call(v);
}

bool WeakUserBet(const FlopBetView& v) {
  // Heads-up, a stab above 0.25 always acts, raising or calling.
  if (v.stab > 0.25 && v.c.humanHoldsLead && v.inHand == 2) {
    if (v.gene > 50 && v.pairRank >= 10) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Semi-bluff raise into human lead with a piece of the board, due to the "
                   "weakness of the bet (17735).");
    }
    return Call(v,
                "Calling into solo human lead with a piece of the board, due to the weakness of "
                "the bet (19665).");
  }
  // With up to three in the hand the bar is 0.3, and a pair below 7 falls through with false.
  if (v.stab > 0.3 && v.c.humanHoldsLead && v.inHand <= 3) {
    if (v.gene > 50 && v.pairRank > 10) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Semi-bluff raise into human lead with a decent piece of the board, due to the "
                   "weakness of the bet (12836).");
    }
    if (v.pairRank >= 7) {
      return Call(v,
                  "'Calling stabbing human with a piece of the board with no more than one other "
                  "opponent in hand (18985).");
    }
  }
  return false;
}

bool AnyDraw(const FlopBetView& v) {
  // A gutshot counts here even without a good draw.
  if (!v.c.draws.Any() && !v.gutshotDraw) return false;
  return v.gene >= 2 * Roll() && v.boardRank[1] != 14 ? Raise(v, SizeWord::kMidsizeBluff) : Call(v);
}

bool SemiBluffTest(const FlopBetView& v) {
  if (!(v.c.draws.Any() && v.betRatioHundredths > H("0.65") && v.betRatioHundredths < H("1.25") &&
        v.c.stackExceedsPot && v.boardRank[1] != 14 && v.humanStack >= 20 * v.bigBlind &&
        v.c.humanHoldsLead && v.c.coversHumanInTournament)) {
    return false;
  }
  // At blind level 6 or later, aggressive seats with a pot of 24 or more go all-in or raise large.
  if (v.aggressive && v.blindLevel >= 6 && v.PotAtLeast(24)) {
    if (v.StabPercentReaches(Roll()) && v.c.coversHuman) {
      return AllIn(v, "Semi-bluff testing (4432).");
    }
    return Raise(v, SizeWord::kLargeBluff, "Semi-bluff testing (7689).");
  }
  // Other seats need a stab above 0.35 to semi-bluff.
  if (v.stab <= 0.35) return false;
  const int32_t roll = Roll();
  if (v.PotAtLeast(24) && v.StabPercentReaches(roll)) {
    return AllIn(v, "Semi-bluff into human lead on a big draw with a pieced of the board (1127).");
  }
  return Raise(v, SizeWord::kMidsizeBluff,
               "Semi-bluff into human lead on a big draw with a piece of the board (1865).");
}

bool BigDrawAgainstAll(const FlopBetView& v) {
  // The bet ratio may reach 1.15, and an ace on top blocks this line.
  if (!(v.c.draws.Any() && v.betRatioHundredths <= H("1.15") && v.boardRank[1] != 14)) return false;
  if (v.PotAtLeast(24) && v.c.coversHumanInTournament) {
    return AllIn(v,
                 "Semi-bluff into all players due to large pot on a big draw with a piece of the "
                 "board (18120).");
  }
  if (v.c.potOddsHundredths >= H("3.5")) {
    // The plan is written only against a human lead when the human is not all-in.
    if (v.c.humanHoldsLead && !v.humanAllIn) WritePlan("BluffingTheCallTurn");
    return Call(v,
                "Smooth calling into all players (bluffing the call if against human lead) with "
                "2-1 pot odds or better on a big draw with a piece of the board (23118). Was this "
                "a good pot to smooth call or was the call too loose?");
  }
  return Raise(v, SizeWord::kMidsizeBluff,
               "Semi-bluff into all players on a big draw with a piece of the board (18131). Was "
               "the raise large enough?");
}

bool NeedsAGoodDraw(const FlopBetView& v) {
  // A danger board includes a three-card run starting at 7 and an ace with more than two in the
  // hand.
  const bool danger = HighBoardPair(v) || v.maxSuitCount == 3 || v.threeHigh ||
                      (v.longestRun == 3 && v.boardRank[3] == 7) ||
                      (v.boardRank[1] == 14 && v.inHand > 2);
  if (danger && !v.c.draws.Any()) return Fold();
  // Only a lone ace on top goes on to the calls and folds below.
  if (v.boardRank[1] != 14 || v.boardRank[2] == 14) return false;
  if (v.inHand <= 3 && v.pairRank >= 11 && v.betRatioHundredths <= H("0.7") &&
      v.pairRank >= v.boardRank[2]) {
    return Call(v);
  }
  // An unraised pot or a heads-up hand always calls under a lone ace.
  if (v.preflopRaises == 0 || v.inHand == 2) return Call(v);
  // Otherwise it folds without a draw when more than one entered, at blind level above 5, or
  // facing a bet ratio above 0.5.
  return (v.entered > 1 || v.blindLevel > 5 || v.betRatioHundredths > H("0.5")) &&
         !v.c.draws.Any() && Fold();
}

bool GutshotWithAPiece(const FlopBetView& v) {
  if (!v.gutshotDraw || v.boardRank[1] == 14) return false;
  // The roll is drawn before the all-in test but is only used by the raise test after it.
  const int32_t roll = Roll();
  if (v.gene > 50 && v.PotAtLeast(24) && v.c.coversHumanInTournament) {
    return AllIn(v,
                 "Semi-bluff into all players due to large pot on a gutshot draw with a piece of "
                 "the board (14020).");
  }
  if (roll <= v.gene) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Semi-bluff into all players on a gutshot draw with a piece of the board "
                 "(11123). Was the raise large enough?");
  }
  const int64_t odds = v.c.potOddsHundredths;
  // Calls at odds of 4, or 3 when the human leads; a false result moves on to
  // PairBelowTopLaterRules.
  if (odds >= H("4") || (odds >= H("3") && v.c.humanHoldsLead)) {
    if (v.c.humanHoldsLead && !v.humanAllIn) WritePlan("BluffingTheCallTurn");
    return Call(v,
                "Smooth calling into all players (and bluffing the call if human lead) with 4-1 "
                "pot odds or better on a gutshot draw with a piece of the board (11123). Was this "
                "a good pot to smooth call or was the call too loose?");
  }
  return false;
}

}  // namespace

bool PairBelowTopFirstRules(const FlopBetView& v, int32_t tolerance) {
  // The lay-downs run first, so a costly overbet folds before any bluff or draw line is tried.
  if (OverbetProtection(v, tolerance) || SeveralPlayersIn(v)) return true;
  if (v.boardValue > 300 && v.boardValue < 400 && v.pairRank >= 6)
    return Raise(v, SizeWord::kSmallBluff);
  if (RareStabber(v) || HighUnderpair(v) || CautiousFold(v) || LowBoard(v)) return true;
  // Costly means odds below 3, a call above 3.5 big blinds and a bet ratio above 0.7.
  const bool costlyWithPoorOdds =
      v.c.potOddsHundredths < H("3") && v.CallVs(Dec("3.5")) > 0 && v.betRatioHundredths > H("0.7");
  // Only WeakUserBet and AnyDraw are blocked by a costly bet; the checks below run either way.
  if (!costlyWithPoorOdds && (WeakUserBet(v) || AnyDraw(v))) return true;
  return SemiBluffTest(v) || BigDrawAgainstAll(v) || SmallRaiseOnHighPairedBoard(v) ||
         NeedsAGoodDraw(v) || GutshotWithAPiece(v);
}

}  // namespace velmora::flop_vs_bet
