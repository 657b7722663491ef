// A name longer than its one-line label stays on that line, cut at the label's width; a
// label with room for several lines still breaks its text between words.
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/forms/forms.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

struct SeatForm : Form {
  SeatForm() : Form("frmSeat") {
    ScaleWidth = 300;
    ScaleHeight = 200;
    lblPlayerName.Move(10, 10, 65, 16);
    lblPlayerName.Caption = "Bartholomew Fitzgerald";
    lblNote.Move(10, 40, 65, 60);
    lblNote.Caption = "Bartholomew Fitzgerald";
  }
  Label lblPlayerName{*this, "lblPlayerName"};
  Label lblNote{*this, "lblNote"};
};

using LongNameTest = ShownFormTest<SeatForm>;

TEST_F(LongNameTest, AOneLineLabelCutsALongNameAtItsWidth) {
  auto* name = static_cast<QLabel*>(WidgetOf(form.lblPlayerName));
  auto* note = static_cast<QLabel*>(WidgetOf(form.lblNote));
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->wordWrap());
  EXPECT_EQ(name->text().toStdString(), "Bartholomew Fitzgerald");
  EXPECT_EQ(name->size(), QSize(65, 16));
  EXPECT_TRUE(note->wordWrap());
}

}  // namespace
}  // namespace velmora
