#include "lobby/startup/single_instance.h"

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

namespace fs = std::filesystem;

struct HeldLock {
  int fd = -1;
  fs::path path;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

void ReportNoLock(const fs::path& folder, int error) {
  MsgBox("Velmora cannot lock the folder of its game database" + vbCrLf + folder.string() + vbCrLf +
             "(" + std::strerror(error) + ")." + vbCrLf + vbCrLf +
             "Without the lock a second copy of Velmora could write into the same game "
             "database, so Velmora will close now. Please make the folder readable for you.",
         vbOKOnly | vbCritical, "Game Database");
}

}  // namespace

fs::path InstanceLockPath(const fs::path& databasePath) {
  std::error_code error;
  // A link to the file leads to the folder of the file it names.
  fs::path real = fs::canonical(databasePath, error);
  if (error) real = fs::weakly_canonical(databasePath, error);
  if (error) real = databasePath;
  return real.parent_path();
}

bool AnotherInstanceIsRunning() {
  const fs::path database = GameDatabasePath();
  std::error_code ignored;
  fs::create_directories(database.parent_path(), ignored);
  const fs::path folder = InstanceLockPath(database);
  HeldLock& held = Held();
  if (held.fd >= 0 && held.path == folder) return false;
  ReleaseInstanceLock();
  // flock, not fcntl: SQLite opens and closes the folder to flush it, and closing any handle
  // to a file drops the process's fcntl locks on it; flock belongs to this handle alone.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    ReportNoLock(folder, errno);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return true;
    ReportNoLock(folder, error);
    return true;
  }
  held = {fd, folder};
  return false;
}

void ReleaseInstanceLock() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);
  held = {};
}

}  // namespace velmora
