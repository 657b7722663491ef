#include "engine/human_turn.h"

namespace velmora {

void AwaitHumanDecision() {}

}  // namespace velmora
