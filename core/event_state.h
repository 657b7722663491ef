// The running event and the hand in progress at the table being played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event_records.h"

namespace velmora {

inline EventRecord udtEvent;
inline HandRecord udtHand;

// The event's hand-history file as this run of the table knows it. `handAbove`: some hand of
// the event may stand in the file (a file the run began holds none until it writes one), so a
// "Resumed:" line speaks of the hands above it. `resumedAbove`: a "Resumed:" line stands in it,
// so a line naming hands says they are the resumed game's. `missed`: the hands of this run whose
// text did not reach the file, in runs of hand numbers, ascending; unlike the event's list of
// those still to be named, they stay when the file names them, as it still lacks them.
struct HandRun {
  int32_t from = 0;
  int32_t to = 0;
};
struct HandHistoryRun {
  bool handAbove = false;
  bool resumedAbove = false;
  std::vector<HandRun> missed;
};
inline HandHistoryRun udtHandHistoryRun;

}  // namespace velmora
