/*
 * Decides whether a rake applies and sizes it.
 */
#include "engine/hand/rake.h"

#include <algorithm>

#include "core/event_state.h"
#include "core/house_rake.h"
#include "core/preferences_state.h"
#include "platform/runtime.h"

namespace velmora {

bool RakeIsOn() {
  return udtEvent.strGameType == "Cash Game" && udtPreferences.lngCashGameRakeThePot == -1;
}

int32_t RakeOfPot(int32_t pot) {
  // Example: a pot of 30 gives 1.5, rounded to 2; a pot of 10 gives 0.5, rounded to 0 and raised
  // to 1.
  return std::clamp(CLng(Round(pot * 0.05)), 1, kMostRakePerHand);
}

}  // namespace velmora
