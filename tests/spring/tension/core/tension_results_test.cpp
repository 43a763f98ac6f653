// The result labels, back colours, evaluation level, result table and
// comments of a tension spring.
#include "spring/tension/core/tension_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spring/tension/core/tension_calc.h"
#include "tension_fixture.h"

namespace zel {
namespace {

using test::PlainSpring;

const char* kStressOk = "使用時のねじり応力が許容応力の６４％以下なので問題はないと考えられます．";
const char* kStressOkDynamic =
    "使用時のねじり応力が許容応力の６４％以下なので問題はないと考えられます．"
    "ただし動荷重の場合は環境条件によって寿命は大きく変化しますので注意が必要です．";
const char* kStressOver64 =
    "使用時のねじり応力が許容応力の６４％を越えているので静荷重でも好ましくありません．"
    "荷重を下げるか素線径を大きくした方がよいでしょう．";
const char* kStressOverAllowable =
    "使用時のねじり応力が許容応力を越えています．荷重を下げるか素線径を大きくしてください．";
const char* kTensionInBand = "初張力は鋼バネの推奨範囲に入っていますので妥当な値といえます．";
const char* kTensionNegative =
    "初張力が負になっていますのでこの条件では隙間巻になり一般的ではありません．"
    "初張力を大きくするには使用時荷重を上げるかバネ定数を小さくします．"
    "取付条件もチェックしてください．";
const char* kTensionLow =
    "初張力が鋼バネの推奨値の下限より小さいのでもう少し大きくなるようにした方が良いでしょう．"
    "初張力を大きくするには使用時荷重を上げるかバネ定数を小さくします．";
const char* kTensionHigh =
    "初張力が鋼バネの推奨値の上限より大きいのでもう少し小さくなるようにした方が良いでしょう．"
    "初張力を小さくするには使用時荷重を下げるかバネ定数を大きくします．";
const char* kTurnsOk = "総巻数は３巻以上が適当なので妥当な値といえます．";
const char* kTurnsFew =
    "総巻数は３巻以上が適当なのでもう少し多い方がよいでしょう．"
    "有効巻数を増やすにはバネ定数かコイル径を小さくするか素線径を大きくします．";
const char* kIndexOk = "バネ指数は４から１０が適当なので妥当な値といえます．";
const char* kIndexSmall =
    "バネ指数は４から１０が適当なのでもう少し大きい方がよいでしょう．"
    "大きくするには素線径を小さくするかコイル径を大きくします．";
const char* kIndexLarge =
    "バネ指数は４から１０が適当なのでもう少し小さい方がよいでしょう．"
    "小さくするには素線径を大きくするかコイル径を小さくします．";
const char* kTooLong = "使用時長さが自由長さより低く不正です．";

// A calculated spring set by hand, with no finding: allowable stress 100,
// working stress 50 under static load, free length 20 below 30, initial
// tension 0.5 inside 0.4 to 0.8, 5 turns, index 6.
TensionSpringData Judged() {
  TensionSpringData d = PlainSpring();
  d.AllowStress = 100;
  d.UseStress = 50;
  d.SetStress = 20;
  d.FreeLen = 20;
  d.UseLen = 30;
  d.SetLen = 25;
  d.InitTension = 0.5;
  d.InitTensionMin = 0.4;
  d.InitTensionMax = 0.8;
  d.TotalTurns = 5;
  d.SpringIndex = 6;
  return d;
}

std::vector<std::string> CommentsOf(const TensionSpringData& d) {
  std::vector<std::string> texts;
  for (int i = 1; i <= d.Results.CommentCount; ++i) texts.push_back(d.Results.CommentText[i]);
  return texts;
}

TEST(TensionResults, WorkedSpringInEngineeringUnits) {
  TensionSpringData d = PlainSpring();
  ASSERT_TRUE(CalculateTension(d).Empty());
  const TensionResultView v = BuildTensionResults(d, true);
  EXPECT_EQ(v.LblZai, "SWP-A  ピアノ線Ａ種");
  EXPECT_EQ(v.LblG, "8000");
  EXPECT_EQ(v.LbldSen, "1");
  EXPECT_EQ(v.LblLimitStress, "60");
  EXPECT_EQ(v.LblDNai, "6");
  EXPECT_EQ(v.LblDGai, "8");
  EXPECT_EQ(v.LblDAve, "7");
  EXPECT_EQ(v.LblNSou, "10");
  EXPECT_EQ(v.LblK, "0.291545");
  EXPECT_EQ(v.LblUseLen, "27.8");
  EXPECT_EQ(v.LblUseLoad, "2");
  EXPECT_EQ(v.LblUseStress, "35.7");
  EXPECT_EQ(v.LblUseLimit, "59.4");
  EXPECT_EQ(v.LblInitLen, "23");
  EXPECT_EQ(v.LblInitLoad, "0.601");
  EXPECT_EQ(v.LblW, "1.6");
  EXPECT_EQ(v.LblC, "7");
  EXPECT_EQ(v.LblCapper, "1.213");
  EXPECT_TRUE(v.SetFrameVisible);
  EXPECT_EQ(v.LblSetLen, "25");
  EXPECT_EQ(v.LblSetLoad, "1.184");
  EXPECT_EQ(v.LblSetStress, "21.1");
  EXPECT_EQ(v.LblSetLimit, "35.2");
  // Two decimals with trailing zeros kept.
  EXPECT_EQ(v.LblInitRange, "初張力推奨範囲 0.40<初張力<0.83");
  EXPECT_EQ(v.Level, kLevelGood);
  for (Color c : {v.LblInitLenColor, v.LblUseLenColor, v.LblUseStressColor, v.LblInitLoadColor,
                  v.LblNSouColor, v.LblCColor}) {
    EXPECT_EQ(c, ColorWhite);
  }

  const SpringResults& r = d.Results;
  ASSERT_EQ(r.ResultRows, 27);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"ばねの種類", "引張コイルばね"},
      {"材料記号", "SWP-A"},
      {"材料名称", "ピアノ線Ａ種"},
      {"横弾性G(kgf/mm2)", "8000"},
      {"線径(mm)", "1"},
      {"許容応力(kgf/mm2)", "60"},
      {"内径(mm)", "6"},
      {"外径(mm)", "8"},
      {"平均径(mm)", "7"},
      {"総巻数(巻)", "10"},
      {"巻方向", "右"},
      {"ばね定数(kgf/mm)", "0.291545"},
      {"取付長さ(mm)", "25"},
      {"取付荷重(kgf)", "1.184"},
      {"取付時ねじり応力(kgf/mm2)", "21.1"},
      {"取付時許容応力％(%)", "35.2"},
      {"使用時長さ(mm)", "27.8"},
      {"使用時荷重(kgf)", "2"},
      {"使用時ねじり応力(kgf/mm2)", "35.7"},
      {"使用時許容応力％(%)", "59.4"},
      {"自由長さ(mm)", "23"},
      {"初張力(kgf)", "0.601"},
      {"初張力推奨下限値(kgf)", "0.400"},
      {"初張力推奨上限値(kgf)", "0.825"},
      {"重量(g)", "1.6"},
      {"ばね指数", "7"},
      {"ワール修正係数", "1.213"},
  };
  for (int i = 1; i <= 27; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.ResultItem[i], rows[i - 1].first);
    EXPECT_EQ(r.ResultValue[i], rows[i - 1].second);
  }
  // No finding: four comments, all white.
  EXPECT_EQ(CommentsOf(d), (std::vector<std::string>{kStressOk, kTensionInBand, kTurnsOk, kIndexOk}));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(r.CommentColor[i], ColorWhite);
}

