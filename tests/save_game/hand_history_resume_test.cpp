// "Record every hand I play" across Save Game and Resume Saved Game: the event's file only ever
// grows. A resumed event goes on at the end of its file, after a line that says which save was
// resumed there; the hands played after the save and abandoned stay above it, however the table
// was left (Quit Game, or the program killed), and whatever the user did to the file meanwhile.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/hand_history_name.h"
#include "core/hand_history_owed.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/between_hands/whole_text_append.h"
#include "lobby/startup/single_instance.h"
#include "platform/fnv_hash.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/hand_history_lines.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using HandHistoryResumeTest = RecordingSaveTest;

// The file's entries in order: "#3" for a hand's header line, "resumed" for a resume's line,
// and a line naming hands not in the file as it stands.
std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Velmora Hand #")) entries.push_back(line.substr(13, line.find(':') - 13));
    if (line.starts_with("Resumed: ")) entries.push_back("resumed");
    if (line.starts_with("Hand #") || line.starts_with("Hands #")) entries.push_back(line);
  }
  return entries;
}

// Runs `play` in a child process and kills it there with SIGKILL once it is done, as kill -9 or
// a power cut ends the program: nothing of Quit Game, Exit or any other way out runs. Whether
// the child got that far. The child takes the game database's lock of its own.
bool PlayInChildThenKill(const std::function<bool()>& play) {
  ReleaseInstanceLock();
  int channel[2];
  if (::pipe(channel) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(channel[0]);
    const char done = play() ? 'y' : 'n';
    [[maybe_unused]] const ssize_t told = ::write(channel[1], &done, 1);
    for (;;) ::pause();
  }
  ::close(channel[1]);
  char done = 'n';
  const bool told = ::read(channel[0], &done, 1) == 1;
  ::close(channel[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return told && done == 'y' && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The reproduction: saved after hand 2, played on to hand 5 and left, resumed and played two
// hands, left, resumed and played one. Every byte the file held before each resume stays its
// beginning: the hands played after the save stay, and each resume is a line before the hands
// it plays. Leaving by Quit Game or by a kill makes no difference.
TEST_F(HandHistoryResumeTest, ResumedFileOnlyGrowsWithALineAtEachResume) {
  const struct {
    const char* what;
    bool killed;  // the first session is killed instead of left by Quit Game
  } cases[] = {{"left by Quit Game", false}, {"killed", true}};
  uint64_t seed = 70;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    const bool replacesSave = &c != cases;
    const auto firstSession = [&] {
      Restart(seed);
      LaunchEvent(kCashGame);
      Play(2);
      if (replacesSave) dialogs_->Answer(vbYes);
      SaveFromMenu(vbYes);
      Play(5);
      return !HasFailure() && !EventOver() && udtEvent.lngHandsDealt == 5;
    };
    if (c.killed) {
      ASSERT_TRUE(PlayInChildThenKill(firstSession));
    } else {
      ASSERT_TRUE(firstSession());
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
    const fs::path file = HandHistoriesFolder() / "2026-12-13 08.51.07 Cash Game.txt";
    std::string before = ReadWholeFile(file);
    ASSERT_EQ(Entries(before), (std::vector<std::string>{"#1", "#2", "#3", "#4", "#5"}));

    const struct {
      int32_t playTo;
      std::vector<std::string> entries;
    } resumes[] = {
        {4, {"#1", "#2", "#3", "#4", "#5", "resumed", "#3", "#4"}},
        {3, {"#1", "#2", "#3", "#4", "#5", "resumed", "#3", "#4", "resumed", "#3"}},
    };
    for (const auto& r : resumes) {
      SCOPED_TRACE("resumed and played to hand " + std::to_string(r.playTo));
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      EXPECT_EQ(EventHandHistoryFile(), file);
      EXPECT_EQ(ReadWholeFile(file), before) << "the resume itself writes nothing";
      Play(r.playTo);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      const std::string after = ReadWholeFile(file);
      ASSERT_EQ(after.substr(0, before.size()), before) << "what the file held is its beginning";
      EXPECT_EQ(after.substr(before.size()).rfind(ResumeLine(2) + "\nVelmora Hand #3: ", 0), 0u)
          << after.substr(before.size(), 300);
      EXPECT_EQ(Entries(after), r.entries);
      EXPECT_EQ(HandHistoryFolderEntries().size(), 1u) << "no file beside it";
      before = after;
    }
  }
}

// A failure to write the file told before the game was saved is told again after the resume,
// when it comes back: the table has opened anew, and the player would otherwise lose every hand
// with no word.
TEST_F(HandHistoryResumeTest, FailureToldBeforeTheSaveIsToldAgainAfterTheResume) {
  const auto failureBoxes = [this] {
    int32_t told = 0;
    for (const MsgBoxCall& box : Boxes()) {
      told += box.prompt.starts_with("The hands you play can not be recorded in the file");
    }
    return told;
  };
  ASSERT_NO_FATAL_FAILURE(Restart(130));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(1);
  fs::remove_all(HandHistoriesFolder());
  std::ofstream(HandHistoriesFolder()) << "in the way";
  Play(3);
  ASSERT_EQ(failureBoxes(), 1);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

  ASSERT_NO_FATAL_FAILURE(Restart(131));
  const int32_t before = failureBoxes();
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(6);
  EXPECT_EQ(failureBoxes() - before, 1);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  fs::remove(HandHistoriesFolder());
}

// Hands the disk had no room for are named in the file above the next hand that fits, also
// across Save Game, Quit Game and Resume: the save takes with it the hands it knows were left
// out, and a resume that meets a full disk writes its line with the first hand that fits, then
// the line naming the hands of the resumed game that did not fit. Hands the save owed that the
// file named after the save, before the game was left, are not named again.
TEST_F(HandHistoryResumeTest, MissedHandsAreNamedAcrossSaveAndResume) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  ASSERT_NO_FATAL_FAILURE(Restart(70));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  DiskFull(true);
  Play(4);
  DiskFull(false);
  Play(5);
  DiskFull(true);
  Play(7);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  DiskFull(false);
  Play(8);
  ASSERT_FALSE(EventOver());
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const fs::path file = EventHandHistoryFile();
  const std::string before = ReadWholeFile(file);

  ASSERT_NO_FATAL_FAILURE(Restart(71));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  DiskFull(true);
  Play(9);
  EXPECT_EQ(ReadWholeFile(file), before) << "no room at the resume: nothing yet";
  DiskFull(false);
  Play(10);
  ASSERT_FALSE(EventOver());
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::string after = ReadWholeFile(file);
  ASSERT_EQ(after.substr(0, before.size()), before);
  const std::string noRoom = " are not in this file: there was no room for them on the disk.";
  const std::string ofResumed = " of the resumed game";
  const std::string eighthAndNinth = "Hands #8 and #9" + ofResumed + noRoom;
  EXPECT_EQ(Entries(after), (std::vector<std::string>{"#1", "#2", "Hands #3 and #4" + noRoom, "#5",
                                                      "Hands #6 and #7" + noRoom, "#8", "resumed",
                                                      eighthAndNinth, "#10"}));
  EXPECT_EQ(after.substr(before.size())
                .rfind(ResumeLine(7) + "\n" + eighthAndNinth + "\n\nVelmora Hand #10: ", 0),
            0u)
      << after.substr(before.size(), 400);
}

// Each resume is told in the file, however long the disk stays full: saved after hand 2 and
// played on to hand 4, the game is resumed on a full disk and saved again after the hand that
// did not fit, once or twice, and resumed once room is back. Every resume's line stands in the
// file in the order of the resumes, above the line naming the hands of the resumed game the
// disk had no room for, then the hand that fits.
TEST_F(HandHistoryResumeTest, EveryResumeOnAFullDiskIsToldInOrder) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  const struct {
    int32_t resumesOnAFullDisk;
    std::string missed;  // the line naming the hands the disk had no room for
  } cases[] = {
      {1, "Hand #3 of the resumed game is not in this file: there was no room for it on the disk."},
      {2,
       "Hands #3 and #4 of the resumed game are not in this file: there was no room for them on "
       "the disk."},
  };
  uint64_t seed = 140;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.resumesOnAFullDisk) + " resumed on a full disk");
    fs::remove_all(HandHistoriesFolder());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(2);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(4);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const fs::path file = EventHandHistoryFile();
    const std::string before = ReadWholeFile(file);
    ASSERT_EQ(Entries(before), (std::vector<std::string>{"#1", "#2", "#3", "#4"}));

    std::string resumeLines;
    for (int32_t resume = 1; resume <= c.resumesOnAFullDisk; ++resume) {
      const int32_t savedAfter = 1 + resume;
      resumeLines += ResumeLine(savedAfter) + "\n";
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      DiskFull(true);
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      Play(savedAfter + 1);
      ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      DiskFull(false);
      ASSERT_EQ(ReadWholeFile(file), before) << "nothing reached the full disk";
    }
    const int32_t savedAfter = 2 + c.resumesOnAFullDisk;
    resumeLines += ResumeLine(savedAfter) + "\n";
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(savedAfter + 1);
    ASSERT_FALSE(EventOver());
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const std::string after = ReadWholeFile(file);
    ASSERT_EQ(after.substr(0, before.size()), before);
    const std::string added = after.substr(before.size());
    const std::string next = "Velmora Hand #" + std::to_string(savedAfter + 1) + ": ";
    EXPECT_EQ(added.substr(0, added.find(next)), resumeLines + c.missed + "\n\n") << added;
    EXPECT_EQ(Entries(added).size(), static_cast<size_t>(c.resumesOnAFullDisk) + 3);
    EXPECT_TRUE(udtEvent.lngHandHistoryResumedAfter.empty());
  }
}

