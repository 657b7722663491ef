// The options menu of the table window ("*" or Escape, between hands) and the commands that
// leave the table: Return to Table, Cash Out, Quit Game, Save Game; and the developer's "GM"
// button that shows the running notes.
#pragma once

#include <cstdint>

namespace velmora {

void frmTable_cmdShowGameOptions_Click();
void frmTable_cmdCancel_Click();
// Records a cash game (unless history tracking is off), tells the session's result and
// leaves for the main screen.
void frmTable_cmdCashout_Click();
// Asks for confirmation and leaves for the main screen without a history record.
void frmTable_cmdQuit_Click();
void frmTable_cmdSaveSession_Click();
void frmTable_cmdShowGMNotes_Click();

// Escape toggles the menu while the options button is enabled (between hands). Returns
// whether the key was Escape.
bool HandleOptionsMenuKey(int32_t keyAscii);

}  // namespace velmora
