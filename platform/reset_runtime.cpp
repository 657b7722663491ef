/*
 * Puts the random source, clock, waits and dialogs back to their start-up state.
 */
#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

void ResetRuntime() {
  ResetRandom();
  ResetClock();
  ResetWaits();
  ResetDialogs();
}

}  // namespace velmora
