// The tension spring's input checks, design calculation, turn rounding,
// initial-tension search, wire-diameter search and the guards of its
// divisions. Expected values were worked out apart from this code.
#include "spring/tension/core/tension_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tension_fixture.h"

namespace zel {
namespace {

using test::PlainSpring;

// ---- input checks ------------------------------------------------------

struct CheckCase {
  const char* name;
  std::function<void(TensionSpringData&)> change;
  const char* message;  // "" = passes
};

TEST(TensionInputChecks, TheLastFailingCheckWins) {
  const CheckCase cases[] = {
      {"all texts 0 but TxtStress 64",
       [](TensionSpringData& d) {
         ResetTensionData(d);
         EXPECT_EQ(d.TxtStress, "64");
       },
       "コイル径を入力してください．"},
      {"working equal to set length", [](TensionSpringData& d) { d.TxtLoadLen = "25"; },
       "使用時長さが取付長さと等しいか短くなっています．"},
      {"working below set length", [](TensionSpringData& d) { d.TxtLoadLen = "24.9"; },
       "使用時長さが取付長さと等しいか短くなっています．"},
      {"set length 0", [](TensionSpringData& d) { d.TxtSetLen = "0"; }, ""},
      {"set load equal to working load",
       [](TensionSpringData& d) {
         d.RateBasis = kRateSetLoad;
         d.TxtBaneK = "2";
       },
       "取付荷重が使用時荷重と等しいか大きくなっています．"},
      {"spring rate above the working load passes check 2",
       [](TensionSpringData& d) {
         d.RateBasis = kRateSpringRate;
         d.TxtBaneK = "10";
       },
       ""},
      {"turns missing", [](TensionSpringData& d) { d.TxtBaneK = "0"; },
       "総巻数(巻)を入力してください．"},
      {"free length missing",
       [](TensionSpringData& d) {
         d.RateBasis = kRateFreeLength;
         d.TxtBaneK = "";
       },
       "自由長さ(mm)を入力してください．"},
      {"wire diameter missing", [](TensionSpringData& d) { d.TxtStress = "-1"; },
       "線径(mm)　　　　　　　　を入力してください．"},
      {"percentage missing",
       [](TensionSpringData& d) {
         d.WireBasis = kWireStressPercent;
         d.TxtStress = "0";
       },
       "許容応力に対する使用時のねじり応力値の％を入力してください．"},
      {"working load missing", [](TensionSpringData& d) { d.TxtLoad = "0"; },
       "使用時荷重を入力してください．"},
      {"working length missing, set 0",
       [](TensionSpringData& d) {
         d.TxtLoadLen = "0";
         d.TxtSetLen = "0";
       },
       "使用時長さを入力してください．"},
      {"coil diameter missing after another failure",
       [](TensionSpringData& d) {
         d.TxtLoad = "0";
         d.TxtDia = "abc";
       },
       "コイル径を入力してください．"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = PlainSpring();
    c.change(d);
    const SpringMessage m = CheckTensionInputs(d);
    EXPECT_EQ(m.Text, c.message);
    if (!m.Empty()) {
      EXPECT_EQ(m.Title, "データチェック");
      EXPECT_EQ(m.Icon, vbCritical);
      EXPECT_EQ(m.Tab, 2);
    }
  }
}

TEST(TensionInputChecks, HookLengthZeroRefusedOnlyForSquareUAndVHooks) {
  for (int hook = 0; hook <= 5; ++hook) {
    for (const char* length : {"0", "-1", "5"}) {
      SCOPED_TRACE(testing::Message() << "hook " << hook << " length " << length);
      TensionSpringData d = PlainSpring();
      d.HookKind = hook;
      d.TxtHook = length;
      const bool refused = hook >= 3 && std::string(length) == "0";
      EXPECT_EQ(CheckTensionInputs(d).Text, refused ? "フック長さを入力してください．" : "");
    }
  }
}

TEST(TensionInputChecks, AFailedCheckLeavesTheDataSetAlone) {
  TensionSpringData d = PlainSpring();
  d.ResultsValid = 1;
  d.WireDia = 0.7;
  d.TxtDia = "0";
  EXPECT_EQ(CalculateTension(d).Text, "コイル径を入力してください．");
  EXPECT_EQ(d.ResultsValid, 1);
  EXPECT_EQ(d.WireDia, 0.7);
  EXPECT_EQ(d.UseLen, 0);
}

// ---- rounding of the turns ----------------------------------------------

TEST(TensionTurns, RoundedToHalvesOrToQuartersAndThreeQuarters) {
  struct Case {
    double n;
    double halves;    // TurnsRounding 0
    double quarters;  // TurnsRounding 1
  };
  const Case cases[] = {
      {7.2, 7, 7.25},     {7.25, 7.5, 7.25}, {7.75, 8, 7.75}, {7.5, 7.5, 7.75},
      {7.0, 7, 7.25},     {7.74, 7.5, 7.75}, {7.49, 7.5, 7.25},
      {0.2, 0.5, 0.25},   // 0 under rounding 0 is replaced by 0.5
      {-0.3, 0.5, 0.5},   // 0 under 0; −0.25 under 1
      {-3, 0.5, 0.5},     {1000.1, 1000, 1000.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(RoundTurns(c.n, 0), c.halves);
    EXPECT_EQ(RoundTurns(c.n, 1), c.quarters);
  }
}

// ---- the calculation of one spring ---------------------------------------

struct SpringCase {
  const char* name;
  int diaBasis;
  const char* dia;
  const char* wire;
  int hook;
  const char* hookLen;
  int rateBasis;
  const char* baneK;
  int loadKind;
  int rounding;
  const char* load;
  const char* loadLen;
  const char* setLen;
  // expected
  double turns, rate, freeLen, initTension, weight;
  const char* lblK;
  const char* lblInitLoad;
  const char* lblUseStress;
  const char* lblSetLoad;
};

// Every diameter basis, hook, turns basis and load kind, both roundings.
const SpringCase kSprings[] = {
    {"inner, round hooks, turns given", 0, "6", "1", 0, "0", 2, "10", 0, 0, "2", "27.8", "25",
     10, 0.2915451895043732, 23.0, 0.6005830903790084, 1.5761604015970907, "0.291545", "0.601",
     "35.7", "1.184"},
    {"outer, reverse round hooks, dynamic", 1, "8", "1", 1, "0", 2, "10", 1, 0, "2", "27.8",
     "25", 10, 0.2915451895043732, 23.5, 0.746355685131195, 1.5761604015970907, "0.291545",
     "0.746", "43.2", "1.184"},
    {"mean, half round hooks, rate given", 2, "7", "1", 2, "0", 1, ".3", 0, 1, "2", "40", "25",
     9.75, 0.2990207071839725, 16.75, -4.952231442027361, 1.4575246724446214, "0.299021",
     "-4.952", "35.7", "-2.485"},
    {"square hooks, set load given", 0, "6", "1", 3, "5", 0, "1", 0, 0, "2", "40", "30", 29,
     0.10053282396702523, 40.0, 2.0, 4.166211295480438, "0.100533", "2", "35.7", "0.995"},
    {"U hooks, free length given, no set state", 0, "6", "1", 4, "7", 4, "60", 1, 0, "2", "70",
     "0", 45, 0.06478781988986071, 60.0, 1.352121801101393, 6.286172765819739, "0.064788",
     "1.352", "43.2", "-2.535"},
    {"V hooks, initial tension given", 0, "6", "1", 5, "6", 3, ".5", 0, 1, "2", "40", "30", 17.75,
     0.16425081098837926, 30.75, 0.48067999835749187, 2.5996172903997183, "0.164251", "0.481",
     "35.7", "0.357"},
    {"round hooks, initial tension given", 0, "8", "1.2", 0, "0", 3, ".8", 0, 0, "3", "50", "35",
     16, 0.16643379633434702, 36.4, 0.7365003698528803, 4.522607055377133, "0.166434", "0.737",
     "40.7", "0.503"},
    {"set length 0: the set load may be negative", 0, "8", "1", 0, "0", 1, ".5", 0, 0, "5", "50",
     "0", 2.5, 0.5486968449931413, 19.5, -11.735253772290811, 0.7190777869037418, "0.548697",
     "-11.735", "114.6", "-22.435"},
};

TensionSpringData SpringOf(const SpringCase& c) {
  TensionSpringData d = PlainSpring();
  d.DiaBasis = c.diaBasis;
  d.TxtDia = c.dia;
  d.TxtStress = c.wire;
  d.HookKind = c.hook;
  d.TxtHook = c.hookLen;
  d.RateBasis = c.rateBasis;
  d.TxtBaneK = c.baneK;
  d.LoadKind = c.loadKind;
  d.TurnsRounding = c.rounding;
  d.TxtLoad = c.load;
  d.TxtLoadLen = c.loadLen;
  d.TxtSetLen = c.setLen;
  return d;
}

TEST(TensionCalculation, WorkedSprings) {
  for (const SpringCase& c : kSprings) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = SpringOf(c);
    const SpringMessage m = CalculateTension(d);
    ASSERT_TRUE(m.Empty()) << m.Text;
    EXPECT_EQ(d.ResultsValid, 1);
    EXPECT_EQ(d.TotalTurns, c.turns);
    EXPECT_DOUBLE_EQ(d.SpringRate, c.rate);
    EXPECT_DOUBLE_EQ(d.FreeLen, c.freeLen);
    EXPECT_DOUBLE_EQ(d.InitTension, c.initTension);
    EXPECT_DOUBLE_EQ(d.Weight, c.weight);
    EXPECT_EQ(RoundedText(d.SpringRate, 6), c.lblK);
    EXPECT_EQ(RoundedText(d.InitTension, 3), c.lblInitLoad);
    EXPECT_EQ(RoundedText(d.UseStress, 1), c.lblUseStress);
    EXPECT_EQ(RoundedText(d.SetLoad, 3), c.lblSetLoad);
    // The invariants of a calculated spring.
    EXPECT_DOUBLE_EQ(d.MeanDia, d.InnerDia + d.WireDia);
    EXPECT_DOUBLE_EQ(d.MeanDia, d.OuterDia - d.WireDia);
    EXPECT_DOUBLE_EQ(d.SpringIndex, d.MeanDia / d.WireDia);
    EXPECT_DOUBLE_EQ(d.FreeLen, 2 * d.HookLen + d.BodyLen);
    EXPECT_DOUBLE_EQ(d.SetLoad, d.UseLoad - (d.UseLen - d.SetLen) * d.SpringRate);
  }
}

TEST(TensionCalculation, HookLengthAndEndAllowanceByHook) {
  struct Case {
    int hook;
    double hookLen;
    double bodyLen;  // (10 + e)·1 mm
  };
  // Inner diameter 6, hook box 5.
  const Case cases[] = {{0, 6, 11}, {1, 6, 11.5}, {2, 3, 11}, {3, 5, 11}, {4, 5, 11}, {5, 5, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    TensionSpringData d = PlainSpring();
    d.HookKind = c.hook;
    d.TxtHook = "5";
    ASSERT_TRUE(CalculateTension(d).Empty());
    EXPECT_EQ(d.HookLen, c.hookLen);
    EXPECT_EQ(d.BodyLen, c.bodyLen);
  }
}

TEST(TensionCalculation, WahlFactorAppliesToStressesUnderDynamicLoadOnly) {
  TensionSpringData s = PlainSpring();
  ASSERT_TRUE(CalculateTension(s).Empty());
  TensionSpringData dyn = PlainSpring();
  dyn.LoadKind = 1;
  ASSERT_TRUE(CalculateTension(dyn).Empty());
  // c = 7: κ = 27/24 + 0.615/7.
  const double kappa = 27.0 / 24 + 0.615 / 7;
  EXPECT_DOUBLE_EQ(s.WahlFactor, kappa);
  EXPECT_EQ(dyn.WahlFactor, s.WahlFactor);
  EXPECT_DOUBLE_EQ(s.UseStress, 8 * 7 * 2 / (kPi * 1));
  EXPECT_DOUBLE_EQ(dyn.UseStress, s.UseStress * kappa);
  EXPECT_DOUBLE_EQ(dyn.SetStress, s.SetStress * kappa);
  // Allowable stress and the initial-tension band: π·d³·(quadratic of c)/(8·D).
  EXPECT_EQ(s.AllowStress, 60);
  EXPECT_DOUBLE_EQ(s.InitTensionMin, 0.3997083778087987);
  EXPECT_DOUBLE_EQ(s.InitTensionMax, 0.8250505706741508);
}

TEST(TensionCalculation, SIUnitsGiveTheSameSpring) {
  TensionSpringData eng = PlainSpring();
  eng.RateBasis = kRateSetLoad;
  eng.TxtBaneK = "1";
  ASSERT_TRUE(CalculateTension(eng).Empty());
  TensionSpringData si = eng;
  ASSERT_TRUE(SwitchTensionUnits(si, kUnitSI));
  EXPECT_EQ(si.TxtLoad, "19.6133");
  EXPECT_EQ(si.TxtBaneK, "9.80665");
  ASSERT_TRUE(CalculateTension(si).Empty());
  EXPECT_DOUBLE_EQ(si.UseLoad, eng.UseLoad);
  EXPECT_EQ(si.TotalTurns, eng.TotalTurns);
  EXPECT_DOUBLE_EQ(si.SpringRate, eng.SpringRate);
  EXPECT_DOUBLE_EQ(si.UseStress, eng.UseStress);
}

TEST(TensionCalculation, InitialTensionSearchNarrowsTheTurnsToAThousandth) {
  struct Case {
    double target;
    double d, meanDia, hookLen, e, useLoad, useLen;
    double turns;
  };
  const Case cases[] = {
      {0.5, 1, 7, 6, 1, 2, 40, 17.827},
      {0.8, 1.2, 9.2, 8, 1, 3, 50, 16.188},
      // A target above the working load is never passed: five rounds of ten
      // steps of 10 turns.
      {5, 1, 7, 6, 1, 2, 40, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(InitialTensionTurns(c.target, 8000, c.d, c.meanDia, c.hookLen, c.e, c.useLoad,
                                  c.useLen),
              c.turns);
  }
}

TEST(TensionCalculation, AGivenDiameterOutsideTheMaterialsRangeIsCalculated) {
  TensionSpringData d = PlainSpring();
  d.TxtStress = "4";  // the material goes to 3 mm
  d.TxtDia = "30";
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_EQ(d.WireDia, 4);
  EXPECT_EQ(d.ResultsValid, 1);
}

TEST(TensionCalculation, AGivenDiameterFromTheListTakesTheListsText) {
  TensionSpringData d = PlainSpring();
  d.WireFromList = 1;
  d.ComboSenkeiText = "1.2";
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_EQ(d.WireDia, 1.2);
}

TEST(TensionCalculation, AThousandTurnsAreShownMoreAreRefused) {
  struct Case {
    const char* turns;
    int rounding;
    bool refused;
  };
  const Case cases[] = {{"1000", 0, false}, {"1000.2", 0, false}, {"1000.3", 0, true},
                        {"1000", 1, true}};  // 1000.25
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turns << " rounding " << c.rounding);
    TensionSpringData d = PlainSpring();
    d.TxtBaneK = c.turns;
    d.TurnsRounding = c.rounding;
    d.TxtLoadLen = "2000";
    d.ResultsValid = 1;
    const SpringMessage m = CalculateTension(d);
    if (c.refused) {
      EXPECT_EQ(m.Title, "ばね計算");
      EXPECT_EQ(m.Text, "総巻き数が１０００を越えました．");
      EXPECT_EQ(m.Icon, vbCritical);
      EXPECT_EQ(d.ResultsValid, 0);
    } else {
      EXPECT_TRUE(m.Empty()) << m.Text;
      EXPECT_EQ(d.TotalTurns, 1000);
      EXPECT_EQ(d.ResultsValid, 1);
    }
  }
}

// ---- divisions with a zero divisor ----------------------------------------

TEST(TensionCalculation, ZeroDivisorsEndWithAMessageAndNoValidResult) {
  struct Case {
    const char* name;
    std::function<void(TensionSpringData&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"wire diameter 0 from the list",
       [](TensionSpringData& d) {
         d.WireFromList = 1;
         d.ComboSenkeiText = "0";
       },
       "線径が０のため計算できません．"},
      {"mean diameter 0 (outer equal to the wire)",
       [](TensionSpringData& d) {
         d.DiaBasis = 1;
         d.TxtDia = "1";
       },
       "平均径が０のため計算できません．"},
      {"spring index 1 (outer diameter twice the wire)",
       [](TensionSpringData& d) {
         d.DiaBasis = 1;
         d.TxtDia = "2";
       },
       "ばね指数が１（内径が０）のため計算できません．"},
      {"spring index 1 (mean diameter equal to the wire)",
       [](TensionSpringData& d) {
         d.DiaBasis = 2;
         d.TxtDia = "1";
       },
       "ばね指数が１（内径が０）のため計算できません．"},
      {"no turns from the free length",
       [](TensionSpringData& d) {
         d.RateBasis = kRateFreeLength;
         d.TxtBaneK = "13";  // 2·6 hook + (0 + 1)·1
       },
       "自由長さから求めた総巻数が０のため計算できません．"},
      {"a coil diameter beyond the doubles",
       [](TensionSpringData& d) { d.TxtDia = "1e400"; },
       "計算結果が数値で表せない値になりました．入力値を確認してください．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = PlainSpring();
    c.change(d);
    d.ResultsValid = 1;
    const SpringMessage m = CalculateTension(d);
    EXPECT_EQ(m.Title, "ばね計算");
    EXPECT_EQ(m.Text, c.message);
    EXPECT_EQ(m.Icon, vbCritical);
    EXPECT_EQ(d.ResultsValid, 0);
  }
}

TEST(TensionCalculation, CalcTensionSpringAloneRefusesAZeroWire) {
  TensionSpringData d = PlainSpring();
  d.WireDia = 0;
  EXPECT_EQ(CalcTensionSpring(d).Text, "線径が０のため計算できません．");
}

TEST(TensionCalculation, NegativeTurnsFromTheFreeLengthBecomeHalfATurn) {
  TensionSpringData d = PlainSpring();
  d.RateBasis = kRateFreeLength;
  d.TxtBaneK = "12";  // body 0: n = −1
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_EQ(d.TotalTurns, 0.5);
}

// ---- wire-diameter search ---------------------------------------------------

// The plain spring with the wire sought: 64 % of the allowable stress.
TensionSpringData SearchSpring() {
  TensionSpringData d = PlainSpring();
  d.WireBasis = kWireStressPercent;
  d.TxtStress = "64";
  return d;
}

TEST(TensionWireSearch, FindsTheFirstDiameterBelowTheTarget) {
  struct Case {
    const char* name;
    int material;
    int wireBasis;
    const char* stress;
    double wire;
  };
  const Case cases[] = {
      {"64 % of a constant 60", 1, kWireStressPercent, "64", 0.98},
      {"64 % of the polynomial", 2, kWireStressPercent, "64", 0.9},
      {"a working stress of 30", 1, kWireStress, "30", 1.07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = SearchSpring();
    d.MatIndex = c.material;
    d.WireBasis = c.wireBasis;
    d.TxtStress = c.stress;
    const SpringMessage m = CalculateTension(d);
    ASSERT_TRUE(m.Empty()) << m.Text;
    EXPECT_EQ(d.WireDia, c.wire);
    EXPECT_EQ(d.ResultsValid, 1);
  }
}

TEST(TensionWireSearch, UnderSIUnitsTheTypedStressIsDividedByTheFactor) {
  TensionSpringData d = SearchSpring();
  d.WireBasis = kWireStress;
  d.TxtStress = "30";
  ASSERT_TRUE(SwitchTensionUnits(d, kUnitSI));
  EXPECT_EQ(d.TxtStress, "294.1995");
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_EQ(d.WireDia, 1.07);
}

TEST(TensionWireSearch, AlongTheListTheFirstFittingEntryIsTaken) {
  TensionSpringData d = SearchSpring();
  d.WireFromList = 1;
  d.Wires = ParseWireList({"h", "0.8", "0.95", "1.0", "1.2"});
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_EQ(d.WireDia, 1.0);
}

TEST(TensionWireSearch, TheSmallestDiameterInTheRangeIsTriedFirst) {
  struct Case {
    const char* name;
    std::function<void(TensionSpringData&)> change;
    double wire;
  };
  const Case cases[] = {
      // A light spring: 0.5 mm meets 64 % of 100 at once (τ 20.4).
      {"the smallest diameter fits",
       [](TensionSpringData& d) {
         d.Materials.MatTabMaxDia[1] = 5;
         d.Materials.MatTabCoef0[1] = 100;
         d.DiaBasis = 2;  // mean diameter
         d.TxtDia = "10";
         d.TxtLoad = "0.1";
         d.TxtLoadLen = "60";
       },
       0.5},
      {"a smallest diameter of 2 fits", [](TensionSpringData& d) { d.Materials.MatTabMinDia[1] = 2; }, 2},
      // 1.2 would meet the target but lies below the range.
      {"the list's first entry in the range",
       [](TensionSpringData& d) {
         d.WireFromList = 1;
         d.Materials.MatTabMinDia[1] = 1.5;
         d.Wires = ParseWireList({"h", "1.2", "1.6"});
       },
       1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = SearchSpring();
    c.change(d);
    const SpringMessage m = CalculateTension(d);
    ASSERT_TRUE(m.Empty()) << m.Text;
    EXPECT_EQ(d.WireDia, c.wire);
    EXPECT_LT(d.UseStress, 0.64 * d.AllowStress);
    EXPECT_EQ(d.ResultsValid, 1);
  }
  // The light spring's stress at 0.5 mm: 8·10·0.1 / (π·0.5³).
  TensionSpringData d = SearchSpring();
  cases[0].change(d);
  ASSERT_TRUE(CalculateTension(d).Empty());
  EXPECT_NEAR(d.UseStress, 20.3718, 1e-4);
}

TEST(TensionWireSearch, NoFittingDiameter) {
  struct Case {
    const char* name;
    std::function<void(TensionSpringData&)> change;
    double lastWire;  // the last trial stays in the data set
  };
  const Case cases[] = {
      {"past the largest diameter",
       [](TensionSpringData& d) { d.Materials.MatTabMaxDia[1] = 0.9; }, 0.9},
      {"an empty list",
       [](TensionSpringData& d) {
         d.WireFromList = 1;
         d.WireDia = 0.25;
       },
       0.25},
      {"past the end of the list",
       [](TensionSpringData& d) {
         d.WireFromList = 1;
         d.Wires = ParseWireList({"h", "0.6", "0.8"});
       },
       0.8},
      {"list entries only outside the material's range",
       [](TensionSpringData& d) {
         d.WireFromList = 1;
         d.WireDia = 0.25;
         d.Materials.MatTabMinDia[1] = 1.5;
         d.Wires = ParseWireList({"h", "1.2", "3.5"});
       },
       0.25},
      {"an allowable stress of 0 is never met",
       [](TensionSpringData& d) { d.MatIndex = 3; }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TensionSpringData d = SearchSpring();
    c.change(d);
    d.ResultsValid = 1;
    const SpringMessage m = CalculateTension(d);
    EXPECT_EQ(m.Title, "ばね計算");
    EXPECT_EQ(m.Text, "適合する線径が見つかりませんでした．");
    EXPECT_EQ(m.Icon, vbCritical);
    EXPECT_EQ(d.ResultsValid, 0);
    EXPECT_EQ(d.WireDia, c.lastWire);
  }
}

}  // namespace
}  // namespace zel
