// The program driven as a user drives it, through the real windows: start-up, the main
// screen, Play, Start, a few Deals at the table, leaving, and back on the main screen.
#include <set>

#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"
#include "platform/forms/user_actions.h"

namespace velmora {
namespace {

constexpr int32_t kDeals = 4;

class EndToEnd : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Every yield to the window system: the dealt cards fly to their seats, the user steps
    // through the side pots and checks or folds on his turn.
    onEvents = [] {
      if (!frmTable.Exists() || !frmTable->Loaded()) return;
      TableForm& table = *frmTable;
      for (TimerControl* timer : table.timerSeat.Elements()) Tick(*timer);
      Click(table.cmdSidepotAcknowledge);
      Click(table.cmdFoldOrCheck);
    };
  }

  // Start-up until the splash screen has made way for the main screen; then one fixed run of
  // the cards, so a failure can be replayed.
  void StartProgram() {
    Main();
    SplashscreenForm& splash = *frmSplashscreen;
    while (Tick(splash.timerSplashscreenSelfErase)) {
    }
    EXPECT_TRUE(splash.WasUnloaded());
    EXPECT_TRUE(frmMainSignUp->Visible());
    Randomize(20261212);
  }

  // The game type's option on the main screen, then Play.
  void Launch(int32_t option) {
    MainSignUpForm& main = *frmMainSignUp;
    ASSERT_TRUE(main.Visible());
    ASSERT_TRUE(Click(main.optGameType[option]));
    ASSERT_TRUE(Click(main.cmdPlayEvent));
    ASSERT_TRUE(frmTable.Exists() && frmTable->Visible());
    EXPECT_TRUE(main.WasUnloaded());
  }

  static int64_t ChipsInPlay() {
    int64_t chips = 0;
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
      for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
        chips += udtTables[static_cast<size_t>(t)].lngStacks[static_cast<size_t>(s)];
      }
    }
    return chips;
  }

  static int64_t RakeShown() {
    const Label& rake = frmTable->lblRake;
    if (!rake.Visible) return 0;
    int64_t amount = 0;
    for (char c : static_cast<const std::string&>(rake.Caption)) {
      if (c >= '0' && c <= '9') amount = amount * 10 + (c - '0');
    }
    return amount;
  }

  // A lone table's hand ends with every chip it started with, less the rake. An event that
  // neither refills seats nor sells chips keeps its chips whole from launch to the end.
  static void ExpectChipsKept(int64_t atLaunch, int32_t deal) {
    if (udtEvent.lngNumTables == 1) {
      int64_t started = 0;
      for (int32_t stack : udtHand.lngStartingStacks) started += stack;
      EXPECT_EQ(ChipsInPlay() + RakeShown(), started) << "deal " << deal;
    }
    const std::string& type = udtEvent.strGameType;
    if (type == "Tournament" || type == "Sit and Go") {
      EXPECT_EQ(ChipsInPlay(), atLaunch) << "deal " << deal;
    }
  }

  // Start, then the Deal button again and again; every Deal deals one more hand.
  void PlayDeals() {
    TableForm& table = *frmTable;
    const int64_t atLaunch = ChipsInPlay();
    ASSERT_TRUE(Click(table.cmdStartGame));
    for (int32_t deal = 1; deal <= kDeals; ++deal) {
      ASSERT_TRUE(Click(table.cmdDeal)) << "deal " << deal;
      EXPECT_EQ(udtEvent.lngHandsDealt, deal);
      ExpectChipsKept(atLaunch, deal);
    }
  }

  // The window's close box, confirmed: the main screen comes back and the table is gone.
  void LeaveTable() {
    TableForm& table = *frmTable;
    dialogs_->Answer(vbYes);
    ASSERT_TRUE(CloseWindow(table));
    EXPECT_TRUE(table.WasUnloaded());
    EXPECT_TRUE(frmMainSignUp->Visible());
  }

  // The names of the computer players still holding chips, each as often as it is seated.
  static std::multiset<std::string> ComputerNames() {
    std::multiset<std::string> names;
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
      const TableRecord& table = udtTables[static_cast<size_t>(t)];
      for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
        const auto seat = static_cast<size_t>(s);
        if ((t != 1 || s != 1) && table.lngStacks[seat] > 0) {
          names.insert(table.strPlayerNames[seat]);
        }
      }
    }
    return names;
  }

  void ExpectNoBrokenDeal() const {
    for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
  }
};

TEST_F(EndToEnd, EachGameTypeFromTheMainScreenToTheTableAndBack) {
  struct Case {
    int32_t option;
    const char* gameType;
    int32_t tables;
    int32_t seats;
  };
  const Case cases[] = {{0, "Tournament", 2, 9},
                        {1, "Sit and Go", 1, 6},
                        {2, "Survivor", 1, 8},
                        {3, "Cash Game", 1, 10}};
  StartProgram();
  udtPreferences.lngTournamentNumberOfTables = 2;
  udtPreferences.lngTournamentMaxPlayersPerTable = 9;
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 6;
  udtPreferences.lngSurvivorMaxPlayersPerTable = 8;
  udtPreferences.lngCashGameMaxPlayersPerTable = 10;
  udtPreferences.lngCashGameRakeThePot = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    ASSERT_NO_FATAL_FAILURE(Launch(c.option));
    EXPECT_EQ(udtEvent.strGameType, c.gameType);
    EXPECT_EQ(udtEvent.lngNumTables, c.tables);
    EXPECT_EQ(udtEvent.lngSeatsPerTable, c.seats);
    EXPECT_EQ(udtEvent.lngTotalPlayers, c.tables * c.seats);
    ASSERT_NO_FATAL_FAILURE(PlayDeals());
    ASSERT_NO_FATAL_FAILURE(LeaveTable());
  }
  ExpectNoBrokenDeal();
}

TEST_F(EndToEnd, TenTableTournamentPlaysWithNinetyNineDistinctComputerPlayers) {
  StartProgram();
  udtPreferences.lngTournamentNumberOfTables = 10;
  udtPreferences.lngTournamentMaxPlayersPerTable = 10;
  ASSERT_NO_FATAL_FAILURE(Launch(0));
  const auto expectDistinctNames = [](size_t players) {
    const std::multiset<std::string> names = ComputerNames();
    EXPECT_EQ(names.size(), players);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.count(udtPreferences.strHumanPlayerName), 0u);
    EXPECT_EQ(names.count(""), 0u);
  };
  expectDistinctNames(99);
  ASSERT_NO_FATAL_FAILURE(PlayDeals());
  // Players moved when a table breaks keep their own names.
  expectDistinctNames(ComputerNames().size());
  ASSERT_NO_FATAL_FAILURE(LeaveTable());
  ExpectNoBrokenDeal();
}

}  // namespace
}  // namespace velmora
