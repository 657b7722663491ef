// The lines a saved game owes its hand-history file are told once, whatever the user does to the
// file between the save and the resume: the game database remembers, per save, which of them
// have been written, so a file moved away, deleted, replaced or shortened does not get them again.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/profile_store.h"
#include "core/saved_session_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "tests/lobby/another_user.h"
#include "tests/save_game/hand_history_lines.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using OwedLinesToldOnceTest = RecordingSaveTest;

// What the user does to the event's file, `outside` being a place out of "Hand Histories".
enum class Change {
  kNone,
  kMovedAway,
  kDeleted,
  kLink,
  kFolder,
  kSecondName,
  kShortened,
  kAddedTo
};

void ChangeFile(Change change, const fs::path& file, const fs::path& outside) {
  switch (change) {
    case Change::kNone:
      break;
    case Change::kMovedAway:
      fs::rename(file, outside);
      break;
    case Change::kDeleted:
      fs::remove(file);
      break;
    case Change::kLink:
      fs::rename(file, outside);
      fs::create_symlink(outside, file);
      break;
    case Change::kFolder:
      fs::rename(file, outside);
      fs::create_directory(file);
      break;
    case Change::kSecondName:
      fs::create_hard_link(file, outside);
      break;
    case Change::kShortened:
      fs::resize_file(file, fs::file_size(file) / 2);
      break;
    case Change::kAddedTo:
      std::ofstream(file, std::ios::binary | std::ios::app) << "My note: play tighter here.";
      break;
  }
}

// Each entry of "Hand Histories" and the place outside it: a file's text, or what else it is.
std::map<std::string, std::string> Entries(const fs::path& outside) {
  std::map<std::string, std::string> entries;
  std::vector<fs::path> paths{outside};
  for (const fs::directory_entry& entry : fs::directory_iterator(HandHistoriesFolder())) {
    paths.push_back(entry.path());
  }
  for (const fs::path& path : paths) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status)) continue;
    const std::string name = path == outside ? "outside" : path.filename().string();
    entries[name] = fs::is_symlink(status)     ? "(a link)"
                    : fs::is_directory(status) ? "(a folder)"
                                               : ReadWholeFile(path);
  }
  return entries;
}

// When the file is changed: after the first save was resumed and before the second save, or
// once the second save's owed lines went into the file.
enum class When { kBeforeTheSave, kAfterTheSave };

