// The options menu box with its seven commands, and the blind-rise notice button.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

struct MenuButton {
  CommandButton TableForm::*button;
  int32_t top;
  const char* caption;
};

// Tops step 30 and each button is 30 high, so the seven buttons touch; the last ends at 220,
// inside the 234-high box.
constexpr std::array<MenuButton, 7> kMenu{{
    {&TableForm::cmdQuit, 10, "Quit Game"},
    {&TableForm::cmdChangePreferences, 40, "Change Preferences"},
    {&TableForm::cmdCashout, 70, "Cash Out"},
    {&TableForm::cmdRebuy, 100, "Rebuy/Buy Chips"},
    {&TableForm::cmdArchiveHand, 130, "Archive Hand"},
    {&TableForm::cmdSaveSession, 160, "Save Game"},
    {&TableForm::cmdCancel, 190, "Return to Table"},
}};

constexpr int32_t kLightGrey = RGB(192, 192, 192);

}  // namespace

void TableForm::DefineOptionsMenu() {
  // Starts at kOffscreenLeft as well as hidden.
  Place(picGameOptionsBox, {kOffscreenLeft, 0, 234, 234});
  picGameOptionsBox.BackColor = kLightGrey;
  HideAndDisable(picGameOptionsBox);
  for (const MenuButton& m : kMenu) {
    CommandButton& button = this->*m.button;
    PlaceIn(button, picGameOptionsBox, {10, m.top, 211, 30});
    button.Caption = m.caption;
    button.Style = 1;  // drawn in its back colour
    button.BackColor = kLightGrey;
    button.Font.Name = "Arial";
    button.Font.Size = 14.25;
  }

  Place(cmdAdviseUserBlindsGoingUp, {kOffscreenLeft, 240, 278, 41});
  // The caption holds sample amounts until real ones are written.
  cmdAdviseUserBlindsGoingUp.Caption = "The Antes/Blinds Are Being Raised To: 0/10/20";
  cmdAdviseUserBlindsGoingUp.Font.Bold = true;
  HideAndDisable(cmdAdviseUserBlindsGoingUp);

  // A read-only multi-line box in the system's tooltip colours, hidden and disabled.
  Place(txtLeaderboardData, {5, 345, 150, 107});
  txtLeaderboardData.MultiLine = true;
  txtLeaderboardData.Locked = true;
  txtLeaderboardData.BackColor = vbInfoBackground;
  txtLeaderboardData.ForeColor = vbInfoText;
  HideAndDisable(txtLeaderboardData);
}

}  // namespace velmora
