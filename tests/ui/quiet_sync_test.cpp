// A window whose model did not change stays still: syncing it schedules no repaint, so a
// wait that syncs after every event sleeps until something really happens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <string>

#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

// One control of every kind that draws, all on screen.
struct EveryKindForm : Form {
  EveryKindForm() : Form("frmEveryKind") {
    ScaleWidth = 500;
    ScaleHeight = 400;
    lblName.Move(10, 10, 100, 16);
    lblName.Caption = "Name";
    cmdGo.Move(10, 30, 80, 25);
    cmdGo.Caption = "&Go";
    chkSound.Move(10, 60, 120, 20);
    chkSound.Caption = "Sound";
    chkSound.SetValue(vbChecked);
    optFast.Move(10, 85, 120, 20);
    optFast.Caption = "Fast";
    txtAmount.Move(10, 110, 80, 21);
    txtAmount.Text = "$1,500";
    txtAmount.Locked = true;
    txtAmount.Alignment = vbRightJustify;
    txtNotes.MultiLine = true;
    txtNotes.ScrollBars = vbVertical;
    txtNotes.Move(10, 140, 150, 60);
    txtNotes.Text = "Seat 2: a note.";
    cboRoom.Move(10, 210, 120, 21);
    cboRoom.List = {"Backroom", "18th Hole"};
    cboRoom.SetListIndex(0);
    // A name typed into the text part that is none of the items: nothing is selected.
    cboPlayer.Move(140, 210, 120, 21);
    cboPlayer.List = {"Hero", "Zealot"};
    cboPlayer.Text = "Newcomer";
    lstNames.Move(10, 240, 120, 60);
    lstNames.List = {"Hero", "Zealot"};
    lstNames.SetListIndex(1);
    fraBox.Move(200, 10, 150, 80);
    fraBox.Caption = "Box";
    imgCard.Move(200, 100, 20, 20);
    picBox.Move(230, 100, 40, 20);
    shpFrame.Move(280, 100, 40, 20);
    flxResults.Move(200, 130, 250, 60);
    flxResults.SetFormatString("^Hand  |<Winner    ");
    prbTimer.Move(200, 200, 150, 11);
    prbTimer.Max = 30;
    prbTimer.Value = 12;
    sldBet.Move(200, 220, 150, 25);
    sldBet.Max = 160;
    sldBet.Value = 40;
    sldBet.TickFrequency = 10;
    updTicks.Move(360, 220, 17, 25);
  }
  Label lblName{*this, "lblName"};
  CommandButton cmdGo{*this, "cmdGo"};
  CheckBox chkSound{*this, "chkSound"};
  OptionButton optFast{*this, "optFast"};
  TextBox txtAmount{*this, "txtAmount"};
  TextBox txtNotes{*this, "txtNotes"};
  ComboBox cboRoom{*this, "cboRoom"};
  ComboBox cboPlayer{*this, "cboPlayer"};
  ListBox lstNames{*this, "lstNames"};
  Frame fraBox{*this, "fraBox"};
  Image imgCard{*this, "imgCard"};
  PictureBox picBox{*this, "picBox"};
  Shape shpFrame{*this, "shpFrame"};
  Grid flxResults{*this, "flxResults"};
  ProgressBar prbTimer{*this, "prbTimer"};
  Slider sldBet{*this, "sldBet"};
  UpDown updTicks{*this, "updTicks"};
};

// Counts the repaints asked of any widget.
class RepaintCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class QuietSyncTest : public ShownFormTest<EveryKindForm> {
 protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    for (int i = 0; i < 5; ++i) DoEvents();  // the first paint of every widget
    QApplication::instance()->installEventFilter(&repaints);
  }
  void TearDown() override {
    QApplication::instance()->removeEventFilter(&repaints);
    ShownFormTest::TearDown();
  }

  RepaintCounter repaints;
};

TEST_F(QuietSyncTest, SyncingAnUnchangedWindowRepaintsNothing) {
  for (int i = 0; i < 10; ++i) DoEvents();
  EXPECT_EQ(repaints.count, 0);

  // A real change still shows.
  form.lblName.Caption = "Zealot";
  DoEvents();
  EXPECT_GT(repaints.count, 0);
}

// The window's own backdrop: a new back colour, picture or both repaints it, and both are
// noted at once, so the syncs after it are quiet again.
TEST_F(QuietSyncTest, ANewBackdropRepaintsOnceAndThenRests) {
  struct Case {
    const char* what;
    int32_t backColor;
    const char* picture;
  };
  const Case cases[] = {
      {"back colour", RGB(0, 96, 0), ""},
      {"picture", RGB(0, 96, 0), "Felt"},
      {"both", RGB(0, 0, 96), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.BackColor = c.backColor;
    form.Picture = c.picture;
    DoEvents();
    EXPECT_GT(repaints.count, 0);
    repaints.count = 0;
    for (int i = 0; i < 3; ++i) DoEvents();
    EXPECT_EQ(repaints.count, 0);
  }
}

// A grid is drawn again only when its revision moves; reading it for the drawing must not
// move it, or every sync of every wait redraws all its rows (the results list grows a row a
// hand).
TEST_F(QuietSyncTest, SyncingAGridLeavesItsRevisionAlone) {
  form.flxResults.AddItem("1\tHero");
  form.flxResults.AddItem("2\tZealot");
  DoEvents();
  const uint64_t drawn = form.flxResults.Revision();
  for (int i = 0; i < 3; ++i) DoEvents();
  EXPECT_EQ(form.flxResults.Revision(), drawn);
}

}  // namespace
}  // namespace velmora
