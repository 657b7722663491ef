#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/river_vs_raise/river_vs_raise_rules.h"

namespace velmora {

void RiverVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (RiverFirstPlays(play)) return;
  switch (t.madeHandCategory) {
    case 0:
      RiverNoPair(play);
      return;
    case 1:
      RiverOnePair(play);
      return;
    default:
      RiverTwoPairAndBetter(play);
  }
}

void DecideHeadsUpRiverVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, RiverVsRaiseRules);
}

}  // namespace velmora
