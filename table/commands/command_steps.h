// Steps the table's commands share: closing the options menu and the preference panel,
// the help box of a right-button press, and leaving the table for the main screen.
#pragma once

#include <cstdint>
#include <string>

#include "table/model/frmTable.h"

namespace velmora {

// Disables and hides the box.
void CloseOptionsMenu(TableForm& form);
void ClosePreferencePanel(TableForm& form);

// The table's help box while the right button is held; other buttons do nothing.
void ShowHelpForRightButton(int32_t button, int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                            const std::string& strText);
void HideHelpForRightButton(int32_t button);

// Hands the window's screen position to the main screen and marks the table as left.
void HandPositionToMainScreen(TableForm& form);
// Shows the main screen and unloads the table window, whatever happened before.
void ShowMainScreenAndUnloadTable();

}  // namespace velmora
