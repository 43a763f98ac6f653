// The torsion spring calculation: input checks, turn fitting, the worked
// spring in both unit systems, the wire searches and the refusals.
#include "spring/torsion/core/torsion_calc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "spring/torsion/core/torsion_results.h"
#include "tests/spring/torsion/core/torsion_fixture.h"

namespace zel {
namespace {

using test::WorkedSpring;

TEST(TorsionChecks, TheLastFailingCheckIsReported) {
  TorsionSpringData s = WorkedSpring();
  s.TxtDia = s.TxtStress = s.TxtBaneK = s.TxtMaxAng = "0";
  SpringMessage m = CalculateTorsion(s);
  EXPECT_EQ(m.Text, "コイル径を入力してください．");
  EXPECT_EQ(m.Title, "データチェック");
  EXPECT_EQ(m.Tab, 2);
  EXPECT_EQ(s.Calculated, 0);

  s = WorkedSpring();
  s.TxtMaxAng = "0";
  EXPECT_EQ(CheckTorsionInputs(s).Text, "最大動作角を入力してください．");
  s.TxtBaneK = "";
  EXPECT_EQ(CheckTorsionInputs(s).Text, "巻数(巻)を入力してください．");
  s.RateBasis = kRateMaxTorque;
  EXPECT_EQ(CheckTorsionInputs(s).Text, "最大トルクを入力してください．");
  s.TxtStress = "-1";
  EXPECT_EQ(CheckTorsionInputs(s).Text, "線径(mm)\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000を入力してください．");
  // Free angle and arms are not checked.
  s = WorkedSpring();
  s.TxtFreeAng = s.TxtArmL1 = s.TxtArmL2 = "0";
  EXPECT_TRUE(CheckTorsionInputs(s).Empty());
}

TEST(TorsionTurns, FitToTheFreeAngle) {
  struct Case {
    double free, n, fitted;
  } cases[] = {{180, 5.5, 6},    {180, 5.49, 5},  {90, 5.9, 6.25}, {90, 5.7, 5.25},
               {0, 5.0, 6.5},    {270, 5.1, 4.75}, {270, 5.9, 5.75}, {180, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FitTurnsToFreeAngle(c.n, c.free), c.fitted) << c.free << " " << c.n;
  }
}

TEST(TorsionCalc, WorkedSpringInBothUnitSystems) {
  for (int unit : {kUnitEngineering, kUnitSI}) {
    TorsionSpringData s = WorkedSpring(unit);
    ASSERT_TRUE(CalculateTorsion(s).Empty());
    EXPECT_EQ(s.Calculated, 1);
    EXPECT_DOUBLE_EQ(s.ActiveTurns, 5);
    EXPECT_NEAR(s.SpringRate, 0.87898, 5e-6);
    EXPECT_NEAR(s.MaxTorque, 79.108, 5e-4);
    EXPECT_NEAR(s.BendStress, 105.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.CoilDiaInner, 18);
    EXPECT_DOUBLE_EQ(s.CoilDiaOuter, 22);
    SpringResults r;
    TorsionResultLabels l = BuildTorsionResults(s, kTorsionCaption, r);
    EXPECT_EQ(l.LblK, unit == kUnitSI ? "8.619878" : "0.878983");
    EXPECT_EQ(l.LblMaxTorque, unit == kUnitSI ? "775.789" : "79.108");
    EXPECT_EQ(l.LblMaxStress, unit == kUnitSI ? "1029.7" : "105");
    EXPECT_EQ(l.LblMaxLimit, "70");
  }
}

TEST(TorsionCalc, TorqueOrRateGivenRefitsTheTurns) {
  TorsionSpringData s = WorkedSpring();
  s.RateBasis = kRateSpringConstant;
  s.TxtBaneK = "0.9";  // about 4.87 turns, fitted to 5
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_DOUBLE_EQ(s.ActiveTurns, 5);
  EXPECT_NEAR(s.SpringRate, 0.87898, 5e-6);
  s.RateBasis = kRateMaxTorque;
  s.TxtBaneK = "81";  // k 0.9 again
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_DOUBLE_EQ(s.ActiveTurns, 5);
  EXPECT_NEAR(s.MaxTorque, 79.108, 5e-4);
}

TEST(TorsionCalc, TurnLimit) {
  TorsionSpringData s = WorkedSpring();
  s.TxtFreeAng = "0";
  s.TxtBaneK = "1000";  // fitted to 1000.5
  SpringMessage m = CalculateTorsion(s);
  EXPECT_EQ(m.Text, "有効巻き数が１０００を越えました．");
  EXPECT_EQ(m.Title, "ばね計算");
  EXPECT_EQ(s.Calculated, 0);
  s.TxtFreeAng = "180";
  EXPECT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_DOUBLE_EQ(s.ActiveTurns, 1000);
}

TEST(TorsionCalc, ZeroDivisorsAndZeroAllowableStressFindNoWire) {
  struct Case {
    const char* name;
    int dia, rate, material;
    const char* txtDia;
    const char* arms;
    const char* turns;
  } cases[] = {
      {"outer diameter equal to the wire", kDiaOuter, kRateSpringConstant, 1, "2", "20", "1"},
      {"no turns and no arms", kDiaMean, kRateTurns, 1, "20", "0", "0.4"},
      {"allowable stress 0", kDiaMean, kRateTurns, 3, "20", "20", "5"},
  };
  for (const Case& c : cases) {
    TorsionSpringData s = WorkedSpring();
    s.DiaBasis = c.dia;
    s.RateBasis = c.rate;
    s.MaterialIndex = c.material;
    s.TxtDia = c.txtDia;
    s.TxtArmL1 = s.TxtArmL2 = c.arms;
    s.TxtBaneK = c.turns;
    SpringMessage m = CalculateTorsion(s);
    EXPECT_EQ(m.Text, "適合する線径が見つかりませんでした．") << c.name;
    EXPECT_EQ(m.Title, "ばね計算") << c.name;
    EXPECT_EQ(s.Calculated, 0) << c.name;
  }
}

TEST(TorsionSearch, StepSearchFindsTheFirstFittingDiameter) {
  TorsionSpringData s = WorkedSpring();
  s.WireBasis = kStressValue;
  s.TxtStress = "100";  // σ = 52.5·d with 5 turns: fits below 1.905 mm
  s.TxtDia = "20";
  s.DiaBasis = kDiaMean;
  // With the turns given σ grows with d: the smallest diameter of the
  // material already fits and is taken.
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_DOUBLE_EQ(s.WireDia, 0.5);
  EXPECT_GT(100, s.BendStress);
  // Above 1.905 mm nothing fits.
  s.Materials.MatTabMinDia[1] = 2;
  EXPECT_EQ(CalculateTorsion(s).Text, "適合する線径が見つかりませんでした．");
  s.Materials.MatTabMinDia[1] = 0.5;

  // With a torque given, σ falls as d grows: the first fitting trial wins.
  s.RateBasis = kRateMaxTorque;
  s.TxtBaneK = "79.108";
  s.TxtStress = "120";
  ASSERT_TRUE(CalculateTorsion(s).Empty()) << CalculateTorsion(s).Text;
  EXPECT_GT(120, s.BendStress);
  EXPECT_GE(s.WireDia, 0.5);
  const double found = s.WireDia;
  TorsionSpringData smaller = s;
  smaller.WireDia = found - 0.01;
  ASSERT_TRUE(CalcTorsionSpring(smaller));
  EXPECT_GE(smaller.BendStress, 120);
}

TEST(TorsionSearch, PercentTargetFollowsTheTrialDiameter) {
  TorsionSpringData s = WorkedSpring();
  s.MaterialIndex = 2;  // allowable 200 − 20·d
  s.WireBasis = kStressPercent;
  s.RateBasis = kRateMaxTorque;
  s.TxtBaneK = "79.108";
  s.TxtStress = "80";
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_GT(0.8 * s.AllowStress, s.BendStress);
  EXPECT_NEAR(s.AllowStress, 200 - 20 * s.WireDia, 1e-9);
}

TEST(TorsionSearch, ListSearchAndEmptyList) {
  TorsionSpringData s = WorkedSpring();
  s.WireBasis = kStressValue;
  s.RateBasis = kRateMaxTorque;
  s.TxtBaneK = "79.108";
  s.TxtStress = "120";
  s.WireFromList = 1;
  SpringMessage m = CalculateTorsion(s);  // no list: nothing tried
  EXPECT_EQ(m.Text, "適合する線径が見つかりませんでした．");
  s.Wires = ParseWireList({"線径", "0.4", "1", "1.6", "2", "2.5"});
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_TRUE(s.WireDia == 1.6 || s.WireDia == 2 || s.WireDia == 2.5);
  EXPECT_GT(120, s.BendStress);
  // With the turns given the stress grows with d: 0.4 would fit but lies
  // below the range, so 1 is taken.
  s.RateBasis = kRateTurns;
  s.TxtBaneK = "5";
  s.TxtStress = "100";
  ASSERT_TRUE(CalculateTorsion(s).Empty());
  EXPECT_EQ(s.WireDia, 1);
}

}  // namespace
}  // namespace zel
