// The drive-train calculation on its worked example in both unit systems and
// both control methods, the guarded divisions, the speed-change branches,
// inputs that overflow, and the conversions of the unit and method switches.
#include "power/core/power_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/textio.h"

namespace zel::power {
namespace {

// Row 0: 1500 rpm, GD² 0.5, load 2; row 1: 500, 2, 3; row 9: 1 m/s, 100, 10;
// start torque 5.
PowerInputs Example() {
  PowerInputs in;
  in.Nrpm[0] = "1500";
  in.GD2[0] = "0.5";
  in.Fuka[0] = "2";
  in.Nrpm[1] = "500";
  in.GD2[1] = "2";
  in.Fuka[1] = "3";
  in.Nrpm[9] = "1";
  in.GD2[9] = "100";
  in.Fuka[9] = "10";
  in.Seigyo[0] = "5";
  return in;
}

TEST(CalcPower, WorkedExampleInEngineeringUnits) {
  PowerModel m;
  PowerLabels l;
  ASSERT_TRUE(CalcPower(m, Example(), l));
  EXPECT_NEAR(m.EqGD2[1], 2.0 / 9, 1e-12);
  EXPECT_NEAR(m.EqGD2[9], 0.016211, 1e-6);
  EXPECT_NEAR(m.EqGD2[0], 0.7384336, 1e-7);
  EXPECT_NEAR(m.EqLoadKgf[1], 1, 1e-12);
  EXPECT_NEAR(m.EqLoadKgf[9], 0.0636620, 1e-7);
  EXPECT_NEAR(m.EqLoadKgf[0], 3.0636620, 1e-7);
  EXPECT_NEAR(m.PowerKw[0], 4.7193414, 1e-7);
  EXPECT_NEAR(m.CtrlTime[1], 1.5271071, 1e-7);
  EXPECT_NEAR(m.PowerKw[2], 7.7021249, 1e-7);
  EXPECT_NEAR(m.RevStart[0], 19.0888386, 1e-7);
  EXPECT_NEAR(m.RevStart[1], 6.3629462, 1e-7);
  EXPECT_NEAR(m.RevStart[9], 0.7635535, 1e-7);

  EXPECT_EQ(l.LblPower[0], " 4.719341");
  EXPECT_EQ(l.LblNrpm[0], " 1500");
  EXPECT_EQ(l.LblT1[0], " 5");
  EXPECT_EQ(l.LblT1[1], " 1.527");
  EXPECT_EQ(l.LblPower[2], " 7.702");
  EXPECT_EQ(l.LblPower[3], " 0");
  EXPECT_EQ(l.LblTouGD2[0], " 0.738434");
  EXPECT_EQ(l.LblTouGD2[1], " 0.222222");
  EXPECT_EQ(l.LblTouFuka[0], " 3.063662");
  EXPECT_EQ(l.LblTouFuka[1], " 1");
  EXPECT_EQ(l.LblN1[0], " 19.089");
  EXPECT_EQ(l.LblN1[1], " 6.363");
  EXPECT_EQ(l.LblN1[9], " 0.764");
  // What the example leaves empty.
  for (const std::string& s : {l.LblT2[0], l.LblT2[1], l.LblT3[0], l.LblT3[1], l.LblPower[1],
                               l.LblNrpm[1], l.LblPower[4], l.LblN2[0], l.LblN3[0], l.LblN2[1],
                               l.LblTouGD2[2], l.LblN1[2], l.LblTouGD2[10]}) {
    EXPECT_EQ(s, "");
  }
  EXPECT_DOUBLE_EQ(GD2Constant(), 374.58643744131285);
}

TEST(CalcPower, SameResultsInSIUnits) {
  PowerInputs in = Example();
  SwitchedTexts kept;
  ConvertUnits(in, 1, 0, kept);
  EXPECT_EQ(in.GD2[0], "0.125");
  EXPECT_EQ(in.GD2[9], "100");  // a weight in kgf is a mass in kg
  EXPECT_EQ(in.Seigyo[0], "49.03325");
  PowerModel m;
  m.UnitSI = 1;
  PowerLabels l;
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_NEAR(m.EqGD2[0], 0.7384336, 1e-7);
  EXPECT_NEAR(m.CtrlTime[1], 1.5271071, 1e-7);
  EXPECT_EQ(l.LblPower[0], " 4.719341");
  EXPECT_EQ(l.LblTouGD2[0], " 0.184608");               // I = GD²/4
  EXPECT_EQ(l.LblTouFuka[0], " 30.044261");             // N·m
  EXPECT_EQ(l.LblT1[0], " 49.033");
  EXPECT_EQ(l.LblT1[1], " 1.527");
  EXPECT_EQ(l.LblPower[2], " 7.702");
}

TEST(CalcPower, StartTorqueAgainstTheLoad) {
  // Equal to the total load: the previous start time stays.
  PowerModel m;
  PowerLabels l;
  ASSERT_TRUE(CalcPower(m, Example(), l));
  PowerInputs in = Example();
  in.Seigyo[0] = "3.06366197723676";  // TL to the digits the double holds
  const double tl = m.EqLoadKgf[0];
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", tl);
  in.Seigyo[0] = buf;
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_NEAR(m.CtrlTime[1], 1.5271071, 1e-7);
  // Smaller: a negative start time, nothing shown.
  in.Seigyo[0] = "2";
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_LT(m.CtrlTime[1], 0);
  EXPECT_EQ(l.LblT1[0], "");
  EXPECT_EQ(l.LblT1[1], "");
  EXPECT_EQ(l.LblN1[0], "");
}

TEST(CalcPower, SpeedChangeBranches) {
  PowerInputs in = Example();
  // Equal to N0, torque method: time 0, nothing shown.
  in.Seigyo[2] = "4";
  in.Seigyo[3] = "1500";
  PowerModel m;
  PowerLabels l;
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_EQ(m.CtrlTime[3], 0);
  EXPECT_EQ(l.LblT3[0], "");
  EXPECT_EQ(l.LblPower[1], " 4.719341");
  // Time method: the torque is −TL.
  PowerModel t;
  t.ControlByTime = 1;
  in.Seigyo = {"1", "", "2", "1500"};
  ASSERT_TRUE(CalcPower(t, in, l));
  EXPECT_NEAR(t.CtrlTorqueKgf[3], -t.EqLoadKgf[0], 1e-12);
  EXPECT_EQ(l.LblT3[0], "");
  // "0" after the change: decelerates to standstill; the power after the
  // change and its rpm stay empty.
  in.Seigyo = {"5", "", "4", "0"};
  PowerModel d;
  ASSERT_TRUE(CalcPower(d, in, l));
  EXPECT_NEAR(d.CtrlTime[3], 0.7384336 / GD2Constant() * 1500 / (4 + 3.0636620), 1e-7);
  EXPECT_NE(l.LblT3[1], "");
  EXPECT_NE(l.LblN3[0], "");
  EXPECT_EQ(l.LblPower[1], "");
  EXPECT_EQ(l.LblNrpm[1], "");
  EXPECT_EQ(l.LblPower[4], "");
  // An empty box after the change: no speed-change results at all.
  in.Seigyo[3] = "";
  ASSERT_TRUE(CalcPower(d, in, l));
  EXPECT_EQ(l.LblT3[1], "");
  EXPECT_EQ(l.LblN3[0], "");
}

TEST(CalcPower, NoRatedSpeedOrResultsBeyondRangeShowNothing) {
  PowerModel m;
  PowerLabels l;
  ASSERT_TRUE(CalcPower(m, Example(), l));
  const PowerModel before = m;
  const struct {
    const char* field;
    const char* text;
  } cases[] = {{"Nrpm0", ""}, {"Nrpm0", "0"}, {"Nrpm0", "-5"},
               {"Nrpm1", "1e200"}, {"Fuka0", "1e400"}};
  for (const auto& c : cases) {
    PowerInputs in = Example();
    const std::string f = c.field;
    if (f == "Nrpm0") in.Nrpm[0] = c.text;
    if (f == "GD2_1") in.GD2[1] = c.text;
    if (f == "Nrpm1") in.Nrpm[1] = c.text;
    if (f == "Fuka0") in.Fuka[0] = c.text;
    PowerModel work = before;
    EXPECT_FALSE(CalcPower(work, in, l)) << c.text;
    EXPECT_EQ(l, PowerLabels{}) << c.text;
    EXPECT_EQ(work.EqGD2, before.EqGD2) << c.text;  // the results keep their values
    EXPECT_EQ(work.CtrlTime, before.CtrlTime) << c.text;
  }
  // A pasted negative number is used.
  PowerInputs in = Example();
  in.Fuka[1] = "-5";
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_EQ(l.LblTouFuka[1], "-1.666667");
}

// Every label by name ("LblN1[9]"), for comparing two calculations.
std::map<std::string, std::string> Named(const PowerLabels& l) {
  std::map<std::string, std::string> named;
  auto add = [&](const std::string& name, const auto& texts) {
    for (size_t i = 0; i < texts.size(); ++i) named[name + "[" + std::to_string(i) + "]"] = texts[i];
  };
  add("LblPower", l.LblPower);
  add("LblNrpm", l.LblNrpm);
  add("LblT1", l.LblT1);
  add("LblT2", l.LblT2);
  add("LblT3", l.LblT3);
  add("LblTouGD2", l.LblTouGD2);
  add("LblTouFuka", l.LblTouFuka);
  add("LblN1", l.LblN1);
  add("LblN2", l.LblN2);
  add("LblN3", l.LblN3);
  return named;
}

// A box without a number is emptied here and marked: each label computed
// from it is empty, every other one is what the same texts give, and the
// steps computed from it keep the control values of the calculation before.
TEST(CalcPower, NothingIsShownOfAnInputWithoutNumber) {
  PowerInputs full = Example();
  full.Seigyo = {"5", "3", "4", "1800"};
  PowerModel before;
  PowerLabels shown;
  ASSERT_TRUE(CalcPower(before, full, shown));
  const std::vector<std::string> steps = {"LblPower[2]", "LblPower[3]", "LblPower[4]", "LblT1", "LblT2", "LblT3",
                                          "LblN1",       "LblN2",       "LblN3"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* box;
    std::function<void(PowerInputs&, NoNumberInputs&)> empty;
    std::vector<std::string> gone;  // names, or the heads of names
    std::vector<int> keptSteps;     // the steps whose control values stay
  } cases[] = {
      {"driven GD2", [](PowerInputs& in, NoNumberInputs& n) { in.GD2[1] = "", n.GD2[1] = true; },
       with({"LblTouGD2[0]", "LblTouGD2[1]"}, steps), {1, 2, 3}},
      {"linear load", [](PowerInputs& in, NoNumberInputs& n) { in.Fuka[9] = ".", n.Fuka[9] = true; },
       with({"LblTouFuka[0]", "LblTouFuka[9]", "LblPower[0]", "LblPower[1]"}, steps), {1, 2, 3}},
      {"driven speed", [](PowerInputs& in, NoNumberInputs& n) { in.Nrpm[1] = "", n.Nrpm[1] = true; },
       with({"LblTouGD2[0]", "LblTouGD2[1]", "LblTouFuka[0]", "LblTouFuka[1]", "LblPower[0]", "LblPower[1]"}, steps),
       {1, 2, 3}},
      {"brake torque", [](PowerInputs& in, NoNumberInputs& n) { in.Seigyo[1] = ".", n.Seigyo[1] = true; },
       {"LblPower[3]", "LblT2", "LblN2"}, {2}},
      {"speed after the change", [](PowerInputs& in, NoNumberInputs& n) { in.Seigyo[3] = ".", n.Seigyo[3] = true; },
       {"LblPower[1]", "LblNrpm[1]", "LblPower[4]", "LblT3", "LblN3"}, {3}},
  };
  for (const auto& c : cases) {
    PowerInputs in = full;
    NoNumberInputs none;
    c.empty(in, none);
    PowerModel plain = before, marked = before;
    PowerLabels same, l;
    ASSERT_TRUE(CalcPower(plain, in, same)) << c.box;
    ASSERT_TRUE(CalcPower(marked, in, l, none)) << c.box;
    const auto expected = Named(same);
    const auto got = Named(l);
    for (const auto& [name, text] : Named(shown)) {
      bool gone = false;
      for (const std::string& head : c.gone) gone = gone || name == head || name.rfind(head + "[", 0) == 0;
      if (gone) {
        EXPECT_EQ(got.at(name), "") << c.box << " " << name;
      } else {
        EXPECT_EQ(got.at(name), expected.at(name)) << c.box << " " << name;
      }
    }
    for (int k = 1; k <= 3; ++k) {
      const bool kept = std::find(c.keptSteps.begin(), c.keptSteps.end(), k) != c.keptSteps.end();
      if (!kept) continue;
      EXPECT_EQ(marked.CtrlTime[static_cast<size_t>(k)], before.CtrlTime[static_cast<size_t>(k)]) << c.box << k;
      EXPECT_EQ(marked.CtrlTorqueKgf[static_cast<size_t>(k)], before.CtrlTorqueKgf[static_cast<size_t>(k)]) << c.box;
    }
  }
  // A rated speed without a number is none: nothing is shown, nothing kept.
  PowerInputs in = full;
  in.Nrpm[0] = ".";
  NoNumberInputs none;
  none.Nrpm[0] = true;
  PowerModel m = before;
  PowerLabels l;
  EXPECT_FALSE(CalcPower(m, in, l, none));
  EXPECT_EQ(l, PowerLabels{});
  EXPECT_EQ(m.EqGD2, before.EqGD2);
}

TEST(Conversions, UnitSwitchTexts) {
  PowerInputs in;
  in.GD2[0] = "2";
  in.Fuka[0] = "1";
  in.GD2[9] = "100";
  in.Nrpm[0] = "1500";
  in.Seigyo = {"5", "", "", "1200"};
  PowerInputs time = in;
  SwitchedTexts kept, keptTime;
  ConvertUnits(in, 1, 0, kept);
  EXPECT_EQ(in.GD2[0], "0.5");
  EXPECT_EQ(in.Fuka[0], "9.80665");
  EXPECT_EQ(in.GD2[9], "100");
  EXPECT_EQ(in.Nrpm[0], "1500");
  EXPECT_EQ(in.Seigyo[0], "49.03325");
  EXPECT_EQ(in.Seigyo[1], "");
  EXPECT_EQ(in.Seigyo[3], "1200");
  EXPECT_EQ(in.GD2[1], "");
  ConvertUnits(time, 1, 1, keptTime);
  EXPECT_EQ(time.Seigyo[0], "5");  // times are not converted
  ConvertUnits(in, 0, 0, kept);
  EXPECT_EQ(in.GD2[0], "2");
  EXPECT_EQ(in.Fuka[0], "1");
}

// A unit switch writes the converted number with the digits that hold it
// (a small servo's GD² never becomes 0), and a switch there and back gives
// back the very texts typed, small, ordinary and many-digit alike.
TEST(Conversions, UnitSwitchKeepsEveryNumber) {
  struct Case {
    const char* typed;
    const char* inertia;  // GD² / 4 in kg·m²
    const char* torqueN;  // the same text as a torque in kgf·m, in N·m
  };
  const Case cases[] = {
      {"0.0000012", "0.0000003", "0.00001176798"},
      {"0.0000029", "0.000000725", "0.000028439285"},
      {"1.5", "0.375", "14.709975"},
      {"398", "99.5", "3903.0467"},
      {"123456.789012345", "30864.1972530863", "1210697.51996791"},
  };
  for (const Case& c : cases) {
    PowerInputs in;
    in.Nrpm[0] = "1500";
    in.GD2[0] = c.typed;
    in.GD2[1] = c.typed;
    in.Fuka[0] = c.typed;
    in.Fuka[12] = c.typed;
    in.Seigyo = {c.typed, c.typed, c.typed, "1000"};
    const PowerInputs typed = in;
    SwitchedTexts kept;
    ConvertUnits(in, 1, 0, kept);
    EXPECT_EQ(in.GD2[0], c.inertia) << c.typed;
    EXPECT_EQ(in.Fuka[0], c.torqueN) << c.typed;
    EXPECT_EQ(in.Seigyo[2], c.torqueN) << c.typed;
    ConvertUnits(in, 0, 0, kept);
    EXPECT_EQ(in, typed) << c.typed;
    // And the other way: typed under SI units, to engineering units and back.
    SwitchedTexts keptSI;
    ConvertUnits(in, 0, 0, keptSI);
    EXPECT_EQ(Val(in.GD2[0]), Val(c.typed) * 4) << c.typed;
    ConvertUnits(in, 1, 0, keptSI);
    EXPECT_EQ(in, typed) << c.typed;
  }
}

// The results of a drive train stay the same across a unit switch: the
// converted inputs hold the typed numbers, not a six-decimal cut of them.
TEST(Conversions, ResultsStayAcrossAUnitSwitch) {
  PowerInputs in = Example();
  in.GD2[1] = "0.0000012";
  in.GD2[0] = "0.0000029";
  in.Fuka[1] = "0.0000037";
  PowerModel engineering;
  PowerLabels before;
  ASSERT_TRUE(CalcPower(engineering, in, before));
  SwitchedTexts kept;
  ConvertUnits(in, 1, 0, kept);
  PowerModel si;
  si.UnitSI = 1;
  PowerLabels after;
  ASSERT_TRUE(CalcPower(si, in, after));
  EXPECT_NEAR(si.EqGD2[0], engineering.EqGD2[0], 1e-12 * engineering.EqGD2[0]);
  EXPECT_NEAR(si.CtrlTime[1], engineering.CtrlTime[1], 1e-12);
  EXPECT_EQ(after.LblPower, before.LblPower);
  EXPECT_EQ(after.LblT1[1], before.LblT1[1]);
}

TEST(Conversions, MethodSwitchTurnsTheLastResultsIntoInputs) {
  PowerModel m;
  PowerLabels l;
  PowerInputs in = Example();
  ASSERT_TRUE(CalcPower(m, in, l));
  m.ControlByTime = 1;
  SwitchedTexts kept;
  FillControlBoxes(m, in, 0, kept);
  EXPECT_EQ(in.Seigyo[0].substr(0, 8), "1.527107");
  // With no brake torque the brake time still came out (from the load alone).
  EXPECT_EQ(in.Seigyo[1].substr(0, 8), "0.965183");
  EXPECT_EQ(in.Seigyo[2].substr(0, 8), "0.965183");  // the change to 0 rpm likewise
  PowerModel zero;
  zero.ControlByTime = 1;
  PowerInputs none;
  none.Seigyo[0] = "7";
  SwitchedTexts keptNone;
  FillControlBoxes(zero, none, 0, keptNone);
  EXPECT_EQ(none.Seigyo[0], "");  // a value of 0 empties the box
  ASSERT_TRUE(CalcPower(m, in, l));
  EXPECT_NEAR(m.CtrlTorqueKgf[1], 5, 1e-12);
  EXPECT_EQ(l.LblT1[0], " 5");
}

// 制御時間 → 制御トルク → 制御時間 gives back the times typed, whatever the
// torques computed in between, and the torques computed back from the
// switched times are those the times give.
TEST(Conversions, MethodSwitchThereAndBackGivesBackTheTypedTimes) {
  for (const auto& times : {std::array<std::string, 3>{"1.5", "1", "1"},
                            std::array<std::string, 3>{"0.0000012", "0.25", "12345.6789012345"}}) {
    PowerInputs in = Example();
    in.Seigyo = {times[0], times[1], times[2], "1000"};
    PowerModel m;
    m.ControlByTime = 1;
    PowerLabels l;
    ASSERT_TRUE(CalcPower(m, in, l));
    const PowerLabels byTime = l;
    SwitchedTexts kept;
    m.ControlByTime = 0;
    FillControlBoxes(m, in, 1, kept);
    ASSERT_TRUE(CalcPower(m, in, l));
    EXPECT_EQ(l.LblT1, byTime.LblT1) << times[0];
    EXPECT_EQ(l.LblT2, byTime.LblT2) << times[0];
    m.ControlByTime = 1;
    FillControlBoxes(m, in, 0, kept);
    EXPECT_EQ(in.Seigyo[0], times[0]);
    EXPECT_EQ(in.Seigyo[1], times[1]);
    EXPECT_EQ(in.Seigyo[2], times[2]);
  }
}

TEST(Captions, UnitsMethodsAndAssistantLabels) {
  const UnitCaptions e = UnitCaptionsOf(0), s = UnitCaptionsOf(1);
  EXPECT_EQ(s.LblGD2[3], "等価総 Ｉ");
  EXPECT_EQ(e.LblFuka1[4], "(kgf･m)");
  const auto torque = ControlCaptionsOf(0), time = ControlCaptionsOf(1);
  EXPECT_EQ(AssistLabel(AssistBox::GD2, 2, e, torque), "従動軸No2：GD^2(kgf･m^2)");
  EXPECT_EQ(AssistLabel(AssistBox::Fuka, 2, s, torque), "従動軸No2：負荷ﾄﾙｸ(N･m)");
  EXPECT_EQ(AssistLabel(AssistBox::GD2, 9, e, torque), "直動部No1重量(kgf)");
  EXPECT_EQ(AssistLabel(AssistBox::Fuka, 12, s, torque), "直動部No4負荷抵抗(N)");
  EXPECT_EQ(AssistLabel(AssistBox::Nrpm, 0, e, torque), "制御軸：定格回転数(rpm)");
  EXPECT_EQ(AssistLabel(AssistBox::Nrpm, 10, e, torque), "直動部No2：速度(m/s)");
  EXPECT_EQ(AssistLabel(AssistBox::GD2, 0, s, torque), "制御軸：Ｉ(kg･m^2)");
  EXPECT_EQ(AssistLabel(AssistBox::Seigyo, 0, e, torque), "起動時平均ﾄﾙｸ");
  EXPECT_EQ(AssistLabel(AssistBox::Seigyo, 0, e, time), "起動時間");
}

}  // namespace
}  // namespace zel::power
