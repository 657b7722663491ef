// An option button or check box with the height for several lines breaks a long caption
// between words instead of cutting it at its width; one with room for one line keeps it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/forms/forms.h"
#include "tests/support/contrast.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

constexpr const char* kCaption =
    "UPDATE THE ACTIVE STRUCTURE named above with the current values in the grid (including "
    "starting chipstacks and recommended HPL below)..";

struct ChoicesForm : Form {
  ChoicesForm() : Form("frmChoices") {
    ScaleWidth = 300;
    ScaleHeight = 200;
    optTall.Move(10, 10, 250, 60);
    chkTall.Move(10, 80, 250, 60);
    optFlat.Move(10, 150, 250, 16);
    for (Control* c : std::initializer_list<Control*>{&optTall, &chkTall, &optFlat}) {
      c->BackColor = vbWhite;
    }
    optTall.Caption = chkTall.Caption = optFlat.Caption = kCaption;
  }
  OptionButton optTall{*this, "optTall"};
  CheckBox chkTall{*this, "chkTall"};
  OptionButton optFlat{*this, "optFlat"};
};

using WrappedChoice = ShownFormTest<ChoicesForm>;

// The lines of text drawn right of the indicator: runs of rows holding dark pixels.
int TextLines(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 24; x < image.width() && !ink; ++x) {
      ink = Contrast(image.pixel(x, y), qRgb(255, 255, 255)) > 3;
    }
    lines += ink && !inLine;
    inLine = ink;
  }
  return lines;
}

TEST_F(WrappedChoice, ALongCaptionBreaksIntoTheLinesThereIsRoomFor) {
  EXPECT_GE(TextLines(WidgetOf(form.optTall)), 3);
  EXPECT_GE(TextLines(WidgetOf(form.chkTall)), 3);
  EXPECT_EQ(TextLines(WidgetOf(form.optFlat)), 1);
}

TEST_F(WrappedChoice, TheSecondLineTakesTheClickToo) {
  QWidget* option = WidgetOf(form.optTall);
  const QPointF at(option->width() - 20, option->height() - 8);
  QMouseEvent press(QEvent::MouseButtonPress, at, option->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(option, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, option->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(option, &release);
  DoEvents();
  EXPECT_TRUE(form.optTall.Value());
}

}  // namespace
}  // namespace velmora