// The ordinary path: saved after hand 2, a hand played, Quit Game; resumed and saved again at
// once, playing on two hands, Quit Game; that save resumed and a hand dealt, three times over.
// The second save was made while the first resume's line was still owed, and the file took the
// line after it: no resume gives it again. Each resume is told once, just above the hand it goes
// on with.
TEST_F(HandHistoryResumeTest, EachResumeIsToldOnceWhereItHappened) {
  ASSERT_NO_FATAL_FAILURE(Restart(150));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  ASSERT_NO_FATAL_FAILURE(Restart(151));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), 1u) << "the save owes the resume's line";
  Play(4);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const fs::path file = EventHandHistoryFile();
  std::string before = ReadWholeFile(file);
  const std::string resumed = ResumeLine(2).substr(0, ResumeLine(2).size() - 1);
  std::vector<std::string> lines{"#1", "#2", "#3", resumed, "#3", "#4"};
  ASSERT_EQ(OwnLines(before), lines);
  uint64_t seed = 151;
  for (int32_t resume = 1; resume <= 3; ++resume) {
    SCOPED_TRACE("resume " + std::to_string(resume) + " of the second save");
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(3);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const std::string after = ReadWholeFile(file);
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()).rfind(ResumeLine(2) + "\nVelmora Hand #3: ", 0), 0u)
        << after.substr(before.size(), 300);
    lines.insert(lines.end(), {resumed, "#3"});
    EXPECT_EQ(OwnLines(after), lines);
    before = after;
  }
}

