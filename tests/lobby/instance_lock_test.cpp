// The single-instance lock when the lock file was left by a run under another account.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>

#include "another_user.h"
#include "lobby/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

class InstanceLockTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    lock_ = InstanceLockPath(GameDatabasePath());
    std::ofstream{lock_};
    // The child that plays the other user must reach the folder.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
  }
  void TearDown() override {
    ::chmod(lock_.c_str(), 0644);
    LobbyTest::TearDown();
  }

  // What a start-up as a plain user did: whether it ended, and every box it showed.
  std::optional<std::string> StartAsPlainUser() {
    return RunAsPlainUser([this] {
      Main();
      std::string seen = ProgramEndRequested() ? "ended" : "ran";
      for (const MsgBoxCall& box : Boxes()) seen += " [" + box.title + "]";
      if (frmSplashscreen.Exists()) seen += " splash";
      if (std::filesystem::exists(GameDatabasePath())) seen += " database";
      return seen;
    });
  }

  std::filesystem::path lock_;
};

TEST_F(InstanceLockTest, ALockFileThatCanOnlyBeReadStillKeepsASecondCopyOut) {
  ASSERT_EQ(::chmod(lock_.c_str(), 0444), 0);
  const int other = ::open(lock_.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const std::optional<std::string> whileHeld = StartAsPlainUser();
  if (!whileHeld) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*whileHeld, "ended");
  ::close(other);

  // Free again: this copy runs and holds the lock itself through its read-only handle.
  const std::optional<std::string> held = RunAsPlainUser([this] {
    if (AnotherInstanceIsRunning()) return std::string("stopped");
    const int second = ::open(lock_.c_str(), O_RDONLY);
    const bool locked = ::flock(second, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return std::string(locked ? "holds the lock" : "lock free") +
           (Boxes().empty() ? "" : " [" + Boxes()[0].title + "]");
  });
  ASSERT_TRUE(held);
  EXPECT_EQ(*held, "holds the lock");
}

TEST_F(InstanceLockTest, ALockFileThatCannotBeOpenedIsReportedAndTheProgramEnds) {
  ASSERT_EQ(::chmod(lock_.c_str(), 0), 0);
  const std::optional<std::string> seen = StartAsPlainUser();
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*seen, "ended [Lock File]");
}

}  // namespace
}  // namespace velmora
