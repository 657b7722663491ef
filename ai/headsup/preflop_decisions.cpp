#include "ai/headsup/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The open
// and the big blind's option after a limp live in preflop_open/ and preflop_vs_limp/.

void DecideHeadsUpPreflopVsRaise() {
  DecideByInterimRule();
}

void DecideHeadsUpPreflopVsRaiseAfterLimp() {
  DecideByInterimRule();
}

void DecideHeadsUpPreflopVsReraise() {
  DecideByInterimRule();
}

void DecideHeadsUpPreflopVsMultiRaise() {
  DecideByInterimRule();
}

}  // namespace velmora
