#include "ai/postflop/first_action_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule.

// No special play yet, so the situation procedure always decides.
void RunPostflopSpecialChecks() {}

void DecideFlopFirstAction() {
  DecideByInterimRule();
}

void DecideTurnFirstAction() {
  DecideByInterimRule();
}

void DecideRiverFirstAction() {
  DecideByInterimRule();
}

}  // namespace velmora
