// Stale snapshot clean-up against a real second process of the same program.
// This executable holds this one test only, so that no other copy of it runs
// beside the test under a parallel test run; the second process is the same
// executable started in its waiting mode.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "common/files.h"
#include "tests/frame/toy_calculator.h"

namespace zel {
namespace {


// The test double with the real process facts.
class RealInstancePlatform : public FakePlatform {
 public:
  long ProcessId() override { return sys::ProcessId(); }
  bool OtherInstanceRunning(InstanceOwners owners) override { return sys::OtherInstanceRunning(owners); }
};

// A second copy of this executable that runs until its standard input closes.
class SecondInstance {
 public:
  SecondInstance() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[0], STDIN_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      const std::string self = sys::ExecutablePath();
      char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--wait-on-stdin"),
                      nullptr};
      ::execv(self.c_str(), argv);
      ::_exit(127);
    }
    ::close(fds[0]);
    writeEnd_ = fds[1];
  }
  ~SecondInstance() { Stop(); }
  bool Started() const { return pid_ > 0; }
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
};

TEST(SnapshotInstances, OtherInstanceKeepsItsSnapshots) {
  RealInstancePlatform real;
  Platform* previous = CurrentPlatform();
  SetPlatform(&real);
  TempFolder dir;
  toy::ToyWindow w(dir.path());
  w.st.ProcessId = sys::ProcessId();
  w.st.SnapshotPidPrefix = w.st.SnapshotPrefix + HexText(w.st.ProcessId);
  w.engine.SnapshotPidPrefix = w.st.SnapshotPidPrefix;
  const std::string own = w.st.SnapshotPidPrefix + "U1.qv$";
  const std::string foreign = toy::kToySnapshotPrefix + HexText(w.st.ProcessId + 1) + "R2.qv$";

  // Alone: every snapshot of the program is stale.
  ASSERT_FALSE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  WriteBytes(dir.path() + own, "x");
  WriteBytes(dir.path() + foreign, "x");
  w.engine.InitUndo();
  EXPECT_FALSE(FileExists(dir.path() + own));
  EXPECT_FALSE(FileExists(dir.path() + foreign));

  // With a second instance running only this process's files go.
  {
    SecondInstance second;
    ASSERT_TRUE(second.Started());
    bool seen = false;
    for (int i = 0; i < 500 && !seen; ++i) {
      seen = sys::OtherInstanceRunning(InstanceOwners::AnyUser);
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(seen);
    WriteBytes(dir.path() + own, "x");
    WriteBytes(dir.path() + foreign, "x");
    w.engine.InitUndo();
    EXPECT_FALSE(FileExists(dir.path() + own));
    EXPECT_TRUE(FileExists(dir.path() + foreign));
    second.Stop();
  }
  EXPECT_FALSE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  w.engine.InitUndo();
  EXPECT_FALSE(FileExists(dir.path() + foreign));
  SetPlatform(previous);
}

}  // namespace
}  // namespace zel

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--wait-on-stdin") == 0) {
    ::alarm(60);  // never outlive a test run
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