// A save made after hand 3, which the full disk had no room for, resumed three times with room
// back, a hand dealt each time: the file names hand 3 once, and tells each resume once. Played
// on after the save until room came back, the game named hand 3 there with hand 4, which no
// resume names again; left at once, the first resume names it.
TEST_F(HandHistoryResumeTest, SaveMadeOnAFullDiskIsToldOnceAtEachResume) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  const std::string resumed = ResumeLine(3).substr(0, ResumeLine(3).size() - 1);
  const struct {
    const char* what;
    bool playedOn;  // after the save, hand 4 on the full disk and hand 5 with room
    std::vector<std::string> lines;
  } cases[] = {
      {"left at the save",
       false,
       {"#1", "#2", resumed,
        "Hand #3 of the resumed game is not in this file: there was no room for it on the disk.",
        "#4", resumed, "#4", resumed, "#4"}},
      {"played on until room came back",
       true,
       {"#1", "#2", "Hands #3 and #4 are not in this file: there was no room for them on the disk.",
        "#5", resumed, "#4", resumed, "#4", resumed, "#4"}},
  };
  uint64_t seed = 160;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(2);
    DiskFull(true);
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(c.playedOn ? vbYes : vbNo));
    if (c.playedOn) {
      Play(4);
      DiskFull(false);
      Play(5);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
    DiskFull(false);
    const fs::path file = EventHandHistoryFile();
    for (int32_t resume = 1; resume <= 3; ++resume) {
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      Play(4);
      ASSERT_FALSE(EventOver());
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
    EXPECT_EQ(OwnLines(ReadWholeFile(file)), c.lines);
  }
}

