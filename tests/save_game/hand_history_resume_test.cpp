// "Record every hand I play" across Save Game and Resume Saved Game: the event's file goes back
// with the game. A resumed event's file holds the hands up to the save, then the hands played
// since the resume, however often the same save is resumed and whatever was played after it.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/hand_history_name.h"
#include "core/preferences_state.h"
#include "core/profile_store.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/between_hands/hand_history_text.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using HandHistoryResumeTest = RecordingSaveTest;

// The reproduction: save, play on, quit, resume and play the same hands again, twice over.
TEST_F(HandHistoryResumeTest, ReplayedHandsAreInTheFileOnce) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(71));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(5);
  const std::string atSave = ReadWholeFile(EventHandHistoryFile());
  ASSERT_NE(atSave, "");
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(12);
  ASSERT_FALSE(EventOver());
  const std::string abandoned = ReadWholeFile(EventHandHistoryFile());
  ASSERT_GT(abandoned.size(), atSave.size());
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

  for (uint64_t resume = 1; resume <= 2; ++resume) {
    SCOPED_TRACE("resume " + std::to_string(resume));
    ASSERT_NO_FATAL_FAILURE(Restart(71 + resume));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_EQ(ReadWholeFile(EventHandHistoryFile()), atSave);
    Play(12);
    EXPECT_EQ(ReadWholeFile(EventHandHistoryFile()), abandoned);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  }
}

// The save names the file by its place in "Hand Histories": a program folder moved with its
// database resumes into its own folder, not the one it was saved in.
TEST_F(HandHistoryResumeTest, MovedProgramFolderResumesIntoItsOwnFile) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(75));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const fs::path name = EventHandHistoryFile().filename();
  const std::string atSave = ReadWholeFile(EventHandHistoryFile());
  ASSERT_NE(atSave, "");

  const fs::path moved = folder_.string() + "-moved";
  fs::remove_all(moved);
  fs::rename(folder_, moved);
  SetGameDatabasePath(moved / kGameDatabaseFileName);
  ASSERT_NO_FATAL_FAILURE(Restart(76));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(6);
  const std::string after = ReadWholeFile(moved / kHandHistoriesFolderName / name);
  EXPECT_EQ(after.substr(0, atSave.size()), atSave);
  EXPECT_GT(after.size(), atSave.size());
  EXPECT_FALSE(fs::exists(folder_)) << "nothing is written where the program used to be";

  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  fs::remove_all(folder_);
  fs::rename(moved, folder_);
  SetGameDatabasePath(folder_ / kGameDatabaseFileName);
}

// A file the user changed between the save and the resume is not the one the save wrote to:
// nothing of it is cut, nor written through a link, and the event goes on in a continuation
// file of its own, which each later resume of the same save takes back to its header. However
// often the save is resumed, each hand played stands once in the event's files.
TEST_F(HandHistoryResumeTest, ChangedFileIsLeftAsItIsAndEachHandIsRecordedOnce) {
  const fs::path moved = folder_ / "moved elsewhere.txt";
  const struct {
    const char* what;
    void (*change)(const fs::path& file, const fs::path& moved);
  } cases[] = {
      {"line inserted at the top",
       [](const fs::path& file, const fs::path&) {
         const std::string text = ReadWholeFile(file);
         std::ofstream(file, std::ios::binary) << "My notes on this event\n" << text;
       }},
      {"deleted", [](const fs::path& file, const fs::path&) { fs::remove(file); }},
      {"shortened", [](const fs::path& file,
                       const fs::path&) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"replaced by a link to it",
       [](const fs::path& file, const fs::path& moved) {
         fs::rename(file, moved);
         fs::create_symlink(moved, file);
       }},
  };
  uint64_t seed = 80;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    fs::remove(moved);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
    const fs::path file = EventHandHistoryFile();
    ASSERT_TRUE(fs::is_regular_file(file));
    c.change(file, moved);
    const std::map<std::string, std::string> usersFolder = HandHistoryFolderEntries();
    const std::string movedText = ReadWholeFile(moved);

    std::map<std::string, std::string> afterFirst;
    for (int32_t resume = 1; resume <= 2; ++resume) {
      SCOPED_TRACE("resume " + std::to_string(resume));
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      const std::string header = HandHistoryFileHeader(udtEvent.lngHandsDealt + 1);
      const fs::path continued = EventHandHistoryFile();
      EXPECT_EQ(continued.filename(), file.stem().string() + " (continued).txt");
      Play(5);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

      std::map<std::string, std::string> now = HandHistoryFolderEntries();
      const std::string continuation = now[continued.filename().string()];
      EXPECT_EQ(continuation.rfind(header, 0), 0u);
      EXPECT_NE(continuation.find("Velmora Hand #"), std::string::npos);
      EXPECT_EQ(ReadWholeFile(moved), movedText);
      std::vector<std::string> texts{movedText};
      for (const auto& [name, text] : now) texts.push_back(text);
      for (const auto& [hand, times] : HandHeaderCounts(texts)) EXPECT_EQ(times, 1) << hand;
      now.erase(continued.filename().string());
      EXPECT_EQ(now, usersFolder) << "the user's files are as the user left them";
      if (resume == 1) {
        afterFirst = HandHistoryFolderEntries();
      } else {
        EXPECT_EQ(HandHistoryFolderEntries(), afterFirst) << "the second resume ends as the first";
      }
    }
  }
}

