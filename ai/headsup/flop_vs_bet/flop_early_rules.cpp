// The flop's early rules against a bet: the short-stack push, the planned check-raise, the plays
// of the GOOD draws and the rock's fold, tried in this order before the reads of the user.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

// With a hand above 100, 8 big blinds or fewer pushes and 9 falls through to the next rule.
bool ShortStackPush(const FlopTerms& t, DraftDecision& d) {
  if (!t.OwnAbove(100) || t.stackBigBlinds > 8) return false;
  AllIn(t, d);
  return true;
}

bool PreplannedCheckraise(const FlopTerms& t, DraftDecision& d) {
  if (t.Seat().strAIPlan != "CheckraiseFlop") return false;
  // The plan is cleared before raising, so the check-raise fires once.
  WritePlan("");
  Raise(t, SizeWord::kMedium, d);
  WriteNote(": Checkraising as a preplanned play (HU:23508).");
  return true;
}

bool FlushAndStraightDraw(const FlopTerms& t, DraftDecision& d) {
  // goodDraw, both a flush and a straight draw, and a hand below 300 are all needed, or the next
  // rule is tried.
  if (!t.goodDraw || !t.draws.flush || !t.draws.straight || !t.OwnBelow(300)) return false;
  if (t.PotAtLeast(28) && t.humanHoldsLead) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could be any game "
        "type, we think he has a big preflop hand due to multiple raises (HU:44563).");
  } else if (t.humanCovered && t.PotAtLeast(20)) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in "
        "tourney and we have him covered (HU:33249).");
  } else if (!RollWithinGene(PercentRoll(), t)) {
    Call(t, d);
    WriteNote(": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW (HU:88322).");
  } else {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(": Special semi-bluff raising with BOTH a FLUSH AND STRAIGHT DRAW (HU:77512).");
  }
  return true;
}

// The ace of the three-suited flop's suit, against a skilled user we cover.
bool VorrelAceFlushBluff(const FlopTerms& t, DraftDecision& d) {
  // Every condition must hold: any failing test returns false before the all-in.
  if (t.deadMoney || !t.humanHoldsLead || t.skill <= 1 || t.betRatio >= 1.25 || !t.PotAtLeast(24) ||
      t.maxSuitCount != 3 || !t.humanCovered || !t.OwnBelow(500) || t.multiRaisedPreflop ||
      !t.HumanNotCommitted() || !t.HoldsAceOfBoardSuit()) {
    return false;
  }
  AllIn(t, d);
  WriteNote(
      ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, "
      "and I have human covered in tourney event, putting him to a decision (HU:89442).");
  return true;
}

// A bare draw facing a small bet or a stabbing user's bet; false when the call case finds the
// bet too big, which ends the section.
bool BareDrawSemiBluff(const FlopTerms& t, DraftDecision& d) {
  // The first case raises a frequent stabber when the bet is at most 1.15 of the pot, with no
  // roll.
  if (StabRate() > 0.45 && t.humanHoldsLead && t.betRatio <= 1.15) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": I'm semi-bluffing human over the top with a GOOD draw, since he makes so many stabs "
        "at flop (HU:389), to perhaps win it here.");
    return true;
  }
  const int32_t r = PercentRoll();
  // One roll is used in both tests. For example, with betRatio 0.6, r 10 and a passive seat, both
  // halves of the first clause are false, so the seat raises.
  if ((t.betRatio > 1 || r > 15) && (!t.aggressive || r > t.gene)) {
    // Returning false here passes out through GoodDrawSemiBluffs, so the chain goes on to
    // DeadMoneyBigDraw.
    if (!((t.humanHoldsLead && t.betRatio <= 0.75) || t.betRatio <= 0.5)) return false;
    Call(t, d);
    WriteNote(
        ": I'm smooth calling human with a GOOD draw (HU:81567), hoping to catch my hand on "
        "Turn.");
    return true;
  }
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(": I'm semi-bluffing human with a GOOD draw (HU:2117).");
  return true;
}