// The lines a save owed went into its file after the save; then the user moved the file away.
// The resume begins the file anew at its name with its own line alone: the owed lines were told
// in the file moved away, which is left as it is. Where the file stayed, only the resume's own
// line is added.
TEST_F(HandHistoryResumeTest, OwedLinesGoIntoTheFileMadeWhereTheUserMovedItsOwnAway) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  const fs::path moved = folder_ / "moved away.txt";
  const std::string afterThree =
      "Resumed: the game saved after hand 3 (2026-12-13 08:51:07) was resumed here.";
  const std::string third =
      "Hand #3 of the resumed game is not in this file: there was no room for it on the disk.";
  uint64_t seed = 170;
  for (const bool movedAway : {false, true}) {
    SCOPED_TRACE(movedAway ? "moved away" : "left where it was");
    fs::remove_all(HandHistoriesFolder());
    fs::remove(moved);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(2);
    if (movedAway) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(3);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    DiskFull(true);
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(3);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    DiskFull(false);
    Play(4);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const fs::path file = EventHandHistoryFile();
    const std::string atLeaving = ReadWholeFile(file);
    ASSERT_EQ(
        OwnLines(atLeaving),
        (std::vector<std::string>{"#1", "#2", "#3",
                                  ResumeLine(2).substr(0, ResumeLine(2).size() - 1), third, "#4"}));
    if (movedAway) fs::rename(file, moved);

    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(4);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    EXPECT_EQ(EventHandHistoryFile(), file);
    const std::string now = ReadWholeFile(file);
    if (movedAway) {
      EXPECT_EQ(ReadWholeFile(moved), atLeaving);
      const std::string headerEnd = "personalities.\n\n";
      EXPECT_EQ(now.substr(now.find(headerEnd) + headerEnd.size())
                    .rfind(afterThree + "\n\nVelmora Hand #4: ", 0),
                0u)
          << now;
      EXPECT_EQ(OwnLines(now), (std::vector<std::string>{afterThree, "#4"}));
    } else {
      ASSERT_EQ(now.substr(0, atLeaving.size()), atLeaving);
      EXPECT_EQ(now.substr(atLeaving.size()).rfind(ResumeLine(3) + "\nVelmora Hand #4: ", 0), 0u)
          << now.substr(atLeaving.size(), 300);
    }
  }
}