TEST(TensionResults, WorkedSpringInSIUnits) {
  TensionSpringData d = PlainSpring();
  ASSERT_TRUE(SwitchTensionUnits(d, kUnitSI));
  ASSERT_TRUE(CalculateTension(d).Empty());
  const TensionResultView v = BuildTensionResults(d, false);
  EXPECT_EQ(v.LblG, "78453");
  EXPECT_EQ(v.LblLimitStress, "588.4");
  EXPECT_EQ(v.LblK, "2.859082");  // SpringRate × 9.80665 to 6 decimals
  EXPECT_EQ(v.LblUseLoad, "19.613");
  EXPECT_EQ(v.LblUseStress, "349.6");
  EXPECT_EQ(v.LblUseLimit, "59.4");
  EXPECT_EQ(v.LblInitLoad, "5.89");
  EXPECT_EQ(v.LblSetLoad, "11.608");
  EXPECT_EQ(v.LblSetStress, "206.9");
  EXPECT_EQ(v.LblInitRange, "初張力推奨範囲 3.92<初張力<8.09");
  const SpringResults& r = d.Results;
  EXPECT_EQ(r.ResultItem[4], "横弾性G(N/mm2)");
  EXPECT_EQ(r.ResultItem[11], "巻方向");
  EXPECT_EQ(r.ResultValue[11], "左");
  EXPECT_EQ(r.ResultItem[12], "ばね定数(N/mm)");
  EXPECT_EQ(r.ResultValue[12], "2.859082");
  EXPECT_EQ(r.ResultItem[14], "取付荷重(N)");
  EXPECT_EQ(r.ResultItem[19], "使用時ねじり応力(N/mm2)");
  EXPECT_EQ(r.ResultItem[22], "初張力(N)");
  EXPECT_EQ(r.ResultItem[23], "初張力推奨下限値(N)");
  EXPECT_EQ(r.ResultValue[23], "3.920");
  EXPECT_EQ(r.ResultValue[24], "8.091");
}

