// A message box or input box is a dialog: a caption and its close box, no minimise or
// maximise buttons whatever the window manager would add to a plain window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/runtime.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

class BoxWindowTest : public QtSeamsTest {
 protected:
  // Reads the flags of the box that opens next, then closes it.
  void ReadFlagsOfTheNextBox() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      flags = box->windowFlags();
      box->reject();
    });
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

}  // namespace
}  // namespace velmora
