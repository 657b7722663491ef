// The mark of a saved event's hand-history file between two saves: a hand costs the game
// database nothing, a crash leaves the file whole, a link put in the file's place between two
// hands is not written through, and a marks table the program cannot use never stops a save.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/hand_history_name.h"
#include "core/preferences_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/between_hands/hand_history_text.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using HandHistoryMarkTest = RecordingSaveTest;

// The continuation's header line: the event's first file and the hand it goes on from.
std::string ContinuesLine(const fs::path& first, int32_t hand) {
  return "Continues: " + first.filename().string() + ", from hand " + std::to_string(hand) + "\n";
}

// The profile's mark, as the game database holds it: file name, length and hash.
std::vector<std::string> MarkRow() {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  SQLite::Statement row(db,
                        "SELECT FileName, Bytes, Hash FROM \"Saved Session Files\" WHERE "
                        "ProfileName = ?");
  row.bind(1, udtPreferences.strHumanPlayerName);
  if (!row.executeStep()) return {};
  return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString()};
}

// Hands played after a save touch nothing of the game database; a program killed before the
// next save or Quit Game leaves a mark that no longer matches the file, so the resume cuts
// nothing of it and goes on in a continuation that says whose it is.
TEST_F(HandHistoryMarkTest, KillAfterHandsSinceTheSaveCutsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(140));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  const fs::path file = EventHandHistoryFile();
  const std::string database = ReadWholeFile(GameDatabasePath());
  const std::vector<std::string> mark = MarkRow();
  ASSERT_EQ(mark.size(), 3u);
  Play(9);
  ASSERT_FALSE(EventOver());
  EXPECT_TRUE(ReadWholeFile(GameDatabasePath()) == database)
      << "six hands recorded, and the game database is as the save left it";
  const std::string killed = ReadWholeFile(file);
  ASSERT_NE(killed.find("Velmora Hand #9:"), std::string::npos);

  for (uint64_t resume = 1; resume <= 2; ++resume) {
    SCOPED_TRACE("resume " + std::to_string(resume));
    ASSERT_NO_FATAL_FAILURE(Restart(140 + resume));  // the kill: no Quit Game, no Exit
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    const fs::path continued = file.parent_path() / (file.stem().string() + " (continued).txt");
    EXPECT_EQ(EventHandHistoryFile(), continued);
    Play(6);
    EXPECT_EQ(ReadWholeFile(file), killed) << "nothing of the file is cut";
    const std::string continuation = ReadWholeFile(continued);
    EXPECT_NE(continuation.find(ContinuesLine(file, 4)), std::string::npos) << continuation;
    const std::map<std::string, int32_t> hands = HandHeaderCounts({continuation});
    EXPECT_EQ(hands.size(), 3u);
    for (const auto& [hand, times] : hands) EXPECT_EQ(times, 1) << hand;
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  }
}

// A link or a second name put in the event's file's place between two hands is left as it is,
// and so is whatever it leads to: the next hand goes into the event's continuation, which a
// resume of the save then takes back as its own.
TEST_F(HandHistoryMarkTest, LinkPutInTheFilesPlaceBetweenTwoHandsIsNotWrittenThrough) {
  const fs::path outside = folder_ / "outside.txt";
  const struct {
    const char* what;
    void (*change)(const fs::path& file, const fs::path& outside);
  } cases[] = {
      {"a link to a file elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(file);
         fs::create_symlink(outside, file);
       }},
      {"a second name of a file elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(file);
         fs::create_hard_link(outside, file);
       }},
      {"a second name of the file, elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(outside);
         fs::create_hard_link(file, outside);
       }},
  };
  uint64_t seed = 150;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    fs::remove(outside);
    std::ofstream(outside, std::ios::binary) << "Not a hand history\n";
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(5);
    const fs::path file = EventHandHistoryFile();
    c.change(file, outside);
    const std::map<std::string, std::string> usersFolder = HandHistoryFolderEntries();
    const std::string outsideText = ReadWholeFile(outside);
    Play(8);
    ASSERT_FALSE(EventOver());
    const fs::path continued = file.parent_path() / (file.stem().string() + " (continued).txt");
    EXPECT_EQ(EventHandHistoryFile(), continued);
    EXPECT_EQ(ReadWholeFile(outside), outsideText);
    const std::string continuation = ReadWholeFile(continued);
    EXPECT_NE(continuation.find("Velmora Hand #6:"), std::string::npos);
    EXPECT_NE(continuation.find(ContinuesLine(file, 6)), std::string::npos) << continuation;
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

    // The save's own file is no longer one the event may write in; its continuation is.
    for (uint64_t resume = 1; resume <= 2; ++resume) {
      SCOPED_TRACE("resume " + std::to_string(resume));
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      EXPECT_EQ(EventHandHistoryFile(), continued);
      Play(8);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      std::map<std::string, std::string> now = HandHistoryFolderEntries();
      const std::map<std::string, int32_t> hands =
          HandHeaderCounts({now[continued.filename().string()]});
      EXPECT_EQ(hands.size(), 5u) << "hands 4 to 8, after the save";
      for (const auto& [hand, times] : hands) EXPECT_EQ(times, 1) << hand;
      now.erase(continued.filename().string());
      EXPECT_EQ(now, usersFolder) << "the user's files are as the user left them";
      EXPECT_EQ(ReadWholeFile(outside), outsideText);
    }
  }
}

// A "Saved Session Files" the program cannot write to (another tool's table of that name, or
// a view) is made anew at Save Game, and the saved game's file is cut back as ever.
TEST_F(HandHistoryMarkTest, MarksTableOfAnotherShapeNeverStopsASave) {
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"a column missing",
       "CREATE TABLE \"Saved Session Files\" (ProfileName TEXT, FileName TEXT, Bytes REAL, "
       "Hash TEXT)"},
      {"an extra column that must not be empty",
       "CREATE TABLE \"Saved Session Files\" (ProfileName TEXT, EventKey TEXT, FileName TEXT, "
       "Bytes REAL, Hash TEXT, Note TEXT NOT NULL)"},
      {"a view of that name",
       "CREATE VIEW \"Saved Session Files\" AS SELECT GeneralHumanPlayerName AS ProfileName, '' AS "
       "EventKey, "
       "'' AS FileName, 0 AS Bytes, '' AS Hash FROM \"Player Preferences\""},
  };
  uint64_t seed = 160;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    {
      SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
      db.exec("DROP TABLE IF EXISTS \"Saved Session Files\"");
      db.exec(c.sql);
    }
    udtPreferences.booRecordSessionHands = false;  // a save fails for the table all the same
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    udtPreferences.booRecordSessionHands = true;
    Play(4);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    const std::string atSave = ReadWholeFile(EventHandHistoryFile());
    ASSERT_NE(atSave.find("Velmora Hand #4:"), std::string::npos);
    EXPECT_EQ(MarkRow().size(), 3u);
    Play(9);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_EQ(ReadWholeFile(EventHandHistoryFile()), atSave);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  }
}

}  // namespace
}  // namespace velmora
