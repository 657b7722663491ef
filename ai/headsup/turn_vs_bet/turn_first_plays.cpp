// The plans carried to the turn and the special plays tried before the made-hand rules.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "ai/headsup/vs_bet_frame/check_and_call_plan.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Returns a reference into the acting seat's record, so clearing or assigning it changes the
// stored plan. at() throws if lngActingSeat is out of range.
std::string& Plan() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
}

bool ShortStackPush(const TurnTerms& t, DraftDecision& d) {
  // For example, with 6 big blinds, a hand above 100 and a checked flop, the seat goes all-in.
  // With 9 big blinds it never pushes here.
  if (t.stackBigBlinds > 8 || !((t.OwnAbove(100) && t.flopChecked) || t.OwnAtLeast(108))) {
    return false;
  }
  AllIn(t, d);
  return true;
}

const CheckAndCallTags kTurnPlanTags{"HU:4504", "HU:821", "HU:07713", "HU:14", "HU:40572"};

bool PreplannedCheckraise(const TurnTerms& t, DraftDecision& d) {
  std::string& plan = Plan();
  // The plan is cleared before the raise, so the checkraise fires only once.
  if (plan != "CheckraiseTurn") return false;
  plan.clear();
  Raise(t, SizeWord::kMedium, d);
  WriteNote(": Checkraising as a preplanned play (HU:3521).");
  return true;
}

bool BothDraws(const TurnTerms& t, DraftDecision& d) {
  if (!t.humanHoldsLead || !t.draws.flush || !t.draws.straight || !t.OwnBelow(300)) return false;
  // Once the entry test passes, this play always decides. In order it tries: all-in in a pot of 28
  // or more with more than high card, all-in in a pot of 20 or more when the user is covered, a
  // raise on a gene roll, and otherwise a call.
  if (t.PotAtLeast(28) && t.OwnAbove(100)) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could be any game "
        "type, we think he has a big preflop hand due to multiple raises (HU:563).");
  } else if (t.humanCovered && t.PotAtLeast(20)) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in "
        "tourney and we have him covered ((HU:49).");
  } else if (RollWithinGene(PercentRoll(), t)) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(": Special semi-bluff raising with BOTH a FLUSH AND STRAIGHT DRAW (HU:512).");
  } else {
    Call(t, d);
    WriteNote(": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW (HU:22).");
  }
  return true;
}

// The ace of the three-suited board's suit, against a skilled user we cover.
bool AceFlushBluff(const TurnTerms& t, DraftDecision& d) {
  // Every listed condition must hold for the ace-flush push: exactly three of one suit on the
  // board, the seat holding that suit's ace, a skill above 2, the user covered and a bet under
  // 1.15 of the pot.
  if (t.deadMoney || !t.humanHoldsLead || t.skill <= 2 || t.betRatio >= 1.15 || !t.PotAtLeast(24) ||
      t.maxSuitCount != 3 || !t.humanCovered || !t.OwnBelow(200) || t.multiRaisedPreflop ||
      !t.HumanNotCommitted() || !t.HoldsAceOfBoardSuit()) {
    return false;
  }
  AllIn(t, d);
  WriteNote(
      ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, "
      "and I have human covered in tourney event, putting him to a decision (HU:9332).");
  return true;
}

