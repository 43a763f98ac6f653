// What the tension spring's data file alone is tried with: a hand-made file
// in engineering units. What it does as every spring's file does:
// tests/spring/kinds/data_file_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "spring/tension/files/tension_data_file.h"
#include "tests/support/test_paths.h"
#include "tests/spring/kinds/data_file_fixture.h"
#include "tests/spring/kinds/file_kinds.h"

namespace zel {
namespace {

using TensionDataFileTest = testing_kinds::DataFileFixture<testing_kinds::TensionFiles>;

TEST_F(TensionDataFileTest, AHandMadeCp932FileInEngineeringUnits) {
  std::filesystem::copy_file(zel::testing_paths::Fixture("spring/tension/files/fixtures/") + "hand_made.Z8S2", dir.path() + "hand_made.Z8S2");
  // An SI data set: the file's unit system is applied, its texts not converted.
  data.UnitMode = kUnitSI;
  data.UnitFactor = 9.80665;
  std::string memo;
  ASSERT_TRUE(Read("hand_made.Z8S2", &memo));
  EXPECT_EQ(memo, "手で書いたメモ");
  EXPECT_EQ(data.MatIndex, 2);
  EXPECT_EQ(data.UnitMode, kUnitEngineering);
  EXPECT_EQ(data.UnitFactor, 1.0);
  EXPECT_EQ(data.RateBasis, kRateInitTension);
  EXPECT_EQ(data.HookKind, kHookU);
  EXPECT_EQ(data.WireFromList, 1);
  EXPECT_EQ(BoxTextsOf(data), (TensionBoxTexts{"12.5", "30", "2.5", "40", "8", "60", "0"}));
  EXPECT_EQ(data.InnerDia, 10);
  EXPECT_EQ(data.SpringRate, 0.25);
  EXPECT_EQ(data.FreeLen, 1e-05);
  EXPECT_EQ(data.InitTension, 2.25);
  EXPECT_EQ(data.ResultsValid, 0);
  EXPECT_EQ(report.Title, "角フックのばね①");
  EXPECT_EQ(report.Comment, "一行目\r\n二行目");
}

}  // namespace
}  // namespace zel
