// The habit counters that table 1's applied actions feed.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Counts the user's habits for an action of seat 1, and the computer players' steal raises
// for a raise of another seat; called at table 1 after the action was applied.
void CountHumanHabits(const std::string& strAction, int32_t lngSeat);

}  // namespace velmora
