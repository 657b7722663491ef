// Raising the antes and blinds to the next level of the event's blind structure.
#pragma once

#include <cstdint>

namespace velmora {

// When the countdown of the level's hands is 0 and the structure has a next level: the new
// amounts, the countdown restarted, the next raise's hand number, the window caption, the
// chime and (by preference) the banner; "Max" and its notice at the last level. Ends quietly
// on a run-time error.
void UpdateBlindLevel();

// Hands of one level: half of `handsPerLevel` (halves to even) with turbo blinds, unless a
// level is a single hand.
int32_t HandsPerLevelInForce(int32_t handsPerLevel, bool turbo);

}  // namespace velmora
