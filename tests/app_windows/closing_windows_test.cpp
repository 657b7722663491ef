// The program's own windows under the real renderer (offscreen): each closed by its window's
// close box, as a user or the window manager closes it. No window may leave a hidden process
// behind, and the renderer's own hiding and teardown may reach no handler of the user's.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "lobby/startup/startup_main.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_seams.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {
namespace {

// Wraps every handler of the user's input on the form's controls with a count.
void CountUserHandlers(Form& form, int32_t& count) {
  std::set<ControlArrayBase*> arrays;
  for (Control* control : form.Controls()) {
    for (auto event : {&ControlEvents::Click, &ControlEvents::DblClick, &ControlEvents::Change,
                       &ControlEvents::Scroll}) {
      if (auto inner = control->*event) {
        control->*event = [inner, &count] {
          ++count;
          inner();
        };
      }
    }
    if (auto inner = control->Validate) {
      control->Validate = [inner, &count](bool& cancel) {
        ++count;
        inner(cancel);
      };
    }
    if (ControlArrayBase* array = control->Array(); array && arrays.insert(array).second) {
      for (auto event : {&IndexedEvents::Click, &IndexedEvents::DblClick, &IndexedEvents::Change,
                         &IndexedEvents::Scroll}) {
        if (auto inner = array->*event) {
          array->*event = [inner, &count](int32_t index) {
            ++count;
            inner(index);
          };
        }
      }
    }
  }
}

// The lobby's fixture (a database of its own, scripted boxes) with the real renderer: Qt's
// waits and windows, the boxes still answered from the script.
class ClosingWindowsTest : public LobbyTest {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }

  void SetUp() override {
    LobbyTest::SetUp();
    clock_.reset();  // Play pauses and the table's timers tick on the real clock
    dialogs_.reset();
    InstallQtSeams();
    dialogs_.emplace();
    Screen.Width = 800 * 15;
    Screen.Height = 600 * 15;
    SetProgramEndHook([] { QCoreApplication::exit(0); });
  }

  void TearDown() override {
    ResetForms();
    DoEvents();
    SetProgramEndHook({});
    LobbyTest::TearDown();
  }

  // Starts the program as main() does and runs its event loop; each step runs from the loop
  // once the one before it is done. Returns the loop's exit code, or -1 when the program
  // was still running after its last step (a hidden process, for a user).
  int RunProgram(std::deque<std::function<void()>> steps) {
    steps_ = std::move(steps);
    QTimer::singleShot(0, [this] { NextStep(); });
    Main();
    if (ProgramEndRequested()) return 0;
    return QApplication::exec();
  }

  void NextStep() {
    if (steps_.empty()) {
      // Everything done and the loop still runs: nothing is left for a user to close.
      QCoreApplication::exit(-1);
      return;
    }
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    FormRenderer::Instance().SyncAll();
    step();
    QTimer::singleShot(0, [this] { NextStep(); });
  }

  static FormWindow* WindowOf(const Form& form) { return FormRenderer::Instance().WindowFor(form); }

  // The window's close box, as the window system delivers it.
  static void CloseBox(const Form& form) {
    FormWindow* window = WindowOf(form);
    ASSERT_NE(window, nullptr) << form.Name;
    ASSERT_TRUE(window->isVisible()) << form.Name;
    window->close();
  }

  // The focus in the main screen's name box, as after every start.
  static void FocusNameBox() {
    auto* combo = qobject_cast<QComboBox*>(
        FormRenderer::Instance().WidgetFor(frmMainSignUp->cboHumanPlayerNames));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    WindowOf(*frmMainSignUp)->activateWindow();
    combo->lineEdit()->setFocus(Qt::OtherFocusReason);
    combo->lineEdit()->selectAll();
  }

  // The profiles the database holds, and the one that starts next time.
  static std::vector<std::string> StoredProfiles() {
    LoadProfileNames();
    return strProfileNames;
  }
  static std::string NextStartsWith() {
    LoadLastActiveProfile();
    return udtPreferences.strHumanPlayerName;
  }

  std::deque<std::function<void()>> steps_;
};

TEST_F(ClosingWindowsTest, EveryStartUpWindowLeadsOnAndClosingTheMainScreenEndsTheProgram) {
  Screen.Width = 1024 * 15;  // the advice comes first
  Screen.Height = 768 * 15;
  int32_t handlersRun = 0;
  const int code = RunProgram({
      [] { CloseBox(*frmScreenResolutionAdvisement); },
      [] {
        ASSERT_TRUE(frmSplashscreen.Exists());
        CloseBox(*frmSplashscreen);
      },
      [&] {
        EXPECT_FALSE(frmSplashscreen.Exists() && frmSplashscreen->Loaded());
        ASSERT_TRUE(frmMainSignUp->Visible());
        CountUserHandlers(*frmMainSignUp, handlersRun);
        FocusNameBox();
      },
      [] { CloseBox(*frmMainSignUp); },
  });
  EXPECT_EQ(code, 0) << "the event loop did not end";
  EXPECT_TRUE(ProgramEndRequested());
  EXPECT_EQ(handlersRun, 0);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Shown().front().title;
  EXPECT_EQ(StoredProfiles(), (std::vector<std::string>{"", "Hero"}));
  EXPECT_EQ(NextStartsWith(), "Hero");
}

TEST_F(ClosingWindowsTest, TheSplashEndsInTheMainScreenWhoseCloseBoxIsExit) {
  int32_t handlersRun = 0;
  const int code = RunProgram({
      [] { CloseBox(*frmSplashscreen); },
      [&] {
        ASSERT_TRUE(frmMainSignUp->Visible());
        CountUserHandlers(*frmMainSignUp, handlersRun);
        // A preference changed on the screen is kept, as Exit keeps it.
        udtPreferences.strCurrentGameType = "Cash Game";
        FocusNameBox();
      },
      [] { CloseBox(*frmMainSignUp); },
  });
  EXPECT_EQ(code, 0) << "the event loop did not end";
  EXPECT_EQ(handlersRun, 0);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Shown().front().title;
  EXPECT_EQ(NextStartsWith(), "Hero");
  EXPECT_EQ(udtPreferences.strCurrentGameType, "Cash Game");
  EXPECT_FALSE(frmMainSignUp->Loaded());
}

TEST_F(ClosingWindowsTest, TheTableWindowGoesBackToTheMainScreen) {
  int32_t handlersRun = 0;
  dialogs_->Answer(vbYes);  // "Confirm Quit"
  const int code = RunProgram({
      [] { CloseBox(*frmSplashscreen); },
      [] {
        auto* play = qobject_cast<QPushButton*>(
            FormRenderer::Instance().WidgetFor(frmMainSignUp->cmdPlayEvent));
        ASSERT_NE(play, nullptr);
        play->click();
      },
      [&] {
        ASSERT_TRUE(frmTable->Visible());
        CountUserHandlers(*frmTable, handlersRun);
        CloseBox(*frmTable);
      },
      [&] {
        ASSERT_TRUE(frmMainSignUp->Visible());
        CountUserHandlers(*frmMainSignUp, handlersRun);
        FocusNameBox();
      },
      [] { CloseBox(*frmMainSignUp); },
  });
  EXPECT_EQ(code, 0) << "the event loop did not end";
  EXPECT_EQ(handlersRun, 0);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Confirm Quit");
  EXPECT_EQ(StoredProfiles(), (std::vector<std::string>{"", "Hero"}));
}

}  // namespace
}  // namespace velmora
