#include "lobby/startup/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/game_database.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

struct HeldLock {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

void ReportNoLock(const std::string& what, const fs::path& path, int error) {
  MsgBox("Velmora cannot lock " + what + vbCrLf + path.string() + vbCrLf + "(" +
             std::strerror(error) + ")." + vbCrLf + vbCrLf +
             "Without the lock a second copy of Velmora could write into the same game "
             "database, so Velmora will close now. Please make it readable for you.",
         vbOKOnly | vbCritical, "Game Database");
}

// The folder new files of the database are made in, whatever link leads there.
fs::path RealFolderOf(const fs::path& database) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(database.parent_path(), error);
  return error ? database.parent_path() : real;
}

bool HeldAlready(const fs::path& database) {
  const HeldLock& held = Held();
  struct stat file {};
  return held.fd >= 0 && ::stat(database.c_str(), &file) == 0 && file.st_dev == held.device &&
         file.st_ino == held.inode;
}

}  // namespace

DatabaseFolderTurn::DatabaseFolderTurn() {
  const fs::path database = GameDatabasePath();
  std::error_code ignored;
  fs::create_directories(database.parent_path(), ignored);
  const fs::path folder = RealFolderOf(database);
  // flock, not fcntl: SQLite opens and closes the folder to flush it, and closing any handle
  // to a file drops the process's fcntl locks on it; flock belongs to this handle alone.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    if (errno != ENOENT) {
      ReportNoLock("the folder of its game database", folder, errno);
      refused_ = true;
    }
    return;
  }
  int taken = ::flock(fd_, LOCK_EX);
  while (taken != 0 && errno == EINTR) taken = ::flock(fd_, LOCK_EX);
  if (taken != 0) {
    ReportNoLock("the folder of its game database", folder, errno);
    refused_ = true;
  }
}

DatabaseFolderTurn::~DatabaseFolderTurn() {
  if (fd_ >= 0) ::close(fd_);
}

bool AnotherInstanceIsRunning() {
  const fs::path database = GameDatabasePath();
  if (HeldAlready(database)) return false;
  ReleaseInstanceLock();
  // Read-only is enough for an flock, and the handle stays open, unused, for the whole run:
  // closing it early would also drop SQLite's fcntl locks on the file.
  const int fd = ::open(database.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    ReportNoLock("its game database", database, errno);
    return true;
  }
  struct stat file {};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &file) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return true;
    ReportNoLock("its game database", database, error);
    return true;
  }
  Held() = {fd, file.st_dev, file.st_ino};
  return false;
}

void ReleaseInstanceLock() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);
  held = {};
}

}  // namespace velmora
