// Other instances of a program against real second processes of it: one of
// this user counts whoever is asked about, one of another user (started as
// "nobody", which only root can do) only when every user's count. This
// executable holds this one test only, so that no other copy of it runs
// beside the test under a parallel test run; the second processes are the
// same executable started in its waiting mode.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/platform.h"
#include "tests/support/second_instance.h"
#include "tests/support/unprivileged.h"

namespace zel {
namespace {

using testing_instances::SecondInstance;

TEST(InstanceOwners, AnotherUsersInstanceCountsOnlyForEveryUser) {
  ASSERT_FALSE(sys::OtherInstanceRunning(InstanceOwners::AnyUser));
  {
    SecondInstance own;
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

int main(int argc, char** argv) { return zel::testing_instances::InstanceTestMain(argc, argv); }
