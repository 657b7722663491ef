// A profile row changed in the database file outside the program: a value that the screens
// could not have stored reads as its default when the program starts, the rest of the profile
// as stored, and an event launched from it plays as any other (and could be saved and resumed).
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/default_preferences.h"
#include "core/preference_columns.h"
#include "core/saved_fields.h"
#include "core/saved_session_state.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"
#include "platform/forms/user_actions.h"
#include "tests/core_db/db_fixture.h"
#include "tests/support/raw_cells.h"

namespace velmora {
namespace {

using P = PreferencesRecord;

struct RowCase {
  const char* name;
  std::vector<std::pair<const char*, DbValue>> cells;  // written into the row
  // What the program reads, against the defaults.
  void (*readsDefault)(const P& read, const P& defaults);
  int32_t hands;  // dealt at the launched event
  void (*plays)() = [] {};
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name;
}

class OutOfRangeProfileRow : public LobbyTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  // The delivered file with its stock "Hero", changed; then the program starts on it.
  void StartOnChangedRow(const RowCase& c) {
    LoadLastActiveProfile();
    ResetGameState();
    // In range, so kept (fewer tables than the default keep a tournament quick).
    SetFirstProfileCell(GameDatabasePath(), "TournamentNumberOfTables", 2);
    SetFirstProfileCell(GameDatabasePath(), "GeneralShowPotOdds", false);
    for (const auto& [column, value] : c.cells) {
      SetFirstProfileCell(GameDatabasePath(), column, value);
    }
    Main();
    while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
    }
    ASSERT_TRUE(frmMainSignUp->Visible());
    Randomize(61);
  }
  // Play as it stands on the main screen, the computer on the user's seat.
  void LaunchAndDeal(int32_t hands) {
    booUseAILogicForHumanPlay = true;
    ASSERT_TRUE(Click(frmMainSignUp->cmdPlayEvent));
    ASSERT_TRUE(frmTable.Exists() && frmTable->Visible()) << LastBoxTitle();
    booGMMode = true;
    ASSERT_TRUE(Click(frmTable->cmdStartGame));
    for (int32_t hand = 1; hand <= hands; ++hand) {
      ASSERT_TRUE(Click(frmTable->cmdDeal));
      ASSERT_EQ(udtEvent.lngHandsDealt, hand);
      ASSERT_TRUE(frmTable->Loaded() && !udtEvent.booLeaveTable) << "over after hand " << hand;
    }
  }
};

TEST_P(OutOfRangeProfileRow, ReadsAsItsDefaultAndPlays) {
  const RowCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOnChangedRow(c));
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
  c.readsDefault(udtPreferences, DefaultPreferences());
  EXPECT_FALSE(udtPreferences.booShowPotOdds);

  ASSERT_NO_FATAL_FAILURE(LaunchAndDeal(c.hands));
  c.plays();
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupt Blind Data") << box.prompt;
  try {
    RestoreSessionItems(CaptureSessionItems(), udtPreferences.strHumanPlayerName);
  } catch (const SavedItemError& e) {
    ADD_FAILURE() << "a save of it would be refused: " << e.what();
  }
}