// The save owed a resume's line; after it, the event's file came to hold what the event does not
// write to, and the event went on in a continuation, which took the line. Each later resume of
// the save goes on in a continuation of its own, with its own line alone; the files before it
// are left as they were. The user's own file under a continuation's name is passed over.
TEST_F(HandHistoryResumeTest, OwedLineTakenByAContinuationIsNotGivenAgain) {
  const fs::path outside = folder_ / "outside.txt";
  const auto linked = [](const fs::path& file, const fs::path& outside) {
    fs::rename(file, outside);
    fs::create_symlink(outside, file);
  };
  const struct {
    const char* what;
    std::function<void(const fs::path& file, const fs::path& outside)> change;
    int32_t firstContinuation;
  } cases[] = {
      {"replaced by a link", linked, 1},
      {"given a second name",
       [](const fs::path& file, const fs::path& outside) { fs::create_hard_link(file, outside); },
       1},
      {"a link, and the user's own file under the continuation's name",
       [&](const fs::path& file, const fs::path& outside) {
         std::ofstream(file.parent_path() / (file.stem().string() + " (continued).txt"))
             << "Mine\n";
         linked(file, outside);
       },
       2},
  };
  // The line's form atop a file begun with it.
  const std::string resumed =
      "Resumed: the game saved after hand 2 (2026-12-13 08:51:07) was resumed here.";
  uint64_t seed = 180;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(outside);
    ASSERT_NO_FATAL_FAILURE(SaveAfterTwoAndQuitAfterThree(++seed, &c != cases));
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    ASSERT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), 1u) << "the save owes the resume's line";
    const fs::path file = EventHandHistoryFile();
    c.change(file, outside);
    Play(4);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const auto continuation = [&](int32_t n) {
      return HandHistoriesFolder() /
             ContinuedHandHistoryFileName(file.filename().string(), "Cash Game", n);
    };
    std::map<std::string, std::string> before = HandHistoryFolderEntries();
    ASSERT_EQ(OwnLines(ReadWholeFile(continuation(c.firstContinuation))),
              (std::vector<std::string>{resumed, "#3", "#4"}));
    for (int32_t resume = 1; resume <= 2; ++resume) {
      SCOPED_TRACE("resume " + std::to_string(resume) + " of the second save");
      ASSERT_NO_FATAL_FAILURE(Restart(++seed));
      ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
      Play(3);
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
      const fs::path own = continuation(c.firstContinuation + resume);
      EXPECT_EQ(EventHandHistoryFile(), own);
      const std::string text = ReadWholeFile(own);
      EXPECT_NE(text.find("Continues: " + file.filename().string() + ", from hand 3\n"),
                std::string::npos)
          << text;
      EXPECT_EQ(OwnLines(text), (std::vector<std::string>{resumed, "#3"}));
      std::map<std::string, std::string> now = HandHistoryFolderEntries();
      now.erase(own.filename().string());
      EXPECT_EQ(now, before) << "every other file is as it was";
      before = HandHistoryFolderEntries();
    }
  }
}

// A save owing as many "Resumed:" lines as a save may hold, resumed on a full disk and saved
// again: the newest resume's line stands in for the one before it, and the save passes its
// checks. With room back, one Deal writes them all, the first and the newest among them.
TEST_F(HandHistoryResumeTest, SaveOwingTheMostResumeLinesIsResumedAndSavedAgain) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  ASSERT_NO_FATAL_FAILURE(Restart(180));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  udtEvent.lngHandHistoryResumedAfter.assign(kMostOwedResumeLines, 1);
  udtEvent.strHandHistoryResumedOn.assign(kMostOwedResumeLines, "2026-12-12 20:00:00");
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const fs::path file = EventHandHistoryFile();
  const std::string before = ReadWholeFile(file);
  DiskFull(true);
  ASSERT_NO_FATAL_FAILURE(Restart(181));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  EXPECT_EQ(udtEvent.lngHandHistoryResumedAfter.size(), kMostOwedResumeLines);
  DiskFull(false);
  Play(4);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::vector<std::string> lines = OwnLines(ReadWholeFile(file).substr(before.size()));
  ASSERT_EQ(lines.size(), kMostOwedResumeLines + 2);
  EXPECT_EQ(lines.front(),
            "Resumed: the game saved after hand 1 (2026-12-12 20:00:00) was resumed here; hands "
            "after #1 above this line were played before the resume and are not part of the game "
            "as it goes on.");
  EXPECT_EQ(lines[kMostOwedResumeLines - 1] + "\n", ResumeLine(2));
  EXPECT_EQ(
      lines[kMostOwedResumeLines],
      "Hand #3 of the resumed game is not in this file: there was no room for it on the disk.");
  EXPECT_EQ(lines.back(), "#4");
}

