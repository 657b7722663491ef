// The running event and the hand in progress at the table being played.
#pragma once

#include <string>

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

// The event's hand-history file as this run of the table knows it. A resumed event's line
// is written in front of the first hand (or closing line) recorded after the resume:
// `resumeAfterEvent` below hands of the event, `resumeAtTop` where none stands above it (a file
// begun then, or one holding only its header). Both empty once the line reached the file whole,
// and for an event never resumed. `handAbove`: some hand of the event may stand in the file.
struct HandHistoryRun {
  std::string resumeAfterEvent;
  std::string resumeAtTop;
  bool handAbove = false;
};
inline HandHistoryRun udtHandHistoryRun;

}  // namespace velmora
