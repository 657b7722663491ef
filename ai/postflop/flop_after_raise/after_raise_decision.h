// How the flop and turn decisions after the seat's raised bet run their rules: the special
// plays, the short-handed plays at a table dealt to at most four, then the call tolerance by
// made hand, the pass over a pending fold and the closing block.
#pragma once

#include "ai/postflop/flop_after_raise/after_raise_terms.h"
#include "core/game_state.h"

namespace velmora {

template <typename Terms>
struct AfterRaiseRules {
  using Decides = bool (*)(const Terms&, DraftDecision&);
  using Sets = void (*)(const Terms&, DraftDecision&);
  Decides specialPlays;
  Decides shortHanded;
  Sets noPair;
  Sets overpair;
  Sets topPair;
  Sets belowTopPair;
  Sets twoPair;
  Sets setsAndBetter;
};

template <typename Terms>
void DecideAfterBetRaised(const Terms& t, const AfterRaiseRules<Terms>& rules) {
  DraftDecision d;
  const bool shortHandedTable =
      !t.Is("Dead Money") && udtHand.lngPlayersDealtIn <= 4 && t.ownHandValue < 200;
  if (!rules.specialPlays(t, d) && !(shortHandedTable && rules.shortHanded(t, d))) {
    switch (t.madeHandCategory) {
      case 0:
        rules.noPair(t, d);
        break;
      case 1:
        if (t.pairRank > t.boardRank[1]) {
          rules.overpair(t, d);
        } else if (t.pairRank == t.boardRank[1]) {
          rules.topPair(t, d);
        } else {
          rules.belowTopPair(t, d);
        }
        break;
      case 2:
        rules.twoPair(t, d);
        break;
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
        rules.setsAndBetter(t, d);
        break;
      default:
        // No valid hand value gives this category: fold at once, past the pass and the closing.
        udtAIDecision.strName = "Fold";
        udtAIDecision.lngAmount = 0;
        return;
    }
  }
  PassOverImpendingFold(t, d);
  CloseFacingDecision(d, kAfterBetRaisedClosing);
}

}  // namespace velmora
