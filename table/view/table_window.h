// The table window as a whole: loading, the Start command that draws for the button, the
// function keys, closing and the timers. The hand engine's commands are attached through the
// seams below, since the engine sits above this layer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "table/model/frmTable.h"

namespace velmora {

// Attaches this layer's handlers to every table window that gets built. Call once at start-up
// (and in tests after resetting frmTable); attaching twice adds nothing.
void AttachTableWindowHandlers();

// The Deal command of the hand engine. The Deal button, the auto-deal timer and the engine's
// own "d" key all go through RunDealCommand, so the window knows when a Deal is running.
void SetDealHandler(std::function<void()> deal);
void RunDealCommand();
bool DealIsRunning();

// Procedures of the layers above that the window calls.
// What Quit Game does once an end or a save whose outcome was not known has been looked at.
struct QuitSettling {
  bool leaveUnasked = false;      // an end found in: told, the table goes without a question
  std::string question;           // asked in place of the usual one: the outcome is still not known
  std::function<void()> leaving;  // where the user leaves all the same
};

struct TableWindowHooks {
  std::function<void()> refreshSeatLabels;  // redraws names and stacks from udtTables
  std::function<void()> showMainScreen;     // shows the main screen modeless
  std::function<void()> endProgram;         // the system is shutting the program down
  // Before a command changes what an event's end would record (chips bought), whether it may go
  // ahead; and what Quit Game does: outcomes not known are settled first.
  std::function<bool(std::string_view command)> settledBefore;
  std::function<QuitSettling()> settleBeforeQuit;
};
void SetTableWindowHooks(TableWindowHooks hooks);
// Shows the main screen through the hook above (nothing when none is set); for the engine
// when the user's event is over.
void ShowMainScreenFromTable();
// Hands the window's screen position to the main screen and marks the table as left.
void HandPositionToMainScreen(TableForm& form);
// Shows the main screen and unloads the table window, whatever happened before.
void ShowMainScreenAndUnloadTable();

void frmTable_Form_Load();
void frmTable_cmdStartGame_Click();
void frmTable_cmdStartGame_MouseDown(int32_t button, int32_t shift, float x, float y);
void frmTable_cmdStartGame_MouseUp(int32_t button, int32_t shift, float x, float y);
void frmTable_Form_KeyDown(int32_t& keyCode, int32_t shift);
void frmTable_Form_QueryUnload(bool& cancel, int32_t unloadMode);
void frmTable_timerHeroAndroidSittingIn_Timer();
void frmTable_timerNatureCalls_Timer();

}  // namespace velmora
