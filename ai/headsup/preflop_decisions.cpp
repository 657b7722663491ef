#include "ai/headsup/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of this situation is not built yet: it plays the interim rule. The open, the big
// blind's option after a limp and the answers to a raise, to a raise after a limp and to a
// reraise live in preflop_open/, preflop_vs_limp/, preflop_vs_raise/,
// preflop_vs_raise_after_limp/ and preflop_vs_reraise/.

void DecideHeadsUpPreflopVsMultiRaise() {
  DecideByInterimRule();
}

}  // namespace velmora