bool GoodDrawSemiBluff(const TurnTerms& t, DraftDecision& d) {
  if (t.deadMoney || !t.table1 || !t.goodDraw || !t.deep || t.betRatio >= 1.15) return false;
  // The odds bar is 2.5 in tournament-like play and 2 otherwise. It only stops a seat that is not
  // aggressive and holds no more than high card.
  const Decimal lowOdds = t.tournamentLike ? Dec("2.5") : Dec("2");
  if (!t.aggressive && !t.OwnAbove(100) && t.OddsBelow(lowOdds)) return false;
  if (t.OwnAtLeast(210) || !t.PotAtLeast(20)) return false;
  if (t.OwnBelow(110) && t.multiRaisedPreflop) return false;
  if (!((t.humanInHand && t.HumanNotCommitted()) || t.gene > 50)) return false;
  // The seat skips the push only when the roll is above gene, it has no overcards, nothing above
  // high card and is not aggressive; in every other case it goes all-in.
  if (t.humanInHand && t.humanCovered && t.PotAtLeast(24)) {
    const int32_t r = PercentRoll();
    if (!(r > t.gene && t.overcards == 0 && !t.OwnAbove(100) && !t.aggressive)) {
      AllIn(t, d);
      WriteNote(": Special semi-bluffing live human with a GOOD draw (HU:3347).");
      return true;
    }
  }
  // A bare draw without two overcards either raises against a frequent stabber or calls a small
  // bet. If neither applies it returns false, and later plays get their turn.
  if (!t.OwnAbove(100) && t.overcards != 2) {
    if (StabRate() > 0.4 && t.humanHoldsLead && t.betRatio <= 1.15 && t.flopChecked) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": I'm semi-bluffing human over the top with a GOOD draw, since he makes so many "
          "stabs at flop (HU:75989), to perhaps win it here.");
      return true;
    }
    // For example, a bet of 0.7 of the pot is called only when the user holds the lead; without
    // the lead the bet must be 0.5 or less.
    if ((t.humanHoldsLead && t.betRatio <= 0.75) || t.betRatio <= 0.5) {
      Call(t, d);
      WriteNote(
          ": I'm smooth calling human with a GOOD draw (HU:05090), since the bet was 65% of "
          "the pot or smaller.");
      return true;
    }
    return false;
  }
  const int32_t r = PercentRoll();
  // Aggression alone needs a pot of 24, while the gene roll needs 28. Failing both, the seat still
  // raises small, so this branch always decides.
  if ((t.aggressive && t.PotAtLeast(24)) || (RollWithinGene(r, t) && t.PotAtLeast(28))) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (HU:0556).");
  } else {
    Raise(t, SizeWord::kSmallBluff, d);
    WriteNote(
        ": I'm semi-bluffing human over the top with a GOOD draw and some other piece of the "
        "board (HU:2220).");
  }
  return true;
}

bool DeadMoneyBigDraw(const TurnTerms& t, DraftDecision& d) {
  if (!t.deadMoney || !t.table1 || !t.goodDraw || t.betRatio >= 1.25) return false;
  if (t.OddsBelow(Dec("2")) && !t.OwnAbove(100) && t.overcards == 0) return false;
  if (!t.flopChecked && t.betRatio > 0.75) return false;
  Call(t, d);
  WriteNote(": Special: DM player calling with a big draw at Table 1 with live human (HU:56050).");
  return true;
}

// A bluff carried from the flop: raised now and then against a small bet, or smooth called
// again to take it on the river from the button.
bool BluffingTheCall(const TurnTerms& t, DraftDecision& d) {
  std::string& plan = Plan();
  if (!IsBluffingTheCallPlan(plan) || !t.humanHoldsLead) return false;
  const int32_t r = PercentRoll();
  // One roll serves both tests: 30 or less raises and ends the plan. From 31 to 60 the seat calls
  // when its position code is below the user's, and carries the plan on as "BluffingTheCallRiver".
  if (t.betRatio <= 0.65 && r <= 30) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    plan.clear();
    WriteNote(
        ": Special play 'Bluffing the Call' on the Turn, but the human made a smallish bet into "
        "me, so I've decided to raise him up (rare) and discontinue the play in case it doesn't "
        "work (HU:43651). Danger here.");
    return true;
  }
  if (t.betRatio <= 0.65 && r <= 60 && t.Seat().lngPositionCode < t.humanPosition) {
    Call(t, d);
    plan = "BluffingTheCallRiver";
    WriteNote(
        ": Special play 'Bluffing the Call' on the Turn. We're simulating a slow play by "
        "continuing our bluff by smooth calling the Turn again, and we're going to try to take it "
        "on the River, if the human checks (HU:90093). Danger here.");
    return true;
  }
  // Any other case ends the plan with no play, so it is not tried again on a later decision.
  plan.clear();
  return false;
}

bool RockFold(const TurnTerms& t, DraftDecision& d) {
  if (!t.Rock() || t.aggressive || !t.table1 || !t.OwnBelow(100)) return false;
  Fold(d);
  WriteNote(": Special: Rock player folding with nothing after human made a bet (HU:23800).");
  return true;
}

