// The built program, started as a user starts it: from its very start it ignores SIGXFSZ, so a
// write past the file-size limit (`ulimit -f`) fails where it is made instead of ending the
// program. The program is started with the signal at its default action, as a shell leaves it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The signals the process ignores, from its SigIgn line; nothing once it is gone.
std::optional<uint64_t> IgnoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  }
  return std::nullopt;
}

// The environment with HOME and XDG_DATA_HOME in `home` and Qt drawing offscreen.
std::vector<std::string> Environment(const fs::path& home) {
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string variable = *v;
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "HOME" && name != "XDG_DATA_HOME" && name != "QT_QPA_PLATFORM") {
      variables.push_back(variable);
    }
  }
  variables.push_back("HOME=" + home.string());
  variables.push_back("XDG_DATA_HOME=" + (home / "data").string());
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  return variables;
}

TEST(ProgramStart, TheFileSizeSignalIsIgnoredFromTheStart) {
  const fs::path folder = fs::temp_directory_path() / ("velmora-start-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  // A link to the program (a copy where no link can be made) in a folder of the test's own,
  // so the game database it makes beside itself is made there, not in the build tree.
  const fs::path program = folder / "velmora";
  std::error_code linkError;
  fs::create_hard_link(VELMORA_PROGRAM, program, linkError);
  if (linkError) fs::copy_file(VELMORA_PROGRAM, program);

  std::vector<std::string> variables = Environment(folder);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};

  posix_spawnattr_t attributes;
  ASSERT_EQ(posix_spawnattr_init(&attributes), 0);
  sigset_t toDefault;
  sigemptyset(&toDefault);
  sigaddset(&toDefault, SIGXFSZ);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &toDefault);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, envp.data());
  posix_spawnattr_destroy(&attributes);
  ASSERT_EQ(spawned, 0) << path;

  // The first statement of main() ignores it; the deadline is only ever reached when it does
  // not (a slow machine, a sanitizer's start-up).
  const uint64_t xfsz = uint64_t{1} << (SIGXFSZ - 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool ignored = false;
  std::optional<int> ended;
  while (!ignored && !ended && std::chrono::steady_clock::now() < deadline) {
    const std::optional<uint64_t> signals = IgnoredSignals(pid);
    ignored = signals && (*signals & xfsz) != 0;
    int status = 0;
    if (!ignored && waitpid(pid, &status, WNOHANG) == pid) ended = status;
    if (!ignored && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  fs::remove_all(folder);
  EXPECT_TRUE(ignored) << (ended ? "the program ended first, status " + std::to_string(*ended)
                                 : std::string("still not ignored after 60 s"));
}

}  // namespace
}  // namespace velmora
