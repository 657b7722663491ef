// The game's sound effects: which wave a request plays, which preference silences it, and the
// pause that keeps the table's actions in the rhythm of their sounds.
#pragma once

#include <string>

namespace velmora {

// Plays the requested sound unless the active profile has turned its kind off, then pauses
// for the sound's time. A silenced sound returns at once, without the pause; an unknown
// request does nothing.
void PlaySoundEffect(const std::string& strSoundName);

}  // namespace velmora
