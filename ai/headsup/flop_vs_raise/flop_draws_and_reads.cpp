/*
 * Special plays the heads-up flop facing a raise tries before its grid by hand category.
 * FlopDrawsAndReads runs them in a fixed order and stops at the first that returns true. Each
 * returns false when its case does not hold, and otherwise the result of the action it takes.
 * GoodDrawGate and StabRaiserGate only test, and the plays behind them act. Because of the order,
 * a short stack with a made hand pushes before any draw play, and the rock's lay-down comes before
 * the stab-raiser plays.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/stabber_plays.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/developer_flags.h"

namespace velmora {

namespace {

bool ShortStackPush(RaisePlay& p) {
  // Only a stack of six big blinds or less with a value above 100 pushes; everything else falls
  // through to the next play.
  if (p.t.stackBigBlinds <= 6 && p.value > 100) return p.AllIn();
  return false;
}

bool BothDraws(RaisePlay& p) {
  if (!(p.t.draws.flush && p.t.draws.straight)) return false;
  if (p.t.PotAtLeast(24)) {
    return p.AllIn(
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have a large "
        "pot-we're going for it (HU:B2877).");
  }
  // The smooth call needs a value of 100 or less and no overcards; any other hand takes the medium
  // raise.
  if (p.value <= 100 && p.seat.lngOvercards <= 0) {
    return p.Call(
        ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my initial bet "
        "(HU:B22368).");
  }
  return p.Raise(SizeWord::kMedium,
                 ": Special semi-bluffing raise with BOTH a FLUSH AND STRAIGHT DRAW, and piece of "
                 "the board, since we have a large pot-we're going for it (HU:B09817).");
}

bool GoodDrawGate(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Dead Money seats, seats without a draw and seats that are not deep are left to the later
  // plays.
  if (t.Is("Dead Money") || !t.draws.Any() || !t.deep) return false;
  // The short-odds bar is 200 in a cash game and 250 otherwise.
  const bool shortOdds = p.OddsBelow(t.cashGame ? 200 : 250);
  const bool weak = p.value <= 100 && shortOdds && p.seat.lngOvercards != 2;
  if (weak && !t.Is("Aggressive")) return false;
  // A value of 110 or more passes even after an opponent's preflop re-raise.
  return p.value < 200 && t.PotAtLeast(18) && (p.value >= 110 || !t.preflopReraisedByOpponent) &&
         t.HumanNotCommitted() && t.humanHoldsLead;
}

bool GoodDrawAgainstUser(RaisePlay& p) {
  if (!GoodDrawGate(p)) return false;
  const HeadsUpRaiseTerms& t = p.t;
  const bool twoOvercards = p.seat.lngOvercards == 2;
  if (t.coversHumanInTournament && t.PotAtLeast(18)) {
    const int32_t roll = PercentRoll();
    // The push is skipped only for a value below 100, without two overcards, on a roll above the
    // gene.
    if (!(p.value < 100 && roll > p.gene && !twoOvercards)) {
      return p.AllIn(": Special semi-bluffing human only with a GOOD draw (HU:B4432).");
    }
  }
  // A weak hand can miss all three tries and return false, leaving the decision to the later plays
  // and the grid.
  if (p.value <= 100 && !twoOvercards) {
    if (p.LyingPercentReaches(PercentRoll()) && t.PotAtLeast(24)) {
      return p.AllIn(
          ": Special semi-bluffing live human all-in with a GOOD draw since he often raises the "
          "initial bet with less than top pair (HU:B1627).");
    }
    // Example: a gene of 40 takes this raise on rolls of 10 or less.
    if (PercentRoll() * 4 <= p.gene) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Coming over the top of human with a good draw based on his tricky raising "
                     "frequency (HU:B44569).");
    }
    if (t.OddsAtLeast(300))
      return p.Call(": Smooth calling human raise with a good draw (HU:B6829).");
    return false;
  }
  const int32_t roll = PercentRoll();
  if (t.PotAtLeast(24) && (t.Is("Aggressive") || roll <= p.gene)) {
    return p.AllIn(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (or two overcards) ... (HU:B22907).");
  }
  return p.Raise(SizeWord::kMidsizeBluff,
                 ": Coming over the top of human with a good draw and a piece of the board (or "
                 "overcards)(HU:B09889).");
}

bool DeadMoneyDraw(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // At pot odds below 200 a Dead Money draw is left to the grid.
  if (!t.Is("Dead Money") || !t.draws.Any() || p.OddsBelow(200)) return false;
  if (p.gene > 70 && t.PotAtLeast(24)) {
    return p.AllIn(": Special: Rare DM player semi-bluff with a big draw (HU:B45699).");
  }
  return p.Call(
      ": Special: DM player calling with a big draw when the human raised him (HU:B3245).");
}

bool RockLaysDown(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Only a seat whose gene is exactly zero, not Aggressive, facing a user in the lead lays down
  // here.
  if (t.Is("Aggressive") || !t.humanHoldsLead || p.gene != 0) return false;
  const bool belowSecondCard = t.pairRank < t.boardRank[2];
  // A value below both the top board rank plus 100 and 110 counts as a low pair under the top
  // card.
  const bool lowPairBelowTop = p.value < t.boardRank[1] + 100 && p.value < 110;
  if (!belowSecondCard && !lowPairBelowTop) return false;
  return p.Fold(
      ": Special: Rock player folding any low pair, third pair, etc. to any raise (HU:B2399).");
}

bool StabRaiserGate(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Every clause must hold, including human profiling not being deactivated and a stack of at
  // least 24 big blinds.
  return t.HollowRaiseRate() > 0.15 && t.humanHoldsLead && !booDeactivateHumanProfiling &&
         !t.Is("Dead Money") && p.value < 300 && t.stackBigBlinds >= 24 &&
         (StabRate() > 0.35 || t.LyingRate() > 0.25) && !t.preflopReraisedByOpponent;
}

bool AgainstStabRaiser(RaisePlay& p) {
  if (!StabRaiserGate(p)) return false;
  const HeadsUpRaiseTerms& t = p.t;
  if (t.coversHumanInTournament && t.PotAtLeast(24) && t.draws.Any()) {
    return p.AllIn(
        ": Special semi-bluffing all-in with a GOOD DRAW against human stabber who also often "
        "raises my stabs with BS, and it's a tourney and we have him covered (HU:B2330).");
  }
  if (OvercardsPushAgainstStabber(
          p,
          ": Special semi-bluffing all-in with a 2 OVERCARDS or 1 OVERCARD and a GUTSHOT "
          "against human stabber who also often raises my stabs with BS, and it's a tourney "
          "and we have him covered (45590).") ||
      PureBluffAgainstStabber(p,
                              ": Pure bluff reraise against prevalent human stabber based on his "
                              "stabbing frequency (HU:B21529).")) {
    return true;
  }
  // When neither stabber play fires, a roll within the lying percentage calls with the
  // BluffingTheCallTurn plan; a miss returns false.
  if (p.LyingPercentReaches(PercentRoll())) {
    return p.CallWithPlan("BluffingTheCallTurn", ": BLUFFING THE CALL (HU:B43209).");
  }
  return false;
}

}  // namespace

bool FlopDrawsAndReads(RaisePlay& play) {
  return ShortStackPush(play) || BothDraws(play) || GoodDrawAgainstUser(play) ||
         DeadMoneyDraw(play) || RockLaysDown(play) || AgainstStabRaiser(play);
}

}  // namespace velmora
