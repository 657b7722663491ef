/*
 * Decides the heads-up turn against a bet. It reads the terms, tries the special plays in order,
 * and otherwise folds a hand outside the made-hand categories or runs the section for its
 * category. A pending fold then gets one more look before the decision is closed.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"

namespace velmora {

TurnTerms ReadTurnTerms() {
  TurnTerms t;
  // The base VsBetTerms part is filled first, then the heads-up draws are added to it.
  static_cast<VsBetTerms&>(t) = ReadVsBetTerms();
  t.draws = FindGoodDraws(DrawReach::kHeadsUp);
  t.goodDraw = t.draws.Any();
  return t;
}

void DecideHeadsUpTurnVsBet() {
  TurnTerms t = ReadTurnTerms();
  DraftDecision d;
  if (!DecideTurnBySpecialPlays(t, d)) {
    if (!IsMadeHandCategory(t.madeHandCategory)) {
      return CloseFacingDecision(DraftDecision{"Fold", 0}, kHeadsUpFacingBetClosing);
    }
    // The pair rank passed here is OwnWhole() minus 100, for example 112 becomes 12, and it goes
    // in with the top board rank.
    RunMadeHandSection(TurnMadeHandSections(), t.madeHandCategory, t.OwnWhole() - 100,
                       t.boardRank[1], t, d);
  }
  // This also runs after a special play, so a Fold chosen there can still be turned into a call or
  // raise at table 1.
  PassOverTurnImpendingFold(t, d);
  CloseFacingDecision(d, kHeadsUpFacingBetClosing);
}

}  // namespace velmora
