#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"

namespace velmora {

void TurnVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (TurnSpecialPlays(play)) return;
  switch (t.madeHandCategory) {
    case 0:
      TurnHighCard(play);
      return;
    case 1:
      TurnOnePair(play);
      return;
    default:
      TurnTwoPairAndBetter(play);
  }
}

void DecideHeadsUpTurnVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, TurnVsRaiseRules);
}

}  // namespace velmora
