#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/game_state.h"

namespace velmora {

namespace {

void DecideOnePair(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.pairRank > t.topRank) return DecideTurnOverpair(t, d);
  if (t.pairRank == t.topRank) return DecideTurnTopPair(t, d);
  DecideTurnBelowTopPair(t, d);
}

// The call tolerance by made-hand category; false for a category no hand value gives.
bool DecideByCategory(const TurnRaisedTerms& t, DraftDecision& d) {
  switch (t.madeHandCategory) {
    case 0:
      DecideTurnNoPair(t, d);
      return true;
    case 1:
      DecideOnePair(t, d);
      return true;
    case 2:
      DecideTurnTwoPair(t, d);
      return true;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      DecideTurnSetsAndBetter(t, d);
      return true;
    default:
      return false;
  }
}

bool ShortHandedTable(const TurnRaisedTerms& t) {
  return !t.Is("Dead Money") && udtHand.lngPlayersDealtIn < 5 && t.ownHandValue < 200;
}

}  // namespace

void DecideTurnAfterBetRaised() {
  const TurnRaisedTerms t = ReadTurnRaisedTerms();
  DraftDecision decision;
  const bool decided = DecideByTurnSpecialPlays(t, decision) ||
                       (ShortHandedTable(t) && DecideTurnShortHanded(t, decision));
  if (!decided && !DecideByCategory(t, decision)) {
    // No valid hand value gives this category: fold at once, past the pass and the closing.
    udtAIDecision.strName = "Fold";
    udtAIDecision.lngAmount = 0;
    return;
  }
  PassOverImpendingFold(t, decision);
  CloseFacingDecision(decision, kAfterBetRaisedClosing);
}

}  // namespace velmora
