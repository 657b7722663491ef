#include "table/commands/office_magician.h"

#include <exception>

#include "platform/runtime.h"
#include "table/model/frmOfficeMagician.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

void BringTableBack() {
  TableForm& table = *frmTable;
  table.Show(vbModeless);
  table.flxResultSummaryDisplay.SetFocus();
}

}  // namespace

void frmTable_cmdOfficeMagician_Click() {
  try {
    TableForm& table = *frmTable;
    table.flxResultSummaryDisplay.SetFocus();
    table.Hide();
    frmOfficeMagician->Show(vbModeless);
  } catch (const std::exception&) {
  }
}

// Near the lower right corner of any screen: the top at 91.2 % of its height, and the right
// edge 315 twips past 95.9 % of its width, so the window stays on the screen at every width.
void frmOfficeMagician_Form_Load() {
  constexpr int32_t kRightEdgeTwips = 315;
  OfficeMagicianForm& form = *frmOfficeMagician;
  form.Top = static_cast<int32_t>(Int(Screen.Height * 0.912));
  form.Left = static_cast<int32_t>(Int(Screen.Width * 0.959)) + kRightEdgeTwips -
              form.ScaleWidth * Screen.TwipsPerPixelX;
}

void frmOfficeMagician_cmdAbraCadabra_Click() {
  frmOfficeMagician->Unload();
}

void frmOfficeMagician_Form_Unload(bool&) {
  try {
    if (frmTable.Exists()) BringTableBack();
  } catch (const std::exception&) {
  }
}

void AttachOfficeMagician() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  frmOfficeMagician.AddBuildHook([](OfficeMagicianForm& form) {
    form.Form_Load = frmOfficeMagician_Form_Load;
    form.Form_Unload = frmOfficeMagician_Form_Unload;
    form.cmdAbraCadabra.Click = frmOfficeMagician_cmdAbraCadabra_Click;
  });
}

}  // namespace velmora
