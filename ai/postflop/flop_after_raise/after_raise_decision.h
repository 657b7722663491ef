// How the flop and turn decisions after the seat's raised bet run their rules: the special
// plays, the short-handed plays at a table dealt to at most four, then the call tolerance by
// made hand, the pass over a pending fold and the closing block.
#pragma once

#include "ai/common/made_hand_sections.h"
#include "ai/postflop/flop_after_raise/after_raise_terms.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

template <typename Terms>
struct AfterRaiseRules {
  using Decides = bool (*)(const Terms&, DraftDecision&);
  Decides specialPlays;
  Decides shortHanded;
  MadeHandSections<Terms, void, DraftDecision&> madeHands;
};

template <typename Terms>
void DecideAfterBetRaised(const Terms& t, const AfterRaiseRules<Terms>& rules) {
  DraftDecision d;
  const bool shortHandedTable =
      !t.Is("Dead Money") && udtHand.lngPlayersDealtIn <= 4 && t.ownHandValue < 200;
  if (!rules.specialPlays(t, d) && !(shortHandedTable && rules.shortHanded(t, d))) {
    if (!IsMadeHandCategory(t.madeHandCategory)) {
      // No valid hand value gives this category: fold at once, past the pass and the closing.
      udtAIDecision.strName = "Fold";
      udtAIDecision.lngAmount = 0;
      return;
    }
    RunMadeHandSection(rules.madeHands, t.madeHandCategory, t.pairRank, t.boardRank[1], t, d);
  }
  PassOverImpendingFold(t, d);
  CloseFacingDecision(d, kAfterBetRaisedClosing);
}

}  // namespace velmora
