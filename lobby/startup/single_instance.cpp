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
#include "platform/db/db_failure.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

struct HeldLock {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};

int& TurnsHeld() {
  static int turns = 0;
  return turns;
}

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

void KeepToTheLockedDatabase();

// Locks the file at `database` in place of the one held so far: 0, or the errno of the
// failure (ENOENT: no file there; EWOULDBLOCK: another copy holds it). A failure keeps the
// lock held so far.
int LockDatabase(const fs::path& database) {
  // Read-only is enough for an flock, and the handle stays open, unused, for the whole run:
  // closing it early would also drop SQLite's fcntl locks on the file.
  const int fd = ::open(database.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat file {};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &file) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  ReleaseInstanceLock();
  Held() = {fd, file.st_dev, file.st_ino};
  SetGameDatabaseGuard(KeepToTheLockedDatabase);
  return 0;
}

// Before each open of the database: a file deleted or replaced while the program runs takes
// the lock with it, and the file now at the path is unguarded. This copy locks that one
// before opening it, during the folder's start-up turn so as not to take it from a copy still
// making it; another copy's file is not opened. No file there: the open says so.
void KeepToTheLockedDatabase() {
  const fs::path database = GameDatabasePath();
  if (HeldAlready(database)) return;
  DatabaseFolderTurn turn(DatabaseFolderTurn::kQuiet);
  if (turn.Error() != 0) {
    throw DatabaseError(FailureOfErrno(turn.Error()),
                        "The folder of the database file \"" + database.string() +
                            "\" cannot be locked: " + std::strerror(turn.Error()));
  }
  if (HeldAlready(database)) return;
  const int error = LockDatabase(database);
  if (error == 0 || error == ENOENT) return;
  if (error == EWOULDBLOCK) {
    throw DatabaseError(DbFailure::InUse, "The database file \"" + database.string() +
                                              "\" was replaced while Velmora ran, and another "
                                              "copy of Velmora now uses it.");
  }
  throw DatabaseError(FailureOfErrno(error), "The database file \"" + database.string() +
                                                 "\" cannot be locked: " + std::strerror(error));
}

}  // namespace

DatabaseFolderTurn::DatabaseFolderTurn(Refusal refusal) {
  // A second handle's flock would wait on this process's own turn for ever.
  if (TurnsHeld() > 0) {
    ++TurnsHeld();
    return;
  }
  const fs::path database = GameDatabasePath();
  std::error_code ignored;
  fs::create_directories(database.parent_path(), ignored);
  const fs::path folder = RealFolderOf(database);
  // flock, not fcntl: SQLite opens and closes the folder to flush it, and closing any handle
  // to a file drops the process's fcntl locks on it; flock belongs to this handle alone.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    if (errno != ENOENT) error_ = errno;
  } else {
    int taken = ::flock(fd_, LOCK_EX);
    while (taken != 0 && errno == EINTR) taken = ::flock(fd_, LOCK_EX);
    if (taken != 0) error_ = errno;
  }
  if (error_ == 0) {
    ++TurnsHeld();
  } else if (refusal == kReport) {
    ReportNoLock("the folder of its game database", folder, error_);
  }
}

DatabaseFolderTurn::~DatabaseFolderTurn() {
  if (fd_ >= 0) ::close(fd_);
  if (error_ == 0) --TurnsHeld();
}

bool AnotherInstanceIsRunning() {
  const fs::path database = GameDatabasePath();
  if (HeldAlready(database)) return false;
  ReleaseInstanceLock();
  const int error = LockDatabase(database);
  if (error == 0 || error == ENOENT) return false;
  if (error != EWOULDBLOCK) ReportNoLock("its game database", database, error);
  return true;
}

void ReleaseInstanceLock() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);
  held = {};
  SetGameDatabaseGuard({});
}

}  // namespace velmora
