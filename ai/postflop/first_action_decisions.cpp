#include "ai/postflop/first_action_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule.

void DecideTurnFirstAction() {
  DecideByInterimRule();
}

}  // namespace velmora
