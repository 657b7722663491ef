// The Deal key in the real window: a key that a button ignores travels on to the button's
// parents, and when the Deal it started ended with a message box (the cash game's buy-back),
// nothing has the focus any more. The same key must not deal a second hand from the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "table/commands/table_commands.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {
namespace {

class DealKeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    frmTable.Reset();
    AttachTableWindowHandlers();
    AttachHandEngineHandlers();
    AttachTableCommands();
    InstallQtSeams();
    udtEvent.strGameType = "Cash Game";
    udtEvent.lngSeatsPerTable = 6;
    udtTables.assign(2, TableRecord{});
    frmTable->Show();
    TableForm& form = *frmTable;
    // Between hands: Deal and the options button are on.
    form.cmdDeal.Enabled = true;
    form.cmdShowGameOptions.Enabled = true;
    DoEvents();
    FormRenderer::Instance().WindowFor(form)->activateWindow();
  }
  void TearDown() override {
    SetDealHandler(nullptr);
    frmTable.Reset();
    DoEvents();
    ResetRuntime();
  }

  // The options button holds the focus, as after the user pressed it and closed its menu;
  // a button takes no letters, so "d" goes on to the window after the table has seen it.
  static QWidget* FocusTheOptionsButton() {
    QWidget* button = FormRenderer::Instance().WidgetFor(frmTable->cmdShowGameOptions);
    button->setFocus(Qt::OtherFocusReason);
    DoEvents();
    return button;
  }

  static void PressD(QWidget* receiver) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d");
    QApplication::sendEvent(receiver, &release);
  }

  // A Deal that ends as the buy-back does: the last thing it shows is a message box, and
  // the box takes the focus with it when it closes.
  void DealEndingWithABox() {
    ++deals_;
    frmTable->cmdDeal.Enabled = false;
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->defaultButton()->click();
      }
    });
    MsgBox("Would you like to buy back into this game?", vbYesNo, "Cashier, set me up!");
    frmTable->cmdDeal.Enabled = true;
  }

  int deals_ = 0;
};

TEST_F(DealKeyTest, ADealThatEndsWithAMessageBoxLeavesTheNextHandToTheUser) {
  SetDealHandler([this] { DealEndingWithABox(); });
  QWidget* button = FocusTheOptionsButton();
  ASSERT_EQ(QApplication::focusWidget(), button);

  PressD(button);
  EXPECT_EQ(deals_, 1);
  EXPECT_TRUE(frmTable->cmdDeal.Enabled);

  // With nothing focused the window takes the keys itself, and "d" deals again.
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  PressD(FormRenderer::Instance().WindowFor(*frmTable));
  EXPECT_EQ(deals_, 2);
}

}  // namespace
}  // namespace velmora
