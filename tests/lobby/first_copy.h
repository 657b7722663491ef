// A first copy of the program in a process of its own, started before the copy under test
// and kept running, with whatever it holds, until the test lets it go.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "another_user.h"
#include "core/game_database.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/startup_main.h"
#include "platform/runtime.h"

namespace velmora {

class FirstCopy {
 public:
  // Runs `start`, which says whether the copy runs; as "nobody" when `asPlainUser` and the
  // tests run as root (see another_user.h).
  explicit FirstCopy(const std::function<bool()>& start, bool asPlainUser = false) {
    if (::pipe(started_) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) return;
    if (asPlainUser && !BecomePlainUser()) ::_exit(2);
    const char running = start() ? 'y' : 'n';
    char byte = 0;
    (void)!::write(started_[1], &running, 1);
    (void)!::read(release_[0], &byte, 1);
    ::_exit(0);
  }
  // The program started on the game database at `database`.
  explicit FirstCopy(const std::filesystem::path& database)
      : FirstCopy([database] {
          SetGameDatabasePath(database);
          Main();
          return !ProgramEndRequested();
        }) {}
  ~FirstCopy() {
    const char byte = 'x';
    (void)!::write(release_[1], &byte, 1);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    for (int fd : {started_[0], started_[1], release_[0], release_[1]}) ::close(fd);
  }
  FirstCopy(const FirstCopy&) = delete;
  FirstCopy& operator=(const FirstCopy&) = delete;

  // True once the first copy runs.
  bool Running() {
    char running = 0;
    return child_ > 0 && ::read(started_[0], &running, 1) == 1 && running == 'y';
  }

 private:
  int started_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  pid_t child_ = -1;
};

}  // namespace velmora
