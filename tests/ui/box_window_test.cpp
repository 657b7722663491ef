// A message box or input box is a dialog: a caption and its close box, no minimise or
// maximise buttons whatever the window manager would add to a plain window, and a size of
// its own that the user cannot change, so a window manager draws no resize handle below it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/runtime.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

class BoxWindowTest : public QtSeamsTest {
 protected:
  // Reads the flags of the box that opens next, then closes it.
  void ReadFlagsOfTheNextBox() {
    LookAtTheNextBox([this](QDialog& box) { flags = box.windowFlags(); });
  }
  void ExpectOnlyTheCloseBox() const {
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  Qt::WindowFlags flags;
};

// What the box that opens next fixes of its size, and the room below its lowest control.
struct BoxSize {
  QSize size, least, most;
  int roomBelowControls = 0, margin = 0;
};

void ReadSizeOfTheNextBox(BoxSize& read) {
  LookAtTheNextBox([&read](QDialog& box) {
    ASSERT_NE(box.layout(), nullptr);
    // The box as it stays once it has laid itself out again after opening.
    box.layout()->invalidate();
    box.layout()->activate();
    read.size = box.size();
    read.least = box.minimumSize();
    read.most = box.maximumSize();
    int lowest = 0;
    for (const QWidget* control : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisible()) lowest = std::max(lowest, control->geometry().bottom() + 1);
    }
    read.roomBelowControls = box.height() - lowest;
    read.margin = box.layout()->contentsMargins().bottom();
  });
}

TEST_F(BoxWindowTest, AMessageBoxHasOnlyItsCloseBox) {
  ReadFlagsOfTheNextBox();
  EXPECT_EQ(MsgBox("Sorry, you've been busted!", vbOKOnly, "Dealer"), vbOK);
  ExpectOnlyTheCloseBox();
}

TEST_F(BoxWindowTest, AnInputBoxHasOnlyItsCloseBox) {
  ReadFlagsOfTheNextBox();
  EXPECT_EQ(InputBox("Enter the screen name of the new player:"), "");
  ExpectOnlyTheCloseBox();
}

TEST_F(BoxWindowTest, ABoxIsExactlyAsLargeAsItsControls) {
  const struct {
    const char* kind;
    std::function<void()> show;
  } kBoxes[] = {
      {"message box", [] { MsgBox("Structure deleted.", vbOKOnly, "Deletion Confirmed"); }},
      {"input box",
       [] {
         InputBox(
             "If you wish to attach any relevant notes to this hand you may type them in below:",
             "Hand Notes", "(No notes)");
       }},
  };
  for (const auto& box : kBoxes) {
    SCOPED_TRACE(box.kind);
    BoxSize read;
    ReadSizeOfTheNextBox(read);
    box.show();
    EXPECT_EQ(read.least.width(), read.size.width());
    EXPECT_EQ(read.most.width(), read.size.width());
    EXPECT_EQ(read.least.height(), read.size.height());
    EXPECT_EQ(read.most.height(), read.size.height());
    EXPECT_GE(read.roomBelowControls, 0);
    EXPECT_LE(read.roomBelowControls, read.margin);
  }
}

}  // namespace
}  // namespace velmora