// A game saved by an earlier version (layout 3: nothing of the hands its file lacks, nor of a
// header owed; layout 4: nothing of the resumes' lines its file lacks, nor of the file a
// continuation goes on from; layout 5: nothing of the file's length at the save) resumes at the
// end of its file as any save does, and is saved again in today's layout.
TEST_F(HandHistoryResumeTest, LayoutThreeSaveGoesOnInItsFile) {
  uint64_t seed = 90;
  for (const int32_t layout : {3, 4, 5}) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    fs::remove_all(HandHistoriesFolder());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(2);
    if (layout != 3) dialogs_->Answer(vbYes);  // replaces the save of the layout before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
    RewriteSaveItems(
        [layout](SavedItems& items) {
          std::erase_if(
              items, [layout](const auto& item) { return AddedAfterLayout(item.first, layout); });
        },
        layout);
    const std::string before = ReadWholeFile(EventHandHistoryFile());
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(3);
    const std::string after = ReadWholeFile(EventHandHistoryFile());
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()).rfind(ResumeLine(2) + "\nVelmora Hand #3: ", 0), 0u);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
    EXPECT_EQ(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName)->lngLayoutVersion,
              kSavedSessionLayout);
  }
}

// A save labelled layout 4 or 5 that holds an item only a later layout writes is refused,
// naming the item, as it is not the save that layout wrote.
TEST_F(HandHistoryResumeTest, LayoutFourSaveHoldingALaterItemIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Restart(95));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  SavedItems today;
  RewriteSaveItems([&today](SavedItems& items) { today = items; });
  uint64_t seed = 95;
  const struct {
    const char* later;
    int32_t layout;  // the label of the save that holds it
  } cases[] = {
      {"Event.booHandHistoryMissedLimitReached.Count", 4},
      {"Event.lngHandHistoryResumedAfter.Count", 4},
      {"Event.strHandHistoryResumedOn.Count", 4},
      {"Event.strHandHistoryContinuesFrom", 4},
      {"Event.lngHandHistoryLengthAtSave", 5},
  };
  for (const auto& [later, layout] : cases) {
    SCOPED_TRACE(later);
    RewriteSaveItems(
        [&](SavedItems& items) {
          items = today;
          std::erase_if(items, [&](const auto& item) {
            return AddedAfterLayout(item.first, layout) && item.first != later;
          });
        },
        layout);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    dialogs_->Answer(vbNo);  // keep the save
    ASSERT_TRUE(Click(frmMainSignUp->cmdResumeSavedGame));
    EXPECT_NE(Boxes().back().prompt.find(std::string("The item ") + later +
                                         " is not one its layout holds."),
              std::string::npos)
        << Boxes().back().prompt;
    EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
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
  EXPECT_EQ(Entries(after.substr(atSave.size())),
            (std::vector<std::string>{"resumed", "#5", "#6"}));
  EXPECT_FALSE(fs::exists(folder_)) << "nothing is written where the program used to be";

  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  fs::remove_all(folder_);
  fs::rename(moved, folder_);
  SetGameDatabasePath(folder_ / kGameDatabaseFileName);
}

void AppendNote(const fs::path& file) {
  std::ofstream(file, std::ios::binary | std::ios::app) << "My note: play tighter here.";
}