// The second save owes the first resume's line and a hand the full disk had no room for: saved
// after hand 2, a hand played, Quit Game; resumed on a full disk, hand 3 left out, saved again;
// with room back, hand 4 brings the owed lines to the file, Quit Game. The file is changed, and
// the second save resumed three times, a hand each. Every file is kept as it was at the change
// but for what is added to it, which here is, by the file's name (the event's own, or its
// continuation's), every line a resume or a missed hand adds: the owed lines once, each resume
// once. Without the game database's record, the file moved away, deleted, replaced, given a
// second name or shortened got the owed lines again at resumes.
TEST_F(OwedLinesToldOnceTest, EachResumeAndMissedHandIsToldOnceWhateverHappensToTheFile) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  const std::string resumedAfterTwo = ResumeLine(2).substr(0, ResumeLine(2).size() - 1);
  const std::string resumedAfterThree = ResumeLine(3).substr(0, ResumeLine(3).size() - 1);
  // The form atop a file begun with the line, where nothing of the event stands above it.
  const std::string twoAtopAFile =
      "Resumed: the game saved after hand 2 (2026-12-13 08:51:07) was resumed here.";
  const std::string threeAtopAFile =
      "Resumed: the game saved after hand 3 (2026-12-13 08:51:07) was resumed here.";
  const std::string third =
      "Hand #3 of the resumed game is not in this file: there was no room for it on the disk.";
  using Added = std::map<std::string, std::vector<std::string>>;  // by the name's end
  const Added inOwnFileBelowItsHands{
      {"", {resumedAfterThree, "#4", resumedAfterThree, "#4", resumedAfterThree, "#4"}}};
  const Added inOwnFileBegunAnew{
      {"", {threeAtopAFile, "#4", resumedAfterThree, "#4", resumedAfterThree, "#4"}}};
  const Added inAContinuationEach{{" (continued)", {threeAtopAFile, "#4"}},
                                  {" (continued 2)", {threeAtopAFile, "#4"}},
                                  {" (continued 3)", {threeAtopAFile, "#4"}}};
  const Added owedInOwnFileBegunAnew{{"",
                                      {twoAtopAFile, third, "#4", resumedAfterThree, "#4",
                                       resumedAfterThree, "#4", resumedAfterThree, "#4"}}};
  const Added owedInOwnFileBelowItsHands{{"",
                                          {resumedAfterTwo, third, "#4", resumedAfterThree, "#4",
                                           resumedAfterThree, "#4", resumedAfterThree, "#4"}}};
  const Added owedInAContinuation{{" (continued)", {twoAtopAFile, third, "#4"}},
                                  {" (continued 2)", {threeAtopAFile, "#4"}},
                                  {" (continued 3)", {threeAtopAFile, "#4"}},
                                  {" (continued 4)", {threeAtopAFile, "#4"}}};
  // Left on the full disk, the save's lines come with the first resume's own line, before the
  // missed hand's, as lines of resumes lead.
  const Added owedWithTheFirstResume{{"",
                                      {resumedAfterTwo, resumedAfterThree, third, "#4",
                                       resumedAfterThree, "#4", resumedAfterThree, "#4"}}};
  const struct {
    const char* what;
    Change change;
    When when;
    // The second save left on the full disk and rewritten as layout 5 wrote it, with no length
    // of the file, in a game database of that version: the first resume brings the owed lines.
    bool layoutFive;
    Added added;
  } cases[] = {
      {"moved away after the save", Change::kMovedAway, When::kAfterTheSave, false,
       inOwnFileBegunAnew},
      {"deleted after the save", Change::kDeleted, When::kAfterTheSave, false, inOwnFileBegunAnew},
      {"replaced by a link after the save", Change::kLink, When::kAfterTheSave, false,
       inAContinuationEach},
      {"replaced by a folder after the save", Change::kFolder, When::kAfterTheSave, false,
       inAContinuationEach},
      {"given a second name after the save", Change::kSecondName, When::kAfterTheSave, false,
       inAContinuationEach},
      {"shortened after the save", Change::kShortened, When::kAfterTheSave, false,
       inOwnFileBelowItsHands},
      {"added to after the save", Change::kAddedTo, When::kAfterTheSave, false,
       inOwnFileBelowItsHands},
      {"moved away before the save", Change::kMovedAway, When::kBeforeTheSave, false,
       owedInOwnFileBegunAnew},
      {"deleted before the save", Change::kDeleted, When::kBeforeTheSave, false,
       owedInOwnFileBegunAnew},
      {"replaced by a link before the save", Change::kLink, When::kBeforeTheSave, false,
       owedInAContinuation},
      {"replaced by a folder before the save", Change::kFolder, When::kBeforeTheSave, false,
       owedInAContinuation},
      {"given a second name before the save", Change::kSecondName, When::kBeforeTheSave, false,
       owedInAContinuation},
      {"shortened before the save", Change::kShortened, When::kBeforeTheSave, false,
       owedInOwnFileBelowItsHands},
      {"added to before the save", Change::kAddedTo, When::kBeforeTheSave, false,
       owedInOwnFileBelowItsHands},
      {"left as it was, the save of layout 5", Change::kNone, When::kAfterTheSave, true,
       owedWithTheFirstResume},
  };
  const fs::path outside = folder_ / "outside.txt";
  uint64_t seed = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(outside);
    ASSERT_NO_FATAL_FAILURE(SaveAfterTwoAndQuitAfterThree(++seed, &c != cases));
    const fs::path file = EventHandHistoryFile();

    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    DiskFull(true);
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(3);
    std::map<std::string, std::string> atChange;
    if (c.when == When::kBeforeTheSave) {
      ChangeFile(c.change, file, outside);
      atChange = Entries(outside);
    }
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    if (c.layoutFive) {
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      RewriteSaveItems(
          [](SavedItems& items) {
            std::erase_if(items, [](const auto& item) { return AddedAfterLayout(item.first, 5); });
          },
          5);
      // As the version that wrote layout 5 left the game database: without the record's table.
      SQLite::Database(GameDatabasePath().string(), SQLite::OPEN_READWRITE)
          .exec("DROP TABLE \"Saved Session Owed Written\"");
      atChange = Entries(outside);
      DiskFull(false);
    } else {
      DiskFull(false);
      Play(4);
      ASSERT_FALSE(EventOver());
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
    if (c.when == When::kAfterTheSave && !c.layoutFive) {
      ChangeFile(c.change, file, outside);
      atChange = Entries(outside);
    }

    for (int32_t resume = 1; resume <= 3; ++resume) {
      SCOPED_TRACE("resume " + std::to_string(resume) + " of the second save");
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      Play(4);
      ASSERT_FALSE(EventOver());
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
    Added added;
    for (const auto& [name, text] : Entries(outside)) {
      const std::string before = atChange.contains(name) ? atChange.at(name) : "";
      ASSERT_EQ(text.substr(0, before.size()), before) << name << " keeps what it held";
      const std::vector<std::string> lines = OwnLines(text.substr(before.size()));
      if (lines.empty()) continue;
      const std::string stem = file.stem().string();
      added[name == "outside" ? name : name.substr(stem.size(), name.size() - stem.size() - 4)] =
          lines;
    }
    EXPECT_EQ(added, c.added);
  }
}

