// Draw plays facing a flop bet: semi-bluffs with a GOOD draw against the user, the Dead Money
// call and the Aggressive push with a big draw, the raise into a stabbing user, the rock's
// fold and the forced reraise of a seat that meant to bet out itself.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"

namespace velmora::flop_vs_bet {

namespace {

bool SemiBluffGuard(const FlopBetView& v) {
  // The pot-odds cut is H("2") in cash games and H("2.5") otherwise.
  const int64_t weakOddsBelow = v.cashGame ? H("2") : H("2.5");
  const bool weakOdds = v.c.potOddsHundredths < weakOddsBelow;
  // Bars a no-pair seat with weak odds and without two overcards unless it is aggressive. It also
  // bars hand values of 214 or more, and values below 113 under the reraised-pot caution. It then
  // needs a gene above 35, or the human in the hand and deep.
  return !v.deadMoney && v.table1 && v.c.draws.Any() && v.c.stackExceedsPot &&
         v.betRatioHundredths < H("1.25") &&
         !(v.ownHandValue <= 100 && weakOdds && v.overcards != 2 && !v.aggressive) &&
         v.ownHandValue < 214 && v.PotAtLeast(18) &&
         !(v.ownHandValue < 113 && v.c.reraisedPotCaution) &&
         (v.gene > 35 || (v.c.humanInHand && v.HumanDeep()));
}

bool AllInSemiBluff(const FlopBetView& v) {
  if (!v.c.humanInHand || !v.c.coversHumanInTournament || !v.PotAtLeast(18)) return false;
  const int32_t roll = Roll();
  const int32_t flushRank = v.flushDrawRank;
  const bool strongFlushDraw = v.c.draws.flush && (flushRank == 14 || flushRank > v.boardRank[1]);
  // A flush draw counts as strong when its rank is 14 or above the top board card; holding back
  // also needs a non-aggressive, no-pair seat whose roll beats the gene.
  const bool holdsBack = !v.aggressive && v.ownHandValue <= 100 && roll > v.gene &&
                         v.overcards != 2 && !strongFlushDraw;
  if (holdsBack) return false;
  return AllIn(v, "Special semi-bluffing live human with a GOOD draw (2337).");
}

// A bare draw: no pair and fewer than two overcards.
bool BareDrawPlays(const FlopBetView& v) {
  if (v.c.humanHoldsLead && v.stab > 0.45 && v.betRatioHundredths <= H("1.1")) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "I'm semi-bluffing human over the top with a GOOD draw, since he makes so many "
                 "stabs at flop (2389), to perhaps win it here.");
  }
  const int32_t roll = Roll();
  if ((v.betRatioHundredths <= H("1.0") && roll <= 15) || (v.aggressive && roll <= v.gene)) {
    return Raise(v, SizeWord::kMidsizeBluff, "I'm semi-bluffing human with a GOOD draw (2117).");
  }
  // The call limit is 0.75 when the human leads and 0.5 otherwise. A larger bet returns false, and
  // the later plays of DrawPlaysAndSpecialFolds are tried.
  if (v.betRatioHundredths <= (v.c.humanHoldsLead ? H("0.75") : H("0.5"))) {
    return Call(v,
                "I'm smooth calling human with a GOOD draw (81567), hoping to catch my hand on "
                "Turn.");
  }
  return false;
}

bool DrawWithAPiece(const FlopBetView& v) {
  const int32_t roll = Roll();
  // Falls through to the raise whenever the all-in is not taken, so this always acts.
  if (v.PotAtLeast(24) && (v.aggressive || roll <= v.gene)) {
    return AllIn(v,
                 "Special semi-bluffing live human all-in with a GOOD draw and some other piece of "
                 "the board (3037).");
  }
  return Raise(v, SizeWord::kMidsizeBluff,
               "I'm semi-bluffing human over the top with a GOOD draw and some other piece of the "
               "board (2650).");
}

bool GoodDrawSemiBluffs(const FlopBetView& v) {
  if (!SemiBluffGuard(v)) return false;
  if (AllInSemiBluff(v)) return true;
  // Reached only after the guard passed and the all-in was declined.
  if (v.ownHandValue <= 100 && v.overcards != 2) return BareDrawPlays(v);
  return DrawWithAPiece(v);
}

