/*
 * Defines CountHumanHabits with an empty body, so a call leaves all state unchanged.
 */
#include "engine/human_habits.h"

namespace velmora {

void CountHumanHabits(const std::string&, int32_t) {}

}  // namespace velmora
