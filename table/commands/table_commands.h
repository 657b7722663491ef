// The table window's commands above the hand engine: the options menu and leaving the table,
// the Office Magician, rebuys, the hand archive, review, the small windows and the help
// boxes.
#pragma once

namespace velmora {

// Attaches the commands to every table window built; call once at start-up, after the hand
// engine's handlers (the Escape key goes before the engine's keys). Attaching twice adds
// nothing.
void AttachTableCommands();

}  // namespace velmora
