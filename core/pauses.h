// Timed pauses that keep the window system running.
#pragma once

namespace velmora {

// Waits dblSeconds while yielding to the window system, without spinning. A zero or negative
// time still yields once. When the clock passes midnight the pause ends there, shorter than
// asked. A cancelled wait (the table window closed, the program quitting) ends it too.
void PauseSeconds(double dblSeconds);

}  // namespace velmora
