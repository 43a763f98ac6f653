// A second copy of the running test executable, for the tests of other
// instances of a program. Started in its waiting mode, the copy says on its
// standard output that it runs and then waits until its standard input
// closes; the test's main is InstanceTestMain, which tells the two apart.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace zel::testing_instances {

inline constexpr const char* kWaitFlag = "--wait-on-stdin";

// The main of such a test: in the copy, the wait; else the tests.
inline int InstanceTestMain(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kWaitFlag) == 0) {
    ::alarm(60);  // never outlive a test run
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
// started once it has said so: before, the forked process may still be the
// test's own user's.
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
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) ::_exit(126);
      char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kWaitFlag), nullptr};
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
