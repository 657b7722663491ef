// Why the hand-history file could not be written, in the words of the box that tells it at the
// table and of the line that names, in the file, the hands it lacks.
#pragma once

#include <string>

#include "platform/file_size_limit.h"

namespace velmora {

// For the box, from the error of the step that failed and, for the file-size limit, how the
// limit stood to that write: "there is no room left for it on the disk".
std::string HandHistoryFailureCause(int error, const FileSizeLimitStop& limit = {});

// What the player can do about it, as a sentence of its own ending in a blank; empty where the
// box's own words are all there is to say.
std::string HandHistoryFailureAdvice(int error, const FileSizeLimitStop& limit = {});

// What becomes of the hands played from now on, the box's last words: each is tried again as it
// ends; under a hard file-size limit, only those that still fit are recorded in this run, and
// none where `anotherHandFits` is false.
std::string HandHistoryFailureOutcome(int error, const FileSizeLimitStop& limit = {},
                                      bool anotherHandFits = true);

// For the file's line, told afterwards of one hand or of several: "there was no room for them on
// the disk". `limitReached`: the file-size limit stopped them with the file already at it.
std::string HandHistoryMissedCause(int error, bool limitReached, bool oneHand);

}  // namespace velmora
