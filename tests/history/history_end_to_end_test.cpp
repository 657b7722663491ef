// The history as a user meets it: events of every game type played to their end from the main
// screen, a hand archived at the table, then the history screen and the hand archive browser
// opened from the main screen, rows deleted and the screen opened again.
#include <map>

#include "engine/event_end/frmInTheMoneyCheck.h"
#include "history/frmHandArchiveReview.h"
#include "history/history_views.h"
#include "history_fixture.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/startup_main.h"
#include "table/model/frmTable.h"

namespace velmora::testing {
namespace {

constexpr int32_t kMostDeals = 400;

class HistoryEndToEnd : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    frmHandArchiveReview.Reset();
    frmInTheMoneyCheck.Reset();
    InstallHistoryScreen();
  }
  void TearDown() override {
    frmHandArchiveReview.Reset();
    frmInTheMoneyCheck.Reset();
    HistoryTest::TearDown();
  }

  static bool TableOpen() { return frmTable.Exists() && frmTable->Visible(); }

  // At every yield while the table plays: the cards fly, side pots are stepped through, the
  // user moves all in whenever it is his turn, and a prize cheque is accepted.
  void PlayAllIn() {
    onEvents = [] {
      if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
        Click(frmInTheMoneyCheck->cmdAcceptCheck);
      }
      if (!TableOpen()) return;
      TableForm& table = *frmTable;
      for (TimerControl* timer : table.timerSeat.Elements()) Tick(*timer);
      Click(table.cmdSidepotAcknowledge);
      if (!Click(table.cmdAllIn)) Click(table.cmdBetOrCall);
    };
  }

  void Launch(int32_t option) {
    MainSignUpForm& main = *frmMainSignUp;
    ASSERT_TRUE(Click(main.optGameType[option]));
    ASSERT_TRUE(Click(main.cmdPlayEvent));
    ASSERT_TRUE(TableOpen());
    ASSERT_TRUE(Click(frmTable->cmdStartGame));
  }

  // Deals until the event is over for the user and the main screen is back.
  void PlayToTheEnd() {
    for (int32_t deal = 0; deal < kMostDeals && TableOpen(); ++deal) Click(frmTable->cmdDeal);
    ASSERT_FALSE(TableOpen());
    ASSERT_TRUE(frmMainSignUp->Visible());
  }

  void OpenOptions() { ASSERT_TRUE(Click(frmTable->cmdShowGameOptions)); }
};

TEST_F(HistoryEndToEnd, EventsOfEveryTypeThenTheHistoryAndTheArchive) {
  // Start-up as the program runs it, until the splash screen has made way for the main screen.
  Main();
  while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
  }
  ASSERT_TRUE(frmMainSignUp->Visible());
  Randomize(20261213);
  udtPreferences.lngTournamentNumberOfTables = 2;
  udtPreferences.lngTournamentMaxPlayersPerTable = 3;
  udtPreferences.booTournamentRebuysAllowed = false;
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 3;
  udtPreferences.lngSurvivorMaxPlayersPerTable = 3;
  udtPreferences.lngCashGameMaxPlayersPerTable = 3;
  udtPreferences.booNeverGoBroke = false;
  PlayAllIn();
  for (int32_t option : {0, 1, 2, 0}) {
    SCOPED_TRACE(option);
    ASSERT_NO_FATAL_FAILURE(Launch(option));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  }
  // A cash game: one hand, archived with a note, then the user cashes out.
  ASSERT_NO_FATAL_FAILURE(Launch(3));
  ASSERT_TRUE(Click(frmTable->cmdDeal));
  ASSERT_TRUE(TableOpen());
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  Dialogs().AnswerInput("Pushed with the nuts");
  ASSERT_TRUE(Click(frmTable->cmdArchiveHand));
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  ASSERT_TRUE(Click(frmTable->cmdCashout));
  ASSERT_FALSE(TableOpen());
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;

  // The history screen: each type's rows, newest first; the older tournament is deleted.
  std::map<std::string, int32_t> rows;
  std::string archived;
  bool historyDone = false;
  onEvents = [&] {
    if (frmHandArchiveReview.Exists() && frmHandArchiveReview->Visible()) {
      HandArchiveReviewForm& archive = *frmHandArchiveReview;
      Click(archive.cmdLoadArchive);
      archived =
          archive.lblHandArchiveHeader.Caption.str() + "\n" + archive.txtHandArchiveReview.Text;
      Click(archive.cmdMarkRecordForDelete);
      Dialogs().Answer(vbYes);
      Click(archive.cmdExit);
      return;
    }
    if (historyDone || !frmHistory.Exists() || !frmHistory->Visible()) return;
    historyDone = true;
    HistoryForm& history = *frmHistory;
    for (const char* type : {"Tournament", "Sit and Go", "Survivor", "Cash Game"}) {
      PickGameType(type);
      rows[type] = history.*FindHistoryView(type)->recordCount;
    }
    PickGameType("Tournament");
    history.flxTournament.SetRow(2);
    Click(history.cmdDeleteEntry);
    Click(history.cmdHandArchive);
    Click(history.cmdExit);
  };
  udtPreferences.strCurrentGameType = "Tournament";
  ASSERT_TRUE(Click(frmMainSignUp->cmdViewHistory));
  EXPECT_EQ(rows, (std::map<std::string, int32_t>{
                      {"Cash Game", 1}, {"Sit and Go", 1}, {"Survivor", 1}, {"Tournament", 2}}));
  EXPECT_EQ(archived.substr(0, 25), "Hand Archive (Entries: 1)");
  EXPECT_NE(archived.find("Hand Notes: Pushed with the nuts\r\n"), std::string::npos) << archived;
  EXPECT_NE(archived.find(std::string(42, '*')), std::string::npos);
  EXPECT_TRUE(StoredKeys("Hand Archive", "DBHandNumber").empty());

  // Opened again: the deleted tournament is gone, the newer one stays.
  EXPECT_EQ(StoredKeys("History-Tournament"), (std::vector<int32_t>{2}));
  HistoryForm& again = OpenHistory();
  EXPECT_EQ(RowKeys(again.flxTournament), (std::vector<int32_t>{2}));
  EXPECT_EQ(Figures(again)[0], "Total Records: 1");
}

}  // namespace
}  // namespace velmora::testing
