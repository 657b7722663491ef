#include "ai/preflop/preflop_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The unopened
// pot is decided in ai/preflop/unopened/, the limped pot in ai/preflop/limped/.

// No special play yet, so the situation procedure always decides.
void RunPreflopSpecialChecks() {}

void DecidePreflopVsRaise() {
  DecideByInterimRule();
}

void DecidePreflopVsRaiseAfterLimp() {
  DecideByInterimRule();
}

}  // namespace velmora
