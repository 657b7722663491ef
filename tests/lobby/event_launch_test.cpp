/*
 * Tests launching an event from the main screen. Each test sets udtPreferences, then Play picks
 * the game type and presses Play; the checks read udtEvent, udtTables, udtNicknames and the
 * message boxes afterwards. A successful launch unloads the main screen, so tests that launch more
 * than once show frmMainSignUp again before each Play.
 */
#include "lobby/event_launch/event_launch.h"

#include <set>

#include "core/blind_structures.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

class EventLaunch : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    form_ = &OpenMainScreen();
  }
  // Chooses the game type on the screen and presses Play.
  void Play(const std::string& gameType) {
    // The screen learns the game type through the preference and a refresh, not by clicking an
    // option button.
    udtPreferences.strCurrentGameType = gameType;
    RefreshMainScreen();
    frmMainSignUp_cmdPlayEvent_Click();
  }
  bool Launched() const { return frmTable.Exists() && frmTable->Visible(); }
  // Tables and seats count from 1, and table 1 seat 1 is skipped as the user's seat, so 10 tables
  // of 10 seats give 99 names.
  std::vector<std::string> ComputerNames() const {
    std::vector<std::string> names;
    for (size_t t = 1; t < udtTables.size(); ++t) {
      for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
        if (t == 1 && s == 1) continue;
        names.push_back(udtTables[t].strPlayerNames[static_cast<size_t>(s)]);
      }
    }
    return names;
  }
  static int32_t NamesInUse() {
    int32_t count = 0;
    // Counts every roster entry marked in use, not only those seated now.
    for (const NicknameRecord& n : udtNicknames) count += n.booInUse ? 1 : 0;
    return count;
  }
  MainSignUpForm* form_ = nullptr;
};

TEST_F(EventLaunch, TenTableTournamentSeatsNinetyNineDistinctComputerPlayers) {
  udtPreferences.lngTournamentNumberOfTables = 10;
  udtPreferences.lngTournamentMaxPlayersPerTable = 10;
  udtPreferences.booTournamentRebuysAllowed = false;
  Play("Tournament");
  ASSERT_TRUE(Launched());
  EXPECT_TRUE(form_->WasUnloaded());
  EXPECT_EQ(udtEvent.lngTotalPlayers, 100);
  EXPECT_EQ(udtEvent.lngPlayersRemaining, 100);
  // Tables are indexed from 1, so ten tables make 11 entries.
  ASSERT_EQ(udtTables.size(), 11u);
  const std::vector<std::string> names = ComputerNames();
  EXPECT_EQ(names.size(), 99u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 99u);
  EXPECT_EQ(NamesInUse(), 100);  // seat 1's draw stays marked
  EXPECT_EQ(udtTables[1].strPlayerNames[1], "Hero");
  EXPECT_EQ(udtTables[1].strPersonalities[1], "Human Player (you)");
  EXPECT_EQ(udtTables[1].lngAggroGenes[1], 1);
  EXPECT_GT(udtEvent.lngPlacesPaid, 0);
  // Survivor's single 0.0 entry with no places paid fits the same rule.
  EXPECT_EQ(udtEvent.dblPayoutFractions.size(), static_cast<size_t>(udtEvent.lngPlacesPaid) + 1);
  for (size_t t = 1; t <= 10; ++t) {
    EXPECT_GE(udtTables[t].lngButtonSeat, 1);
    EXPECT_LE(udtTables[t].lngButtonSeat, 10);
  }
  EXPECT_EQ(udtHumanProfile.dblHumanSmallestOpenRaiseBB, 5.0);
  EXPECT_EQ(strRecordedHands.size(), 201u);
}

TEST_F(EventLaunch, MoreSeatsThanRosterNamesStillGivesEveryPlayerAName) {
  udtPreferences.lngTournamentNumberOfTables = 40;
  udtPreferences.lngTournamentMaxPlayersPerTable = 10;
  Play("Tournament");
  ASSERT_TRUE(Launched());
  const std::vector<std::string> names = ComputerNames();
  // 40 × 10 = 400 seats, less the user's, leave 399 computer players, and every name must differ.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 399u);
}

TEST_F(EventLaunch, DeadMoneyShareDecidesEverySeatAtTheEnds) {
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 10;
  // Seats 2 to 10 are checked: a share of 0.0 gives none of them "Dead Money", a share of 1.0
  // gives all of them.
  for (double share : {0.0, 1.0}) {
    // The previous launch unloaded the main screen, so it is shown again before Play.
    frmMainSignUp->Show(vbModeless);
    udtPreferences.dblSitAndGoDeadMoneyPercentile = share;
    Play("Sit and Go");
    ASSERT_TRUE(Launched());
    for (int32_t s = 2; s <= 10; ++s) {
      EXPECT_EQ(udtTables[1].strPersonalities[static_cast<size_t>(s)] == "Dead Money",
                share == 1.0);
    }
  }
}

