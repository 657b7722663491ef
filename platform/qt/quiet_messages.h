// Keeps the program's standard error for what a user can act on: Qt's own lines about a
// machine without a sound server or a session folder are left out, and a missing audio
// device is told once, not once for every sound the table plays.
#pragma once

namespace velmora {

// Puts the filter in front of Qt's message handler. Call it before the QApplication is made:
// Qt speaks while it starts.
void InstallQuietMessages();

}  // namespace velmora