void AppendNote(const fs::path& file) {
  std::ofstream(file, std::ios::binary | std::ios::app) << "My note: play tighter here.\n";
}

// What the user added to the event's file, or made beside it, after the save is not cut,
// however the event played on: only what the event itself wrote after the save goes, and
// where it cannot tell, the file stays as it is and the event goes on in a continuation of
// its own. Each case is saved, played on, quit and resumed twice over; the hands from the
// save on then stand once in the event's files, and every file of the user's is as he left it.
TEST_F(HandHistoryResumeTest, WhatTheUserAddedIsKeptAndEachHandIsRecordedOnce) {
  const struct {
    const char* what;
    bool recordedBeforeSave;  // else the hands are recorded from the save on
    bool whilePlaying;        // the change comes between two hands played after the save
    void (*change)(const fs::path& file);
    const char* goesOnIn;  // after the event's own name; "" for that name itself
  } cases[] = {
      {"nothing changed, saved before the file held a hand", false, false, [](const fs::path&) {},
       ""},
      {"note added at the end", true, false, AppendNote, " (continued)"},
      {"note added at the end while the event plays on", true, true, AppendNote, " (continued)"},
      {"note added at the end, saved before the file held a hand", false, false, AppendNote,
       " (continued)"},
      {"user's copy named as the continuation, own file changed", true, false,
       [](const fs::path& file) {
         const fs::path copy = file.parent_path() / (file.stem().string() + " (continued).txt");
         fs::copy_file(file, copy);
         AppendNote(copy);
         const std::string text = ReadWholeFile(file);
         std::ofstream(file, std::ios::binary) << "My notes on this event\n" << text;
       },
       " (continued 2)"},
      {"second hard link to the file", true, false,
       [](const fs::path& file) { fs::create_hard_link(file, file.parent_path() / "my copy.txt"); },
       " (continued)"},
  };
  const int32_t savedAfter = 3;
  const int32_t played = 8;
  uint64_t seed = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
    udtPreferences.booRecordSessionHands = c.recordedBeforeSave;
    Play(savedAfter);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    udtPreferences.booRecordSessionHands = true;
    const fs::path file = EventHandHistoryFile();
    const std::string atSave = ReadWholeFile(file);
    ASSERT_EQ(atSave.empty(), !c.recordedBeforeSave);
    if (c.whilePlaying) {
      Play(savedAfter + 2);
      c.change(file);
    }
    Play(played);
    ASSERT_FALSE(EventOver());
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    if (!c.whilePlaying) c.change(file);
    const fs::path goesOnIn = file.parent_path() / (file.stem().string() + c.goesOnIn + ".txt");
    std::map<std::string, std::string> usersFolder = HandHistoryFolderEntries();
    usersFolder.erase(goesOnIn.filename().string());

    std::string afterFirst;
    for (int32_t resume = 1; resume <= 2; ++resume) {
      SCOPED_TRACE("resume " + std::to_string(resume));
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      EXPECT_EQ(EventHandHistoryFile(), goesOnIn);
      const std::string header = HandHistoryFileHeader(udtEvent.lngHandsDealt + 1);
      Play(played);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

      std::map<std::string, std::string> now = HandHistoryFolderEntries();
      const std::string resumed = now[goesOnIn.filename().string()];
      const bool ownFile = goesOnIn == file;
      EXPECT_EQ(resumed.rfind(ownFile ? atSave : header, 0), 0u);
      const std::map<std::string, int32_t> hands =
          HandHeaderCounts({ownFile ? "" : atSave, resumed});
      EXPECT_EQ(hands.size(),
                static_cast<size_t>(c.recordedBeforeSave ? played : played - savedAfter));
      for (const auto& [hand, times] : hands) EXPECT_EQ(times, 1) << hand;
      now.erase(goesOnIn.filename().string());
      EXPECT_EQ(now, usersFolder) << "the user's files are as the user left them";
      if (resume == 1) {
        afterFirst = resumed;
      } else {
        EXPECT_EQ(resumed, afterFirst) << "the second resume ends as the first";
      }
    }
  }
}