TEST_F(EventLaunch, TheUsersNameIsNeverDrawnFromTheRoster) {
  udtPreferences.strHumanPlayerName = "Wild Bill";
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 2;
  udtPreferences.dblSitAndGoDeadMoneyPercentile = 0.0;
  // index(i) is the midpoint of the i-th of 300 equal slots of [0, 1); for example, index(3) = 2.5
  // / 300.
  const auto index = [](int32_t i) { return (i - 0.5) / 300; };
  // Button; seat 1: two personality rolls, names 167 (the user's) and 3, aggro gene;
  // seat 2: two rolls, names 167 and 5, aggro gene.
  ScriptRnd({0.6, 0.5, 0.5, index(167), index(3), 0.5, 0.5, 0.5, index(167), index(5), 0.26});
  Play("Sit and Go");
  ASSERT_TRUE(Launched());
  // The first scripted value, 0.6, ends on button seat 2 at this two-seat table.
  EXPECT_EQ(udtTables[1].lngButtonSeat, 2);
  EXPECT_EQ(udtTables[1].strPlayerNames[1], "Wild Bill");
  EXPECT_EQ(udtTables[1].strPlayerNames[2], "Mac_Attack");
  EXPECT_EQ(udtTables[1].strPersonalities[2], "Tough");
  // The last scripted value, 0.26, becomes aggro gene 26.
  EXPECT_EQ(udtTables[1].lngAggroGenes[2], 26);
  // Seat 1 keeps the user's name, yet its draw of name 3 stays marked; name 167 was drawn twice
  // and is left unmarked.
  EXPECT_TRUE(udtNicknames[3].booInUse);
  EXPECT_FALSE(udtNicknames[167].booInUse);
}

TEST_F(EventLaunch, TurboHalvesTheFirstLevelHalvesToEven) {
  struct Case {
    const char* gameType;
    int32_t hands;
    bool turbo;
    int32_t toNext;
  };
  // A level of 15 hands halves to 7.5 and goes to the even 8; 5 hands halve to 2.5 and go to 2.
  // With 1 hand per level, turbo stays off and the count stays 1; a Cash Game refuses turbo and
  // counts no hands.
  const Case cases[] = {{"Tournament", 18, true, 9}, {"Sit and Go", 15, true, 8},
                        {"Survivor", 14, true, 7},   {"Sit and Go", 5, true, 2},
                        {"Sit and Go", 1, false, 1}, {"Cash Game", 0, false, 0}};
  udtPreferences.lngTournamentNumberOfTables = 2;
  for (const Case& c : cases) {
    frmMainSignUp->Show(vbModeless);
    udtPreferences.lngTournamentHandsPerBlindLevel = c.hands;
    udtPreferences.lngSitAndGoHandsPerBlindLevel = c.hands;
    udtPreferences.lngSurvivorHandsPerBlindLevel = c.hands;
    udtPreferences.strCurrentGameType = c.gameType;
    RefreshMainScreen();
    // form_ is pointed at the screen just shown, since the one from SetUp was unloaded by the
    // previous launch.
    form_ = &*frmMainSignUp;
    Click(form_->chkTurboBlinds);  // refused in a Cash Game
    Play(c.gameType);
    ASSERT_TRUE(Launched()) << c.gameType;
    EXPECT_EQ(udtEvent.booTurboBlinds, c.turbo) << c.gameType << c.hands;
    EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, c.toNext) << c.gameType << c.hands;
    EXPECT_EQ(udtEvent.lngHandsPerBlindLevel, c.hands);
    // Clearing the preference makes each case's click start from an unticked box.
    udtPreferences.booTurboBlindsPref = false;
  }
}

TEST_F(EventLaunch, AMissingStructureFallsBackToTheBuiltInOne) {
  udtPreferences.strTournamentBlindStructureName = "Long Gone";
  udtPreferences.lngTournamentBlindStructureID = 7;
  udtPreferences.lngTournamentNumberOfTables = 2;
  Play("Tournament");
  ASSERT_TRUE(Launched());
  EXPECT_EQ(udtEvent.lngAnte, 0);
  EXPECT_EQ(udtEvent.lngSmallBlind, 5);
  EXPECT_EQ(udtEvent.lngBigBlind, 10);
  // The unknown structure name is replaced in the preferences by the built-in structure's name and
  // ID.
  EXPECT_EQ(udtPreferences.strTournamentBlindStructureName, "Velmora Default");
  EXPECT_EQ(udtPreferences.lngTournamentBlindStructureID, 1);
  EXPECT_EQ(FindBlindStructureID("Velmora Default"), 1);
}

