// The running event and the hand in progress at the table being played.
#pragma once

#include <string>

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

// A resumed event's line for its hand-history file, written in front of the first hand (or
// closing line) recorded after the resume: `afterEvent` after what the file holds, `atTop` in a
// file begun then, which holds nothing of the event above it. Both empty once any of the line
// reached the file, and for an event never resumed.
struct HandHistoryResumeLines {
  std::string afterEvent;
  std::string atTop;
};
inline HandHistoryResumeLines udtHandHistoryResume;

}  // namespace velmora
