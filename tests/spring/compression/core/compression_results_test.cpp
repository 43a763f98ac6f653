// The compression spring's labels, table, colours, judgement and comments:
// the worked example in both unit systems and the colour and comment
// boundaries.
#include "spring/compression/core/compression_results.h"

#include <gtest/gtest.h>

#include "tests/spring/compression/core/compression_fixture.h"

namespace zel {
namespace {

CompressionSpringData Calculated(int unitMode) {
  CompressionSpringData data = WorkedExample(unitMode);
  EXPECT_TRUE(CalculateCompression(data).Empty());
  return data;
}

TEST(CompressionResults, WorkedExampleTableInBothUnitSystems) {
  struct Row {
    int row;
    const char* si[2];
    const char* eng[2];
  };
  const Row rows[] = {
      {1, {"ばねの種類", "圧縮コイルばね"}, {"ばねの種類", "圧縮コイルばね"}},
      {2, {"材料記号", "SWP-A"}, {"材料記号", "SWP-A"}},
      {4, {"横弾性係数G(N/mm2)", "78453"}, {"横弾性係数G(kgf/mm2)", "8000"}},
      {5, {"線径(mm)", "2"}, {"線径(mm)", "2"}},
      {6, {"許容応力(N/mm2)", "980.7"}, {"許容応力(kgf/mm2)", "100"}},
      {10, {"有効巻数(巻)", "4"}, {"有効巻数(巻)", "4"}},
      {11, {"総巻数(巻)", "6"}, {"総巻数(巻)", "6"}},
      {12, {"総座巻数(巻)", "2"}, {"総座巻数(巻)", "2"}},
      {13, {"巻方向", "右"}, {"巻方向", "右"}},
      {14, {"ばね定数(N/mm)", "4.903325"}, {"ばね定数(kgf/mm)", "0.5"}},
      {16, {"取付荷重(N)", "49.033"}, {"取付荷重(kgf)", "5"}},
      {20, {"最大荷重(N)", "98.067"}, {"最大荷重(kgf)", "10"}},
      {21, {"最大荷重時ねじり応力(N/mm2)", "624.3"}, {"最大荷重時ねじり応力(kgf/mm2)", "63.7"}},
      {22, {"最大荷重時許容応力％(%)", "63.7"}, {"最大荷重時許容応力％(%)", "63.7"}},
      {23, {"密着長さ(mm)", "11"}, {"密着長さ(mm)", "11"}},
      {24, {"密着荷重(N)", "191.23"}, {"密着荷重(kgf)", "19.5"}},
      {27, {"座屈荷重(N)", "*****"}, {"座屈荷重(kgf)", "*****"}},
      {28, {"自由長さ(mm)", "50"}, {"自由長さ(mm)", "50"}},
      {30, {"ばね指数", "10"}, {"ばね指数", "10"}},
      {31, {"ワール修正係数", "1.145"}, {"ワール修正係数", "1.145"}},
  };
  for (int unitMode : {kUnitSI, kUnitEngineering}) {
    CompressionSpringData data = Calculated(unitMode);
    const CompressionResultView v = BuildCompressionResults(data, true);
    EXPECT_EQ(data.Results.ResultRows, 31);
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << unitMode << " row " << r.row);
      const char* const* want = unitMode == kUnitSI ? r.si : r.eng;
      EXPECT_EQ(data.Results.ResultItem[r.row], want[0]);
      EXPECT_EQ(data.Results.ResultValue[r.row], want[1]);
    }
    EXPECT_EQ(v.LblZai, "SWP-A  ピアノ線A種");
    // The solid stress is 124 % of the allowable one: caution.
    EXPECT_EQ(v.LblStickLimit, "124.1");
    EXPECT_EQ(v.LblStickLimitColor, ColorCaution);
    EXPECT_EQ(v.Level, kLevelCaution);
    // Static, 63.7 %, solid above τa, cannot buckle, 4 turns, index 10.
    ASSERT_EQ(data.Results.CommentCount, 5);
    EXPECT_EQ(data.Results.CommentText[1],
              "最大荷重時のねじり応力が許容応力の８０％以下なので問題はないと考えられます．");
    EXPECT_EQ(data.Results.CommentColor[2], ColorCaution);
    EXPECT_EQ(data.Results.CommentText[3],
              "両端固定座屈荷重が十分大きいので密着まで座屈はしないといえます．");
    EXPECT_EQ(data.Results.CommentColor[5], ColorWhite);
  }
  CompressionSpringData left = Calculated(kUnitSI);
  BuildCompressionResults(left, false);
  EXPECT_EQ(left.Results.ResultValue[13], "左");
}

