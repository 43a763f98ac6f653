// A check run as a user without privileges. Root may write any file, so a
// test of a file the user may not write runs its check in a child process
// that has dropped to the user "nobody" (the tests here run as root); run
// as anyone else, the child keeps the current user.
//
// The child must reach the files of the test, or a refused write would be
// refused for the wrong reason and the check pass without checking: such a
// test keeps its files in a ReachableTempFolder, and the child first reads
// the file that the check is about.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/temp_folder.h"

namespace zel {

inline constexpr uid_t kNobody = 65534;

namespace unprivileged_detail {

// True when everyone may pass through `folder` and every folder above it.
inline bool EveryoneMayPass(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(folder, ec);
  if (ec || real.empty()) return false;
  for (std::filesystem::path at = real;; at = at.parent_path()) {
    struct stat st {};
    if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH)) return false;
    if (at == at.root_path()) return true;
  }
}

}  // namespace unprivileged_detail

// Where such a test's temporary folders go: the system's temporary folder
// when everyone may pass through it; a private one (mode 700 for each user,
// as libpam-tmpdir gives, or TMPDIR set so) is passed by its owner alone,
// and then the first of the shared ones that everyone may pass and this
// user may write in. When none is, the child's first read fails the test.
inline std::filesystem::path TempParentEveryoneCanReach() {
  std::error_code ec;
  const std::filesystem::path own = std::filesystem::temp_directory_path(ec);
  if (!ec && unprivileged_detail::EveryoneMayPass(own)) return own;
  for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"}) {
    if (unprivileged_detail::EveryoneMayPass(shared) && ::access(shared, W_OK | X_OK) == 0) return shared;
  }
  return ec ? std::filesystem::path("/tmp") : own;
}

// A temporary folder below a parent that the child can reach; the test
// still opens the folder itself to the child as it needs (OpenToEveryone).
class ReachableTempFolder : public TempFolder {
 public:
  ReachableTempFolder() : TempFolder(TempParentEveryoneCanReach()) {}
};

// True when `check` returned true in the child. The child first reads
// `fileToRead`, the file that the check is about, and fails when it cannot.
// What the child prints (the test framework's report of a failed check
// within it) reaches the log; the child's own failures are its answer, not
// the parent's.
inline bool UnprivilegedCheck(const std::string& fileToRead, const std::function<bool()>& check) {
  std::fflush(nullptr);  // else the child would print the parent's pending output again
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(3);
    const int fd = ::open(fileToRead.c_str(), O_RDONLY | O_CLOEXEC);
    char byte = 0;
    if (fd < 0 || ::read(fd, &byte, 1) < 0) {
      std::fprintf(stderr,
                   "The check run without privileges cannot read %s (%s), so it would check nothing: every folder "
                   "above the test's files must let everyone pass.\n",
                   fileToRead.c_str(), std::strerror(errno));
      ::_exit(2);
    }
    ::close(fd);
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
