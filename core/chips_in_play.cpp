/*
 * Adds chips to udtEvent.lngChipsPutInPlay and throws errOverflow when the int64_t sum would
 * overflow.
 */
#include "core/chips_in_play.h"

#include "core/event_state.h"
#include "platform/runtime.h"

namespace velmora {

void PutChipsInPlay(int64_t chips) {
  int64_t sum = 0;
  if (__builtin_add_overflow(udtEvent.lngChipsPutInPlay, chips, &sum)) {
    throw RuntimeError(errOverflow, "Overflow");
  }
  udtEvent.lngChipsPutInPlay = sum;
}

}  // namespace velmora
