// How much an event may owe its hand-history file while nothing reaches it (a full disk, the
// file-size limit): the "Resumed:" lines of the resumes since the last text that reached it, and
// the runs of hands it lacks. A line owed takes a resume and a save, a run a hand missed for
// another cause than the one before it or after hands not recorded by choice; a player meets
// neither bound, and written out whole they still fit a Deal. Play never goes past them (the
// newest resume's line stands in for the one before it, a hand past the last run joins it), so
// every save the program writes passes the checks that refuse longer lists.
#pragma once

#include <cstddef>

namespace velmora {

inline constexpr size_t kMostOwedResumeLines = 200;
inline constexpr size_t kMostMissedHandRuns = 200;

}  // namespace velmora
