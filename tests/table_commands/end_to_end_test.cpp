// The table's commands driven as a user drives them, from the main screen's Play through a
// dealt hand: the menu, the preference panel, the archive, the help boxes, the leaderboard
// box and every small window, then leaving; the preference changed at the table is read back
// by the next start.
#include "core/profile_store.h"
#include "lobby/startup/startup_main.h"
#include "platform/db/database.h"
#include "platform/forms/user_actions.h"
#include "table/model/frmActionReview.h"
#include "table/model/frmBlindStructureView.h"
#include "table/model/frmDisplayHandRankings.h"
#include "table/model/frmDisplayPrizePool.h"
#include "tests/lobby/lobby_fixture.h"

namespace velmora {
namespace {

class TableCommandsEndToEnd : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Every yield: the dealt cards fly, the user checks or folds, and a small window that
    // opened is looked at and closed again.
    onEvents = [this] {
      CloseShownWindow(frmActionReview, "Hand Action Review");
      CloseShownWindow(frmBlindStructureView, "Current 'Sit and Go' Blind Structure");
      CloseShownWindow(frmDisplayPrizePool, "'Sit and Go' Prize Pool");
      CloseShownWindow(frmDisplayHandRankings, "Poker Hand Rankings");
      if (!frmTable.Exists() || !frmTable->Loaded()) return;
      TableForm& table = *frmTable;
      for (TimerControl* timer : table.timerSeat.Elements()) Tick(*timer);
      Click(table.cmdSidepotAcknowledge);
      Click(table.cmdFoldOrCheck);
    };
  }
  void TearDown() override {
    frmActionReview.Reset();
    frmBlindStructureView.Reset();
    frmDisplayPrizePool.Reset();
    frmDisplayHandRankings.Reset();
    LobbyTest::TearDown();
  }

  template <class Window>
  void CloseShownWindow(FormInstance<Window>& window, const std::string& caption) {
    if (!window.Exists() || !window->Visible()) return;
    windowsSeen_.push_back(window->Caption);
    EXPECT_EQ(window->Caption, caption);
    window->Unload();
  }

  std::vector<std::string> windowsSeen_;
};

TEST_F(TableCommandsEndToEnd, EveryCommandFromARunningSitAndGo) {
  Main();
  while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
  }
  Randomize(20261212);
  const bool rabbitCam = udtPreferences.booActivateRabbitCam;
  MainSignUpForm& main = *frmMainSignUp;
  ASSERT_TRUE(Click(main.optGameType[1]));
  ASSERT_TRUE(Click(main.cmdPlayEvent));
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdStartGame));
  ASSERT_TRUE(Click(table.cmdDeal));
  ASSERT_EQ(udtEvent.lngHandsDealt, 1);

  // The menu and the preference panel; a box changed and accepted.
  ASSERT_TRUE(PressKey(table, vbKeyEscape, 0, vbKeyEscape));
  ASSERT_TRUE(table.picGameOptionsBox.Visible);
  ASSERT_TRUE(Click(table.cmdChangePreferences));
  ASSERT_TRUE(table.fraPreferencePanel.Visible);
  ASSERT_TRUE(Click(table.chkActivateRabbitCam));
  ASSERT_TRUE(Click(table.cmdUpdatePreferenceChanges));
  EXPECT_FALSE(table.fraPreferencePanel.Visible);

  // The hand archived with a note, read back byte for byte.
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  dialogs_->AnswerInput("Folded the button.");
  ASSERT_TRUE(Click(table.cmdArchiveHand));
  const std::string expected = strSessionHeader + "\r\nHand Notes: Folded the button.\r\n\r\n" +
                               udtHand.strActionReviewText + "\r\n" + std::string(42, '*') + "\r\n";
  {
    Database db = OpenGameDatabase();
    Recordset archive = db.OpenRecordset("Hand Archive");
    ASSERT_EQ(archive.RecordCount(), 1);
    EXPECT_EQ(archive.Field("HandDataText").AsString(), expected);
    EXPECT_GT(archive.Field("DBHandNumber").AsLong(), 0);
  }

  // A help box, the leaderboard box, review and the small windows.
  ASSERT_TRUE(MouseDown(table.cmdReview, vbRightButton));
  EXPECT_TRUE(table.picHelpTextBox.Visible);
  ASSERT_TRUE(MouseUp(table.cmdReview, vbRightButton));
  ASSERT_TRUE(MouseDown(table.fraLeaderboard, vbLeftButton));
  EXPECT_TRUE(table.txtLeaderboardData.Visible);
  ASSERT_TRUE(MouseUp(table.fraLeaderboard, vbLeftButton));
  if (table.cmdReview.Caption == "Review Hands") {
    ASSERT_TRUE(Click(table.cmdReview));
  }
  ASSERT_TRUE(Click(table.cmdReview));
  ASSERT_TRUE(DblClick(table.lblStructureView));
  ASSERT_TRUE(DblClick(table.lblDisplayPrizePool));
  ASSERT_TRUE(DblClick(table.lblHandRankings));
  EXPECT_EQ(windowsSeen_,
            (std::vector<std::string>{"Hand Action Review", "Current 'Sit and Go' Blind Structure",
                                      "'Sit and Go' Prize Pool", "Poker Hand Rankings"}));

  // Leaving by the menu, then the next start reads the changed preference back.
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(table.cmdQuit));
  EXPECT_TRUE(table.WasUnloaded());
  EXPECT_TRUE(frmMainSignUp->Visible());
  ResetGameState();
  LoadLastActiveProfile();
  EXPECT_EQ(udtPreferences.booActivateRabbitCam, !rabbitCam);
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
}

}  // namespace
}  // namespace velmora