// The next save (here the launch's) writes the row whole: every cell holds a value of its
// column's type, the one the program read.
TEST_P(OutOfRangeProfileRow, TheNextSaveWritesTheRowWhole) {
  ASSERT_NO_FATAL_FAILURE(StartOnChangedRow(GetParam()));
  ASSERT_NO_FATAL_FAILURE(LaunchAndDeal(0));
  Database db = OpenGameDatabase();
  Recordset row = db.OpenRecordset("Player Preferences");
  for (const PreferenceColumn& column : PreferenceColumns()) {
    P stored;
    ASSERT_NO_THROW(SetPreferenceValue(stored, column, row.Field(column.name))) << column.name;
    EXPECT_EQ(testing::Stored(PreferenceValue(stored, column)),
              testing::Stored(PreferenceValue(udtPreferences, column)))
        << column.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ScreensRanges, OutOfRangeProfileRow,
    ::testing::Values(
        // Would fold every turn at once.
        RowCase{"DecisionTimerOfZero",
                {{"GeneralUseDecisionTimer", true}, {"GeneralUseThisDecisionTimerValue", 0}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngDecisionTimerValue, d.lngDecisionTimerValue);
                  EXPECT_TRUE(p.booUseDecisionTimer);
                },
                2},
        // Would stall every action.
        RowCase{
            "HugeComputerDelay",
            {{"GeneralComputerAIDelay", 1e6}},
            [](const P& p, const P& d) { EXPECT_EQ(p.dblComputerAIDelay, d.dblComputerAIDelay); },
            2},
        RowCase{"HundredThousandTables",
                {{"TournamentNumberOfTables", 100000}, {"TournamentMaxPlayersPerTable", 6}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngTournamentNumberOfTables, d.lngTournamentNumberOfTables);
                  EXPECT_EQ(p.lngTournamentMaxPlayersPerTable, 6);
                },
                1,
                [] {
                  EXPECT_EQ(udtEvent.lngNumTables, udtPreferences.lngTournamentNumberOfTables);
                  EXPECT_EQ(udtEvent.lngSeatsPerTable, 6);
                }},
        // A table of one seat would be won at the first Deal.
        RowCase{"SitAndGoOfOneSeat",
                {{"GeneralCurrentGameType", "Sit and Go"}, {"SitAndGoMaxPlayersPerTable", 1}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngSitAndGoMaxPlayersPerTable, d.lngSitAndGoMaxPlayersPerTable);
                },
                3},
        // The blinds would never rise: the rise waits for the countdown to reach 0.
        RowCase{"SitAndGoWithNoHandsPerLevel",
                {{"GeneralCurrentGameType", "Sit and Go"}, {"SitAndGoHandsPerBlindLevel", 0}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngSitAndGoHandsPerBlindLevel, d.lngSitAndGoHandsPerBlindLevel);
                },
                DefaultPreferences().lngSitAndGoHandsPerBlindLevel + 1,
                [] { EXPECT_EQ(udtEvent.lngBlindLevel, 2); }},
        RowCase{"SurvivorWithNegativeHandsPerLevel",
                {{"GeneralCurrentGameType", "Survivor"}, {"SurvivorHandsPerBlindLevel", -4}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngSurvivorHandsPerBlindLevel, d.lngSurvivorHandsPerBlindLevel);
                },
                2},
        RowCase{"SurvivorWithNeverGoBroke",
                {{"GeneralCurrentGameType", "Survivor"}, {"GeneralNeverGoBroke", true}},
                [](const P& p, const P&) {
                  EXPECT_FALSE(p.booNeverGoBroke);
                  EXPECT_EQ(p.strCurrentGameType, "Survivor");
                },
                2},
        RowCase{"TurboWithStaticBlinds",
                {{"GeneralTurboBlinds", true}, {"GeneralNeverIncreaseAntesBlinds", true}},
                [](const P& p, const P&) {
                  EXPECT_FALSE(p.booTurboBlindsPref);
                  EXPECT_FALSE(p.booNeverIncreaseAntesBlinds);
                },
                2},
        // A negative blind would move chips from the pot to a stack.
        RowCase{"CashGameNegativeSmallBlind",
                {{"GeneralCurrentGameType", "Cash Game"}, {"CashGameSmallBlindSize", -5}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngCashGameSmallBlindSize, d.lngCashGameSmallBlindSize);
                },
                2},
        // The cash dialog refuses a big blind above the buy-in: the stakes go back together.
        RowCase{"CashGameBigBlindAboveTheBuyIn",
                {{"GeneralCurrentGameType", "Cash Game"}, {"CashGameBigBlindSize", 5000}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngCashGameBigBlindSize, d.lngCashGameBigBlindSize);
                  EXPECT_EQ(p.lngCashGameSmallBlindSize, d.lngCashGameSmallBlindSize);
                  EXPECT_EQ(p.lngCashGameStartingChipStacks, d.lngCashGameStartingChipStacks);
                },
                2},
        RowCase{"UnknownGameType",
                {{"GeneralCurrentGameType", "Poker Night"}, {"GeneralHumanPlayerSkillLevel", 9}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.strCurrentGameType, d.strCurrentGameType);
                  EXPECT_EQ(p.lngHumanPlayerSkillLevel, d.lngHumanPlayerSkillLevel);
                },
                2}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// A value that is not one of its column's type at all (text, Null, a number beyond a Long)
// reads as its default too, in a column of each type.
INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, OutOfRangeProfileRow,
    ::testing::Values(
        RowCase{"TextInADoubleColumn",
                {{"TournamentDeadMoneyPercentile", "abc"}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.dblTournamentDeadMoneyPercentile, d.dblTournamentDeadMoneyPercentile);
                },
                2},
        RowCase{"NullInALongColumn",
                {{"TournamentHandsPerBlindLevel", DbValue()}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngTournamentHandsPerBlindLevel, d.lngTournamentHandsPerBlindLevel);
                },
                2},
        RowCase{"NumberBeyondALong",
                {{"TournamentStartingChipStacks", int64_t{99999999999}}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngTournamentStartingChipStacks, d.lngTournamentStartingChipStacks);
                },
                2},
        RowCase{"TextInALongColumn",
                {{"GeneralCurrentGameType", "Cash Game"}, {"CashGameBigBlindSize", "big"}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.lngCashGameBigBlindSize, d.lngCashGameBigBlindSize);
                  EXPECT_EQ(p.strCurrentGameType, "Cash Game");
                },
                2},
        RowCase{
            "NullInATextColumn",
            {{"GeneralCardroomName", DbValue()}},
            [](const P& p, const P& d) { EXPECT_EQ(p.strCardroomNamePref, d.strCardroomNamePref); },
            2},
        RowCase{"TextInAFlagColumn",
                {{"GeneralCurrentGameType", "Sit and Go"}, {"GeneralNeverGoBroke", "yes"}},
                [](const P& p, const P& d) {
                  EXPECT_EQ(p.booNeverGoBroke, d.booNeverGoBroke);
                  EXPECT_EQ(p.strCurrentGameType, "Sit and Go");
                },
                2},
        RowCase{"NullInAFlagColumn",
                {{"GeneralHideHumanCards", DbValue()}},
                [](const P& p, const P& d) { EXPECT_EQ(p.booHideHumanCards, d.booHideHumanCards); },
                2}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
