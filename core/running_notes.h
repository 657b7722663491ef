// The developer mode's running notes: the computer players' explanation lines.
#pragma once

#include <string>

namespace velmora {

// True when AddGMRunningNote would write now: the developer mode is on, the hand at table 1
// is played and not zipped, and the user plays seat 1. Lets callers skip building a note.
bool GMRunningNotesWanted();

// Appends one note, after an empty line, to the running-notes box of the table window and
// moves the caret to its end; does nothing unless GMRunningNotesWanted().
void AddGMRunningNote(const std::string& strNote);

}  // namespace velmora
