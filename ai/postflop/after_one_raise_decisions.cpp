#include "ai/postflop/after_one_raise_decisions.h"

#include "ai/interim_rule.h"

namespace velmora {

// The strategy of these situations is not built yet: each plays the interim rule.

void DecideRiverVsRaise() {
  DecideByInterimRule();
}

}  // namespace velmora
