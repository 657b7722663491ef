/*
 * Builds the hand action review dialog: a fixed 309 by 288 window with a locked, vertically
 * scrolling multi-line text box and an Exit button below it.
 */
#include "table/model/frmActionReview.h"

namespace velmora {

ActionReviewForm::ActionReviewForm() : Form("frmActionReview") {
  Caption = "Hand Action Review";
  BorderStyle = vbFormFixedDialog;
  ScaleWidth = 309;
  ScaleHeight = 288;
  txtActionReview.Move(8, 8, 293, 236);
  txtActionReview.MultiLine = true;
  txtActionReview.Locked = true;
  txtActionReview.ScrollBars = vbVertical;
  txtActionReview.BackColor = vbWindowBackground;
  txtActionReview.ForeColor = vbWindowText;
  txtActionReview.BorderStyle = vbFixedSingle;
  // A left edge of 117 centres the 75-wide button: 117 + 37.5 = 154.5, half of 309.
  cmdExit.Move(117, 252, 75, 27);
  cmdExit.Caption = "Exit";
}

}  // namespace velmora
