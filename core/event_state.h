// The running event and the hand in progress at the table being played.
#pragma once

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

}  // namespace velmora
