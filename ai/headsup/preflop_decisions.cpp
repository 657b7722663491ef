#include "ai/headsup/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The open,
// the big blind's option after a limp, the answer to a raise and to a raise after a limp live
// in preflop_open/, preflop_vs_limp/, preflop_vs_raise/ and preflop_vs_raise_after_limp/.

void DecideHeadsUpPreflopVsReraise() {
  DecideByInterimRule();
}

void DecideHeadsUpPreflopVsMultiRaise() {
  DecideByInterimRule();
}

}  // namespace velmora
