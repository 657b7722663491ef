// One copy of the program per game database file, whichever way the second copy reaches the
// file, whatever files are deleted under the first, and when the file itself is deleted or
// replaced while the first runs; other files, even in the same folder, run side by side.
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "another_user.h"
#include "core/profile_names.h"
#include "core/profile_store.h"
#include "first_copy.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public LobbyTest {
 protected:
  fs::path Real() const { return folder_ / "real" / kGameDatabaseFileName; }
  std::vector<std::string> FilesBesideTheDatabase() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Real().parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  fs::path Other() const { return folder_ / "other.MDB"; }
  // The file at Real() goes while a copy runs on it: deleted, or another database moved over
  // it.
  void Delete() { fs::remove(Real()); }
  void Replace() {
    SetGameDatabasePath(Other());
    EnsureGameDatabase();
    fs::rename(Other(), Real());
    SetGameDatabasePath(Real());
  }
  // The profiles in the file at Real() now.
  std::vector<std::string> Profiles() {
    SetGameDatabasePath(Real());
    LoadProfileNames();
    return strProfileNames;
  }
  // The second copy starts on `database`: true when it ended at once, without a word.
  bool SecondCopyEndsSilently(const fs::path& database) {
    SetGameDatabasePath(database);
    Main();
    return ProgramEndRequested() && Boxes().empty();
  }
};

