/*
 * Allows one process per game database folder by holding an exclusive flock on a lock file beside
 * the database. The held descriptor and its path live in a function-local static. That lets a
 * repeat call for the same database return at once, while a call for a different database path
 * releases the old lock before taking the new one.
 */
#include "lobby/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/game_database.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

struct HeldLock {
  int fd = -1;
  std::filesystem::path path;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

void ReportNoLock(const std::filesystem::path& path, int error) {
  MsgBox("Velmora cannot use its lock file" + vbCrLf + path.string() + vbCrLf + "(" +
             std::strerror(error) + ")." + vbCrLf + vbCrLf +
             "Without it a second copy of Velmora could write into the same game database, so "
             "Velmora will close now. Please make the file readable for you, or remove it.",
         vbOKOnly | vbCritical, "Lock File");
}

}  // namespace

std::filesystem::path InstanceLockPath(const std::filesystem::path& databasePath) {
  return databasePath.parent_path() / "Velmora.lock";
}

bool AnotherInstanceIsRunning() {
  const std::filesystem::path path = InstanceLockPath(GameDatabasePath());
  HeldLock& held = Held();
  // A second open and flock of the same file would conflict with this process's own lock and be
  // reported as another instance.
  if (held.fd >= 0 && held.path == path) return false;
  ReleaseInstanceLock();
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by a run under another account may be only readable; flock locks a
  // file opened for reading just as well.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ReportNoLock(path, errno);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    // EWOULDBLOCK means another process holds the lock, so no box is shown. Any other failure is
    // explained to the user.
    if (error == EWOULDBLOCK) return true;
    ReportNoLock(path, error);
    return true;
  }
  held = {fd, path};
  return false;
}

void ReleaseInstanceLock() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);
  // Resetting fd to -1 makes the next call open and lock the file afresh.
  held = {};
}

}  // namespace velmora
