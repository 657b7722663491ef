// What the runtime's parts tell each other beyond runtime.h: the clock's kind for the
// headless wait, and the resets that ResetRuntime puts together.
#pragma once

namespace velmora {

bool ClockIsSystem();
// Moves an advanceable test clock to `time`; false when the clock cannot be moved.
bool AdvanceClockTo(double time);

void ResetRandom();
void ResetClock();
void ResetWaits();
void ResetDialogs();

}  // namespace velmora
