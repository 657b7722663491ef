// A start-up that could not read the active profile, then each command that saves it: the
// profile's row, and the whole file, stay exactly as they were, and the user hears why.
#include <functional>

#include "core/database_messages.h"
#include "core/default_preferences.h"
#include "lobby/event_launch/event_launch.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"
#include "table/commands/preference_panel.h"
#include "tests/core_db/db_fixture.h"

namespace velmora {
namespace {

struct SaveCommand {
  const char* name;
  std::function<void()> press;
  // Play starts nothing on the blank settings a failed start-up leaves, and says why; the
  // others say why they saved nothing.
  std::function<std::string(const std::string& heldName)> says;
};

const std::vector<SaveCommand>& SaveCommands() {
  static const std::vector<SaveCommand> commands{
      {"Exit", [] { Click(frmMainSignUp->cmdExit); }, ProfileNotSavedText},
      {"Play", [] { frmMainSignUp_cmdPlayEvent_Click(); },
       [](const std::string&) { return std::string(kNoProfileToPlayText); }},
      {"Save Active Profile", [] { Click(frmMainSignUp->cmdSaveProfile); }, ProfileNotSavedText},
  };
  return commands;
}

class FailedProfileLoad : public LobbyTest {
 protected:
  // "Ann" is the last active profile, with a row of her own settings, and "Hero" beside it.
  void DeliverAnn() {
    EnsureGameDatabase();
    for (const char* name : {"Ann", "Hero"}) {
      SetDefaultPreferences();
      udtPreferences.strHumanPlayerName = name;
      udtPreferences.lngDecisionTimerValue = 77;
      SavePlayerPreferences(name);
    }
    udtPreferences.strHumanPlayerName = "Ann";
    SaveLastActivePlayerName();
    ResetGameState();
    ASSERT_TRUE(Boxes().empty());
  }
  // Start-up as the program runs it, then the splash's hand-over to the main screen.
  void StartUp(const std::function<void()>& whileStarting = nullptr) {
    if (whileStarting) {
      whileStarting();
    } else {
      Main();
    }
    frmMainSignUp->Show(vbModeless);
  }
  void ExpectEachCommandSavesNothing(const std::function<void()>& makeUnreadable,
                                     const std::function<void()>& startUp,
                                     const std::string& heldName) {
    for (const SaveCommand& command : SaveCommands()) {
      SCOPED_TRACE(command.name);
      TearDown();
      SetUp();
      DeliverAnn();
      makeUnreadable();
      const std::string before = testing::Bytes(GameDatabasePath());
      startUp();
      ASSERT_FALSE(Boxes().empty());
      const size_t shown = Boxes().size();
      command.press();
      ASSERT_EQ(Boxes().size(), shown + 1);
      EXPECT_EQ(Boxes()[shown].title, "Cardroom Manager");
      EXPECT_EQ(Boxes()[shown].prompt, command.says(heldName));
      EXPECT_TRUE(testing::Bytes(GameDatabasePath()) == before);
    }
  }
};

// Another program holds the file through start-up and lets it go a moment later.
TEST_F(FailedProfileLoad, AFileLockedAtStartUpAndThenFreeIsNeverSavedOver) {
  ExpectEachCommandSavesNothing([] {},
                                [this] {
                                  StartUp([] {
                                    Database other = OpenDatabase(GameDatabasePath());
                                    Main();
                                  });
                                },
                                "");
}

// Deleting the active profile switches to the first one left; when that one fails to load
// (another program holds the file just then), the deleted profile's settings stay in memory
// under its name, and neither Play nor Accept Current Options at the table may save them
// there. The box says what can be done at the table, where the profile cannot be chosen.
TEST_F(FailedProfileLoad, SavesAtTheTableAfterASwitchThatFailedLeaveTheRowAlone) {
  DeliverAnn();
  udtPreferences.strHumanPlayerName = "Hero";
  SaveLastActivePlayerName();
  ResetGameState();
  StartUp();
  ASSERT_TRUE(Boxes().empty());
  // Every open runs the guard first: once the switch has named Ann, the other program has it.
  std::optional<Database> other;
  SetGameDatabaseGuard([&other] {
    if (udtPreferences.strHumanPlayerName == "Ann" && !other) {
      other.emplace(OpenDatabase(GameDatabasePath()));
    }
  });
  dialogs_->Answer(vbYes);
  Click(frmMainSignUp->cmdDeletePlayerProfile);
  SetGameDatabaseGuard({});
  other.reset();
  ASSERT_EQ(LastBoxTitle(), "Cardroom Manager");
  ASSERT_EQ(Boxes().back().prompt, DatabaseFailureText(DbFailure::InUse, kDatabaseAccessErrorText));
  const std::string before = testing::Bytes(GameDatabasePath());
  const std::string atTable =
      "Your preferences were not saved: the profile 'Ann' could not be read from the "
      "database,\r\n"
      "and saving now would overwrite the stored preferences with ones that were never\r\n"
      "loaded. Use Save Game to keep this game, then choose the profile again on the\r\n"
      "main screen once the database can be read.";
  const size_t shown = Boxes().size();
  frmMainSignUp_cmdPlayEvent_Click();
  ASSERT_EQ(Boxes().size(), shown + 1);
  EXPECT_EQ(Boxes()[shown].title, "Cardroom Manager");
  EXPECT_EQ(Boxes()[shown].prompt, atTable);
  ASSERT_TRUE(frmTable.Exists() && frmTable->Visible());

  frmTable_cmdChangePreferences_Click();
  frmTable_cmdUpdatePreferenceChanges_Click();
  ASSERT_EQ(Boxes().size(), shown + 2);
  EXPECT_EQ(Boxes()[shown + 1].title, "Cardroom Manager");
  EXPECT_EQ(Boxes()[shown + 1].prompt, atTable);
  EXPECT_TRUE(frmTable->fraPreferencePanel.Visible);
  EXPECT_TRUE(testing::Bytes(GameDatabasePath()) == before);
}

}  // namespace
}  // namespace velmora
