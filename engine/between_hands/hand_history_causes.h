// Why the hand-history file could not be written, in the words of the box that tells it at the
// table and of the line that names, in the file, the hands it lacks.
#pragma once

#include <string>

namespace velmora {

// For the box, from the error of the step that failed: "there is no room left for it on the
// disk".
std::string HandHistoryFailureCause(int error);

// For the file's line, told afterwards of one hand or of several: "there was no room for them on
// the disk".
std::string HandHistoryMissedCause(int error, bool oneHand);

}  // namespace velmora
