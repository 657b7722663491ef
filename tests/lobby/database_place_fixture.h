// A program folder holding the user's game database, a data folder, and start-ups run as a
// user whom file modes bind (see another_user.h).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "another_user.h"
#include "core/game_database_place.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {

namespace fs = std::filesystem;

// How a start-up as the plain user goes: whether the program's folder is writable for them,
// the mode mask of their new files, and what runs in the child after the start-up (what it
// returns is added to the report).
struct PlainStart {
  bool programFolderWritable = false;
  mode_t umask = 022;
  std::function<std::string()> then = nullptr;
};
inline PlainStart WritableProgramFolder(mode_t umask = 022) {
  PlainStart how;
  how.programFolderWritable = true;
  how.umask = umask;
  return how;
}
inline PlainStart ThenRun(std::function<std::string()> then) {
  PlainStart how;
  how.then = std::move(then);
  return how;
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

  // A start-up by the plain user: whether it ended, the boxes it showed, whether their texts
  // name both places, the profiles it found, and what `how.then` reports.
  std::optional<std::string> StartAsPlainUser(const PlainStart& how = {}) {
    fs::permissions(program_, how.programFolderWritable
                                  ? fs::perms::all
                                  : fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    return RunAsPlainUser([this, how] {
      ::umask(how.umask);
      Main();
      std::string seen = ProgramEndRequested() ? "ended" : "ran";
      for (const MsgBoxCall& box : Boxes()) {
        const bool namesBoth = box.prompt.find(Beside().string()) != std::string::npos &&
                               box.prompt.find(Moved().string()) != std::string::npos;
        seen += " [" + box.title + (namesBoth ? ", both places" : "") + "]";
      }
      for (size_t i = 1; i < strProfileNames.size(); ++i) seen += " " + strProfileNames[i];
      if (how.then) seen += how.then();
      return seen;
    });
  }

  // The file becomes the plain user's own (when the tests run as root), with that mode.
  static void GiveToPlainUser(const fs::path& file, fs::perms mode) {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    fs::permissions(file, mode);
  }

  // A start-up that could not carry the database over ended with the box naming both places,
  // and neither place changed.
  void ExpectEndedLeavingBothPlaces(const std::string& seen) {
    EXPECT_EQ(seen, "ended [Game Database, both places]");
    EXPECT_FALSE(fs::exists(Moved()));
    EXPECT_EQ(Bytes(Beside()), original_);
  }

  fs::path Beside() const { return program_ / kGameDatabaseFileName; }
  fs::path Moved() const { return data_ / "Velmora" / kGameDatabaseFileName; }

  fs::path program_, data_;
  std::string original_;
  std::optional<std::string> xdgBefore_;
};

}  // namespace velmora
