// The special plays of the turn after the seat's bet was raised: the early pushes, the 2-3-4-5
// board, the check-and-call plans, the draws, the ace-flush bluff and the rock fold.
#include <cmath>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/good_draw_plays.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

bool BetterThanTopPair(const TurnRaisedTerms& t) {
  // The hand value is compared against 100 plus the top board card, so a top card of 12 needs a
  // hand value above 112.
  return t.ownHandValue > 100 + t.boardRank[1];
}

bool EarlyActions(const TurnRaisedTerms& t, DraftDecision& d) {
  // With exactly one postflop raise, a Dead Money seat returns here whether or not it shoves, and
  // never reaches the Aggressive push.
  if (t.Is("Dead Money") && t.postflopRaises == 1) {
    if (BetterThanTopPair(t) && t.PotAbove(40)) {
      AllIn(t, d);
      WriteNote(": Special: DM player jumping the gun on his big hand (EA:1123).");
      return true;
    }
    return false;
  }
  if (t.Is("Aggressive") && t.gene > 50 && t.postflopRaises == 1 && t.PotAbove(50) &&
      t.humanInHand && t.coversHumanInTournament && BetterThanTopPair(t)) {
    AllIn(t, d);
    WriteNote(
        ": Special: Aggro player pushing his big hand in tourney play only (and if human is "
        "covered) in order to look suspicious (EA:1191).");
    return true;
  }
  return false;
}

bool WheelBoard(const TurnRaisedTerms& t, DraftDecision& d) {
  // The seat folds on the wheel board only when more than two players are in the hand and its hand
  // value is under 400.
  if (!t.WheelBoard() || t.ownHandValue >= 400 || t.inHand <= 2) return false;
  return FoldWithNote(kWheelBoardFoldNote, d);
}

bool CheckAndCallPlans(const TurnRaisedTerms& t, DraftDecision& d) {
  std::string& plan = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
  // This runs on every call before the plan test, so a plan can be cancelled even when the
  // function then returns false.
  CancelPlanBelowTopPair(
      t,
      ": I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair in "
      "strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big bets "
      "with weak hands (44508). Is that okay under circumstances?");
  // Only the CheckAndCallScary plan with a hand value below 300 acts here. With a draw it calls;
  // otherwise the plan is cleared and the hand falls through to the later plays.
  if (plan != "CheckAndCallScary" || t.ownHandValue >= 300) return false;
  if (t.draws.Any()) {
    Call(t, d);
    WriteNote(": Special 'Check and call (" + plan +
              ")'. I sense danger, but am calling with a GOOD DRAW to back me up (7981).");
    return true;
  }
  plan.clear();
  WriteNote(": Special 'Check and call (" + plan +
            ")', has decided to give up play to fall through and check dangers in normal code "
            "(7453).");
  return false;
}

bool BothDraws(const TurnRaisedTerms& t, DraftDecision& d) {
  // This play needs table1 and both a flush and a straight draw. A human lead with a pot of at
  // least 24 shoves; otherwise the call needs odds of 3.
  if (!t.table1 || !t.draws.flush || !t.draws.straight || t.ownHandValue >= 300) return false;
  if (t.PotAtLeast(24) && t.humanHoldsLead) {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since human is "
        "getting frisky (11222).");
    return true;
  }
  if (t.OddsAtLeast(InHundredths(Dec("3")))) {
    Call(t, d);
    WriteNote(
        ": Smooth calling with pot odds (3-1) with BOTH a FLUSH AND STRAIGHT DRAW after AI raised "
        "my initial bet (33489).");
    return true;
  }
  return false;
}

bool GoodDrawAgainstHuman(const TurnRaisedTerms& t, DraftDecision& d) {
  const GoodDrawPlay turn{
      .streetGate = !udtHand.booHumanAllIn && !t.ChipsAtLeast(t.flopBets, 24),
      .potAtLeast = 24,
      .coverPush = 18,
      .coverNote = ": Special semi-bluffing human only with a GOOD draw (12322).",
      .pieceNote =
          ": Special semi-bluffing live human all-in with a GOOD draw and some other "
          "piece of the board (26557).",
      .callPlan = "BluffingTheCallRiver",
      .pieceCallNote = ": I'm smooth calling human raise with a GOOD draw (11293).",
      .lyingNote =
          ": Special semi-bluffing live human all-in with a GOOD draw since he often "
          "raises the initial bet with less than top pair (43567).",
      .lastCallOdds = Dec("3"),
      .lastCallNote = ": I'm smooth calling human's raise with a GOOD draw (11256).",
  };
  return PlayGoodDrawAgainstHuman(t, turn, d);
}

bool DeadMoneyDraws(const TurnRaisedTerms& t, DraftDecision& d) {
  return PlayDeadMoneyDraw(
      t, t.flopChecked || t.OddsAtLeast(InHundredths(Dec("2.4"))), t.gene > 70 || t.PotAtLeast(24),
      ": Special: Rare DM player semi-bluff with a big draw--either the human has the lead, or we "
      "also have a piece of the flop, either of which will trigger this play according to aggro "
      "gene (43219).",
      ": Special: DM player calling with a big draw when either the human raised him, or he has a "
      "piece of the board and acceptable DM pot odds (39889).",
      d);
}

bool AceFlushBluff(const TurnRaisedTerms& t, DraftDecision& d) {
  return PlayAceFlushBluff(
      t, !t.ChipsAtLeast(t.flopBets, 14) && !t.ChipsAbove(t.turnBets, 10),
      ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, and "
      "I have human covered in tourney event, putting him to a decision (Vorrel833).",
      d);
}

bool RockFold(const TurnRaisedTerms& t, DraftDecision& d) {
  // This applies only to non-Aggressive Rock seats at table1 with six or more players dealt in.
  if (t.Is("Aggressive") || !t.table1 || !t.Rock() || t.dealtIn < 6) {
    return false;
  }
  // The Rock folds below top pair, or below a hand value of 200 when ChipsAtLeast holds for the
  // flop bets at 15.
  if (t.ownHandValue < 100 + t.boardRank[1] ||
      (t.ownHandValue < 200 && t.ChipsAtLeast(t.flopBets, 15))) {
    Fold(d);
    WriteNote(": Special: Rock player folding less than top pair to any bet into us (62119).");
    return true;
  }
  return false;
}

}  // namespace

bool DecideByTurnSpecialPlays(const TurnRaisedTerms& t, DraftDecision& d) {
  // The checks short-circuit: the first play that returns true decides and the rest are skipped,
  // so their rolls and plan changes never happen.
  return EarlyActions(t, d) || WheelBoard(t, d) || CheckAndCallPlans(t, d) || BothDraws(t, d) ||
         GoodDrawAgainstHuman(t, d) || DeadMoneyDraws(t, d) || AceFlushBluff(t, d) ||
         RockFold(t, d);
}

}  // namespace velmora
