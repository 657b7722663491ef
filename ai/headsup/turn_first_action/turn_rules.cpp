/*
 * Builds a TurnView from the terms once, then walks tables of TurnRule rows. RunTurnRules stops at
 * the first row whose test holds and whose chosen action is not kGoOn, and carries that action out
 * through Take. AnyStabMark tries every row and only reports whether any of them passed. Each row
 * whose test holds and that has a limit draws its own PercentRoll, so the order of the rows and of
 * the calls sets how many rolls are drawn.
 */
#include "ai/headsup/turn_first_action/turn_rules.h"

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

// kNext and kGrid do nothing here because RunTurnRules deals with both before it calls Take. kTrap
// checks under the plan "CheckraiseTurn", the string PreplannedCheckraise tests for.
void Take(const TurnAct& act, const TurnView& v) {
  switch (act.move) {
    case TurnMove::kCheck:
      return SetCheck();
    case TurnMove::kTrap:
      return CheckWithPlan("CheckraiseTurn");
    case TurnMove::kBet:
      return BetBetween(act.p1, act.p2);
    case TurnMove::kAllIn:
      return SetAllIn(v.t.stack);
    case TurnMove::kPotCommitted:
      return TurnPotCommittedPush(v);
    case TurnMove::kNext:
    case TurnMove::kGrid:
      return;
  }
}

// A row with no limit draws no roll and always passes; otherwise the roll passes when it is at
// most the limit, so a limit of 100 passes any roll up to 100.
bool RollPasses(const TurnRule& rule, const TurnView& v) {
  return rule.roll == nullptr || PercentRoll() <= rule.roll(v);
}

}  // namespace

TurnView ReadTurnView(const HeadsUpPostflopTerms& t) {
  TurnView v;
  v.t = t;
  // A boardValue of 205 counts as two pair on the board; 200 and 300 do not, because both bounds
  // are strict.
  v.boardTwoPair = t.boardValue > 200 && t.boardValue < 300;
  v.fourToFlushOrStraight = t.maxSuitCount == 4 || t.longestRun == 4;
  v.threeCardDanger = ThreeCardDanger(t);
  v.drawOrGutshot = DrawOrGutshot(t);
  v.lead = t.HoldsLead();
  return v;
}

TurnOutcome RunTurnRules(std::span<const TurnRule> rules, const TurnView& v) {
  for (const TurnRule& rule : rules) {
    if (rule.when != nullptr && !rule.when(v)) continue;
    const bool passes = RollPasses(rule, v);
    const TurnAct& act = passes ? rule.pass : rule.fail;
    // fail defaults to kGoOn, so a row that sets only pass falls through to the next row when its
    // roll fails.
    if (act.move == TurnMove::kNext) continue;
    // The grid outcome returns before any action is taken, so the caller must run the made-hand
    // grid.
    if (act.move == TurnMove::kGrid) return TurnOutcome::kGrid;
    Take(act, v);
    // The note goes only with a pass action; a fail action is taken with no note.
    if (passes && rule.note != nullptr) WriteNote(rule.note);
    return TurnOutcome::kDecided;
  }
  return TurnOutcome::kNone;
}

// There is no early exit, so every row whose test holds draws its roll even after an earlier row
// has already marked.
bool AnyStabMark(std::span<const TurnRule> marks, const TurnView& v) {
  bool marked = false;
  for (const TurnRule& mark : marks) {
    if (mark.when != nullptr && !mark.when(v)) continue;
    if (RollPasses(mark, v)) marked = true;
  }
  return marked;
}

}  // namespace velmora