TEST(TensionResults, WorkingStressAgainstTheAllowableStress) {
  struct Case {
    const char* name;
    double useStress;  // of an allowable stress of 100
    int loadKind;
    Color color;
    int level;
    const char* comment;  // nullptr: no stress comment
  };
  const Case cases[] = {
      {"50 % static", 50, 0, ColorWhite, kLevelGood, kStressOk},
      {"50 % dynamic", 50, 1, ColorCaution, kLevelCaution, kStressOkDynamic},
      {"70 %", 70, 0, ColorCaution, kLevelCaution, kStressOver64},
      {"70 % dynamic", 70, 1, ColorCaution, kLevelCaution, kStressOver64},
      {"110 %", 110, 0, ColorNG, kLevelNG, kStressOverAllowable},
      {"at the 64 % limit", 100 * 0.8 * 0.8, 0, ColorWhite, kLevelGood, nullptr},
      {"at the 64 % limit, dynamic", 100 * 0.8 * 0.8, 1, ColorWhite, kLevelGood, nullptr},
      {"at the allowable stress", 100, 0, ColorWhite, kLevelGood, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = Judged();
    d.UseStress = c.useStress;
    d.LoadKind = c.loadKind;
    const TensionResultView v = BuildTensionResults(d, true);
    EXPECT_EQ(v.LblUseStressColor, c.color);
    EXPECT_EQ(v.Level, c.level);
    const auto comments = CommentsOf(d);
    if (c.comment) {
      ASSERT_EQ(comments.size(), 4u);
      EXPECT_EQ(comments[0], c.comment);
      EXPECT_EQ(d.Results.CommentColor[1], c.color);
    } else {
      EXPECT_EQ(comments, (std::vector<std::string>{kTensionInBand, kTurnsOk, kIndexOk}));
    }
  }
}

TEST(TensionResults, FreeLengthOverWorkingLengthIsNGWhateverElseHolds) {
  TensionSpringData d = Judged();
  d.FreeLen = 31;
  const TensionResultView v = BuildTensionResults(d, true);
  EXPECT_EQ(v.Level, kLevelNG);
  EXPECT_EQ(v.LblInitLenColor, ColorCaution);
  EXPECT_EQ(v.LblUseLenColor, ColorNG);
  const auto comments = CommentsOf(d);
  ASSERT_EQ(comments.size(), 5u);
  EXPECT_EQ(comments[0], kTooLong);
  EXPECT_EQ(d.Results.CommentColor[1], ColorNG);
  EXPECT_EQ(comments[1], kStressOk);

  d.FreeLen = 30;  // equal is not over
  EXPECT_EQ(BuildTensionResults(d, true).Level, kLevelGood);
  EXPECT_EQ(d.Results.CommentCount, 4);
}

TEST(TensionResults, InitialTensionAgainstItsBand) {
  struct Case {
    double tension;
    Color color;
    const char* comment;
  };
  const Case cases[] = {
      {0.4, ColorWhite, kTensionInBand},     {0.8, ColorWhite, kTensionInBand},
      {0.39, ColorCaution, kTensionLow},     {0, ColorCaution, kTensionLow},
      {-0.1, ColorCaution, kTensionNegative}, {0.81, ColorCaution, kTensionHigh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tension);
    TensionSpringData d = Judged();
    d.InitTension = c.tension;
    const TensionResultView v = BuildTensionResults(d, true);
    EXPECT_EQ(v.LblInitLoadColor, c.color);
    EXPECT_EQ(v.Level, c.color == ColorWhite ? kLevelGood : kLevelCaution);
    EXPECT_EQ(d.Results.CommentText[2], c.comment);
    EXPECT_EQ(d.Results.CommentColor[2], c.color);
  }
}

TEST(TensionResults, TurnsAndSpringIndex) {
  struct Case {
    double turns, index;
    Color turnsColor, indexColor;
    const char* turnsComment;
    const char* indexComment;
  };
  const Case cases[] = {
      {3, 4, ColorWhite, ColorWhite, kTurnsOk, kIndexOk},
      {2.5, 10, ColorCaution, ColorWhite, kTurnsFew, kIndexOk},
      {5, 3.999, ColorWhite, ColorCaution, kTurnsOk, kIndexSmall},
      {5, 10.001, ColorWhite, ColorCaution, kTurnsOk, kIndexLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turns << " turns, index " << c.index);
    TensionSpringData d = Judged();
    d.TotalTurns = c.turns;
    d.SpringIndex = c.index;
    const TensionResultView v = BuildTensionResults(d, true);
    EXPECT_EQ(v.LblNSouColor, c.turnsColor);
    EXPECT_EQ(v.LblCColor, c.indexColor);
    const bool caution = c.turnsColor != ColorWhite || c.indexColor != ColorWhite;
    EXPECT_EQ(v.Level, caution ? kLevelCaution : kLevelGood);
    EXPECT_EQ(d.Results.CommentText[3], c.turnsComment);
    EXPECT_EQ(d.Results.CommentColor[3], c.turnsColor);
    EXPECT_EQ(d.Results.CommentText[4], c.indexComment);
    EXPECT_EQ(d.Results.CommentColor[4], c.indexColor);
  }
}

TEST(TensionResults, LevelIsOnlyRaised) {
  TensionSpringData d = Judged();
  d.UseStress = 110;  // NG
  d.TotalTurns = 2;   // a caution after it
  EXPECT_EQ(BuildTensionResults(d, true).Level, kLevelNG);
}

TEST(TensionResults, AnAllowableStressOf0LeavesThePercentagesEmpty) {
  TensionSpringData d = Judged();
  d.AllowStress = 0;
  const TensionResultView v = BuildTensionResults(d, true);
  EXPECT_EQ(v.LblUseLimit, "");
  EXPECT_EQ(v.LblSetLimit, "");
  EXPECT_EQ(v.LblLimitStress, "0");
  EXPECT_EQ(d.Results.ResultValue[16], "");
  EXPECT_EQ(d.Results.ResultValue[20], "");
  EXPECT_EQ(v.Level, kLevelNG);  // any working stress exceeds it

  // The same through a calculation with a material of allowable stress 0.
  TensionSpringData calc = PlainSpring();
  calc.MatIndex = 3;
  ASSERT_TRUE(CalculateTension(calc).Empty());
  EXPECT_EQ(BuildTensionResults(calc, true).LblUseLimit, "");
}

TEST(TensionResults, WithoutASetStateTheSetRowsAreEmptyNotLeftFromAnEarlierSpring) {
  TensionSpringData d = PlainSpring();
  ASSERT_TRUE(CalculateTension(d).Empty());
  BuildTensionResults(d, true);
  ASSERT_EQ(d.Results.ResultValue[14], "1.184");

  d.TxtSetLen = "0";
  ASSERT_TRUE(CalculateTension(d).Empty());
  const TensionResultView v = BuildTensionResults(d, true);
  EXPECT_FALSE(v.SetFrameVisible);
  EXPECT_EQ(v.LblSetLen, "");
  EXPECT_EQ(v.LblSetLoad, "");
  EXPECT_EQ(v.LblSetStress, "");
  EXPECT_EQ(v.LblSetLimit, "");
  for (int row = 13; row <= 16; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(d.Results.ResultValue[row], "");
    EXPECT_FALSE(d.Results.ResultItem[row].empty());
  }
}

TEST(TensionResults, BandLimitsKeepTheirTrailingZeros) {
  TensionSpringData d = Judged();
  d.InitTensionMin = 0.5;
  d.InitTensionMax = 2;
  d.InitTension = 1;
  const TensionResultView v = BuildTensionResults(d, true);
  EXPECT_EQ(v.LblInitRange, "初張力推奨範囲 0.50<初張力<2.00");
  EXPECT_EQ(d.Results.ResultValue[23], "0.500");
  EXPECT_EQ(d.Results.ResultValue[24], "2.000");
}

}  // namespace
}  // namespace zel
