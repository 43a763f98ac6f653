// A second copy of the running test executable, for the tests of other
// instances of a program. Started in its waiting mode, the copy says on its
// standard output that it runs and then waits until its standard input
// closes; the test's main is InstanceTestMain, which tells the two apart.
//
// A copy of another user is started as this one and becomes that user only
// once it runs: started as that user, it could not reach its own program
// file in a build folder that only its owner may enter (a clone in root's
// home), and it would be the same process to the instance test either way,
// the same program file run by another user.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace zel::testing_instances {

inline constexpr const char* kWaitFlag = "--wait-on-stdin";

// The main of such a test: in the copy, the wait (as the user whose id
// follows the flag, when one does); else the tests.
inline int InstanceTestMain(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kWaitFlag) == 0) {
    ::alarm(60);  // never outlive a test run
    if (argc >= 3) {
      const auto user = static_cast<uid_t>(std::strtoul(argv[2], nullptr, 10));
      if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) return 126;
    }
    char c = 'r';
    if (::write(STDOUT_FILENO, &c, 1) != 1) return 1;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The copy, run by `user` when given (which only root can do). It counts as
// started once it has said so: before, it may still be the test's own
// user's.
class SecondInstance {
 public:
  explicit SecondInstance(std::optional<uid_t> user = std::nullopt) {
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return;
    }
    const std::string self = sys::ExecutablePath();
    const std::string userId = user ? std::to_string(*user) : std::string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kWaitFlag),
                      user ? const_cast<char*>(userId.c_str()) : nullptr, nullptr};
      ::execv(self.c_str(), argv);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    writeEnd_ = in[1];
    char c = 0;
    running_ = pid_ > 0 && ::read(out[0], &c, 1) == 1;
    ::close(out[0]);
  }
  ~SecondInstance() { Stop(); }
  SecondInstance(const SecondInstance&) = delete;
  SecondInstance& operator=(const SecondInstance&) = delete;

  bool Started() const { return running_; }
  // Closes its standard input and waits for it to end.
  void Stop() {
    if (writeEnd_ >= 0) ::close(writeEnd_);
    writeEnd_ = -1;
    if (pid_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    running_ = false;
  }

 private:
  pid_t pid_ = -1;
  int writeEnd_ = -1;
  bool running_ = false;
};

}  // namespace zel::testing_instances