// How many records of written owed lines the game database holds for the profile.
int32_t RecordsOfWrittenLines(const std::string& profile) {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  if (!db.tableExists("Saved Session Owed Written")) return 0;
  SQLite::Statement rows(
      db, "SELECT COUNT(*) FROM \"Saved Session Owed Written\" WHERE ProfileName = ?");
  rows.bind(1, profile);
  rows.executeStep();
  return rows.getColumn(0).getInt();
}

class OwedLinesRecordTest : public RecordingSaveTest {
 protected:
  // Saved after hand 2, a hand played, Quit Game; resumed and saved again at once: the second
  // save owes the resume's line. With `replacesSave`, the first save replaces another event's.
  void SaveOwingTheResumesLine(uint64_t seed, bool replacesSave = false) {
    ASSERT_NO_FATAL_FAILURE(Restart(seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(2);
    if (replacesSave) dialogs_->Answer(vbYes);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(3);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    ASSERT_NO_FATAL_FAILURE(Restart(seed + 1));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    ASSERT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), 1u);
  }
};

// The record of what a save's owed lines reached goes with the save, in the same transaction:
// when its event ends, when Save Game replaces it, when its profile is deleted. A closing line
// that carries the owed lines, written once the ended event's save is gone, records nothing.
TEST_F(OwedLinesRecordTest, TheRecordGoesWithItsSave) {
  enum class End { kCashOut, kSavedAgain, kProfileDeleted };
  const struct {
    const char* what;
    bool linesWrittenFirst;  // a hand brings the owed lines to the file before the save goes
    End end;
  } cases[] = {
      {"cashed out", true, End::kCashOut},
      {"cashed out, the closing line bringing the owed lines", false, End::kCashOut},
      {"saved again", true, End::kSavedAgain},
      {"its profile deleted", true, End::kProfileDeleted},
  };
  uint64_t seed = 300;
  bool saveKept = false;  // the case before left a save of its event
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    ASSERT_NO_FATAL_FAILURE(SaveOwingTheResumesLine(seed += 2, saveKept));
    const std::string profile = udtPreferences.strHumanPlayerName;
    if (c.linesWrittenFirst) {
      Play(3);
      ASSERT_EQ(RecordsOfWrittenLines(profile), 1) << "the owed line reached the file";
    }
    switch (c.end) {
      case End::kCashOut:
        ASSERT_NO_FATAL_FAILURE(EndTheEvent(Ending::kCashOut));
        break;
      case End::kSavedAgain:
        ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
        break;
      case End::kProfileDeleted:
        ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
        DeletePlayerProfile(profile);
        break;
    }
    saveKept = c.end == End::kSavedAgain;
    EXPECT_EQ(RecordsOfWrittenLines(profile), 0);
  }
}

