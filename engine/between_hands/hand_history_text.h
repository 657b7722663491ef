// The hand-history file's layout, as players read such files back: the event's header with
// the seat letters explained, each hand under a header line of its own, and a closing line
// that says how the event ended. Lines end in LF; the hands' own narration is kept as it is.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace velmora {

// "2026-12-13", and the time with its fields parted by `separator` ("08:51:07").
std::string HandHistoryDate(const DateValue& when);
std::string HandHistoryTime(const DateValue& when, char separator);

// The text with each CR LF made a LF.
std::string WithLineFeeds(std::string text);

// The top of a new file, whose first hand is `firstHand`: the session header, for a
// continuation a line that names the event's first file and the hand it goes on from, and
// what the letters after the names mean.
std::string HandHistoryFileHeader(int32_t firstHand);

// One hand of table 1, at its end: its header line (number, game type, level, ante and
// blinds, the date and time it was dealt), then the hand's text, then two blank lines before
// the next.
std::string HandHistoryEntry(const std::string& handText);

// How the user's event ended: won, busted (in which place, with what prize), or cashed out.
std::string HandHistoryClosingLine();

}  // namespace velmora
