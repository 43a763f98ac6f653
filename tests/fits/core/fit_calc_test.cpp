// The fit calculation against the documented cases: ranges at their edges,
// the f6/H7 fit at 30 mm, the exact-zero minimum clearance, missing data, the
// prefix rules and the number patterns.
#include "fits/core/fit_calc.h"

#include <gtest/gtest.h>

#include "fit_test_tables.h"

namespace zel::fits {
namespace {

using testing::Table;

constexpr int kRange24To30 = 7;

FitResult Calc(const std::string& size, const ToleranceTable& shafts, const ToleranceTable& holes, int shaftNo = 1,
              int holeNo = 1) {
  return CalcFit({size, shaftNo, holeNo, &shafts, &holes});
}

TEST(FitCalc, SizesFindTheirRangeAtTheEdges) {
  // Every range holds values, so each size gives a complete result.
  std::string shaftFile = "h\r\n", holeFile = "h\r\n";
  for (int half = 0; half < 2; ++half) {
    shaftFile += "f6,";
    holeFile += "H7,";
    for (int r = 1; r <= kSizeRanges; ++r) {
      shaftFile += half == 0 ? ",-20" : ",-33";
      holeFile += half == 0 ? ",21" : ",0";
    }
    shaftFile += "\r\n";
    holeFile += "\r\n";
  }
  const ToleranceTable shafts = *ParseToleranceTable(shaftFile), holes = *ParseToleranceTable(holeFile);
  struct Case {
    const char* size;
    const char* kubun;
  };
  const Case cases[] = {{"3", "0をこえ3以下"},        {"3.001", "3をこえ6以下"},    {"0.5", "0をこえ3以下"},
                        {"24", "18をこえ24以下"},     {"24.01", "24をこえ30以下"},  {"315", "280をこえ315以下"},
                        {"500", "450をこえ500以下"},  {" 12.5abc", "10をこえ14以下"}};
  for (const Case& c : cases) {
    const FitResult res = Calc(c.size, shafts, holes);
    EXPECT_EQ(res.LblKubun, c.kubun) << c.size;
    EXPECT_EQ(res.ResultValid(), 1) << c.size;
  }

  const FitResult out = Calc("500.1", shafts, holes);
  EXPECT_EQ(out.Outcome, FitOutcome::OutOfRange);
  EXPECT_EQ(out.LblKubun, "範囲を越えています");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out.LblUp[i] + out.LblLo[i], "");
  EXPECT_EQ(out.LblHame[0] + out.LblHame[1] + out.LblHame[2] + out.LblMax + out.LblMin, "");
  EXPECT_EQ(out.MaxBack, Rgb(200, 200, 200));
  EXPECT_EQ(out.MinBack, Rgb(200, 200, 200));
  EXPECT_EQ(out.ResultValid(), 0);
  EXPECT_EQ(out.RangeHighText, "0");
}

TEST(FitCalc, ShaftF6AndHoleH7At30) {
  const ToleranceTable shafts = Table({{"f6", "-20", "-33"}}, kRange24To30);
  const ToleranceTable holes = Table({{"H7", "21", "0"}}, kRange24To30);
  const FitResult res = Calc("30", shafts, holes);
  EXPECT_EQ(res.LblUp[0], "-0.020");
  EXPECT_EQ(res.LblLo[0], "-0.033");
  EXPECT_EQ(res.LblUp[1], "0.021");
  EXPECT_EQ(res.LblLo[1], "0.000");
  EXPECT_EQ(res.LblUp[2], "29.980");
  EXPECT_EQ(res.LblLo[2], "29.967");
  EXPECT_EQ(res.LblUp[3], "30.021");
  EXPECT_EQ(res.LblLo[3], "30.000");
  EXPECT_EQ(res.LblHame[0], "最大すきま(μｍ)");
  EXPECT_EQ(res.LblMax, "54");
  EXPECT_EQ(res.LblHame[1], "最小すきま(μｍ)");
  EXPECT_EQ(res.LblMin, "20");
  EXPECT_EQ(res.LblHame[2], "すきまばめ");
  EXPECT_EQ(res.MaxBack, Rgb(200, 200, 255));
  EXPECT_EQ(res.MinBack, Rgb(200, 200, 255));
  EXPECT_EQ(res.LblKubun, "24をこえ30以下");
  EXPECT_EQ(res.ResultValid(), 1);
  EXPECT_DOUBLE_EQ(res.es, -0.02);
  EXPECT_DOUBLE_EQ(res.EI, 0);
}

TEST(FitCalc, KindsOfFitAndTheirColours) {
  struct Case {
    const char *es, *ei, *ES, *EI;
    const char *maxCaption, *minCaption, *kind, *maxText, *minText;
    Color maxBack, minBack;
  };
  const Color blue = Rgb(200, 200, 255), green = Rgb(200, 255, 200), red = Rgb(255, 200, 200);
  const Case cases[] = {
      // The hole's lower deviation equals the shaft's upper one: a minimum
      // clearance of exactly 0 is still a clearance fit.
      {"25", "12", "40", "25", "最大すきま(μｍ)", "最小すきま(μｍ)", "すきまばめ", "28", "0", blue, green},
      {"15", "2", "21", "0", "最大すきま(μｍ)", "最大しめしろ(μｍ)", "中間ばめ", "19", "15", blue, red},
      // A maximum clearance of exactly 0 is still an interference fit.
      {"21", "8", "8", "-13", "最小しめしろ(μｍ)", "最大しめしろ(μｍ)", "しまりばめ", "0", "34", green, red},
      {"48", "35", "21", "0", "最小しめしろ(μｍ)", "最大しめしろ(μｍ)", "しまりばめ", "14", "48", red, red},
      // Half micrometres: 4.5 + 2.8 shows with its decimals.
      {"4.5", "-2.8", "4.5", "0", "最大すきま(μｍ)", "最大しめしろ(μｍ)", "中間ばめ", "7.3", "4.5", blue, red},
  };
  for (const Case& c : cases) {
    const ToleranceTable shafts = Table({{"x", c.es, c.ei}}, 3);
    const ToleranceTable holes = Table({{"X", c.ES, c.EI}}, 3);
    const FitResult res = Calc("10", shafts, holes);
    SCOPED_TRACE(std::string(c.es) + "/" + c.ei + " " + c.ES + "/" + c.EI);
    EXPECT_EQ(res.LblHame[0], c.maxCaption);
    EXPECT_EQ(res.LblHame[1], c.minCaption);
    EXPECT_EQ(res.LblHame[2], c.kind);
    EXPECT_EQ(res.LblMax, c.maxText);
    EXPECT_EQ(res.LblMin, c.minText);
    EXPECT_EQ(res.MaxBack, c.maxBack);
    EXPECT_EQ(res.MinBack, c.minBack);
  }
}

// Zeros written in the table for both deviations are the class's values:
// no fit, the zero values shown.
TEST(FitCalc, ClassWithZerosAtTheRangeShowsNoData) {
  const ToleranceTable shafts = Table({{"t6", "0", "0"}}, kRange24To30);
  const ToleranceTable holes = Table({{"H7", "21", "0"}}, kRange24To30);
  const FitResult res = Calc("30", shafts, holes);
  EXPECT_EQ(res.Outcome, FitOutcome::NoData);
  EXPECT_EQ(res.LblHame[2], "公差データがありません");
  EXPECT_EQ(res.LblUp[0], "0.000");
  EXPECT_EQ(res.LblLo[2], "30.000");
  EXPECT_EQ(res.LblUp[3], "30.021");
  EXPECT_EQ(res.LblKubun, "");
  EXPECT_EQ(res.LblMax + res.LblMin, "");
  EXPECT_EQ(res.MaxBack, Rgb(200, 200, 200));
  EXPECT_EQ(res.ResultValid(), 0);
}

// A class with one of its two items or both empty at the range lacks a
// value; its 0 is no deviation. No result: the missing value's deviation and limit size
// show nothing, the range shows which row of the table lacks it, the other
// values stand. A 0 written in the table is a deviation like any other.
TEST(FitCalc, AClassMissingOneValueAtTheRangeGivesNoResult) {
  constexpr int kRange18To24 = 6;
  struct Case {
    testing::TestClass shaft, hole;
    std::array<std::string, 4> up, lo;
  } cases[] = {
      {{"g6", "", "-20"}, {"H7", "21", "0"}, {"", "0.021", "", "20.021"}, {"-0.020", "0.000", "19.980", "20.000"}},
      {{"g6", "-7", ""}, {"H7", "21", "0"}, {"-0.007", "0.021", "19.993", "20.021"}, {"", "0.000", "", "20.000"}},
      {{"f6", "-20", "-33"}, {"H7", "", "0"}, {"-0.020", "", "19.980", ""}, {"-0.033", "0.000", "19.967", "20.000"}},
      // Both missing, as t6 below 24 mm in the shipped table: no 0.000 nor
      // the size itself stands beside the refusal.
      {{"t6", "", ""}, {"H7", "21", "0"}, {"", "0.021", "", "20.021"}, {"", "0.000", "", "20.000"}},
      {{"f6", "-20", "-33"}, {"H7", "", ""}, {"-0.020", "", "19.980", ""}, {"-0.033", "", "19.967", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shaft.name + c.shaft.upper + "/" + c.shaft.lower + " " + c.hole.upper + "/" + c.hole.lower);
    const ToleranceTable shafts = Table({c.shaft}, kRange18To24), holes = Table({c.hole}, kRange18To24);
    ASSERT_EQ(shafts.Classes.size(), 1u);
    ASSERT_EQ(holes.Classes.size(), 1u);
    const FitResult res = Calc("20", shafts, holes);
    EXPECT_EQ(res.Outcome, FitOutcome::NoData);
    EXPECT_EQ(res.LblUp, c.up);
    EXPECT_EQ(res.LblLo, c.lo);
    EXPECT_EQ(res.LblKubun, "18をこえ24以下");
    EXPECT_EQ(res.LblHame[2], "公差データがありません");
    EXPECT_EQ(res.LblHame[0] + res.LblHame[1] + res.LblMax + res.LblMin, "");
    EXPECT_EQ(res.MaxBack, Rgb(200, 200, 200));
    EXPECT_EQ(res.MinBack, Rgb(200, 200, 200));
    EXPECT_EQ(res.ResultValid(), 0);
  }
  const FitResult h6 = Calc("20", Table({{"h6", "0", "-13"}}, kRange18To24), Table({{"H7", "21", "0"}}, kRange18To24));
  EXPECT_EQ(h6.Outcome, FitOutcome::Complete);
  EXPECT_EQ(h6.LblMin, "0");
}

TEST(FitCalc, NoSizeOrNoClassBlanksEverythingAndIsNoResult) {
  const ToleranceTable shafts = Table({{"f6", "-20", "-33"}}, kRange24To30);
  const ToleranceTable holes = Table({{"H7", "21", "0"}}, kRange24To30);
  for (const FitResult& res : {Calc("", shafts, holes), Calc("0", shafts, holes), Calc("30", shafts, holes, 0, 1),
                               Calc("30", shafts, holes, 1, 0), Calc("30", shafts, holes, 2, 1)}) {
    EXPECT_EQ(res.Outcome, FitOutcome::NoInput);
    EXPECT_EQ(res.LblKubun + res.LblUp[0] + res.LblHame[2], "");
    EXPECT_FALSE(res.MaxBack.has_value());  // the boxes keep their colours
    EXPECT_EQ(res.ResultValid(), 0);         // so no output writes the emptied labels
  }
}

TEST(FitCalc, PrefixesTakePartInTheValue) {
  struct Case {
    const char* prefix;
    const char* caption;
    double value;
  };
  const Case cases[] = {{"", "0.033", 0.033},   {"+", "+0.033", 0.033}, {"-", "-0.033", -0.033},
                        {"±", "±0.033", 0},       {"a", "a0.033", 0}};
  for (const Case& c : cases) {
    const ToleranceTable shafts = Table({{"k6", "33", "-40", c.prefix, ""}}, kRange24To30);
    const ToleranceTable holes = Table({{"H7", "21", "0"}}, kRange24To30);
    const FitResult res = Calc("30", shafts, holes);
    EXPECT_EQ(res.LblUp[0], c.caption) << c.prefix;
    EXPECT_DOUBLE_EQ(res.es, c.value) << c.prefix;
  }
  // A prefix of blanks reads as nothing: the reader drops leading blanks.
  const ToleranceTable blanks = Table({{"k6", "33", "-40", "   ", ""}}, kRange24To30);
  EXPECT_EQ(Calc("30", blanks, Table({{"H7", "21", "0"}}, kRange24To30)).LblUp[0], "0.033");
}

TEST(FitCalc, NumberPatterns) {
  EXPECT_EQ(DeviationText(2.5f / 1000.0f), "0.0025");
  EXPECT_EQ(DeviationText(-4.5f / 1000.0f), "-0.0045");
  EXPECT_EQ(DeviationText(0), "0.000");
  EXPECT_EQ(ClearanceText(0.00725f), "7.25");
  EXPECT_EQ(ClearanceText(0.0125f), "12.5");
  EXPECT_EQ(ClearanceText(-0.054f), "54");
  EXPECT_EQ(ClearanceText(0), "0");
}

}  // namespace
}  // namespace zel::fits
