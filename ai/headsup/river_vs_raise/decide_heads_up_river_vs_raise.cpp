/*
 * Runs the heads-up river decision for one faced raise: the first plays go first, and the
 * made-hand grid is tried only when none of them acted.
 */
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/river_vs_raise/river_vs_raise_rules.h"

namespace velmora {

void RiverVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!RiverFirstPlays(play)) RiverMadeHand(play);
}

void DecideHeadsUpRiverVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, RiverVsRaiseRules);
}

}  // namespace velmora
