// The user's turn on screen, in the real window with the Qt waits: once the betting bar has
// been shown the wait still sleeps until the user acts or the decision timer needs it. Time
// is a fake clock that the wait moves whenever the window system is idle, so a busy wait
// would never reach its deadline and is counted instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "engine/user_turn/human_turn.h"
#include "platform/fake_clock.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {
namespace {

// Counts the events the program handles; past a limit it gives up and closes the turn.
class WakeUpCounter : public QObject {
 public:
  static constexpr int kGiveUpAt = 10'000;
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    if (++count == kGiveUpAt) CancelWaits();
    return false;
  }
};

class WaitingTurnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    frmTable.Reset();
    AttachHandEngineHandlers();
    SetDealHandler({});
    SetComputerDecider({});
    InstallQtSeams();
    clock_.emplace(36000);
    sounds_.emplace();
    PutUserFacingTheFlop();
    frmTable->Show();
    DoEvents();
  }
  void TearDown() override {
    QApplication::instance()->removeEventFilter(&wakeUps_);
    frmTable.Reset();
    DoEvents();
    sounds_.reset();
    clock_.reset();
    ResetRuntime();
  }

  // Seat 1 first to act on the flop with 1,000 chips behind: the betting bar is offered.
  static void PutUserFacingTheFlop() {
    udtEvent.strGameType = "Tournament";
    udtEvent.lngNumTables = 1;
    udtEvent.lngCurrentTable = 1;
    udtEvent.lngSeatsPerTable = 6;
    udtEvent.lngBigBlind = 100;
    udtEvent.lngSmallBlind = 50;
    udtTables.assign(2, TableRecord{});
    udtTables[1].lngStacks = {0, 1000, 5000, 5000, 5000, 5000, 5000};
    udtHand.lngActingSeat = 1;
    udtHand.lngBettingRound = 2;
    udtHand.lngPot = 600;
    udtHand.lngPlayersInHand = 3;
    udtSeats[1].booInHand = true;
  }

  // The pointer passes over the betting bar's hint once the turn has begun.
  static void HoverOverTheBettingBarSoon() {
    QTimer::singleShot(0, [] {
      QWidget* hint = FormRenderer::Instance().WidgetFor(frmTable->lblDisplaySlideBettingBar);
      ASSERT_NE(hint, nullptr);
      const QPointF at(20, 8);
      QMouseEvent move(QEvent::MouseMove, at, hint->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(hint, &move);
    });
  }

  std::optional<FakeClock> clock_;
  std::optional<SoundRecorder> sounds_;
  WakeUpCounter wakeUps_;
};

TEST_F(WaitingTurnTest, WithTheBettingBarShownTheTurnWakesOnlyForItsTimer) {
  udtPreferences.booUseDecisionTimer = true;
  udtPreferences.lngDecisionTimerValue = 10;
  HoverOverTheBettingBarSoon();
  QApplication::instance()->installEventFilter(&wakeUps_);
  udtAIDecision = NamedAmountRecord{};
  AwaitHumanDecision();

  EXPECT_TRUE(frmTable->lblDisplaySlideBettingBar.Caption.empty());  // the bar was shown
  EXPECT_FALSE(WaitsCancelled());
  EXPECT_EQ(udtAIDecision.strName, "Check");  // the decision timer ran out
  EXPECT_GT(clock_->Now(), 36010.0);
  // Ten seconds: the bar redrawn once a second, the hover and the turn's own
  // redraws; a busy wait handles events without end.
  EXPECT_LT(wakeUps_.count, 1000);
}

}  // namespace
}  // namespace velmora
