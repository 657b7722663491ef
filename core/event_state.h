// The running event and the hand in progress at the table being played.
#pragma once

#include <string>

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

// The event's hand-history file as this run of the table knows it. `handAbove`: some hand of
// the event may stand in the file (a file the run began holds none until it writes one), so a
// "Resumed:" line speaks of the hands above it. `resumedAbove`: a "Resumed:" line stands in it,
// so a line naming hands says they are the resumed game's.
struct HandHistoryRun {
  bool handAbove = false;
  bool resumedAbove = false;
};
inline HandHistoryRun udtHandHistoryRun;

}  // namespace velmora
