// The torsion spring's results: life bands read back from the rounded
// percentage, the turn caution, the result table's unit captions and comments.
#include "spring/torsion/core/torsion_results.h"

#include <gtest/gtest.h>

#include "spring/torsion/core/torsion_calc.h"
#include "tests/spring/torsion/core/torsion_fixture.h"

namespace zel {
namespace {

// The worked spring with its bending stress set to `percent` of an allowable
// stress of 100 kgf/mm² and `turns` active turns.
TorsionResultLabels LabelsAt(double percent, double turns, SpringResults& r,
                             int unit = kUnitEngineering) {
  TorsionSpringData s = test::WorkedSpring(unit);
  EXPECT_TRUE(CalculateTorsion(s).Empty());
  s.AllowStress = 100;
  s.BendStress = percent;
  s.ActiveTurns = turns;
  return BuildTorsionResults(s, kTorsionCaption, r);
}

TEST(TorsionResults, LifeBandsAreExclusiveOnTheRoundedPercentage) {
  struct Case {
    double percent;
    const char* life;
    Color color;
    SpringLevel level;
    Color commentColor;
  } cases[] = {
      {100.0, "1万回以下", ColorCaution, kLevelCaution, ColorCaution},
      {100.04, "1万回以下", ColorCaution, kLevelCaution, ColorCaution},
      {100.05, "0回!", ColorNG, kLevelNG, ColorNG},
      {69.0, "10万回以下", ColorCaution, kLevelCaution, ColorCaution},
      {53.0, "100万回以下", ColorWhite, kLevelGood, ColorCaution},
      {50.0, "1000万回以下", ColorWhite, kLevelGood, ColorCaution},
      {48.0, "1000万回以上", ColorWhite, kLevelGood, ColorCaution},
  };
  for (const Case& c : cases) {
    SpringResults r;
    TorsionResultLabels l = LabelsAt(c.percent, 5, r);
    EXPECT_EQ(l.LblJumyo, c.life) << c.percent;
    EXPECT_EQ(l.JumyoColor, c.color) << c.percent;
    EXPECT_EQ(l.Judgement, c.level) << c.percent;
    EXPECT_EQ(r.CommentColor[1], c.commentColor) << c.percent;
    EXPECT_EQ(r.ResultValue[19], c.life);
  }
}

TEST(TorsionResults, FewTurnsGiveCaution) {
  SpringResults r;
  r.CommentText[3] = "kept";
  TorsionResultLabels l = LabelsAt(40, 2.75, r);
  EXPECT_EQ(l.LblJumyo, "1000万回以上");
  EXPECT_EQ(l.JumyoColor, ColorWhite);
  EXPECT_EQ(l.NyukoColor, ColorCaution);
  EXPECT_EQ(l.Judgement, kLevelCaution);
  EXPECT_EQ(r.CommentColor[2], ColorCaution);
  EXPECT_EQ(r.CommentText[2].rfind("有効巻数は３巻以上が適当なのでもう少し多い方がよいでしょう．", 0), 0u);
  EXPECT_EQ(r.CommentCount, 2);
  EXPECT_EQ(r.CommentText[3], "kept");

  l = LabelsAt(40, 3, r);
  EXPECT_EQ(l.Judgement, kLevelGood);
  EXPECT_EQ(r.CommentText[2], "有効巻数は３巻以上が適当なので妥当な値といえます．");
  EXPECT_EQ(r.CommentColor[2], ColorWhite);
}

TEST(TorsionResults, TableCarriesTheUnitsShown) {
  SpringResults eng, si;
  TorsionSpringData s = test::WorkedSpring(kUnitEngineering);
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  BuildTorsionResults(s, kTorsionCaption, eng);
  s = test::WorkedSpring(kUnitSI);
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  BuildTorsionResults(s, kTorsionCaption, si);
  EXPECT_EQ(eng.ResultRows, 19);
  EXPECT_EQ(eng.ResultItem[1], "ばねの種類");
  EXPECT_EQ(eng.ResultValue[1], "ねじりコイルばね");
  EXPECT_EQ(eng.ResultItem[4], "縦弾性係数E(kgf/mm2)");
  EXPECT_EQ(eng.ResultValue[4], "21000");
  EXPECT_EQ(si.ResultItem[4], "縦弾性係数E(N/mm2)");
  EXPECT_EQ(si.ResultValue[4], "205940");
  EXPECT_EQ(si.ResultItem[11], "ばね定数(Nmm/deg)");
  EXPECT_EQ(si.ResultItem[14], "最大トルク(Nmm)");
  EXPECT_EQ(si.ResultItem[15], "最大トルク時曲げ応力(N/mm2)");
  EXPECT_EQ(eng.ResultValue[15], "105");
  EXPECT_EQ(si.ResultValue[16], eng.ResultValue[16]);
  EXPECT_EQ(si.ResultValue[19], eng.ResultValue[19]);
  EXPECT_EQ(eng.ResultValue[2], "STEEL");
  EXPECT_EQ(eng.ResultValue[12], "180");
}

TEST(TorsionResults, ZeroAllowableStressShowsNoPercentage) {
  SpringResults r;
  TorsionSpringData s = test::WorkedSpring();
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  s.AllowStress = 0;
  TorsionResultLabels l = BuildTorsionResults(s, kTorsionCaption, r);
  EXPECT_EQ(l.LblMaxLimit, "");
}

}  // namespace
}  // namespace zel
