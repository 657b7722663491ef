/*
 * Decides the heads-up flop answer to a bet. ReadFlopTerms builds the flop's terms from the shared
 * vs-bet terms plus the draws read for the flop-vs-bet procedure. The early rules, the reads of
 * the user's stabs and the made-hand sections are then tried in that order on one DraftDecision,
 * and the first that returns true stops the chain. When none decides, the hand closes as a fold
 * with no amount. Otherwise the draft gets a last look for a pending fold before it closes.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/postflop_frame/postflop_terms.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/human_profile_state.h"

namespace velmora {

FlopTerms ReadFlopTerms() {
  FlopTerms t;
  // The vs-bet part is assigned first, so the flop-only fields set below are not overwritten.
  static_cast<VsBetTerms&>(t) = ReadVsBetTerms();
  t.draws = ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kFlopVsBet).draws;
  t.goodDraw = t.draws.Any();
  // Takes 100 off the whole hand value, so a whole value of 110 gives a pairRank of 10.
  t.pairRank = t.OwnWhole() - 100;
  return t;
}

// Danger is a three-suited board without our flush draw, a three-card run with boardRank[3] at 7
// or more without our straight draw, or any threeHigh board.
bool FlopTerms::DangerTexture() const {
  return (maxSuitCount == 3 && !draws.flush) ||
         (longestRun == 3 && boardRank[3] >= 7 && !draws.straight) || threeHigh;
}

bool FlopTerms::DrawTexture() const {
  return (maxSuitCount == 2 && !draws.flush) || ((longestRun == 2 || twoHigh) && !draws.straight);
}

bool FlopTerms::HasSomething() const {
  return OwnAbove(100) || goodDraw || Seat().booGoodStraightDraw || Seat().booGoodFlushDraw ||
         overcards >= 1 || gutshotDraw;
}

void PlanBluffingTheCallByRoll() {
  WritePlan(PercentRoll() > 70 ? "BluffingTheCallIfBigTurn" : "BluffingTheCallTurn");
}

bool StabsReach(int32_t roll, int32_t less) {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             roll + less);
}

// Danger is tested before draw texture, so a board with both takes the danger branch; false lets
// the caller go on to its own lines.
bool PlayTheTexture(const FlopTerms& t, bool pushInDanger, DraftDecision& d) {
  if (t.DangerTexture()) {
    if (pushInDanger) {
      AllIn(t, d);
    } else {
      Raise(t, SizeWord::kMedium, d);
    }
    return true;
  }
  if (t.DrawTexture()) {
    Raise(t, SizeWord::kSmallBluff, d);
    return true;
  }
  return false;
}

bool DecideFlopByMadeHand(const FlopTerms& t, DraftDecision& d) {
  if (!IsMadeHandCategory(t.madeHandCategory)) return false;
  RunMadeHandSection(FlopMadeHandSections(), t.madeHandCategory, t.pairRank, t.boardRank[1], t, d);
  return true;
}

void DecideHeadsUpFlopVsBet() {
  const FlopTerms t = ReadFlopTerms();
  DraftDecision d;
  // The || chain stops at the first section that writes a decision.
  if (!DecideFlopByEarlyRules(t, d) && !DecideFlopByStabberReads(t, d) &&
      !DecideFlopByMadeHand(t, d)) {
    return CloseFacingDecision(DraftDecision{"Fold", 0}, kHeadsUpFacingBetClosing);
  }
  // This only acts when the draft word is "Fold" and the user holds the lead.
  PassOverFlopImpendingFold(t, d);
  CloseFacingDecision(d, kHeadsUpFacingBetClosing);
}

}  // namespace velmora
