#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/game_state.h"

namespace velmora {

namespace {

void DecideOnePair(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.pairRank > t.topRank) return DecideOverpair(t, d);
  if (t.pairRank == t.topRank) return DecideTopPair(t, d);
  DecideBelowTopPair(t, d);
}

// The call tolerance by made-hand category; false for a category no hand value gives.
bool DecideByCategory(const FlopRaisedTerms& t, DraftDecision& d) {
  switch (t.madeHandCategory) {
    case 0:
      DecideHighCard(t, d);
      return true;
    case 1:
      DecideOnePair(t, d);
      return true;
    case 2:
      DecideTwoPair(t, d);
      return true;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      DecideSetsAndBetter(t, d);
      return true;
    default:
      return false;
  }
}

bool ShortHandedTable(const FlopRaisedTerms& t) {
  return !t.Is("Dead Money") && udtHand.lngPlayersDealtIn <= 4 && t.ownHandValue < 200;
}

}  // namespace

void DecideFlopAfterBetRaised() {
  const FlopRaisedTerms t = ReadFlopRaisedTerms();
  DraftDecision decision;
  const bool decided =
      DecideBySpecialPlays(t, decision) || (ShortHandedTable(t) && DecideShortHanded(t, decision));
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
