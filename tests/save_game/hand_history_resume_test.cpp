// "Record every hand I play" across Save Game and Resume Saved Game: the event's file goes back
// with the game. A resumed event's file holds the hands up to the save, then the hands played
// since the resume, however often the same save is resumed and whatever was played after it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/between_hands/hand_history_file.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HandHistoryResumeTest : public SaveGameTest {
 protected:
  void SetUp() override {
    SaveGameTest::SetUp();
    FixDate();
    setUpProfile = [](PreferencesRecord& p) {
      p.booRecordSessionHands = true;
      p.booShowDealAnimation = false;
    };
  }
  void TearDown() override {
    SetDateSource(nullptr);
    SaveGameTest::TearDown();
  }

  // One clock reading for every hand, so that a hand replayed reads as it did the first time.
  static void FixDate() {
    SetDateSource([] { return DateValue{2026, 12, 13, 8, 51, 7}; });
  }
  void Restart(uint64_t seed) {
    RestartProgram(seed);
    FixDate();
  }

  // "Quit Game" from the menu, answered Yes: the table goes, the save stays.
  void QuitFromMenu() {
    TableForm& table = *frmTable;
    ASSERT_TRUE(Click(table.cmdShowGameOptions));
    dialogs_->Answer(vbYes);
    ASSERT_TRUE(Click(table.cmdQuit));
    ASSERT_TRUE(table.WasUnloaded());
  }
};

// The reproduction: save, play on, quit, resume and play the same hands again, twice over.
TEST_F(HandHistoryResumeTest, ReplayedHandsAreInTheFileOnce) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(71));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(5);
  const std::string atSave = ReadFile(EventHandHistoryFile());
  ASSERT_NE(atSave, "");
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(12);
  ASSERT_FALSE(EventOver());
  const std::string abandoned = ReadFile(EventHandHistoryFile());
  ASSERT_GT(abandoned.size(), atSave.size());
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());

  for (uint64_t resume = 1; resume <= 2; ++resume) {
    SCOPED_TRACE("resume " + std::to_string(resume));
    ASSERT_NO_FATAL_FAILURE(Restart(71 + resume));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_EQ(ReadFile(EventHandHistoryFile()), atSave);
    Play(12);
    EXPECT_EQ(ReadFile(EventHandHistoryFile()), abandoned);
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
  const std::string atSave = ReadFile(EventHandHistoryFile());
  ASSERT_NE(atSave, "");

  const fs::path moved = folder_.string() + "-moved";
  fs::remove_all(moved);
  fs::rename(folder_, moved);
  SetGameDatabasePath(moved / kGameDatabaseFileName);
  ASSERT_NO_FATAL_FAILURE(Restart(76));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(6);
  const std::string after = ReadFile(moved / kHandHistoriesFolderName / name);
  EXPECT_EQ(after.substr(0, atSave.size()), atSave);
  EXPECT_GT(after.size(), atSave.size());
  EXPECT_FALSE(fs::exists(folder_)) << "nothing is written where the program used to be";

  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  fs::remove_all(folder_);
  fs::rename(moved, folder_);
  SetGameDatabasePath(folder_ / kGameDatabaseFileName);
}

// A file that holds less than the save recorded, or that is gone, is not the file the save
// knew: nothing of it is cut, and the hands played since the resume follow what is there (a
// file that is gone begins again with its header).
TEST_F(HandHistoryResumeTest, ShorterOrMissingFileKeepsWhatItHolds) {
  const struct {
    const char* what;
    bool remove;
  } cases[] = {{"shorter", false}, {"missing", true}};
  uint64_t seed = 80;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(3));
    Play(4);
    if (&c != cases) dialogs_->Answer(vbYes);  // replaces the save of the case before
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
    const fs::path file = EventHandHistoryFile();
    if (c.remove) {
      fs::remove(file);
    } else {
      fs::resize_file(file, fs::file_size(file) / 2);
    }
    const std::string left = ReadFile(file);

    ASSERT_NO_FATAL_FAILURE(Restart(++seed));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    EXPECT_EQ(fs::exists(file), !c.remove);
    EXPECT_EQ(ReadFile(file), left);
    Play(5);
    const std::string after = ReadFile(file);
    EXPECT_EQ(after.substr(0, left.size()), left);
    EXPECT_GT(after.size(), left.size());
    if (c.remove) {
      EXPECT_EQ(after.rfind("Software: 'Velmora'", 0), 0u);
    }
    ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  }
}

}  // namespace
}  // namespace velmora