bool GoodDrawSemiBluffs(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney || !t.goodDraw || !t.deep || t.betRatio >= 1.15) return false;
  // Tournament-like play needs the better price of 2.5 before the weak-hand exit below.
  const Decimal lowOdds = t.tournamentLike ? Dec("2.5") : Dec("2");
  // A hand at or below 100 without two overcards, priced below lowOdds and played by a passive
  // seat, gives up on the semi-bluff.
  if (!t.OwnAbove(100) && t.OddsBelow(lowOdds) && t.overcards != 2 && !t.aggressive) return false;
  if (!(t.OwnBelow(210) && t.PotAtLeast(18))) return false;
  if (!(t.OwnAtLeast(110) || !t.multiRaisedPreflop)) return false;
  if (t.gene <= 35 && (!t.HumanNotCommitted() || !t.humanInHand)) return false;
  const bool bareDraw = !t.OwnAbove(100) && t.overcards != 2;
  // Against a live user we cover, this all-in branch comes before the bare-draw split, so it also
  // catches bare draws.
  if (t.humanInHand && t.humanCovered && t.PotAtLeast(18)) {
    const int32_t r = PercentRoll();
    const int32_t flushRank = t.flushDrawRank;
    // A flush draw counts as strong when its rank is 14 or above the board's top rank.
    const bool strongFlushDraw = t.draws.flush && (flushRank == 14 || flushRank > t.boardRank[1]);
    if (t.aggressive || !bareDraw || RollWithinGene(r, t) || strongFlushDraw) {
      AllIn(t, d);
      WriteNote(": Special semi-bluffing live human with a GOOD draw (HU:2337).");
      return true;
    }
  }
  if (bareDraw) return BareDrawSemiBluff(t, d);
  const int32_t r = PercentRoll();
  // A pot under 24, or a passive seat whose roll misses the gene, raises; otherwise the seat goes
  // all-in.
  if (!t.PotAtLeast(24) || (!t.aggressive && !RollWithinGene(r, t))) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": I'm semi-bluffing human over the top with a GOOD draw and some other piece of the "
        "board (HU:2650).");
  } else {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (HU:3037).");
  }
  return true;
}

bool DeadMoneyBigDraw(const FlopTerms& t, DraftDecision& d) {
  if (!t.deadMoney || !t.table1 || !t.goodDraw || !t.OwnBelow(114) || t.betRatio >= 1.25) {
    return false;
  }
  // Even at Table 1, a poor price with no pair above 100 and no overcard drops the call.
  if (t.OddsBelow(Dec("2")) && !t.OwnAbove(100) && t.overcards == 0) return false;
  Call(t, d);
  WriteNote(": Special: DM player calling with a big draw at Table 1 with live human (HU:1320).");
  return true;
}

bool AggressiveAllInOverStab(const FlopTerms& t, DraftDecision& d) {
  // The bet must be from 0.75 up to below 1.25 of the pot, with exactly one preflop raise.
  if (!t.aggressive || !t.humanHoldsLead || !t.humanCovered || !t.goodDraw ||
      t.preflopRaises != 1 || t.betRatio < 0.75 || t.betRatio >= 1.25 || !t.deep ||
      !t.PotAtLeast(24)) {
    return false;
  }
  // A bare draw with no overcard still pushes when the user's stab rate is above 0.35.
  if (!t.OwnAbove(100) && t.overcards == 0 && StabRate() <= 0.35) return false;
  AllIn(t, d);
  WriteNote(
      ": Special: Aggro player going All-in over the top of human with a big draw, as long as I "
      "have a piece of board or at least 1 overcard (HU:53998).");
  return true;
}

bool RockFold(const FlopTerms& t, DraftDecision& d) {
  // The fold covers hands below 100 only at Table 1 and only for a passive Rock.
  if (!t.Rock() || t.aggressive || !t.table1 || !t.OwnBelow(100)) return false;
  Fold(d);
  WriteNote(
      ": Special: Rock player folding any hand where they have nothing and a bet is made into "
      "them (HU:67895).");
  return true;
}

}  // namespace

bool DecideFlopByEarlyRules(const FlopTerms& t, DraftDecision& d) {
  // Order matters because the first true wins, so a short stack holding a hand above 100 pushes
  // before any draw rule is looked at.
  return ShortStackPush(t, d) || PreplannedCheckraise(t, d) || FlushAndStraightDraw(t, d) ||
         VorrelAceFlushBluff(t, d) || GoodDrawSemiBluffs(t, d) || DeadMoneyBigDraw(t, d) ||
         AggressiveAllInOverStab(t, d) || RockFold(t, d);
}

}  // namespace velmora
