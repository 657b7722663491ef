// What the program sets for its own process before anything else runs in it.
#pragma once

namespace velmora {

// Ignores SIGXFSZ, the signal the system sends a process that writes past its file-size
// limit (`ulimit -f`, RLIMIT_FSIZE), whose default action ends the program. Ignored, such a
// write fails with EFBIG where it happens, and the code that made it reports or gets past it:
// the game database names the limit in a box, the hand-history file says it is full, the audio
// library falls back to memory of its own. main() calls this first, before Qt or any library
// starts a thread, so every thread starts with the signal ignored.
void IgnoreFileSizeSignal();

}  // namespace velmora
