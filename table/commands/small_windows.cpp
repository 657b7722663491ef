#include "table/commands/small_windows.h"

#include <exception>

#include "core/game_state.h"
#include "table/model/frmActionReview.h"
#include "table/model/frmTable.h"

namespace velmora {

void PlaceBesideTable(Form& window, int32_t leftOffset, int32_t topOffset) {
  const TableForm& table = *frmTable;
  window.Left = table.Left + leftOffset;
  window.Top = table.Top + topOffset;
}

void frmActionReview_Form_Load() {
  ActionReviewForm& form = *frmActionReview;
  try {
    PlaceBesideTable(form, 3600, 1200);
    form.txtActionReview.Text = udtHand.strActionReviewText;
  } catch (const std::exception&) {
    form.Unload();
  }
}

void frmActionReview_cmdExit_Click() {
  frmActionReview->Unload();
}

void AttachSmallWindows() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  frmActionReview.AddBuildHook([](ActionReviewForm& form) {
    form.Form_Load = frmActionReview_Form_Load;
    form.cmdExit.Click = frmActionReview_cmdExit_Click;
  });
}

}  // namespace velmora
