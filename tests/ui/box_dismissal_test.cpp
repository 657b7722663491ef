// Escape and a box's close box answer as its Cancel would, as the desktop's boxes do; but a box
// whose Cancel gives something up (a result let go) takes them for its default button, so that a
// habitual key never chooses the loss.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/runtime.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

class BoxDismissalTest : public QtSeamsTest {};

void PressEscape(QDialog& box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
}

void CloseTheWindow(QDialog& box) {
  box.close();
}

TEST_F(BoxDismissalTest, EscapeAndTheCloseBoxLetNothingGoWhereCancelWould) {
  const struct {
    const char* what;
    int32_t buttons;
    void (*dismiss)(QDialog&);
    VbMsgBoxResult answer;
  } kCases[] = {
      {"Escape on a refused end's box", vbRetryCancel | vbNoDismiss, PressEscape, vbRetry},
      {"its close box", vbRetryCancel | vbNoDismiss, CloseTheWindow, vbRetry},
      {"Escape on a plain Retry/Cancel box", vbRetryCancel, PressEscape, vbCancel},
      {"a plain box's close box", vbRetryCancel, CloseTheWindow, vbCancel},
      {"Escape on a Yes/No/Cancel box", vbYesNoCancel, PressEscape, vbCancel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = true;
      c.dismiss(*box);
      // A box the dismissal left open would hang the test: closed now, it answers no button.
      QTimer::singleShot(0, [open = QPointer<QDialog>(box)] {
        if (open != nullptr && open->isVisible()) open->done(QDialog::Rejected);
      });
    });
    EXPECT_EQ(MsgBox("Your result of this Sit and Go, 4th of 4, is not recorded yet.", c.buttons,
                     "Cardroom Manager"),
              c.answer);
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace velmora
