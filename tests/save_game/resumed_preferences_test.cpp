// Resuming a saved game never changes the profile: the resumed event plays with the profile's
// settings as they are now and with the saved event's setup, and after the table is left and
// the program ended, the profile's row holds what it held before plus only what the user
// accepted at the table.
#include "core/resumed_preferences.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/between_hands/hand_history_file.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

using Row = std::map<std::string, std::string>;

class ResumedPreferencesTest : public SaveGameTest {
 protected:
  // The profile's row of "Player Preferences" in the file, column by column.
  Row ProfileRow() const {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(
        db, "SELECT * FROM \"Player Preferences\" WHERE GeneralHumanPlayerName = ?");
    query.bind(1, udtPreferences.strHumanPlayerName);
    Row row;
    EXPECT_TRUE(query.executeStep());
    for (int i = 0; i < query.getColumnCount(); ++i) {
      row[query.getColumnName(i)] = query.getColumn(i).getString();
    }
    EXPECT_FALSE(query.executeStep());
    return row;
  }

  // A cash game at stakes of its own, saved after a few hands; the program then starts
  // again on the file, and on the main screen the user ticks "Record every hand I play" and
  // "Show all winning hands", sets the skill level and other stakes, and saves the profile.
  void SaveCashGameThenChangeTheProfile() {
    setUpProfile = [](PreferencesRecord& p) {
      p.booRecordSessionHands = false;
      p.booShowAllWinningHands = false;
      p.lngHumanPlayerSkillLevel = 0;
      p.lngCashGameSmallBlindSize = 5;
      p.lngCashGameBigBlindSize = 10;
      p.lngCashGameStartingChipStacks = 1000;
    };
    ASSERT_NO_FATAL_FAILURE(StartProgram(71));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(3));
    Play(3);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

    setUpProfile = nullptr;
    ASSERT_NO_FATAL_FAILURE(RestartProgram(72));
    MainSignUpForm& main = *frmMainSignUp;
    ASSERT_TRUE(Click(main.chkRecordSessionHands));
    ASSERT_TRUE(Click(main.chkShowAllWinningHands));
    ASSERT_TRUE(Click(main.optPlayerSkillLevel[3]));
    // As the Cash Game setup dialog's Accept leaves them.
    udtPreferences.lngCashGameSmallBlindSize = 1;
    udtPreferences.lngCashGameBigBlindSize = 2;
    ASSERT_TRUE(Click(main.cmdSaveProfile));
  }

  void QuitTableAndExit() {
    TableForm& table = *frmTable;
    ASSERT_TRUE(Click(table.cmdShowGameOptions));
    dialogs_->Answer(vbYes);
    ASSERT_TRUE(Click(table.cmdQuit));
    ASSERT_TRUE(table.WasUnloaded());
    ASSERT_TRUE(Click(frmMainSignUp->cmdExit));
    ASSERT_TRUE(ProgramEndRequested());
  }
};

TEST_F(ResumedPreferencesTest, ResumePlaysWithTheProfilesSettingsAndLeavesItsRowAsItWas) {
  ASSERT_NO_FATAL_FAILURE(SaveCashGameThenChangeTheProfile());
  const Row before = ProfileRow();
  ASSERT_EQ(before.at("GeneralRecordSessionHands"), "-1");
  ASSERT_EQ(before.at("GeneralHumanPlayerSkillLevel"), "3");
  ASSERT_EQ(before.at("CashGameBigBlindSize"), "2");

  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  // The user's settings as the profile has them now, the event's setup as it was saved.
  EXPECT_TRUE(udtPreferences.booRecordSessionHands);
  EXPECT_TRUE(udtPreferences.booShowAllWinningHands);
  EXPECT_EQ(udtPreferences.lngHumanPlayerSkillLevel, 3);
  EXPECT_EQ(udtPreferences.lngCashGameSmallBlindSize, 5);
  EXPECT_EQ(udtPreferences.lngCashGameBigBlindSize, 10);
  EXPECT_EQ(udtEvent.lngBigBlind, 10);

  const int32_t recordedAtResume = lngRecordedHandCount;
  Play(30);
  // The ticked box records the hands the user plays in the resumed event.
  ASSERT_GT(lngRecordedHandCount, recordedAtResume);
  ASSERT_FALSE(udtEvent.strHandHistoryFile.empty());
  EXPECT_TRUE(std::filesystem::exists(EventHandHistoryFile()));
  EXPECT_GT(std::filesystem::file_size(EventHandHistoryFile()), 0u);

  ASSERT_NO_FATAL_FAILURE(QuitTableAndExit());
  EXPECT_EQ(ProfileRow(), before);
}

// "Accept Current Options" at the resumed table keeps what the panel shows; the saved event's
// stakes, which the panel does not show, stay out of the profile.
TEST_F(ResumedPreferencesTest, AcceptAtTheResumedTableKeepsOnlyThePanelsOptions) {
  ASSERT_NO_FATAL_FAILURE(SaveCashGameThenChangeTheProfile());
  const Row before = ProfileRow();
  Row expected = before;
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdChangePreferences));
  ASSERT_TRUE(Click(table.chkDisplayPotOdds));
  ASSERT_TRUE(Click(table.chkRakeThePot));
  ASSERT_TRUE(Click(table.cmdUpdatePreferenceChanges));
  expected["GeneralShowPotOdds"] = udtPreferences.booShowPotOdds ? "-1" : "0";
  expected["CashGameRakeThePot"] = std::to_string(udtPreferences.lngCashGameRakeThePot);
  ASSERT_NE(expected, before);  // the panel's options did change
  EXPECT_EQ(ProfileRow(), expected);
  Play(2);

  ASSERT_NO_FATAL_FAILURE(QuitTableAndExit());
  EXPECT_EQ(ProfileRow(), expected);
}

}  // namespace
}  // namespace velmora
