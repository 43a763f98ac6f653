#include "report/report_steps.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fake_platform.h"

namespace zel::report {
namespace {

TEST(ReportSteps, AllStepsRunInOrderAndLeaveTheCounterAtZero) {
  ScopedFakePlatform fake;
  int PrtErrStep = 0;
  std::vector<int> seen;
  auto note = [&] { seen.push_back(PrtErrStep); };
  EXPECT_TRUE(RunReportSteps(PrtErrStep, "印刷設定", {{1, note}, {2, note}, {3, note}}));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(PrtErrStep, 0);
  EXPECT_TRUE(fake->messages.empty());
}

TEST(ReportSteps, AFailingStepNamesItselfAndStopsTheRest) {
  ScopedFakePlatform fake;
  int PrtErrStep = 0;
  bool laterRan = false;
  const bool ok = RunReportSteps(
      PrtErrStep, "印刷",
      {{15, [] {}}, {16, [] { throw std::runtime_error("no report"); }}, {17, [&] { laterRan = true; }}});
  EXPECT_FALSE(ok);
  EXPECT_FALSE(laterRan);
  EXPECT_EQ(PrtErrStep, 0);
  ASSERT_EQ(fake->messages.size(), 1u);
  EXPECT_EQ(fake->messages[0].prompt, "プリンタエラー　err=16");
  EXPECT_EQ(fake->messages[0].title, "印刷");
  EXPECT_EQ(fake->messages[0].style, vbCritical);
}

}  // namespace
}  // namespace zel::report
