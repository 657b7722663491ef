#include "ai/preflop/reraised_pot_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule. The reply
// to a re-raise lives in ai/preflop/reraised/, the decision facing a cold double raise in
// ai/preflop/double_raised/.

void DecidePreflopVsMultiRaise() {
  DecideByInterimRule();
}

}  // namespace velmora