// Whatever the user did to the event's file between the save and the resume is kept byte for
// byte, since nothing the program does cuts a file. A file the event can still write to it
// goes on in, after a blank line; a name that holds what it does not write to (a link, a file
// with a second name) is left as it is, and the event goes on in a continuation made for it,
// whose header names the file and the hand it goes on from. Every other file of the user's
// stays as he left it.
TEST_F(HandHistoryResumeTest, WhatTheUserDidToTheFileIsKept) {
  const fs::path outside = folder_ / "outside.txt";
  const struct {
    const char* what;
    void (*change)(const fs::path& file, const fs::path& outside);
    const char* goesOnIn;  // after the event's own name; "" for that name itself
  } cases[] = {
      {"a note at the end, without a line end",
       [](const fs::path& file, const fs::path&) { AppendNote(file); }, ""},
      {"a line inserted at the top",
       [](const fs::path& file, const fs::path&) {
         const std::string text = ReadWholeFile(file);
         std::ofstream(file, std::ios::binary) << "My notes on this event\n" << text;
       },
       ""},
      {"a byte changed, the length kept",
       [](const fs::path& file, const fs::path&) {
         std::fstream edit(file, std::ios::binary | std::ios::in | std::ios::out);
         edit.seekp(2);
         edit.put('X');
       },
       ""},
      {"shortened",
       [](const fs::path& file, const fs::path&) {
         fs::resize_file(file, fs::file_size(file) / 2);
       },
       ""},
      {"deleted", [](const fs::path& file, const fs::path&) { fs::remove(file); }, ""},
      {"replaced by a link",
       [](const fs::path& file, const fs::path& outside) {
         fs::rename(file, outside);
         fs::create_symlink(outside, file);
       },
       " (continued)"},
      {"given a second name",
       [](const fs::path& file, const fs::path& outside) { fs::create_hard_link(file, outside); },
       " (continued)"},
      {"a link, and the user's own file under the continuation's name",
       [](const fs::path& file, const fs::path& outside) {
         std::ofstream(file.parent_path() / (file.stem().string() + " (continued).txt"))
             << "Mine\n";
         fs::rename(file, outside);
         fs::create_symlink(outside, file);
       },
       " (continued 2)"},
  };
  uint64_t seed = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    fs::remove(outside);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
    Play(3);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(6);
    ASSERT_FALSE(EventOver());
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    const fs::path file = HandHistoriesFolder() / udtEvent.strHandHistoryFile;
    c.change(file, outside);
    const std::map<std::string, std::string> usersFolder = HandHistoryFolderEntries();
    const std::string outsideText = ReadWholeFile(outside);
    const fs::path goesOnIn = file.parent_path() / (file.stem().string() + c.goesOnIn + ".txt");
    const bool ownFile = goesOnIn == file;
    const std::string before = ReadWholeFile(goesOnIn);

    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    Play(5);
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    EXPECT_EQ(EventHandHistoryFile(), goesOnIn);
    std::map<std::string, std::string> now = HandHistoryFolderEntries();
    const std::string resumed = now[goesOnIn.filename().string()];
    ASSERT_EQ(resumed.substr(0, before.size()), before);
    std::string added = resumed.substr(before.size());
    if (!ownFile || before.empty()) {
      // A file begun at the resume holds nothing of the event above the line, which says so.
      const std::string headerEnd = "personalities.\n\n";
      EXPECT_EQ(added.substr(added.find(headerEnd) + headerEnd.size())
                    .rfind("Resumed: the game saved after hand 3 (2026-12-13 08:51:07) was "
                           "resumed here.\n\nVelmora Hand #4: ",
                           0),
                0u)
          << added.substr(0, 600);
    }
    if (!ownFile) {
      const std::string continues = "Continues: " + file.filename().string() + ", from hand 4\n";
      EXPECT_NE(added.find("\n" + continues + "Letters after"), std::string::npos) << added;
      added = added.substr(added.find("\n\n") + 2);
    } else if (!before.empty()) {
      const std::string blank = before.ends_with("\n\n") ? ""
                                : before.ends_with("\n") ? "\n"
                                                         : "\n\n";
      EXPECT_EQ(added.rfind(blank + "Resumed: ", 0), 0u) << added.substr(0, 200);
    }
    EXPECT_EQ(Entries(added), (std::vector<std::string>{"resumed", "#4", "#5"}));
    std::map<std::string, std::string> users = usersFolder;
    users.erase(goesOnIn.filename().string());
    now.erase(goesOnIn.filename().string());
    EXPECT_EQ(now, users) << "the user's files are as the user left them";
    EXPECT_EQ(ReadWholeFile(outside), outsideText);
  }
}

