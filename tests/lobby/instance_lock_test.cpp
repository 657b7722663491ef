// One copy of the program per game database, whichever way the second copy reaches the file,
// and whatever files are deleted under the first.
#include <sys/wait.h>
#include <unistd.h>

#include "another_user.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A first copy of the program in a process of its own, holding the lock for the database at
// `database` until the test ends it.
class FirstCopy {
 public:
  explicit FirstCopy(const fs::path& database) {
    if (::pipe(started_) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) return;
    SetGameDatabasePath(database);
    const char running = AnotherInstanceIsRunning() ? 'n' : 'y';
    char byte = 0;
    (void)!::write(started_[1], &running, 1);
    (void)!::read(release_[0], &byte, 1);
    ::_exit(0);
  }
  ~FirstCopy() {
    const char byte = 'x';
    (void)!::write(release_[1], &byte, 1);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    for (int fd : {started_[0], started_[1], release_[0], release_[1]}) ::close(fd);
  }
  // True once the first copy runs, holding the lock.
  bool Running() {
    char running = 0;
    return child_ > 0 && ::read(started_[0], &running, 1) == 1 && running == 'y';
  }

 private:
  int started_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  pid_t child_ = -1;
};

class InstanceLockTest : public LobbyTest {
 protected:
  fs::path Real() const { return folder_ / "real" / kGameDatabaseFileName; }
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
