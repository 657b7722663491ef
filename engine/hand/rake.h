// The house rake of a cash-game pot.
#pragma once

#include <cstdint>

namespace velmora {

// True when the event is a cash game and the profile takes a rake.
bool RakeIsOn();
// Five percent of the pot, halves to even, at least 1 and at most 3; the caller decides
// whether the pot qualifies.
int32_t RakeOfPot(int32_t pot);

}  // namespace velmora
