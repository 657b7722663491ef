#include "lobby/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/game_database.h"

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

}  // namespace

std::filesystem::path InstanceLockPath(const std::filesystem::path& databasePath) {
  return databasePath.parent_path() / "Velmora.lock";
}

bool AnotherInstanceIsRunning() {
  const std::filesystem::path path = InstanceLockPath(GameDatabasePath());
  HeldLock& held = Held();
  if (held.fd >= 0 && held.path == path) return false;
  ReleaseInstanceLock();
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return heldElsewhere;
  }
  held = {fd, path};
  return false;
}

void ReleaseInstanceLock() {
  HeldLock& held = Held();
  if (held.fd >= 0) ::close(held.fd);
  held = {};
}

}  // namespace velmora
