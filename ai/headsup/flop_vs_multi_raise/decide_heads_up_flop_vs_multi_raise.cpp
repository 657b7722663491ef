/*
 * Runs the heads-up flop against two or more raises: the special plays first, then the made-hand
 * rules if none acted.
 */
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_rules.h"

namespace velmora {

void FlopVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!FlopMultiRaiseSpecialPlays(play)) FlopMultiRaiseMadeHand(play);
}

void DecideHeadsUpFlopVsMultiRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kTwoOrMore, FlopVsMultiRaiseRules);
}

}  // namespace velmora
