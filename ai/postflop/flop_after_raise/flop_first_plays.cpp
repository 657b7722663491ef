// The special plays of the flop after the seat's bet was raised: the early pushes, the
// check-and-call plan, the draws, the ace-flush bluff and the rock fold.
#include <cmath>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "ai/postflop/flop_after_raise/good_draw_plays.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Worked example of the threshold: with the top board rank at 12 the hand value must be above 112.
// RockFold tests the same sum with >=, so a value exactly equal to it is neither pushed here nor
// folded there.
bool BetterThanTopPair(const FlopRaisedTerms& t) {
  return t.ownHandValue > 100 + t.boardRank[1];
}

// The two branches are split by the Dead Money label. A seat without that label can only take the
// Aggressive tournament push. A Dead Money seat pushes any hand above top pair once the pot test
// at 40 passes. Returning false hands control to the next section in DecideBySpecialPlays.
bool EarlyActions(const FlopRaisedTerms& t, DraftDecision& d) {
  if (!t.Is("Dead Money")) {
    // All six tests must hold: Aggressive, a gene above 50, the pot test at 50, the user still in
    // the hand, the user covered in a tournament, and a hand either above top pair or holding some
    // draw.
    if (t.Is("Aggressive") && t.gene > 50 && t.PotAbove(50) && t.humanInHand &&
        t.coversHumanInTournament && (BetterThanTopPair(t) || t.draws.Any())) {
      AllIn(t, d);
      WriteNote(
          ": Special: Aggro player pushing his big hand in tourney play only (and if human is "
          "covered) in order to look suspicious (EA:1191).");
      return true;
    }
    return false;
  }
  if (BetterThanTopPair(t) && t.PotAbove(40)) {
    AllIn(t, d);
    WriteNote(": Special: DM player jumping the gun on his big hand (EA:1123).");
    return true;
  }
  return false;
}

bool CheckAndCallPlan(const FlopRaisedTerms& t, DraftDecision& d) {
  // plan is a reference into the acting seat's record rather than a copy, so the test at 48 reads
  // the plan as it stands after CancelPlanBelowTopPair has run.
  std::string& plan = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
  CancelPlanBelowTopPair(
      t,
      ": I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair in "
      "strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big bets "
      "with weak hands (44507). Is that okay under circumstances?");
  // Only the "CheckAndCallNoRaises" plan with a hand value below 300 is handled here. Any other
  // plan, or a stronger hand, falls through to the later sections.
  if (plan != "CheckAndCallNoRaises" || t.ownHandValue >= 300) return false;
  // A call of exactly 6 big blinds is still taken; 6.5 folds.
  if (t.toCallBigBlinds > 6) {
    Fold(d);
    WriteNote(": Special 'Check and call (" + plan +
              ")'. We've been raised and are laying it down as we were told not to call any "
              "raise (74321).");
  } else {
    Call(t, d);
    WriteNote(": Special 'Check and call (" + plan + ")', have decided to CALL (17572).");
  }
  return true;
}

bool BothDraws(const FlopRaisedTerms& t, DraftDecision& d) {
  // The section needs table1 and both a flush draw and a straight draw. The pot test at 28 decides
  // between the smooth call and the semi-bluff push.
  if (!t.table1 || !t.draws.flush || !t.draws.straight) return false;
  if (!t.PotAtLeast(28)) {
    Call(t, d);
    WriteNote(
        ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my initial "
        "bet (22368).");
  } else {
    AllIn(t, d);
    WriteNote(
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have a "
        "large pot-we're going for it (42877).");
  }
  return true;
}

bool GoodDrawAgainstHuman(const FlopRaisedTerms& t, DraftDecision& d) {
  // Static, so the play description is built once and reused on every call.
  // PlayGoodDrawAgainstHuman reads its gates, sizes and notes.
  static const GoodDrawPlay kFlop{
      .streetGate = true,
      .potAtLeast = 14,
      .coverPush = 20,
      .coverNote = ": Special semi-bluffing human only with a GOOD draw (4432).",
      .pieceNote =
          ": Special semi-bluffing live human all-in with a GOOD draw and some other "
          "piece of the board (or two overcards) ... (22907).",
      .callPlan = "BluffingTheCallTurn",
      .pieceCallNote =
          ": I'm smooth calling human raise with a GOOD draw and either a piece of "
          "the board, or two overcards (83393).",
      .lyingNote =
          ": Special semi-bluffing live human all-in with a GOOD draw since he often "
          "raises the initial bet with less than top pair (21627).",
      .lastCallOdds = Dec("4"),
      .lastCallNote = ": I'm smooth calling human's raise with a GOOD draw (83114).",
  };
  return PlayGoodDrawAgainstHuman(t, kFlop, d);
}

bool DeadMoneyDraws(const FlopRaisedTerms& t, DraftDecision& d) {
  // Both gates are worked out here: pot odds of at least 2 (compared in hundredths), and a gene
  // above 70 together with the pot test at 24.
  return PlayDeadMoneyDraw(
      t, t.OddsAtLeast(InHundredths(Dec("2"))), t.gene > 70 && t.PotAtLeast(24),
      ": Special: Rare DM player semi-bluff with a big draw--either the human has the lead, or we "
      "also have a piece of the flop, either of which will trigger this play according to aggro "
      "gene (43199).",
      ": Special: DM player calling with a big draw when either the human raised him, or he has a "
      "piece of the board and acceptable DM pot odds (33245).",
      d);
}

bool AceFlushBluff(const FlopRaisedTerms& t, DraftDecision& d) {
  // The literal true is the second argument that PlayAceFlushBluff receives from this section.
  return PlayAceFlushBluff(
      t, true,
      ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, and "
      "I have human covered in tourney event, putting him to a decision (Vorrel241).",
      d);
}

bool RockFold(const FlopRaisedTerms& t, DraftDecision& d) {
  // Aggressive seats, seats without table1 or not Rock(), and seats dealt in 5 times or fewer
  // never take this fold. With a king on top (13), any value below 113 folds.
  if (t.Is("Aggressive") || !t.table1 || !t.Rock() || t.dealtIn <= 5 ||
      t.ownHandValue >= 100 + t.boardRank[1]) {
    return false;
  }
  Fold(d);
  WriteNote(": Special: Rock player folding less than top pair to any bet into us (62399).");
  return true;
}

}  // namespace

bool DecideBySpecialPlays(const FlopRaisedTerms& t, DraftDecision& d) {
  // The sections run in this order, and the first to return true ends the search. CheckAndCallPlan
  // cancels the plan whenever it is reached, even if it then returns false. RockFold comes last so
  // the draw plays get their chance first.
  return EarlyActions(t, d) || CheckAndCallPlan(t, d) || BothDraws(t, d) ||
         GoodDrawAgainstHuman(t, d) || DeadMoneyDraws(t, d) || AceFlushBluff(t, d) ||
         RockFold(t, d);
}

}  // namespace velmora
