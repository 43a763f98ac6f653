// Stale snapshot clean-up against a real second process of the same program.
// This executable holds this one test only, so that no other copy of it runs
// beside the test under a parallel test run; the second process is the same
// executable started in its waiting mode.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/files.h"
#include "tests/frame/toy_calculator.h"
#include "tests/support/second_instance.h"

namespace zel {
namespace {

// The test double with the real process facts.
class RealInstancePlatform : public FakePlatform {
 public:
  long ProcessId() override { return sys::ProcessId(); }
  bool OtherInstanceRunning(InstanceOwners owners) override { return sys::OtherInstanceRunning(owners); }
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
    testing_instances::SecondInstance second;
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

int main(int argc, char** argv) { return zel::testing_instances::InstanceTestMain(argc, argv); }
