// The compression spring's checks, calculation, half turns, buckling,
// limits and the wire search, on the worked example and its variations.
#include "spring/compression/core/compression_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry.h"
#include "tests/spring/compression/core/compression_fixture.h"

namespace zel {
namespace {

TEST(CompressionCalc, WorkedExampleInBothUnitSystems) {
  for (int unitMode : {kUnitSI, kUnitEngineering}) {
    SCOPED_TRACE(unitMode);
    CompressionSpringData data = WorkedExample(unitMode);
    const SpringMessage m = CalculateCompression(data);
    ASSERT_TRUE(m.Empty()) << m.Text;
    EXPECT_EQ(data.Calculated, 1);
    EXPECT_NEAR(data.SpringRate, 0.5, 1e-12);
    EXPECT_NEAR(data.ActiveTurns, 4, 1e-12);
    EXPECT_NEAR(data.TotalTurns, 6, 1e-12);
    EXPECT_DOUBLE_EQ(data.TipThickness, 0.5);
    EXPECT_NEAR(data.SolidLength, 11, 1e-12);
    EXPECT_NEAR(data.FreeLength, 50, 1e-12);
    EXPECT_NEAR(data.SetLoad, 5, 1e-12);
    EXPECT_NEAR(data.SolidLoad, 19.5, 1e-12);
    EXPECT_NEAR(data.MaxStress, 63.662, 5e-4);
    EXPECT_NEAR(data.SetStress, 31.831, 5e-4);
    EXPECT_DOUBLE_EQ(data.BucklingLoad, kNoBuckling);
    EXPECT_DOUBLE_EQ(data.CoilDiaInner, 18);
    EXPECT_DOUBLE_EQ(data.CoilDiaOuter, 22);
    EXPECT_DOUBLE_EQ(data.AllowStress, 100);
    // Static load: the Wahl factor is stored but not applied.
    EXPECT_NEAR(data.WahlFactor, 39.0 / 36 + 0.0615, 1e-12);
    // W = π d²/4 · π D · (Nt − (d − t)/d) · ρ / 1000.
    EXPECT_NEAR(data.SpringWeight, kPi * kPi * 20 * 5.25 * 7.85 / 1000, 1e-9);
  }
}

TEST(CompressionCalc, DynamicLoadAppliesTheWahlFactor) {
  CompressionSpringData data = WorkedExample(kUnitEngineering);
  data.LoadType = 1;
  ASSERT_TRUE(CalculateCompression(data).Empty());
  EXPECT_NEAR(data.MaxStress, 63.66198 * data.WahlFactor, 1e-3);
}

TEST(CompressionCalc, TheLastFailingCheckWins) {
  struct Case {
    const char* setLen;
    const char* loadLen;
    const char* load;
    const char* baneK;
    const char* stress;
    const char* dia;
    const char* zamaki;
    int rateBasis;
    const char* message;
  };
  const Case cases[] = {
      {"30", "30", "10", "5", "2", "20", "1", 0, "最大荷重時長さが取付長さと等しいか長くなっています．"},
      {"40", "30", "5", "5", "2", "20", "1", 0, "取付荷重が最大荷重と等しいか大きくなっています．"},
      // The set-load check holds under RateBasis 0 only.
      {"40", "30", "5", "5", "2", "20", "1", 1, ""},
      {"40", "0", "10", "5", "2", "20", "1", 0, "最大荷重時長さを入力してください．"},
      {"40", "30", "", "5", "2", "20", "1", 0, "最大荷重を入力してください．"},
      {"", "30", "10", "5", "2", "20", "1", 0, "取付長さを入力してください．"},
      {"40", "30", "10", "0", "2", "20", "1", 1, "ばね定数を入力してください．"},
      {"40", "30", "10", "0", "2", "20", "1", 2, "有効巻数(巻)を入力してください．"},
      {"40", "30", "10", "5", "0", "20", "1", 0, "線径(mm)　　　　　　　　を入力してください．"},
      {"40", "30", "10", "5", "2", "abc", "1", 0, "コイル径を入力してください．"},
      {"", "", "", "", "", "", "11", 0, "座巻き数が過大です．"},
      {"40", "30", "10", "5", "2", "20", "10", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CompressionSpringData data = WorkedExample(kUnitEngineering);
    data.TxtSetLen = c.setLen;
    data.TxtLoadLen = c.loadLen;
    data.TxtLoad = c.load;
    data.TxtBaneK = c.baneK;
    data.TxtStress = c.stress;
    data.TxtDia = c.dia;
    data.TxtZamaki = c.zamaki;
    data.RateBasis = c.rateBasis;
    const SpringMessage m = CheckCompressionInputs(data);
    EXPECT_EQ(m.Text, c.message);
    if (!m.Empty()) {
      EXPECT_EQ(m.Title, "データチェック");
      EXPECT_EQ(m.Tab, 2);
      // A refused check changes nothing.
      const double before = data.WireDia;
      EXPECT_EQ(CalculateCompression(data).Text, c.message);
      EXPECT_EQ(data.WireDia, before);
      EXPECT_EQ(data.Calculated, 0);
    }
  }
}

TEST(CompressionCalc, HalfTurnRounding) {
  const double cases[][2] = {{3.2, 3}, {3.25, 3.5}, {3.75, 3.5}, {3.8, 4}, {0.2, 0.5}, {0, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(RoundHalfTurns(c[0]), c[1]);
    // Given turns are rounded too, and k and P1 follow the rounded turns.
    CompressionSpringData data = WorkedExample(kUnitEngineering);
    data.RateBasis = kCompRateActiveTurns;
    data.TxtBaneK = NumberText(c[0]);
    data.HalfTurnFlag = 1;
    if (c[0] == 0) continue;  // refused by the check
    ASSERT_TRUE(CalculateCompression(data).Empty());
    EXPECT_EQ(data.ActiveTurns, c[1]);
    EXPECT_NEAR(data.SpringRate, 2 / c[1], 1e-12);
    EXPECT_NEAR(data.SetLoad, 10 - 2 / c[1] * 10, 1e-9);
  }
}

TEST(CompressionCalc, TipThicknessByGrindBasis) {
  // The box's text after: a given thickness above the wire is shown as the
  // wire's diameter, the number the spring is made with; a box not in use
  // keeps its text.
  struct Case {
    int grind;
    const char* zaken;
    double t, hs;
    const char* shown;
  };
  const Case cases[] = {
      {kGrindQuarter, "9", 0.5, 11, "9"},
      {kGrindGiven, "0.8", 0.8, 11.6, "0.8"},
      {kGrindGiven, "5", 2, 14, "2"},  // above d: limited to d
      {kGrindGiven, "2.0000001", 2, 14, "2"},
      {kGrindGiven, "2.0", 2, 14, "2.0"},
      {kGrindNone, "0", 2, 14, "0"},
      {kGrindGiven, "0", 0, 10, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zaken);
    CompressionSpringData data = WorkedExample(kUnitEngineering);
    data.GrindBasis = c.grind;
    data.TxtZaken = c.zaken;
    ASSERT_TRUE(CalculateCompression(data).Empty());
    EXPECT_DOUBLE_EQ(data.TipThickness, c.t);
    EXPECT_NEAR(data.SolidLength, c.hs, 1e-12);
    EXPECT_EQ(data.TxtZaken, c.shown);
  }
}

TEST(CompressionCalc, BucklingAroundSlenderness5Point2) {
  // P1 = 32 makes L0 = 32/0.5 + 40 = 104 = 5.2 D exactly.
  CompressionSpringData data = WorkedExample(kUnitEngineering);
  data.TxtLoad = "37";
  data.TxtBaneK = "32";
  ASSERT_TRUE(CalculateCompression(data).Empty());
  EXPECT_EQ(data.FreeLength / data.CoilDiaMean, 5.2);
  EXPECT_EQ(data.BucklingLoad, kNoBuckling);

  data.TxtLoad = "37.001";
  data.TxtBaneK = "32.001";
  ASSERT_TRUE(CalculateCompression(data).Empty());
  EXPECT_GT(data.BucklingLoad, data.SolidLoad);  // large just above
  EXPECT_LT(data.BucklingLoad, kNoBuckling);

  // Slender: L0 = 400, λ = 20, a negative buckling load.
  data.TxtLoad = "185";
  data.TxtBaneK = "180";
  ASSERT_TRUE(CalculateCompression(data).Empty());
  EXPECT_NEAR(data.BucklingLoad, 0.5 * 400 * (0.1595 * std::log(1 / 14.8) + 0.3636), 1e-9);
  EXPECT_LT(data.BucklingLoad, 0);
}

TEST(CompressionCalc, MoreThan1000TotalTurnsIsRefused) {
  CompressionSpringData data = WorkedExample(kUnitEngineering);
  data.RateBasis = kCompRateActiveTurns;
  data.TxtBaneK = "998";
  ASSERT_TRUE(CalculateCompression(data).Empty());
  EXPECT_EQ(data.TotalTurns, 1000);

  data.Calculated = 0;
  data.TxtBaneK = "998.5";
  const SpringMessage m = CalculateCompression(data);
  EXPECT_EQ(m.Title, "ばね計算");
  EXPECT_EQ(m.Text, "総巻き数が１０００を越えました．");
  EXPECT_EQ(data.Calculated, 0);
}

TEST(CompressionCalc, SpringsThatCannotBeMadeAreRefusedWithoutNaN) {
  struct Case {
    const char* what;
    int diaBasis;
    const char* dia;
    int fromList;
    const char* combo;
    double allow;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"c = 1", 2, "2", 0, "", 100, "データチェック", kCompCoilTooSmall},
      {"c < 1", 1, "3", 0, "", 100, "データチェック", kCompCoilTooSmall},
      {"an empty list, named", 2, "20", 1, "", 100, "データチェック",
       "線径ファイル（Senkei_Bane.CSV）に材料（SWP-A  ピアノ線A種）の線径がありません．"},
      {"wire 0 from the list", 2, "20", 1, "0", 100, "データチェック", kCompWireZero},
      {"allowable stress 0", 2, "20", 0, "", 0, "ばね計算", kCompAllowNotPositive},
      {"allowable stress below 0", 2, "20", 0, "", -5, "ばね計算", kCompAllowNotPositive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompressionSpringData data = WorkedExample(kUnitEngineering);
    data.Materials.MatTabCoef0[4] = c.allow;
    data.DiaBasis = c.diaBasis;
    data.TxtDia = c.dia;
    data.WireFromList = c.fromList;
    data.ComboSenkeiText = c.combo;
    const SpringMessage m = CalculateCompression(data);
    EXPECT_EQ(m.Title, c.title);
    EXPECT_EQ(m.Text, c.text);
    EXPECT_EQ(data.Calculated, 0);
  }
}

TEST(CompressionCalc, TheSearchFindsTheWireAndSkipsCandidatesThatMakeNoSpring) {
  struct Case {
    const char* what;
    int wireBasis;
    const char* target;
    int unitMode;
    double minDia, maxDia;
    bool found;
    double wireDia;
  };
  const Case cases[] = {
      // 80 % of 100: 1600/(π d³)·... τ2 = 509.3/d³ < 80 from d 1.86.
      {"percent", kCompWirePercent, "80", kUnitEngineering, 0.1, 10, true, 1.86},
      {"percent under SI (not converted)", kCompWirePercent, "80", kUnitSI, 0.1, 10, true, 1.86},
      {"stress", kCompWireStress, "80", kUnitEngineering, 0.1, 10, true, 1.86},
      {"stress in N/mm²", kCompWireStress, "784.532", kUnitSI, 0.1, 10, true, 1.86},
      // A smallest diameter of 0 makes no spring: passed over.
      {"from 0", kCompWirePercent, "1e9", kUnitEngineering, 0, 30, true, 0.01},
      {"met at the smallest diameter", kCompWirePercent, "80", kUnitEngineering, 2.5, 10, true, 2.5},
      {"no candidate", kCompWirePercent, "80", kUnitEngineering, 3, 2, false, 0},
      {"past the largest", kCompWirePercent, "80", kUnitEngineering, 0.1, 1.5, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompressionSpringData data = WorkedExample(c.unitMode);
    data.Materials.MatTabMinDia[4] = c.minDia;
    data.Materials.MatTabMaxDia[4] = c.maxDia;
    data.WireBasis = c.wireBasis;
    data.TxtStress = c.target;
    const SpringMessage m = CalculateCompression(data);
    if (c.found) {
      ASSERT_TRUE(m.Empty()) << m.Text;
      EXPECT_NEAR(data.WireDia, c.wireDia, 1e-12);
      EXPECT_TRUE(std::isfinite(data.MaxStress));
    } else {
      EXPECT_EQ(m.Title, "ばね計算");
      EXPECT_EQ(m.Text, "適合する線径が見つかりませんでした．");
      EXPECT_EQ(data.Calculated, 0);
    }
  }
}

TEST(CompressionCalc, ListSearchTriesTheEntriesInTheRangeSmallestFirst) {
  struct Case {
    double minDia, maxDia;
    bool found;
    double wireDia;
  };
  const Case cases[] = {
      // 1.0 and 2.0 lie below the range; 2.0 would meet the target.
      {2.5, 10, true, 3.0},
      {1.5, 10, true, 2.0},
      // Only 1.0 lies in the range and it does not meet the target.
      {0.5, 1.5, false, 1.0},
      // No entry in the range: nothing is tried.
      {3.5, 10, false, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minDia << ".." << c.maxDia);
    CompressionSpringData data = WorkedExample(kUnitEngineering);
    data.Materials.MatTabMinDia[4] = c.minDia;
    data.Materials.MatTabMaxDia[4] = c.maxDia;
    data.WireBasis = kCompWirePercent;
    data.TxtStress = "80";
    data.WireFromList = 1;
    data.WireDia = 0.25;
    for (double w : {3.0, 1.0, 2.0}) data.Wires.WireList[++data.Wires.WireCount] = w;
    const SpringMessage m = CalculateCompression(data);
    EXPECT_EQ(m.Empty(), c.found) << m.Text;
    EXPECT_EQ(data.WireDia, c.wireDia);
  }
}

TEST(CompressionCalc, ALightSpringTakesTheSmallestDiameter) {
  // Inner diameter 5, 1 N at 30 mm: 0.5 mm meets 60 % of 100 kgf/mm² at
  // once (11.4 %), in steps and from the list.
  for (int fromList : {0, 1}) {
    SCOPED_TRACE(fromList);
    CompressionSpringData data = WorkedExample(kUnitSI);
    data.Materials.MatTabMinDia[4] = 0.5;
    data.Materials.MatTabMaxDia[4] = 2.3;
    data.WireBasis = kCompWirePercent;
    data.TxtStress = "60";
    data.DiaBasis = 0;
    data.TxtDia = "5";
    data.TxtBaneK = "0.5";
    data.TxtLoad = "1";
    data.WireFromList = fromList;
    for (double w : {0.29, 0.45, 0.5, 0.55}) data.Wires.WireList[++data.Wires.WireCount] = w;
    const SpringMessage m = CalculateCompression(data);
    ASSERT_TRUE(m.Empty()) << m.Text;
    EXPECT_EQ(data.WireDia, 0.5);
    EXPECT_NEAR(data.MaxStress / data.AllowStress * 100, 8 * 5.5 / 9.80665 / (kPi * 0.125), 1e-9);
    EXPECT_NEAR(data.MaxStress / data.AllowStress * 100, 11.43, 0.01);
  }
}

}  // namespace
}  // namespace zel
