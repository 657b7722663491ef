// The prize cheque in its real window. The window system gives the focus to the cheque's
// only control, "Accept check", so Return reaches a focused button rather than the form:
// the path a headless key press on the model never takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "core/game_state.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {
namespace {

class PrizeChequeWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    frmInTheMoneyCheck.Reset();
    InstallQtSeams();
    udtEvent.strGameType = "Sit and Go";
    udtEvent.lngHumanFinishPlace = 2;
    udtEvent.lngBuyIn = 100;
    udtEvent.dblHumanPrizeMoney = 300;
  }
  void TearDown() override {
    frmInTheMoneyCheck.Reset();
    DoEvents();
    ResetRuntime();
  }

  static bool ChequeOpen() { return frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible(); }

  // Runs `action` with the cheque's window once the window is up (loading the cheque yields
  // before it is shown). A cheque the action left open is then unloaded, so a failing test
  // ends instead of waiting forever.
  static void OnceTheChequeShows(const std::function<void(FormWindow&)>& action) {
    QTimer::singleShot(0, [action] {
      FormWindow* window = FormRenderer::Instance().WindowFor(*frmInTheMoneyCheck);
      if (!window || !window->isVisible()) return OnceTheChequeShows(action);
      action(*window);
      if (ChequeOpen()) frmInTheMoneyCheck->Unload();
    });
  }
  static void ShowChequeAnd(const std::function<void(FormWindow&)>& action) {
    OnceTheChequeShows(action);
    frmInTheMoneyCheck->Show(vbModal);
  }
};

TEST_F(PrizeChequeWindowTest, EveryKeyAUserTriesOnTheFocusedAcceptButtonAcceptsTheCheque) {
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  } kKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
               {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
               {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
               {"Space", Qt::Key_Space, Qt::NoModifier, " "}};
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    bool acceptedByTheKey = false;
    ShowChequeAnd([&](FormWindow& window) {
      QApplication::setActiveWindow(&window);
      QWidget* button = FormRenderer::Instance().WidgetFor(frmInTheMoneyCheck->cmdAcceptCheck);
      button->setFocus(Qt::ActiveWindowFocusReason);
      DoEvents();
      ASSERT_EQ(QApplication::focusWidget(), button);
      ASSERT_EQ(frmInTheMoneyCheck->ActiveControl(), &frmInTheMoneyCheck->cmdAcceptCheck);
      QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
      QApplication::sendEvent(button, &press);
      if (ChequeOpen()) {  // a button clicks when the key comes up
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QApplication::sendEvent(button, &release);
      }
      acceptedByTheKey = !ChequeOpen();
    });
    EXPECT_TRUE(acceptedByTheKey);
  }
}

// Over the table the cheque is the table's dialog: the window manager keeps it with the
// table (minimising one minimises both) and is asked for no minimise or maximise button.
TEST_F(PrizeChequeWindowTest, TheChequeIsADialogOfTheWindowThatOpenedIt) {
  Form table("frmTableStandIn");
  table.ScaleWidth = 794;
  table.ScaleHeight = 568;
  table.Show();
  DoEvents();
  QWindow* tableWindow = FormRenderer::Instance().WindowFor(table)->windowHandle();
  ShowChequeAnd([tableWindow](FormWindow& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.windowHandle()->transientParent(), tableWindow);
  });
  table.Unload();
  DoEvents();
}

// The cheque is handed over at the table: it opens over the table's middle, wherever the
// table stands, never at the screen's corner.
TEST_F(PrizeChequeWindowTest, TheChequeOpensCentredOnTheTable) {
  Form table("frmTableStandIn");
  table.ScaleWidth = 794;
  table.ScaleHeight = 568;
  table.Left = 230 * 15;
  table.Top = 170 * 15;
  table.Show();
  DoEvents();
  const QRect tableArea = FormRenderer::Instance().WindowFor(table)->geometry();
  QRect chequeArea;
  ShowChequeAnd([&](FormWindow& window) { chequeArea = window.geometry(); });
  EXPECT_EQ(chequeArea.size(), QSize(642, 313));
  EXPECT_LE((chequeArea.center() - tableArea.center()).manhattanLength(), 1)
      << "table " << tableArea.x() << "," << tableArea.y() << "; cheque " << chequeArea.x() << ","
      << chequeArea.y();
  table.Unload();
  DoEvents();
}

}  // namespace
}  // namespace velmora
