#include "ai/headsup/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The open,
// the big blind's option after a limp and the answer to a raise live in preflop_open/,
// preflop_vs_limp/ and preflop_vs_raise/.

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
