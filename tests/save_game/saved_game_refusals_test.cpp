// A saved game is data of the user's: what the store writes comes back exactly, an older file
// without the save tables keeps working, a save that cannot be resumed is refused whole with
// its reason and may be deleted, and nothing else in the file is touched.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

constexpr char kSummary[] = "Saved Sessions";
constexpr char kItems[] = "Saved Session Items";

// Every row of every table but the save tables, as text.
std::string OtherTables(const std::filesystem::path& path) {
  SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
  SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::string dump;
  while (tables.executeStep()) {
    const std::string table = tables.getColumn(0).getString();
    if (table == kSummary || table == kItems) continue;
    dump += "[" + table + "]\n";
    SQLite::Statement rows(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    while (rows.executeStep()) {
      for (int i = 0; i < rows.getColumnCount(); ++i) dump += rows.getColumn(i).getString() + "|";
      dump += "\n";
    }
  }
  return dump;
}

void Execute(const std::filesystem::path& path, const std::string& sql) {
  SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
  db.exec(sql);
}

class SavedGameStoreTest : public SaveGameTest {
 protected:
  // A Sit and Go of a few hands, saved by the user, who plays on.
  void SaveRunningSitAndGo() {
    ASSERT_NO_FATAL_FAILURE(StartProgram(41));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
    Play(4);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  }
  std::filesystem::path File() const { return GameDatabasePath(); }
};

TEST_F(SavedGameStoreTest, EveryItemComesBackExactly) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  // Texts with quotes, line breaks and letters beyond ASCII; doubles that print long.
  udtTables.at(1).strPlayerNames[2] = "O'Brien \"Ace\"\r\nZoë";
  udtEvent.dblPayoutFractions = {0.0, 0.1 + 0.2, 1.0 / 3, 5e-324};  // places 1 to 3
  strRecordedHands.at(1) = "Seat 1:  As - Kd\t(Hero)\r\n";
  lngRecordedHandCount = 1;
  const SavedItems before = CaptureSessionItems();
  WriteSavedSession(udtPreferences.strHumanPlayerName);
  const auto summary = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->strGameType, "Sit and Go");
  EXPECT_EQ(summary->lngHandsDealt, 4);
  EXPECT_EQ(summary->lngUserChips, udtTables[1].lngStacks[1]);

  ResetGameState();
  Randomize(1);
  RestoreSavedSession(*summary);
  EXPECT_EQ(CaptureSessionItems(), before);
}

TEST_F(SavedGameStoreTest, OlderFileWithoutTheSaveTablesOpensAndGetsThemOnTheFirstSave) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(43));
  Execute(File(), "DROP TABLE \"Saved Sessions\"; DROP TABLE \"Saved Session Items\"");
  ASSERT_NO_FATAL_FAILURE(RestartProgram(43));
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
  MainSignUpForm& main = *frmMainSignUp;
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");

  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  const auto summary = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->lngHandsDealt, 2);
}

struct Damage {
  const char* name;
  const char* sql;       // run on the file after the save; empty: see `breakState`
  void (*breakState)();  // changes the running state, which is then saved with its checksum
  const char* reason;    // in the refusal
  bool summaryReadable;  // the resume question is asked first
};

class RefusedSaveTest : public SavedGameStoreTest, public ::testing::WithParamInterface<Damage> {};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

TEST_P(RefusedSaveTest, IsRefusedWholeAndTouchesNothingElse) {
  const Damage& d = GetParam();
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  if (d.breakState) {
    d.breakState();
    WriteSavedSession(udtPreferences.strHumanPlayerName);
  } else {
    Execute(File(), d.sql);
  }
  ASSERT_NO_FATAL_FAILURE(RestartProgram(47));
  const std::string othersBefore = OtherTables(File());
  const SavedItems stateBefore = CaptureSessionItems();
  MainSignUpForm& main = *frmMainSignUp;

  // Kept: the file is not changed at all, nor the program's state.
  if (d.summaryReadable) dialogs_->Answer(vbYes);
  dialogs_->Answer(vbNo);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  const MsgBoxCall& refusal = Boxes().back();
  EXPECT_EQ(refusal.title, "Cardroom Manager");
  EXPECT_NE(refusal.prompt.find("cannot be resumed: "), std::string::npos) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find(d.reason), std::string::npos) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find("delete"), std::string::npos) << refusal.prompt;
  EXPECT_EQ(dialogs_->AnswersLeft(), 0u);
  EXPECT_FALSE(main.WasUnloaded());
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(main.Enabled);
  EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
  EXPECT_EQ(CaptureSessionItems(), stateBefore);
  EXPECT_EQ(OtherTables(File()), othersBefore);

  // Deleted on request: the save goes, every other table stays byte for byte.
  if (d.summaryReadable) dialogs_->Answer(vbYes);
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(OtherTables(File()), othersBefore);
  EXPECT_FALSE(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).has_value());
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, RefusedSaveTest,
    ::testing::Values(
        Damage{"Damaged",
               "UPDATE \"Saved Session Items\" SET Value = '999999' WHERE Item = "
               "'Table(1).lngStacks(1)'",
               nullptr, "it is damaged", true},
        Damage{"PartlyWritten",
               "DELETE FROM \"Saved Session Items\" WHERE Item = 'Event.lngHandsDealt'", nullptr,
               "only partly written", true},
        Damage{"ForeignLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 0", nullptr,
               "a layout this version of Velmora does not know", true},
        // Written before the checksum covered the summary row.
        Damage{"EarlierLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 1", nullptr,
               "a layout this version of Velmora does not know", true},
        Damage{"NewerLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 3", nullptr,
               "saved by a newer version of Velmora", true},
        Damage{"Unreadable", "UPDATE \"Saved Sessions\" SET LayoutVersion = NULL", nullptr,
               "it cannot be read", false},
        // The summary row changed on its own names a game the items do not hold.
        Damage{"SummaryGameType", "UPDATE \"Saved Sessions\" SET GameType = 'Cash Game'", nullptr,
               "it is damaged", true},
        Damage{"SummaryHands", "UPDATE \"Saved Sessions\" SET HandsDealt = -5", nullptr,
               "it is damaged", true},
        Damage{"SummaryChips", "UPDATE \"Saved Sessions\" SET UserChips = -5", nullptr,
               "it is damaged", true},
        Damage{"SummaryDate", "UPDATE \"Saved Sessions\" SET SavedOn = '2031-01-02 03:04:05'",
               nullptr, "it is damaged", true},
        Damage{"NegativeStack", "", [] { udtTables.at(1).lngStacks[2] = -5; },
               "it fails its checks. The saved game has a negative stack", true},
        Damage{"NobodyRemaining", "", [] { udtEvent.lngPlayersRemaining = 0; },
               "counts 0 players remaining where 10 hold chips", true},
        Damage{"UnknownPersonality", "", [] { udtTables.at(1).strPersonalities[3] = "Shark"; },
               "has a player of an unknown personality", true},
        Damage{"UserStackFromNowhere", "", [] { udtTables.at(1).lngStacks[1] = 2147483647; },
               "holds other chips than the event put into play", true},
        Damage{"ChipsMovedOffTheTable", "", [] { udtTables.at(1).lngStacks[4] -= 100; },
               "holds other chips than the event put into play", true}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
