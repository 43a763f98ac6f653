#include "platform/fake_platform.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(FakePlatform, AnswersFromScriptThenFirstButton) {
  ScopedFakePlatform fake;
  fake->msgAnswers = {vbCancel};
  EXPECT_EQ(platform().MsgBox("a", vbOKCancel + vbQuestion, "t"), vbCancel);
  EXPECT_EQ(platform().MsgBox("b", vbYesNoCancel, "t"), vbYes);
  EXPECT_EQ(platform().MsgBox("c", vbOKOnly, "t"), vbOK);
  ASSERT_EQ(fake->messages.size(), 3u);
  EXPECT_EQ(fake->messages[0].title, "t");
  EXPECT_EQ(fake->messages[0].style, vbOKCancel + vbQuestion);
}

TEST(FakePlatform, RestoresPreviousPlatform) {
  ScopedFakePlatform outer;
  {
    ScopedFakePlatform inner;
    EXPECT_EQ(CurrentPlatform(), &*inner);
  }
  EXPECT_EQ(CurrentPlatform(), &*outer);
}

TEST(SystemFacts, ProcessAndInstance) {
  EXPECT_GT(sys::ProcessId(), 0);
  EXPECT_FALSE(sys::ExecutablePath().empty());
  // Whether another instance runs depends on what else runs: ctest starts
  // the cases of this executable side by side. A two-process test covers it.
  const double t = sys::SecondsSinceMidnight();
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 86400.0);
}

}  // namespace
}  // namespace zel
