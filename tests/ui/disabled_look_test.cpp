// A disabled control looks disabled: its caption is greyed, fainter on its back colour than
// the same control's caption when enabled, whatever colours the form gave it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "tests/support/contrast.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

constexpr int32_t kMenuGrey = RGB(192, 192, 192);

struct Colours {
  const char* name;
  int32_t fore, back;
};
constexpr Colours kColours[] = {
    {"the options menu's grey", vbBlack, kMenuGrey},
    {"white on dark green", vbWhite, RGB(0, 90, 40)},
    {"black on white", vbBlack, vbWhite},
    {"the system's colours", vbButtonText, vbButtonFace},
};

// Twin controls of every captioned kind in the given colours, the second of each disabled.
struct TwinsForm : Form {
  explicit TwinsForm(const Colours& colours) : Form("frmTwins") {
    ScaleWidth = 500;
    ScaleHeight = 200;
    for (int32_t i = 1; i <= 2; ++i) {
      const int32_t left = i == 1 ? 10 : 250;
      cmdCashout[i].Move(left, 10, 211, 30);
      cmdCashout[i].Caption = "Cash Out";
      cmdCashout[i].Font.Name = "Arial";
      cmdCashout[i].Font.Size = 14.25;
      lblNote[i].Move(left, 50, 211, 20);
      lblNote[i].Caption = "Rebuy/Buy Chips";
      chkOption[i].Move(left, 80, 211, 20);
      chkOption[i].Caption = "Rebuy/Buy Chips";
      optChoice[i].Move(left, 110, 211, 20);
      optChoice[i].Caption = "Rebuy/Buy Chips";
      txtEntry[i].Move(left, 140, 211, 22);
      txtEntry[i].Text = "Rebuy/Buy Chips";
      for (Control* control : Twin(i)) {
        control->ForeColor = colours.fore;
        control->BackColor = colours.back;
      }
    }
    for (Control* control : Twin(2)) control->Enabled = false;
  }
  std::vector<Control*> Twin(int32_t i) {
    return {&cmdCashout[i], &lblNote[i], &chkOption[i], &optChoice[i], &txtEntry[i]};
  }
  ControlArray<CommandButton> cmdCashout{*this, "cmdCashout", 1, 2};
  ControlArray<Label> lblNote{*this, "lblNote", 1, 2};
  ControlArray<CheckBox> chkOption{*this, "chkOption", 1, 2};
  ControlArray<OptionButton> optChoice{*this, "optChoice", 1, 2};
  ControlArray<TextBox> txtEntry{*this, "txtEntry", 1, 2};
};

class DisabledLook : public QtSeamsTest {
 protected:
  // How well the caption reads: the area right of a check box's or option's indicator.
  static double CaptionContrast(const Control& control) {
    QWidget* widget = FormRenderer::Instance().WidgetFor(control);
    return TextContrast(widget->grab().toImage(), widget->rect().adjusted(24, 2, -2, -2));
  }
};

TEST_F(DisabledLook, ADisabledControlsCaptionIsGreyedOnAnyBackColour) {
  const char* kinds[] = {"button", "label", "check box", "option button", "text box"};
  for (const Colours& colours : kColours) {
    TwinsForm form(colours);
    form.Show();
    DoEvents();
    const std::vector<Control*> enabled = form.Twin(1), disabled = form.Twin(2);
    for (size_t k = 0; k < enabled.size(); ++k) {
      SCOPED_TRACE(std::string(kinds[k]) + ", " + colours.name);
      const double shown = CaptionContrast(*enabled[k]), greyed = CaptionContrast(*disabled[k]);
      EXPECT_GE(shown, 4.5);
      // Plainly fainter, yet still there to be read.
      EXPECT_LT(greyed, shown * 0.7) << "enabled " << shown << ", disabled " << greyed;
      EXPECT_GT(greyed, 1.4);
    }
    form.Unload();
    DoEvents();
  }
}

}  // namespace
}  // namespace velmora