TEST_F(EventLaunch, AnUnplayableFirstLevelStopsTheLaunchAndTheScreenTakesInputAgain) {
  LoadDefaultBlindStructure();
  // A zero small blind on level 1 makes the saved "Broken" structure unplayable from the start.
  udtEvent.lngLevelSmallBlinds[1] = 0;
  SaveBlindStructure("Broken", 1500, 10);
  udtPreferences.strSitAndGoBlindStructureName = "Broken";
  Play("Sit and Go");
  EXPECT_FALSE(Launched());
  EXPECT_EQ(LastBoxTitle(), "Corrupt Structure Data");
  // After the refusal the screen takes input again, and the billboard still shows its launch text.
  EXPECT_TRUE(form_->Enabled);
  EXPECT_TRUE(form_->lblSplashBillboard.Visible);
  EXPECT_EQ(Text(form_->lblSplashBillboard.Caption), "Calling players to their seats ...");
}

TEST_F(EventLaunch, CashGameBlindsBelowTheMinimumsAreResetAndSaved) {
  udtPreferences.lngCashGameBigBlindSize = 1;
  udtPreferences.lngCashGameSmallBlindSize = 1;
  udtPreferences.lngCashGameAnteSize = 3;
  Play("Cash Game");
  ASSERT_TRUE(Launched());
  // Big 1, small 1 and ante 3 are reset to 2, 1 and 0; reloading "Hero" proves the reset values
  // were saved.
  EXPECT_EQ(Boxes().front().title, "Corrupt Blind Data");
  EXPECT_EQ(udtEvent.lngAnte, 0);
  EXPECT_EQ(udtEvent.lngSmallBlind, 1);
  EXPECT_EQ(udtEvent.lngBigBlind, 2);
  EXPECT_EQ(udtEvent.lngBuyIn, udtPreferences.lngCashGameStartingChipStacks);
  EXPECT_EQ(udtEvent.lngPlacesPaid, 0);
  LoadPlayerPreferences("Hero");
  EXPECT_EQ(udtPreferences.lngCashGameAnteSize, 0);
  EXPECT_EQ(udtPreferences.lngCashGameSmallBlindSize, 1);
  EXPECT_EQ(udtPreferences.lngCashGameBigBlindSize, 2);
}

TEST_F(EventLaunch, RebuyTournamentOffersTheUserAStartingRebuy) {
  udtPreferences.booTournamentRebuysAllowed = true;
  udtPreferences.lngTournamentNumberOfTables = 2;
  // Answering Yes to the rebuy box doubles the user's starting stack.
  dialogs_->Answer(vbYes);
  Play("Tournament");
  ASSERT_TRUE(Launched());
  EXPECT_EQ(LastBoxTitle(), "Cashier Rebuy");
  EXPECT_EQ(udtTables[1].lngStacks[1], 2 * udtEvent.lngStartingChips);
  EXPECT_EQ(udtHumanProfile.lngHumanRebuys, 1);

  frmMainSignUp->Show(vbModeless);
  const size_t before = Boxes().size();
  Play("Sit and Go");
  // A Sit and Go offers no rebuy box and sets the user's rebuy count back to 0.
  EXPECT_EQ(Boxes().size(), before);
  EXPECT_EQ(udtHumanProfile.lngHumanRebuys, 0);
}

TEST_F(EventLaunch, SessionHeaderAndSurvivorStart) {
  // The fixed clock makes the header predictable, with 9:05 written as 09:05.
  SetDateSource([] { return DateValue{2026, 3, 7, 9, 5, 0}; });
  Play("Survivor");
  ASSERT_TRUE(Launched());
  EXPECT_EQ(strSessionHeader,
            "Software: 'Velmora'\r\nEvent Type: Survivor\r\nHuman Player: Hero\r\n"
            "Session Date: 3/7/2026\r\nSession Time: 09:05\r\n");
  EXPECT_EQ(udtEvent.lngPlacesPaid, 0);
  EXPECT_EQ(udtEvent.lngPlayersRemaining, 0);
  EXPECT_EQ(udtEvent.lngBuyIn, 0);
  EXPECT_EQ(udtEvent.dblPayoutFractions, std::vector<double>{0.0});
}

TEST_F(EventLaunch, AFailedLaunchGivesBackItsNamesAndTakesDownTheTableWindow) {
  // The statics outlive the test, so the build hook is added once per process, and failLoading
  // switches the failure on and off.
  static bool failLoading = false;
  static bool hooked = false;
  if (!hooked) {
    frmTable.AddBuildHook([](TableForm& table) {
      auto load = table.Form_Load;
      table.Form_Load = [load] {
        if (failLoading) throw RuntimeError(errInvalidProcedureCall, "table window");
        if (load) load();
      };
    });
    hooked = true;
  }
  frmTable.Reset();
  failLoading = true;
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 10;
  // Each of three failed attempts must give back every drawn name, so any leftover would show as a
  // nonzero count.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Play("Sit and Go");
    EXPECT_EQ(LastBoxTitle(), "Corrupted Data");
    EXPECT_EQ(NamesInUse(), 0);
    EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
    EXPECT_TRUE(form_->Enabled);
  }
  failLoading = false;
  Play("Sit and Go");
  EXPECT_TRUE(Launched());
  // A full table of 10 seats marks 10 names, seat 1's draw among them.
  EXPECT_EQ(NamesInUse(), 10);
}

}  // namespace
}  // namespace velmora