// The last continuation number a saved game may name leads on to a name it may name too:
// a later Save Game of the resumed event is not refused.
TEST_F(HandHistoryResumeTest, SaveNamingTheLastContinuationResumesAndSavesAgain) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(120));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(3);
  const std::string last = ContinuedHandHistoryFileName(
      udtEvent.strHandHistoryFile, udtEvent.strGameType, kMostHandHistoryContinuation);
  ASSERT_TRUE(HandHistoryFileNumber(last, udtEvent.strGameType).has_value());
  fs::rename(EventHandHistoryFile(), HandHistoriesFolder() / last);
  udtEvent.strHandHistoryFile = last;
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(6);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::string text = ReadWholeFile(HandHistoriesFolder() / last);
  std::ofstream(HandHistoriesFolder() / last, std::ios::binary) << "My notes\n" << text;
  const std::string users = ReadWholeFile(HandHistoriesFolder() / last);

  for (uint64_t resume = 1; resume <= 2; ++resume) {
    SCOPED_TRACE("resume " + std::to_string(resume));
    ASSERT_NO_FATAL_FAILURE(Restart(120 + resume));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_NE(udtEvent.strHandHistoryFile, last);
    EXPECT_TRUE(
        HandHistoryFileNumber(udtEvent.strHandHistoryFile, udtEvent.strGameType).has_value());
    Play(5);
    EXPECT_NE(ReadWholeFile(EventHandHistoryFile()).find("Velmora Hand #5:"), std::string::npos);
    if (resume == 1) {
      ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    }
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    EXPECT_EQ(ReadWholeFile(HandHistoriesFolder() / last), users);
  }
}

// The rows the profile keeps of its saved event's files.
int32_t MarkRows() {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  SQLite::Statement count(db, "SELECT COUNT(*) FROM \"Saved Session Files\" WHERE ProfileName = ?");
  count.bind(1, udtPreferences.strHumanPlayerName);
  count.executeStep();
  return count.getColumn(0).getInt();
}

// What the game database keeps of the event's files goes with the saved game: when it is
// deleted, when the event ends, and with the profile.
TEST_F(HandHistoryResumeTest, FileMarksGoWithTheSavedGame) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(130));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(4);
  ASSERT_EQ(MarkRows(), 1);
  DeleteSavedSession(udtPreferences.strHumanPlayerName);
  EXPECT_EQ(MarkRows(), 0);

  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_EQ(MarkRows(), 1);
  RemoveSaveOfEndedEvent();
  EXPECT_EQ(MarkRows(), 0);

  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_EQ(MarkRows(), 1);
  DeletePlayerProfile(udtPreferences.strHumanPlayerName);
  EXPECT_EQ(MarkRows(), 0);
}