// Where the game database cannot take the record (another program holds it), play goes on with
// no word of it, and the look at the file past its length at the save stands in: the owed line
// the file took is not given again at the next resume.
TEST_F(OwedLinesRecordTest, ARefusedRecordLeavesPlayAloneAndTheFileStandsIn) {
  ASSERT_NO_FATAL_FAILURE(SaveOwingTheResumesLine(320));
  const std::string profile = udtPreferences.strHumanPlayerName;
  const size_t boxes = Boxes().size();
  {
    SQLite::Database other(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction held(other, SQLite::TransactionBehavior::EXCLUSIVE);
    Play(3);
  }
  EXPECT_EQ(Boxes().size(), boxes) << Boxes().back().prompt;
  EXPECT_EQ(RecordsOfWrittenLines(profile), 0);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const fs::path file = EventHandHistoryFile();
  const std::string before = ReadWholeFile(file);

  ASSERT_NO_FATAL_FAILURE(Restart(322));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(3);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::string after = ReadWholeFile(file);
  ASSERT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(OwnLines(after.substr(before.size())),
            (std::vector<std::string>{ResumeLine(2).substr(0, ResumeLine(2).size() - 1), "#3"}));
}

// How the game database refuses the record of the Deal that writes the owed line: another
// program holds it, or it is read-only (for a user whom file modes bind).
enum class Refusal { kHeld, kReadOnly };

// The next chance the refused record gets: the next Deal (recording switched off, so that it
// writes nothing to the file), the next write to the file (the next hand), the resume of the save
// in the same run once the file was moved away, or none before the program ends.
enum class Chance { kNextDeal, kNextWrite, kResume, kNone };

class RefusedOwedRecordTest : public OwedLinesRecordTest {
 protected:
  // The save owing the resume's line; the Deal of hand 3 writes it to the file under `refusal`;
  // the chance; Quit Game. The file moved away, the save resumed three times, a hand each. What
  // the game database records after the chance, whether the file moved away kept its text, and
  // each file of "Hand Histories" by the end of its name (the event's own, or a continuation's)
  // with its own lines.
  std::string RefusedThenMovedAwayAndResumed(Refusal refusal, Chance chance, uint64_t seed,
                                             bool replacesSave) {
    fs::remove_all(HandHistoriesFolder());
    const fs::path outside = folder_ / "outside.txt";
    fs::remove(outside);
    SaveOwingTheResumesLine(seed, replacesSave);
    const std::string profile = udtPreferences.strHumanPlayerName;
    {
      std::optional<SQLite::Database> other;
      std::optional<SQLite::Transaction> held;
      if (refusal == Refusal::kHeld) {
        other.emplace(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
        held.emplace(*other, SQLite::TransactionBehavior::EXCLUSIVE);
      } else {
        fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::others_read);
      }
      Play(3);
      if (refusal == Refusal::kReadOnly) {
        fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::owner_write);
      }
    }
    std::string told =
        "recorded before the chance: " + std::to_string(RecordsOfWrittenLines(profile)) + "\n";
    switch (chance) {
      case Chance::kNextDeal:
        udtPreferences.booRecordSessionHands = false;
        Play(4);
        break;
      case Chance::kNextWrite:
        Play(4);
        break;
      case Chance::kResume:
      case Chance::kNone:
        break;
    }
    QuitFromMenu();
    const fs::path file = EventHandHistoryFile();
    if (chance == Chance::kNone) Restart(seed + 2);
    told += "recorded after it: " + std::to_string(RecordsOfWrittenLines(profile)) + "\n";
    fs::rename(file, outside);
    const std::string movedAway = ReadWholeFile(outside);
    for (uint64_t resume = 1; resume <= 3; ++resume) {
      if (resume > 1 || chance != Chance::kResume) Restart(seed + 2 + resume);
      ResumeFromMainScreen();
      Play(3);
      QuitFromMenu();
    }
    told += std::string("the file moved away ") +
            (ReadWholeFile(outside) == movedAway ? "kept" : "changed") + "\n";
    const std::string stem = file.stem().string();
    for (const auto& [name, text] : HandHistoryFolderEntries()) {
      told += "[" + name.substr(stem.size(), name.size() - stem.size() - 4) + "]";
      for (const std::string& line : OwnLines(text)) told += "\n" + line;
      told += "\n";
    }
    if (HasFailure()) told += "(a step failed)\n";
    return told;
  }
};

