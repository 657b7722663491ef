// The Cash Game dialog is as large as what it shows: every control and every help box lies
// inside its window, and no wide empty band is left beside or below them.
#include <algorithm>

#include "setup_fixture.h"

namespace velmora {
namespace {

using CashGameLayout = SetupTest;

TEST_F(CashGameLayout, TheWindowHoldsItsControlsAndEveryHelpBoxWithLittleToSpare) {
  CashGameSetupForm& form = *frmCashGameSetup;
  form.Load();
  int32_t right = 0, bottom = 0;
  const auto inside = [&](const Control& c, const char* what) {
    EXPECT_GE(c.Left, 0) << what << " " << c.Name;
    EXPECT_GE(c.Top, 0) << what << " " << c.Name;
    EXPECT_LE(c.Left + c.Width, form.ScaleWidth) << what << " " << c.Name;
    EXPECT_LE(c.Top + c.Height, form.ScaleHeight) << what << " " << c.Name;
    right = std::max(right, c.Left + c.Width);
    bottom = std::max(bottom, c.Top + c.Height);
  };
  const PictureBox& box = form.help.picHelpTextBox;
  int32_t helpBearing = 0;
  for (Control* control : form.Controls()) {
    if (!control->Container && control->Visible) inside(*control, "control");
    if (!control->MouseDown || !control->MouseUp) continue;
    control->MouseDown(vbRightButton, 0, 0, 0);
    if (!box.Visible) continue;  // a slider's own press
    ++helpBearing;
    inside(box, "help of");
    control->MouseUp(vbRightButton, 0, 0, 0);
  }
  EXPECT_EQ(helpBearing, 9);
  EXPECT_LE(form.ScaleWidth, right + 20);
  EXPECT_LE(form.ScaleHeight, bottom + 20);
}

}  // namespace
}  // namespace velmora
