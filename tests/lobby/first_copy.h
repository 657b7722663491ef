// A first copy of the program in a process of its own, started before the copy under test
// and kept running, with whatever it holds, until the test lets it go. Meanwhile it can be
// asked to do one more thing, as the running program would (save a profile, ...).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "another_user.h"
#include "core/game_database.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/startup_main.h"
#include "platform/runtime.h"

namespace velmora {

class FirstCopy {
 public:
  // Runs `start`, which says whether the copy runs; as "nobody" when `asPlainUser` and the
  // tests run as root (see another_user.h). `later` is what Ask has it do, each time.
  explicit FirstCopy(const std::function<bool()>& start, bool asPlainUser = false,
                     const std::function<std::string()>& later = {}) {
    if (::pipe(started_) != 0 || ::pipe(release_) != 0 || ::pipe(answers_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) {
      // Answer then sees the end of the pipe, not a hang, should the child die in the step.
      ::close(answers_[1]);
      answers_[1] = -1;
      return;
    }
    if (asPlainUser && !BecomePlainUser()) ::_exit(2);
    const char running = start() ? 'y' : 'n';
    (void)!::write(started_[1], &running, 1);
    for (char byte = 0; ::read(release_[0], &byte, 1) == 1 && byte == kAsk;) {
      const std::string answer = later ? later() : "";
      (void)!::write(answers_[1], answer.c_str(), answer.size() + 1);
    }
    ::_exit(0);
  }
  // The program started on the game database at `database`.
  explicit FirstCopy(const std::filesystem::path& database,
                     const std::function<std::string()>& later = {})
      : FirstCopy(
            [database] {
              SetGameDatabasePath(database);
              Main();
              return !ProgramEndRequested();
            },
            false, later) {}
  ~FirstCopy() {
    const char byte = 'x';
    (void)!::write(release_[1], &byte, 1);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    for (int fd : {started_[0], started_[1], release_[0], release_[1], answers_[0], answers_[1]}) {
      ::close(fd);
    }
  }
  FirstCopy(const FirstCopy&) = delete;
  FirstCopy& operator=(const FirstCopy&) = delete;

  // True once the first copy runs.
  bool Running() {
    char running = 0;
    return child_ > 0 && ::read(started_[0], &running, 1) == 1 && running == 'y';
  }

  // Has the running first copy do its later step, without waiting for it: the test may go
  // on meanwhile, and the step may wait on what the test does.
  void Ask() {
    const char byte = kAsk;
    (void)!::write(release_[1], &byte, 1);
  }
  // What the later step returned, once it is done.
  std::string Answer() {
    std::string answer;
    for (char byte = 0; ::read(answers_[0], &byte, 1) == 1 && byte != '\0';) answer += byte;
    return answer;
  }

 private:
  int started_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  int answers_[2] = {-1, -1};
  pid_t child_ = -1;
  static constexpr char kAsk = 'a';
};

}  // namespace velmora
