// Other instances of a program against real second processes of it: one of
// this user counts whoever is asked about, one of another user (started as
// "nobody", which only root can do) only when every user's count. This
// executable holds this one test only, so that no other copy of it runs
// beside the test under a parallel test run; the second processes are the
// same executable started in its waiting mode.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace zel {
namespace {

constexpr uid_t kNobody = 65534;

// A second copy of this executable, run by `user` when given, that runs
// until its standard input closes. It is started once it has said so on its
// standard output: before, the forked process may still be this user's.
class SecondInstance {
 public:
  explicit SecondInstance(std::optional<uid_t> user) {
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
      char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--wait-on-stdin"), nullptr};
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
  bool Started() const { return running_; }
  void Stop() {
    if (writeEnd_ >= 0) ::close(writeEnd_);
    writeEnd_ = -1;
    if (pid_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int writeEnd_ = -1;
  bool running_ = false;
};

TEST(InstanceOwners, AnotherUsersInstanceCountsOnlyForEveryUser) {
  ASSERT_FALSE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  {
    SecondInstance own(std::nullopt);
    ASSERT_TRUE(own.Started());
    EXPECT_TRUE(sys::OtherInstanceRunning(InstanceOwners::ThisUser));
    EXPECT_TRUE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  }
  EXPECT_FALSE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  if (::geteuid() != 0) GTEST_SKIP() << "only root starts a process as another user";
  SecondInstance other(kNobody);
  ASSERT_TRUE(other.Started());
  EXPECT_TRUE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  EXPECT_FALSE(sys::OtherInstanceRunning(InstanceOwners::ThisUser));
}

}  // namespace
}  // namespace zel

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--wait-on-stdin") == 0) {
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
