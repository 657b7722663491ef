#include "ai/preflop/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The unopened
// pot is decided in ai/preflop/unopened/, the limped pot in ai/preflop/limped/, the special checks
// in ai/preflop/special_checks/, one raise in ai/preflop/single_raised/.

void DecidePreflopVsRaiseAfterLimp() {
  DecideByInterimRule();
}

}  // namespace velmora
