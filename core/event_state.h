// The running event and the hand in progress at the table being played.
#pragma once

#include <string>

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

// A resumed event's line for its hand-history file, written with the first hand (or closing
// line) recorded after the resume; empty once written, and for an event never resumed.
inline std::string strHandHistoryResumeLine;

}  // namespace velmora