// The user smooth called the flop and bets the turn: often a steal, answered by his habits.
bool DunvikDefence(const TurnTerms& t, DraftDecision& d) {
  const HumanProfileRecord& h = udtHumanProfile;
  // The defence needs all of these at once: a bet flop that the user called exactly once with no
  // postflop raise, profiling on, and a user with PlayRatio above 0.8, StabRate above 0.4, some
  // no-pair flop raises and FlopCallRatio above 0.2.
  if (t.deadMoney || !t.table1 || !t.profilingOn || t.skill <= 1 || t.betRatio >= 1.25 ||
      !t.humanHoldsLead || t.flopChecked || udtHand.lngHumanPostflopCalls != 1 ||
      t.postflopRaises != 0 || PlayRatio() <= 0.8 || StabRate() <= 0.4 ||
      h.lngHumanFlopRaisesNoPair <= 0 || FlopCallRatio() <= 0.2 || !t.OwnBelow(300)) {
    return false;
  }
  if (t.humanCovered && t.PotAtLeast(20) &&
      ((t.OwnAbove(100) && t.gutshotDraw) || t.goodDraw || (t.gutshotDraw && t.overcards > 0) ||
       t.overcards == 2)) {
    AllIn(t, d);
    WriteNote(
        ": I'm pushing all-in in a Dunvik Defense play. The human smooth called the flop, and I "
        "think he is trying to take it here. We have GOOD draw (or Gutshot) to fall back on "
        "(HU:2460).");
    return true;
  }
  // The raise depends on the user's no-pair flop calls over the flop bets they faced, checked
  // against a fresh roll.
  if (!HabitPercentReaches(h.lngHumanFlopCallsNoPair, h.lngHumanFlopBetsFaced, PercentRoll())) {
    return false;
  }
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Reraising in Dunvik DEFENSE (HU:43197) based on the frequency human has been smooth "
      "calling flops, then betting into me on Turn.");
  return true;
}

bool AnyDrawOrOvercards(const TurnTerms& t) {
  return t.goodDraw || t.Seat().booGoodStraightDraw || t.Seat().booGoodFlushDraw ||
         t.overcards == 2 || (t.gutshotDraw && t.overcards > 0);
}

bool StabReadBluffRaise(const TurnTerms& t, DraftDecision& d) {
  if (t.deadMoney || !t.flopChecked || !t.humanHoldsLead || !t.profilingOn || StabRate() <= 0.35 ||
      !t.OwnBelow(110) || t.preflopRaises > 1) {
    return false;
  }
  // A call above 2.6 at odds below 2.8 against more than half the pot is too costly, so the play
  // is skipped.
  if (t.ToCallAbove(Dec("2.6")) && t.OddsBelow(Dec("2.8")) && t.betRatio > 0.5) return false;
  if (!AnyDrawOrOvercards(t)) return false;
  const int32_t r = PercentRoll();
  // An aggressive seat raises on rolls up to 90; any other seat needs the roll within its gene.
  if (t.aggressive ? r > 90 : !RollWithinGene(r, t)) return false;
  Raise(t, SizeWord::kMidsizeBluff, d);
  return true;
}

bool AceOnTheTurn(const TurnTerms& t, DraftDecision& d) {
  // The turn card must be an ace while boardRank[2] is not, and the bet must be at most 0.75 of
  // the pot.
  if (t.deadMoney || !t.humanHoldsLead || t.skill <= 1 || !t.flopChecked || t.preflopRaises > 1 ||
      !t.profilingOn || StabRate() <= 0.3 || t.streetCardRank != 14 || t.boardRank[2] == 14 ||
      !t.OwnBelow(110) || t.betRatio > 0.75) {
    return false;
  }
  const int32_t r = PercentRoll();
  // Any draw, gutshot or overcard lets the raise through even when the gene roll fails.
  if (!(RollWithinGene(r, t) || t.goodDraw || t.Seat().booGoodStraightDraw ||
        t.Seat().booGoodFlushDraw || t.gutshotDraw || t.overcards > 0)) {
    return false;
  }
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Under right conditions, I'm coming over the top of human bettor after the flop was "
      "checked around and an ace hit the Turn (HU:29460).");
  return true;
}

}  // namespace

bool DecideTurnBySpecialPlays(TurnTerms& t, DraftDecision& d) {
  // The first play that returns true ends the chain, and later plays draw no rolls. The order
  // matters: for example, a short stack pushes before any plan is read or cleared.
  return ShortStackPush(t, d) || FollowCheckAndCallPlan(t, kTurnPlanTags, d) ||
         PreplannedCheckraise(t, d) || BothDraws(t, d) || AceFlushBluff(t, d) ||
         GoodDrawSemiBluff(t, d) || DeadMoneyBigDraw(t, d) || BluffingTheCall(t, d) ||
         RockFold(t, d) || DunvikDefence(t, d) || StabReadBluffRaise(t, d) || AceOnTheTurn(t, d);
}

}  // namespace velmora
