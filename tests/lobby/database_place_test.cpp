// Where the game database lives when the program's folder cannot be written to: the user's
// own database comes along to the data folder, never a fresh one in its place.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "another_user.h"
#include "core/game_database_place.h"
#include "lobby/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DatabasePlaceTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    program_ = folder_ / "program";
    data_ = folder_ / "data";
    fs::create_directories(program_);
    fs::create_directories(data_);
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(data_, fs::perms::all);
    // The user's database beside the program, with a profile of the user's own.
    SetGameDatabasePath(program_ / kGameDatabaseFileName);
    LoadLastActiveProfile();
    SavePlayerPreferences("Marion");
    SetGameDatabasePath({});
    SetProgramFolder(program_);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr) xdgBefore_ = xdg;
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    original_ = Bytes(program_ / kGameDatabaseFileName);
  }
  void TearDown() override {
    if (xdgBefore_) {
      ::setenv("XDG_DATA_HOME", xdgBefore_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    SetProgramFolder({});
    fs::permissions(program_, fs::perms::all);
    fs::permissions(data_, fs::perms::all);
    LobbyTest::TearDown();
  }

  // A start-up by a user who may not write in the program's folder: whether it ended, the
  // boxes it showed, whether their texts name both places, and the profiles it found.
  std::optional<std::string> StartAsPlainUser() {
    fs::permissions(program_, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    return RunAsPlainUser([this] {
      Main();
      std::string seen = ProgramEndRequested() ? "ended" : "ran";
      for (const MsgBoxCall& box : Boxes()) {
        const bool namesBoth = box.prompt.find(Beside().string()) != std::string::npos &&
                               box.prompt.find(Moved().string()) != std::string::npos;
        seen += " [" + box.title + (namesBoth ? ", both places" : "") + "]";
      }
      for (size_t i = 1; i < strProfileNames.size(); ++i) seen += " " + strProfileNames[i];
      return seen;
    });
  }

  fs::path Beside() const { return program_ / kGameDatabaseFileName; }
  fs::path Moved() const { return data_ / "Velmora" / kGameDatabaseFileName; }

  fs::path program_, data_;
  std::string original_;
  std::optional<std::string> xdgBefore_;
};

TEST_F(DatabasePlaceTest, AWritableProgramFolderKeepsTheDatabaseBesideTheProgram) {
  EXPECT_EQ(GameDatabasePath(), Beside());
  EXPECT_FALSE(AdoptDatabaseBesideProgram());
  EXPECT_FALSE(fs::exists(Moved()));
}

TEST_F(DatabasePlaceTest, TheUsersDatabaseIsCopiedToTheDataFolderAndTheUserToldOnce) {
  const std::optional<std::string> first = StartAsPlainUser();
  if (!first) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*first, "ran [Game Database Moved, both places] Hero Marion");
  EXPECT_EQ(Bytes(Beside()), original_);
  ASSERT_TRUE(fs::exists(Moved()));

  // The next start uses the copy and says nothing more.
  EXPECT_EQ(StartAsPlainUser(), "ran Hero Marion");
}

TEST_F(DatabasePlaceTest, ADatabaseThatCannotBeCopiedEndsTheProgramWithoutAFreshOne) {
  // The database of a run as root, which only root may read.
  if (::geteuid() != 0) GTEST_SKIP() << "the database's owner can always read it";
  fs::permissions(Beside(), fs::perms::owner_read | fs::perms::owner_write);
  const std::optional<std::string> seen = StartAsPlainUser();
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*seen, "ended [Game Database, both places]");
  EXPECT_FALSE(fs::exists(Moved()));
  EXPECT_EQ(Bytes(Beside()), original_);
}

}  // namespace
}  // namespace velmora
