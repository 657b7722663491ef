// Steps the table's commands share: closing the options menu and the preference panel,
// the help box of a right-button press, and leaving the table for the main screen.
#pragma once

#include <cstdint>
#include <string>

#include "table/model/frmTable.h"
#include "table/view/table_window.h"

namespace velmora {

// Disables and hides the box.
void CloseOptionsMenu(TableForm& form);
void ClosePreferencePanel(TableForm& form);

// The table's help box while the right button is held; other buttons do nothing.
void ShowHelpForRightButton(int32_t button, int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                            const std::string& strText);
void HideHelpForRightButton(int32_t button);

}  // namespace velmora