// A record of written owed lines that the game database refused is made at the next chance, so
// that a file moved away after it still tells each resume once; refused until the program ends,
// it is never made, the look at the file stands in, and the owed line comes again in a new file.
// Without keeping the refused record, every case gave the owed line again.
TEST_F(RefusedOwedRecordTest, ARefusedRecordIsMadeAtTheNextChance) {
  const std::string atop =
      "Resumed: the game saved after hand 2 (2026-12-13 08:51:07) was resumed here.";
  const std::string below = ResumeLine(2).substr(0, ResumeLine(2).size() - 1);
  const std::string toldOnce =
      "recorded before the chance: 0\nrecorded after it: 1\n"
      "the file moved away kept\n[]\n" +
      atop + "\n#3\n" + below + "\n#3\n" + below + "\n#3\n";
  const std::string toldOnceAtResume = "recorded before the chance: 0\nrecorded after it: 0\n" +
                                       toldOnce.substr(toldOnce.find("the file"));
  const std::string toldAgain =
      "recorded before the chance: 0\nrecorded after it: 0\n"
      "the file moved away kept\n[]\n" +
      atop + "\n" + atop + "\n#3\n" + below + "\n#3\n" + below + "\n#3\n";
  const struct {
    const char* what;
    Refusal refusal;
    Chance chance;
    const std::string& told;
  } cases[] = {
      {"held, made at the next Deal", Refusal::kHeld, Chance::kNextDeal, toldOnce},
      {"held, made at the next write", Refusal::kHeld, Chance::kNextWrite, toldOnce},
      {"read-only, made at the next Deal", Refusal::kReadOnly, Chance::kNextDeal, toldOnce},
      {"read-only, made at the next write", Refusal::kReadOnly, Chance::kNextWrite, toldOnce},
      {"held, made at the resume", Refusal::kHeld, Chance::kResume, toldOnceAtResume},
      {"held, the program ended before the next chance", Refusal::kHeld, Chance::kNone, toldAgain},
  };
  const bool plainUser = RunAsPlainUser([] { return std::string(); }).has_value();
  uint64_t seed = 340;
  bool saveKept = false;  // a case before left a save of its event
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.refusal == Refusal::kReadOnly && !plainUser) {
      std::cout << "[  SKIPPED ] " << c.what << ": no user without root's rights to run as\n";
      continue;
    }
    // Each case runs in a process of its own: as the plain user where the file is made
    // read-only, who owns the folder and everything in it, and so may make the file writable
    // again.
    if (::geteuid() == 0) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
      }
      ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
    }
    seed += 8;
    const std::optional<std::string> told = RunInChild(
        [&] {
          try {
            return RefusedThenMovedAwayAndResumed(c.refusal, c.chance, seed, saveKept);
          } catch (const std::exception& e) {
            return std::string("threw: ") + e.what();
          }
        },
        c.refusal == Refusal::kReadOnly);
    ASSERT_TRUE(told.has_value()) << "the case did not finish";
    saveKept = true;
    EXPECT_EQ(*told, c.told);
  }
}

}  // namespace
}  // namespace velmora
