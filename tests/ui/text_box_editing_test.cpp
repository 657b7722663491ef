// A text box on screen edits as any text box does: the caret stays where the user typed,
// a selection survives the renderer's syncs, and the box's own limits still hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

struct DelayForm : Form {
  DelayForm() : Form("frmDelay") {
    ScaleWidth = 200;
    ScaleHeight = 100;
    txtDelay.Move(20, 20, 60, 21);
    txtDelay.Alignment = vbCenter;
    txtDelay.MaxLength = 3;
    txtDelay.Text = ".4";
  }
  TextBox txtDelay{*this, "txtDelay"};
};

class TextBoxEditingTest : public ShownFormTest<DelayForm> {
 protected:
  void SetUp() override {
    form.txtDelay.Change = [this] { ++changes; };
    ShownFormTest::SetUp();
    edit = static_cast<QLineEdit*>(WidgetOf(form.txtDelay));
  }
  void Type(char c) {
    const QString text(QChar::fromLatin1(c));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &release);
    DoEvents();
  }

  QLineEdit* edit = nullptr;
  int changes = 0;
};

TEST_F(TextBoxEditingTest, TypingKeepsTheCaretWhereTheUserTyped) {
  ASSERT_NE(edit, nullptr);
  edit->setCursorPosition(0);
  Type('2');
  EXPECT_EQ(form.txtDelay.Text, "2.4");
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(changes, 1);

  // The box's own limit of three characters still holds.
  Type('5');
  EXPECT_EQ(edit->text().toStdString(), "2.4");
  EXPECT_EQ(form.txtDelay.Text, "2.4");
}

TEST_F(TextBoxEditingTest, ASelectionSurvivesTheSyncsAndTypingReplacesIt) {
  ASSERT_NE(edit, nullptr);
  edit->setSelection(1, 1);  // the "4"
  DoEvents();
  DoEvents();
  EXPECT_EQ(edit->selectedText().toStdString(), "4");
  Type('9');
  EXPECT_EQ(form.txtDelay.Text, ".9");
  EXPECT_EQ(edit->cursorPosition(), 2);

  // What the program writes still reaches the box.
  form.txtDelay.Text = "1.5";
  DoEvents();
  EXPECT_EQ(edit->text().toStdString(), "1.5");
}

}  // namespace
}  // namespace velmora