bool DeadMoneyBigDrawCall(const FlopBetView& v) {
  const bool draw = v.deadMoney && v.table1 && v.c.draws.Any() && v.ownHandValue < 114 &&
                    v.betRatioHundredths < H("1.25") &&
                    (v.ownHandValue > 100 || v.c.potOddsHundredths >= H("1.9") || v.overcards > 0);
  // Even with the draw, it calls only when the human leads or the bet is at most 0.75 of the
  // ratio.
  if (!draw || !(v.c.humanHoldsLead || v.betRatioHundredths <= H("0.75"))) return false;
  return Call(v, "Special: DM player calling with a big draw at Table 1 with live human (41320).");
}

bool AggressiveBigDrawPush(const FlopBetView& v) {
  if (!v.aggressive || !v.c.humanHoldsLead || !v.c.coversHumanInTournament || !v.c.draws.Any() ||
      v.preflopRaises != 1 || v.betRatioHundredths < H("0.85") ||
      v.betRatioHundredths >= H("1.25") || !v.c.stackExceedsPot || !v.PotAtLeast(20) ||
      (v.ownHandValue <= 100 && v.overcards <= 0 && v.stab <= 0.35)) {
    return false;
  }
  return AllIn(v,
               "Special: Aggro player going All-in over the top of human with a big draw, as long "
               "as I have a piece of board or at least 1 overcard (53998).");
}

bool RaiseIntoStabber(const FlopBetView& v) {
  if (!v.aggressive || !v.c.humanInHand || v.c.reraisedPotCaution ||
      v.betRatioHundredths > H("0.8") || !v.c.stackExceedsPot || v.bettorDeadMoney ||
      v.inHand > 3) {
    return false;
  }
  // Needs some piece of the hand: a pair, a good draw, two overcards, a gutshot or at least 8
  // outs.
  if (!(v.ownHandValue > 100 || v.c.draws.Any() || v.overcards == 2 || v.gutshotDraw ||
        v.outs >= 8)) {
    return false;
  }
  const bool texture =
      (v.boardRank[2] < 10 && v.boardRank[1] >= 11 && v.boardRank[1] <= 13) ||
      (v.c.humanHoldsLead && v.boardRank[2] < 9 && v.boardRank[1] != 14 && v.stab > 0.35) ||
      (v.boardRank[1] < 10 && v.preflopRaises == 1) ||
      v.boardValue >= 114 - HalfEvenQuotient(v.gene, 10) || (v.gene > 95 && v.c.humanHoldsLead);
  if (!texture) return false;
  return Raise(v, SizeWord::kSmallBluff,
               "With a piece of the flop or any draw/overcards, raising a stabbing human or a "
               "tough AI player with the human yet to act behind me (83462).");
}

bool RockFold(const FlopBetView& v) {
  // Applies only to a non-aggressive seat at table 1 with a gene of exactly 0, six or more dealt
  // in and less than top pair.
  if (v.aggressive || !v.table1 || v.gene != 0 || v.dealtIn < 6 ||
      v.ownHandValue >= 100 + v.boardRank[1]) {
    return false;
  }
  return Fold("Special: Rock player folding less than top pair to any bet into us (67895).");
}

bool ForcedReraise(const FlopBetView& v) {
  if (!v.c.humanHoldsLead || v.Seat().strAIPlan != "BetOutIntoSuperAggroOnFlop" || v.inHand > 3 ||
      v.betRatioHundredths >= H("1.15")) {
    return false;
  }
  // The plan is cleared before the texture test, so it is used up even when this returns false.
  WritePlan("");
  if ((v.boardValue > 100 || v.boardRank[3] < 10) && v.stab > 0.35) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Making a RND forced reraise on flop since the human bet into me when I was "
                 "supposed to bet out. Special play 'Should I call a bet on flop' (3323).");
  }
  return false;
}

}  // namespace

bool DrawPlaysAndSpecialFolds(const FlopBetView& v) {
  // The first play that acts ends the chain, so the order sets priority.
  return GoodDrawSemiBluffs(v) || DeadMoneyBigDrawCall(v) || AggressiveBigDrawPush(v) ||
         RaiseIntoStabber(v) || RockFold(v) || ForcedReraise(v);
}

}  // namespace velmora::flop_vs_bet