// The last continuation number a saved game may name leads on to a name it may name too: when
// that file can no longer be written to, the event goes on in a file named from the clock, and
// a later Save Game of it is not refused.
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
  const fs::path kept = folder_ / "kept.txt";
  fs::rename(HandHistoriesFolder() / last, kept);
  fs::create_symlink(kept, HandHistoriesFolder() / last);
  const std::string users = ReadWholeFile(kept);

  ASSERT_NO_FATAL_FAILURE(Restart(121));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(5);
  const std::string clockName = udtEvent.strHandHistoryFile;
  EXPECT_EQ(HandHistoryFileNumber(clockName, udtEvent.strGameType), 0);
  EXPECT_NE(ReadWholeFile(EventHandHistoryFile()).find("Velmora Hand #5:"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  EXPECT_EQ(ReadWholeFile(kept), users);

  ASSERT_NO_FATAL_FAILURE(Restart(122));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.strHandHistoryFile, clockName);
  Play(6);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  EXPECT_EQ(Entries(ReadWholeFile(EventHandHistoryFile())),
            (std::vector<std::string>{"resumed", "#4", "#5", "resumed", "#6"}));
}

// A save written by the version before, which kept the file's length and hash in the saved game
// and a mark of the file in "Saved Session Files", resumes and goes on at the end of its file,
// cutting nothing though the mark matches the file; the marks' table is never read or written.
TEST_F(HandHistoryResumeTest, PreviousVersionsSaveGoesOnInItsFile) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(125));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  const std::string atSave = ReadWholeFile(EventHandHistoryFile());
  const std::string hash = Fnv1aText(Fnv1a(atSave));
  const std::string bytes = std::to_string(atSave.size());
  RewriteSaveItems([&](SavedItems& items) {
    items.emplace_back("Event.dblHandHistoryBytes", bytes);
    items.emplace_back("Event.strHandHistoryHash", hash);
  });
  const std::string profile = udtPreferences.strHumanPlayerName;
  const std::string file = udtEvent.strHandHistoryFile;
  {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TABLE \"Saved Session Files\" (ProfileName TEXT, EventKey TEXT, FileName TEXT, "
        "Bytes DOUBLE, Hash TEXT)");
    SQLite::Statement mark(db, "INSERT INTO \"Saved Session Files\" VALUES (?, ?, ?, ?, ?)");
    mark.bind(1, profile);
    mark.bind(2, strSavedEventKey);
    mark.bind(3, file);
    mark.bind(4, static_cast<double>(atSave.size()));
    mark.bind(5, hash);
    mark.exec();
  }
  const auto marks = [] {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(db, "SELECT * FROM \"Saved Session Files\"");
    std::string text;
    while (rows.executeStep()) {
      for (int i = 0; i < rows.getColumnCount(); ++i) text += rows.getColumn(i).getString() + "|";
    }
    return text;
  };
  const std::string marksBefore = marks();
  Play(5);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::string abandoned = ReadWholeFile(EventHandHistoryFile());

  ASSERT_NO_FATAL_FAILURE(Restart(126));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  const std::string after = ReadWholeFile(HandHistoriesFolder() / file);
  ASSERT_EQ(after.substr(0, abandoned.size()), abandoned);
  EXPECT_EQ(Entries(after.substr(abandoned.size())),
            (std::vector<std::string>{"resumed", "#3", "#4"}));
  EXPECT_EQ(marks(), marksBefore);
  ASSERT_NO_FATAL_FAILURE(Restart(127));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen()) << "saved again without the retired items";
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
