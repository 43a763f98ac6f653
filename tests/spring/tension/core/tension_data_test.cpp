// The tension spring data set: new data, applying a unit system, the user's
// unit switch and the captions of the option-dependent labels.
#include "spring/tension/core/tension_data.h"

#include <gtest/gtest.h>

#include <string>

#include "tension_fixture.h"

namespace zel {
namespace {

using test::PlainSpring;

TEST(TensionData, ResetGivesNewDataAndKeepsUnitMaterialAndListChoice) {
  TensionSpringData d = PlainSpring();
  d.UnitMode = kUnitEngineering;
  d.MatIndex = 2;
  d.WireFromList = 1;
  d.LoadKind = 1;
  d.DiaBasis = 2;
  d.RateBasis = kRateFreeLength;
  d.WireBasis = kWireGiven;
  d.HookKind = kHookV;
  d.TurnsRounding = 1;
  d.WireDia = 1.2;
  d.UseStress = 30;
  d.AllowStress = 60;
  d.ResultsValid = 1;
  d.BaseCaption = "引張コイルばね - x.Z8S2";
  ResetTensionData(d);
  EXPECT_EQ(d.TxtDia, "0");
  EXPECT_EQ(d.TxtStress, "64");
  EXPECT_EQ(d.TxtBaneK, "0");
  EXPECT_EQ(d.TxtSetLen, "0");
  EXPECT_EQ(d.TxtLoad, "0");
  EXPECT_EQ(d.TxtLoadLen, "0");
  EXPECT_EQ(d.TxtHook, "0");
  EXPECT_EQ(d.LoadKind, 0);
  EXPECT_EQ(d.DiaBasis, 0);
  EXPECT_EQ(d.RateBasis, kRateSetLoad);
  EXPECT_EQ(d.WireBasis, kWireStressPercent);
  EXPECT_EQ(d.HookKind, kHookRound);
  EXPECT_EQ(d.TurnsRounding, 0);
  EXPECT_EQ(d.WireDia, 0);
  EXPECT_EQ(d.UseStress, 0);
  EXPECT_EQ(d.ResultsValid, 0);
  EXPECT_EQ(d.BaseCaption, "引張コイルばね");
  // Left as they were.
  EXPECT_EQ(d.UnitMode, kUnitEngineering);
  EXPECT_EQ(d.MatIndex, 2);
  EXPECT_EQ(d.WireFromList, 1);
  EXPECT_EQ(d.AllowStress, 60);
}

TEST(TensionUnits, ApplyingASystemSetsFactorAndModeAndLeavesTheTexts) {
  TensionSpringData d = PlainSpring();
  d.RateBasis = kRateSetLoad;
  d.TxtBaneK = "1";
  d.ResultsValid = 1;
  const SpringUnitSystem si = ApplyTensionUnitSystem(d, kUnitSI);
  EXPECT_EQ(d.UnitMode, kUnitSI);
  EXPECT_EQ(d.UnitFactor, 9.80665);
  EXPECT_EQ(si.LoadLabel, "(N)");
  EXPECT_EQ(d.TxtLoad, "2");
  EXPECT_EQ(d.TxtBaneK, "1");
  EXPECT_EQ(d.ResultsValid, 1);
  ApplyTensionUnitSystem(d, kUnitEngineering);
  EXPECT_EQ(d.UnitFactor, 1.0);
  EXPECT_EQ(d.UnitMode, kUnitEngineering);
  // Applying the system shown again changes nothing either.
  ApplyTensionUnitSystem(d, kUnitEngineering);
  EXPECT_EQ(d.UnitFactor, 1.0);
}

TEST(TensionUnits, TheUsersSwitchConvertsForceAndStressTextsOnly) {
  struct Case {
    int rateBasis;
    int wireBasis;
    bool baneKConverted;
    bool stressConverted;
  };
  const Case cases[] = {
      {kRateSetLoad, kWireStressPercent, true, false},
      {kRateSpringRate, kWireStress, true, true},
      {kRateTotalTurns, kWireGiven, false, false},
      {kRateInitTension, kWireStress, true, true},
      {kRateFreeLength, kWireStressPercent, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RateBasis " << c.rateBasis << " WireBasis " << c.wireBasis);
    TensionSpringData d = PlainSpring();  // engineering units
    d.RateBasis = c.rateBasis;
    d.WireBasis = c.wireBasis;
    d.TxtBaneK = "10";
    d.TxtStress = "10";
    d.TxtLoad = "10";
    d.TxtDia = "10";
    d.TxtSetLen = "10";
    d.TxtLoadLen = "10";
    d.TxtHook = "10";
    d.ResultsValid = 1;
    d.DataChanged = 0;

    ASSERT_TRUE(SwitchTensionUnits(d, kUnitSI));
    EXPECT_EQ(d.UnitMode, kUnitSI);
    EXPECT_EQ(d.UnitFactor, 9.80665);
    EXPECT_EQ(d.TxtLoad, "98.0665");
    EXPECT_EQ(d.TxtBaneK, c.baneKConverted ? "98.0665" : "10");
    EXPECT_EQ(d.TxtStress, c.stressConverted ? "98.0665" : "10");
    for (const std::string* length : {&d.TxtDia, &d.TxtSetLen, &d.TxtLoadLen, &d.TxtHook}) {
      EXPECT_EQ(*length, "10");
    }
    EXPECT_EQ(d.ResultsValid, 0);
    EXPECT_EQ(d.DataChanged, 1);

    ASSERT_TRUE(SwitchTensionUnits(d, kUnitEngineering));
    EXPECT_EQ(d.UnitFactor, 1.0);
    EXPECT_EQ(d.TxtLoad, "10");
    EXPECT_EQ(d.TxtBaneK, "10");
    EXPECT_EQ(d.TxtStress, "10");
  }
}

TEST(TensionUnits, SwitchingToTheSystemShownChangesNothing) {
  TensionSpringData d = PlainSpring();
  d.ResultsValid = 1;
  EXPECT_FALSE(SwitchTensionUnits(d, kUnitEngineering));
  EXPECT_EQ(d.TxtLoad, "2");
  EXPECT_EQ(d.ResultsValid, 1);
  EXPECT_EQ(d.DataChanged, 0);
}

TEST(TensionUnits, AWholeDataLoadAppliesTheFilesSystemWithoutConverting) {
  // A data file read in SI units while engineering units were shown: the
  // file's texts are already in N, so only the factor and mode follow it.
  TensionSpringData d = PlainSpring();
  d.TxtLoad = "98.0665";
  d.UnitMode = kUnitSI;  // set by the reader before it selects the option
  ApplyTensionUnitSystem(d, d.UnitMode);
  EXPECT_EQ(d.UnitFactor, 9.80665);
  EXPECT_EQ(d.TxtLoad, "98.0665");
}

TEST(TensionData, OptionCaptions) {
  EXPECT_EQ(BaneKCaption(kRateSetLoad), "取付荷重");
  EXPECT_EQ(BaneKCaption(kRateSpringRate), "ばね定数");
  EXPECT_EQ(BaneKCaption(kRateTotalTurns), "総巻数(巻)");
  EXPECT_EQ(BaneKCaption(kRateInitTension), "初張力");
  EXPECT_EQ(BaneKCaption(kRateFreeLength), "自由長さ(mm)");
  EXPECT_EQ(StressCaption(kWireStressPercent), "許容応力に対する使用時のねじり応力値の％");
  EXPECT_EQ(StressCaption(kWireStress), "使用時のねじり応力値　　　　　　　");
  EXPECT_EQ(StressCaption(kWireGiven), "線径(mm)　　　　　　　　");
}

}  // namespace
}  // namespace zel
