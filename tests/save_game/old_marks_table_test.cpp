// "Saved Session Files", the table of hand-history file marks an earlier version kept beside
// the saved games, is no longer the program's: whatever shape it has in a user's file, Save
// Game, Resume and deleting a save neither read nor write it, and it stays exactly as it is.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>

#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

using OldMarksTableTest = RecordingSaveTest;

constexpr char kMarksTable[] = "Saved Session Files";

// How the table is made, what it holds and what fires on it, as text.
std::string MarksTableText() {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  SQLite::Statement schema(db,
                           "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ? "
                           "ORDER BY type, name");
  schema.bind(1, kMarksTable);
  std::string text;
  while (schema.executeStep()) {
    text += schema.getColumn(0).getString() + " " + schema.getColumn(1).getString() + ": " +
            schema.getColumn(2).getString() + "\n";
  }
  if (text.empty()) return text;
  SQLite::Statement rows(db, "SELECT * FROM \"Saved Session Files\" ORDER BY rowid");
  while (rows.executeStep()) {
    for (int i = 0; i < rows.getColumnCount(); ++i) text += rows.getColumn(i).getString() + "|";
    text += "\n";
  }
  return text;
}

void Execute(const std::string& sql) {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
  db.exec(sql);
}

// Tables an earlier version's user may hold: any write to it fails, by a trigger that raises or
// a CHECK no new row meets. A save goes through, with the hands recorded or not.
TEST_F(OldMarksTableTest, NeverStopsASaveAndIsLeftAsItIs) {
  constexpr char kOldTable[] =
      "CREATE TABLE \"Saved Session Files\" (ProfileName TEXT, EventKey TEXT, FileName TEXT, "
      "Bytes REAL, Hash TEXT";
  constexpr char kOldRow[] =
      "INSERT INTO \"Saved Session Files\" VALUES ('Hero', '2026-12-01 1', "
      "'2026-12-01 10.00.00 Tournament.txt', 1234, 'kept')";
  const struct {
    const char* what;
    std::string sql;
  } cases[] = {
      {"triggers that raise on every write",
       std::string(kOldTable) + "); " + kOldRow +
           "; CREATE TRIGGER no_insert BEFORE INSERT ON \"Saved Session Files\" BEGIN SELECT "
           "RAISE(ABORT, 'not here'); END; CREATE TRIGGER no_delete BEFORE DELETE ON \"Saved "
           "Session Files\" BEGIN SELECT RAISE(ABORT, 'not here'); END; CREATE TRIGGER "
           "no_update BEFORE UPDATE ON \"Saved Session Files\" BEGIN SELECT RAISE(ABORT, 'not "
           "here'); END;"},
      {"a CHECK no new row meets", std::string(kOldTable) + " CHECK (Hash = 'kept')); " + kOldRow},
  };
  uint64_t seed = 170;
  ASSERT_NO_FATAL_FAILURE(Restart(seed));
  EXPECT_EQ(MarksTableText(), "") << "a new database has no such table";
  for (const auto& c : cases) {
    for (const bool recorded : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (recorded ? ", recorded" : ", not recorded"));
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      Execute("DROP TABLE IF EXISTS \"Saved Session Files\"");
      Execute(c.sql);
      const std::string table = MarksTableText();
      ASSERT_NE(table, "");
      setUpProfile = [recorded](PreferencesRecord& p) {
        p.booRecordSessionHands = recorded;
        p.booShowDealAnimation = false;
      };
      ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
      Play(3);
      ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
      Play(5);
      ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      EXPECT_EQ(udtEvent.lngHandsDealt, 5);
      Play(6);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      EXPECT_EQ(MarksTableText(), table);
      DeleteSavedSession(udtPreferences.strHumanPlayerName);
      EXPECT_FALSE(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).has_value());
      EXPECT_EQ(MarksTableText(), table);
    }
  }
}

}  // namespace
}  // namespace velmora
