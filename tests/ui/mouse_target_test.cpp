// A mouse press belongs to the control under the pointer: a check box or option button inside
// a frame gets its own press, and the frame only the presses on its own area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

struct OptionsForm : Form {
  OptionsForm() : Form("frmOptions") {
    ScaleWidth = 300;
    ScaleHeight = 200;
    fraStudy.Move(10, 10, 200, 120);
    fraStudy.Caption = "Study";
    // The three controls are put in the frame before they are moved.
    for (Control* control : std::vector<Control*>{&chkPotOdds, &optFast, &cmdApply}) {
      control->Container = &fraStudy;
    }
    chkPotOdds.Move(10, 20, 150, 20);
    chkPotOdds.Caption = "Display pot odds";
    optFast.Move(10, 45, 150, 20);
    optFast.Caption = "Fast";
    cmdApply.Move(10, 75, 80, 25);
    cmdApply.Caption = "Apply";
  }
  Frame fraStudy{*this, "fraStudy"};
  CheckBox chkPotOdds{*this, "chkPotOdds"};
  OptionButton optFast{*this, "optFast"};
  CommandButton cmdApply{*this, "cmdApply"};
};

class MouseTargetTest : public ShownFormTest<OptionsForm> {
 protected:
  void SetUp() override {
    for (Control* control :
         std::vector<Control*>{&form.fraStudy, &form.chkPotOdds, &form.optFast, &form.cmdApply}) {
      // Each press is recorded as the control's name and button number; a right press is recorded
      // as 2, as the expected lists show.
      control->MouseDown = [this, control](int32_t button, int32_t, float, float) {
        pressed.push_back(control->Name + " " + std::to_string(button));
      };
    }
    // The handlers are set before the base SetUp shows the form.
    ShownFormTest::SetUp();
  }
  // Clears earlier presses, sends one right press and release straight to the control's widget,
  // and returns every handler that fired; a second entry would mean the frame also took a press
  // meant for its child.
  std::vector<std::string> PressesOf(const Control& control) {
    pressed.clear();
    Press(WidgetOf(control), Qt::RightButton);
    return pressed;
  }

  std::vector<std::string> pressed;
};

TEST_F(MouseTargetTest, ARightPressReachesOnlyTheControlUnderThePointer) {
  using Presses = std::vector<std::string>;
  EXPECT_EQ(PressesOf(form.chkPotOdds), Presses{"chkPotOdds 2"});
  EXPECT_EQ(PressesOf(form.optFast), Presses{"optFast 2"});
  EXPECT_EQ(PressesOf(form.cmdApply), Presses{"cmdApply 2"});
  // A press on the frame's own widget is recorded once, for the frame alone.
  EXPECT_EQ(PressesOf(form.fraStudy), Presses{"fraStudy 2"});
}

}  // namespace
}  // namespace velmora