// The name of the file in a saved game is data anyone can change (and checksum again): a
// name that is not one the program gives is refused with the save as damaged, and neither the
// game database nor a file outside "Hand Histories" is touched.
TEST_F(HandHistoryResumeTest, SavedFileNameOutsideItsFolderIsRefused) {
  const fs::path outsideFolder = folder_ / "outside folder";
  const fs::path outside = outsideFolder / "outside.txt";
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"the game database", "../" + std::string(kGameDatabaseFileName)},
      {"an absolute path", outside.string()},
      {"a name through a link", "through a link/outside.txt"},
  };
  uint64_t seed = 90;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    const std::string ownName = udtEvent.strHandHistoryFile;
    udtEvent.strHandHistoryFile = c.name;
    udtEvent.dblHandHistoryBytes = 0;
    WriteUncheckedSave();
    udtEvent.strHandHistoryFile = ownName;
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

    fs::create_directories(outsideFolder);
    std::ofstream(outside, std::ios::binary) << "Not a hand history\n";
    fs::remove(HandHistoriesFolder() / "through a link");
    fs::create_directory_symlink(outsideFolder, HandHistoriesFolder() / "through a link");
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    const std::string database = ReadWholeFile(GameDatabasePath());
    ASSERT_NE(database, "");
    dialogs_->Answer(vbNo);  // keep the save that cannot be resumed
    ASSERT_TRUE(Click(frmMainSignUp->cmdResumeSavedGame));
    EXPECT_NE(Boxes().back().prompt.find(
                  "it fails its checks. The saved game names a hand-history file not its own."),
              std::string::npos)
        << Boxes().back().prompt;
    EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
    EXPECT_TRUE(ReadWholeFile(GameDatabasePath()) == database) << "the game database is unchanged";
    EXPECT_EQ(ReadWholeFile(outside), "Not a hand history\n");
  }
}

// A link in place of the saved file is neither cut nor written through: the resumed event
// goes on in a file of its own.
TEST_F(HandHistoryResumeTest, LinkInPlaceOfTheSavedFileIsNotFollowed) {
  const fs::path outside = folder_ / "outside.txt";
  ASSERT_NO_FATAL_FAILURE(StartProgram(95));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const fs::path file = EventHandHistoryFile();
  std::ofstream(outside, std::ios::binary) << "Not a hand history\n";
  fs::remove(file);
  fs::create_symlink(outside, file);

  ASSERT_NO_FATAL_FAILURE(Restart(96));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(5);
  EXPECT_EQ(ReadWholeFile(outside), "Not a hand history\n");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_NE(EventHandHistoryFile(), file);
  EXPECT_NE(ReadWholeFile(EventHandHistoryFile()).find("Velmora Hand #"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
}

// The names a saved game may give its file: the event's first file and its continuations,
// of the event's game type, and no other.
TEST(HandHistoryFileName, OnlyTheProgramsOwnFormsAreNamesOfTheFolder) {
  const struct {
    const char* name;
    std::optional<int32_t> number;
  } cases[] = {
      {"2026-12-13 08.51.07 Tournament.txt", 0},
      {"2026-12-13 08.51.07 Tournament (continued).txt", 1},
      {"2026-12-13 08.51.07 Tournament (continued 2).txt", 2},
      {"2026-12-13 08.51.07 Tournament (continued 431).txt", 431},
      {"2026-12-13 08.51.07 Tournament (continued 999999).txt", 999999},
      {"2026-12-13 08.51.07 Tournament (continued 1).txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament (continued 02).txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament (continued x).txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament (continued 1234567).txt", std::nullopt},
      {"2026-12-13 08.51.07 Cash Game.txt", std::nullopt},
      {"2026-12-13 08:51:07 Tournament.txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament.txt.txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament", std::nullopt},
      {"../2026-12-13 08.51.07 Tournament.txt", std::nullopt},
      {"2026-12-13 08.51.07 Tournament (continued)/../../VelmoraDB.MDB.txt", std::nullopt},
      {"/tmp/2026-12-13 08.51.07 Tournament.txt", std::nullopt},
      {"..", std::nullopt},
      {"../VelmoraDB.MDB", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HandHistoryFileNumber(c.name, "Tournament"), c.number) << c.name;
    EXPECT_EQ(IsHandHistoryFileName(c.name, "Tournament"), c.number.has_value()) << c.name;
  }
  EXPECT_TRUE(IsHandHistoryFileName("", "Tournament")) << "an event that named no file yet";
  EXPECT_EQ(ContinuedHandHistoryFileName("2026-12-13 08.51.07 Sit and Go (continued).txt",
                                         "Sit and Go", 2),
            "2026-12-13 08.51.07 Sit and Go (continued 2).txt");
  EXPECT_EQ(ContinuedHandHistoryFileName("2026-12-13 08.51.07 Sit and Go.txt", "Sit and Go", 1),
            "2026-12-13 08.51.07 Sit and Go (continued).txt");
}

}  // namespace
}  // namespace velmora
