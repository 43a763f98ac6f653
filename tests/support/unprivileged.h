// A check run as a user without privileges. Root may write any file, so a
// test of a file the user may not write runs its check in a child process
// that has dropped to the user "nobody" (the tests here run as root); run
// as anyone else, the child keeps the current user.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace zel {

inline constexpr uid_t kNobody = 65534;

// True when `check` returned true in the child. What the child prints (the
// test framework's report of a failed check within it) reaches the log; the
// child's own failures are its answer, not the parent's.
inline bool UnprivilegedCheck(const std::function<bool()>& check) {
  std::fflush(nullptr);  // else the child would print the parent's pending output again
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(3);
    const bool passed = check();
    std::fflush(nullptr);
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder that the child may write in and its files as the test left them.
inline void OpenToEveryone(const std::string& folder) { ::chmod(folder.c_str(), 0777); }
// A folder that the child may enter and read but not write in (its owner
// neither, when the test runs without privileges).
inline void ReadOnlyForEveryone(const std::string& folder) { ::chmod(folder.c_str(), 0555); }
// A file that the child may write, whoever made it.
inline void WritableByEveryone(const std::string& file) { ::chmod(file.c_str(), 0666); }

}  // namespace zel