TEST_F(InstanceLockTest, ALinkToTheDatabaseMeetsTheFirstCopysLock) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& real)> link;
  };
  const Case cases[] = {
      {"the file linked from another folder",
       [this](const fs::path& real) {
         fs::create_directories(folder_ / "other");
         fs::create_symlink(real, folder_ / "other" / kGameDatabaseFileName);
         return folder_ / "other" / kGameDatabaseFileName;
       }},
      {"its folder linked",
       [this](const fs::path& real) {
         fs::create_directory_symlink(real.parent_path(), folder_ / "linked");
         return folder_ / "linked" / kGameDatabaseFileName;
       }},
      {"a hard link in another folder",
       [this](const fs::path& real) {
         fs::create_directories(folder_ / "other");
         fs::create_hard_link(real, folder_ / "other" / kGameDatabaseFileName);
         return folder_ / "other" / kGameDatabaseFileName;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetGameDatabasePath(Real());
    EnsureGameDatabase();
    const fs::path linked = c.link(Real());
    FirstCopy first(Real());
    ASSERT_TRUE(first.Running());
    EXPECT_TRUE(SecondCopyEndsSilently(linked));
  }
}

// Two program folders share one folder of databases, each its own file there.
TEST_F(InstanceLockTest, TwoDatabasesInOneFolderRunSideBySide) {
  struct Case {
    const char* name;
    bool linkedFromProgramFolders;
  };
  const Case cases[] = {{"the files themselves", false}, {"links from two program folders", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const fs::path shared = folder_ / "shared";
    fs::path first = shared / "first.MDB";
    fs::path second = shared / "second.MDB";
    for (const fs::path& database : {first, second}) {
      SetGameDatabasePath(database);
      EnsureGameDatabase();
    }
    if (c.linkedFromProgramFolders) {
      for (fs::path* database : {&first, &second}) {
        const fs::path program = folder_ / database->stem();
        fs::create_directories(program);
        fs::create_symlink(*database, program / kGameDatabaseFileName);
        *database = program / kGameDatabaseFileName;
      }
    }
    FirstCopy running(first);
    ASSERT_TRUE(running.Running());
    SetGameDatabasePath(second);
    Main();
    EXPECT_FALSE(ProgramEndRequested());
    EXPECT_TRUE(Boxes().empty());
  }
}

// The first start makes the database, and the copy that makes it holds its lock.
TEST_F(InstanceLockTest, TheFirstStartLocksTheDatabaseItMakes) {
  FirstCopy first(Real());
  ASSERT_TRUE(first.Running());
  EXPECT_TRUE(SecondCopyEndsSilently(Real()));
  EXPECT_EQ(FilesBesideTheDatabase(), std::vector<std::string>{kGameDatabaseFileName});
}

// A copy that starts while the first is still making the database waits for it, then finds
// it taken, rather than make one of its own.
TEST_F(InstanceLockTest, ACopyStartingWhileTheDatabaseIsMadeWaitsForIt) {
  int turnTaken[2];
  ASSERT_EQ(::pipe(turnTaken), 0);
  FirstCopy first([this, &turnTaken] {
    SetGameDatabasePath(Real());
    std::optional<DatabaseFolderTurn> turn(std::in_place);
    const char taken = 't';
    (void)!::write(turnTaken[1], &taken, 1);
    EnsureGameDatabase();
    const bool locked = !AnotherInstanceIsRunning();
    turn.reset();
    return locked;
  });
  char byte = 0;
  ASSERT_EQ(::read(turnTaken[0], &byte, 1), 1);
  EXPECT_TRUE(SecondCopyEndsSilently(Real()));
  EXPECT_TRUE(first.Running());
  EXPECT_EQ(FilesBesideTheDatabase(), std::vector<std::string>{kGameDatabaseFileName});
  for (int fd : turnTaken) ::close(fd);
}

TEST_F(InstanceLockTest, FilesDeletedBesideTheDatabaseOpenNoSecondDoor) {
  SetGameDatabasePath(Real());
  EnsureGameDatabase();
  FirstCopy first(Real());
  ASSERT_TRUE(first.Running());
  for (const auto& entry : fs::directory_iterator(Real().parent_path())) {
    if (entry.path() != Real()) fs::remove_all(entry.path());
  }
  EXPECT_TRUE(SecondCopyEndsSilently(Real()));
}

// What the running first copy writes, as the program does: the attempt's boxes, and
// "refused" when it raised.
struct Write {
  const char* name;
  std::function<void()> write;
};
const Write kWrites[] = {
    {"saving a profile", [] { SavePlayerPreferences("First", udtPreferences); }},
    {"deleting a profile", [] { DeletePlayerProfile("Hero"); }},
};
std::function<std::string()> Attempt(const Write& w, const std::vector<MsgBoxCall>& boxes) {
  return [&w, &boxes] {
    std::string said;
    try {
      w.write();
    } catch (const std::exception&) {
      said = "refused";
    }
    for (const MsgBoxCall& box : boxes) said += " [" + box.title + "]";
    return said;
  };
}

// The database is deleted or replaced under the first copy, and a second copy starts on the
// file now at its path: the second runs and keeps that file; the first, when it next opens
// the database, finds the file held, says so and writes nothing into it.
TEST_F(InstanceLockTest, AFileTakingTheDatabasesPlaceIsKeptByTheCopyThatLockedIt) {
  struct Case {
    const char* name;
    std::function<void()> away;
  };
  const Case cases[] = {{"deleted", [this] { Delete(); }}, {"replaced", [this] { Replace(); }}};
  const std::map<std::string, std::string> told = {{"saving a profile", " [Cardroom Manager]"},
                                                   {"deleting a profile", "refused"}};
  for (const Case& c : cases) {
    for (const Write& w : kWrites) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      TearDown();
      SetUp();
      SetGameDatabasePath(Real());
      EnsureGameDatabase();
      FirstCopy first(Real(), Attempt(w, Boxes()));
      ASSERT_TRUE(first.Running());
      c.away();
      Main();
      EXPECT_FALSE(ProgramEndRequested());
      EXPECT_TRUE(Boxes().empty());
      first.Ask();
      EXPECT_EQ(first.Answer(), told.at(w.name));
      EXPECT_EQ(Profiles(), (std::vector<std::string>{"", "Hero"}));
    }
  }
}

// The first copy opens the database after another file was moved over it, before any other
// copy started: it locks that file and writes, and a copy started then ends without a word.
TEST_F(InstanceLockTest, TheFirstCopyLocksTheFileMovedOverItsDatabaseBeforeWriting) {
  SetGameDatabasePath(Real());
  EnsureGameDatabase();
  FirstCopy first(Real(), Attempt(kWrites[0], Boxes()));
  ASSERT_TRUE(first.Running());
  Replace();
  first.Ask();
  EXPECT_EQ(first.Answer(), "");
  EXPECT_TRUE(SecondCopyEndsSilently(Real()));
  EXPECT_EQ(Profiles(), (std::vector<std::string>{"", "First"}));
}

// A second copy is still making the file again when the first opens its deleted database:
// the first waits for that start-up's turn, then finds the file held and writes nothing.
TEST_F(InstanceLockTest, TheFirstCopyWaitsForACopyMakingTheDatabaseAgain) {
  SetGameDatabasePath(Real());
  EnsureGameDatabase();
  FirstCopy first(Real(), Attempt(kWrites[0], Boxes()));
  ASSERT_TRUE(first.Running());
  Delete();
  std::optional<DatabaseFolderTurn> turn(std::in_place);
  EnsureGameDatabase();
  first.Ask();
  ASSERT_FALSE(AnotherInstanceIsRunning());
  turn.reset();
  EXPECT_EQ(first.Answer(), " [Cardroom Manager]");
  EXPECT_EQ(Profiles(), std::vector<std::string>{""});
}

TEST_F(InstanceLockTest, TheNextCopyRunsOnceTheFirstHasEnded) {
  SetGameDatabasePath(Real());
  EnsureGameDatabase();
  {
    FirstCopy first(Real());
    ASSERT_TRUE(first.Running());
  }
  Main();
  EXPECT_FALSE(ProgramEndRequested());
  EXPECT_TRUE(Boxes().empty());
}

// A folder the user may write into but not read cannot be locked: the program says so and
// ends rather than run unguarded.
TEST_F(InstanceLockTest, AFolderThatCannotBeLockedIsReportedAndTheProgramEnds) {
  fs::permissions(folder_, fs::perms::owner_write | fs::perms::owner_exec |
                               fs::perms::others_write | fs::perms::others_exec);
  const std::optional<std::string> seen = RunAsPlainUser([this] {
    Main();
    std::string report = ProgramEndRequested() ? "ended" : "ran";
    for (const MsgBoxCall& box : Boxes()) report += " [" + box.title + "]";
    return report;
  });
  fs::permissions(folder_, fs::perms::all);
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*seen, "ended [Game Database]");
}

}  // namespace
}  // namespace velmora