TEST(CompressionResults, PercentColoursFollowTheShownRounding) {
  struct Case {
    double maxStress;
    Color color;
    int level;
  };
  const Case cases[] = {
      {80.04, ColorWhite, kLevelGood},
      {80.06, ColorCaution, kLevelCaution},
      {100.04, ColorCaution, kLevelCaution},  // shown 100: not above
      {100.06, ColorNG, kLevelNG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxStress);
    CompressionSpringData data = Calculated(kUnitEngineering);
    data.MaxStress = c.maxStress;
    data.SolidStress = 90;  // the only other finding left out
    const CompressionResultView v = BuildCompressionResults(data, true);
    EXPECT_EQ(v.LblMaxLimitColor, c.color);
    EXPECT_EQ(v.Level, c.level);
  }
}

TEST(CompressionResults, StressCommentBoundariesUseTheUnroundedStresses) {
  struct Case {
    double maxStress;
    int loadType;
    const char* starts;  // first comment's start; "" none of group 3
    Color color;
  };
  const Case cases[] = {
      {79.9, 0, "最大荷重時のねじり応力が許容応力の８０％以下", ColorWhite},
      {79.9, 1, "最大荷重時のねじり応力が許容応力の８０％以下", ColorCaution},
      {80, 0, "", ColorWhite},   // exactly 0.8 τa
      {90, 0, "最大荷重時のねじり応力が許容応力の８０％を越えて", ColorCaution},
      {100, 0, "", ColorWhite},  // exactly τa
      {100.5, 0, "最大荷重時のねじり応力が許容応力を越えています", ColorNG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxStress);
    CompressionSpringData data = Calculated(kUnitEngineering);
    data.MaxStress = c.maxStress;
    data.LoadType = c.loadType;
    BuildCompressionResults(data, true);
    const std::string first = data.Results.CommentText[1];
    if (*c.starts) {
      EXPECT_EQ(first.rfind(c.starts, 0), 0u) << first;
      EXPECT_EQ(data.Results.CommentColor[1], c.color);
    } else {
      EXPECT_EQ(first.rfind("最大荷重時のねじり応力", 0), std::string::npos) << first;
    }
  }
}

TEST(CompressionResults, BucklingColoursAndComments) {
  struct Case {
    double pk;
    Color color;
    const char* comment;  // "" none
  };
  // P2 10, Ps 19.5.
  const Case cases[] = {
      {kNoBuckling, ColorWhite, "両端固定座屈荷重が十分大きいので"},
      {100, ColorWhite, "両端固定座屈荷重が十分大きいので"},
      {50, ColorWhite, "両端固定座屈荷重が最大荷重より大きいので座屈はしないといえます．ただし荷重が偏心"},
      {15, ColorCaution, "両端固定座屈荷重が最大荷重より大きいので座屈はしないといえます．ただし密着時"},
      {10, ColorWhite, ""},  // Pk = P2
      {19.5, ColorWhite, ""},  // P2 < Pk = Ps
      {5, ColorNG, "両端固定座屈荷重が最大荷重より小さいので座屈します"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pk);
    CompressionSpringData data = Calculated(kUnitEngineering);
    data.BucklingLoad = c.pk;
    const CompressionResultView v = BuildCompressionResults(data, true);
    EXPECT_EQ(v.LblZakutuColor, c.color);
    bool seen = false;
    for (int i = 1; i <= data.Results.CommentCount; ++i) {
      if (data.Results.CommentText[i].rfind("両端固定座屈荷重", 0) == 0) {
        seen = true;
        if (*c.comment) {
          EXPECT_EQ(data.Results.CommentText[i].rfind(c.comment, 0), 0u);
        }
      }
    }
    EXPECT_EQ(seen, *c.comment != 0);
  }
  CompressionSpringData data = Calculated(kUnitEngineering);
  data.BucklingLoad = 12.3456;
  EXPECT_EQ(BuildCompressionResults(data, true).LblZakutu, "12.346");
}

TEST(CompressionResults, LengthsTurnsAndIndexColours) {
  CompressionSpringData data = Calculated(kUnitEngineering);
  data.SolidLength = 35;  // above L2 30, below L1 40
  data.ActiveTurns = 2.5;
  data.SpringIndex = 3.9;
  CompressionResultView v = BuildCompressionResults(data, true);
  EXPECT_EQ(v.LblSetLenColor, ColorWhite);
  EXPECT_EQ(v.LblMaxLenColor, ColorNG);
  EXPECT_EQ(v.LblStickLenColor, ColorCaution);
  EXPECT_EQ(v.LblNyukoColor, ColorCaution);
  EXPECT_EQ(v.LblCColor, ColorCaution);
  EXPECT_EQ(v.Level, kLevelNG);
  EXPECT_EQ(data.Results.CommentColor[1], ColorNG);

  // With a negative set load L1 > L0 brings comment 2 without a colour.
  data = Calculated(kUnitEngineering);
  data.FreeLength = 39;
  v = BuildCompressionResults(data, true);
  EXPECT_EQ(data.Results.CommentText[1], "取付長さが自由長さより長く不正です．取付長さを低くしてください．");
  EXPECT_EQ(v.LblSetLenColor, ColorWhite);
}

}  // namespace
}  // namespace zel
