/*
 * Runs the heads-up turn rules against one raise: the special plays first, then the made-hand play
 * when none acted.
 */
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"

namespace velmora {

void TurnVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!TurnSpecialPlays(play)) TurnMadeHand(play);
}

void DecideHeadsUpTurnVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, TurnVsRaiseRules);
}

}  // namespace velmora
