// Runs a piece of a test as a user whom file modes bind: in a child process that gives up
// root's rights (as "nobody") when the tests run as root, so a file of mode 0444 is read-only
// for it and one of 0000 closed, as for any user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// In a child process: gives up root's rights for those of "nobody" when the tests run as
// root; false when it could not.
inline bool BecomePlainUser() {
  constexpr uid_t kNobody = 65534;
  return ::geteuid() != 0 ||
         (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

// What `body` returned in a child process of its own (as "nobody" when `asPlainUser` and the
// tests run as root), or nothing when the child could not give up its rights or did not
// finish. The child shares nothing with the test after the fork, so whatever it leaves
// behind in memory ends with it.
inline std::optional<std::string> RunInChild(const std::function<std::string()>& body,
                                             bool asPlainUser) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(channel[0]);
    if (asPlainUser && !BecomePlainUser()) ::_exit(2);
    const std::string result = body();
    const bool written =
        ::write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(channel[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

// What `body` returned in the child run as the plain user.
inline std::optional<std::string> RunAsPlainUser(const std::function<std::string()>& body) {
  return RunInChild(body, true);
}

}  // namespace velmora
