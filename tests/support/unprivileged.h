// A check run as a user without privileges. Root may write any file, so a
// test of a file the user may not write runs its check in a child process
// that has dropped to the user "nobody" (the tests here run as root); run
// as anyone else, the child keeps the current user.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zel {

inline constexpr uid_t kNobody = 65534;

// True when `check` returned true in the child.
inline bool UnprivilegedCheck(const std::function<bool()>& check) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder that the child may write in and its files as the test left them.
inline void OpenToEveryone(const std::string& folder) { ::chmod(folder.c_str(), 0777); }

}  // namespace zel
