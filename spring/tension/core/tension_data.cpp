// New data, the unit system and the option captions of the tension spring
// data set; see tension_data.h.
#include "spring/tension/core/tension_data.h"

#include <vector>

namespace zel {

int MaterialRowOf(const TensionSpringData& data) {
  return data.MatIndex >= 0 && data.MatIndex <= kMaxMaterials ? data.MatIndex : 0;
}

void ResetTensionData(TensionSpringData& data) {
  data.InnerDia = 0;
  data.OuterDia = 0;
  data.MeanDia = 0;
  data.WireDia = 0;
  data.SpringRate = 0;
  data.TotalTurns = 0;
  data.SetLen = 0;
  data.UseLen = 0;
  data.SetLoad = 0;
  data.UseLoad = 0;
  data.UseStress = 0;
  data.ResultsValid = 0;

  data.TxtDia = "0";
  data.TxtStress = "64";
  data.TxtBaneK = "0";
  data.TxtSetLen = "0";
  data.TxtLoad = "0";
  data.TxtLoadLen = "0";
  data.TxtHook = "0";

  data.LoadKind = 0;
  data.DiaBasis = 0;
  data.WireBasis = kWireStressPercent;
  data.RateBasis = kRateSetLoad;
  data.HookKind = kHookRound;
  data.TurnsRounding = 0;
  data.BaseCaption = kTensionCaption;
}

SpringUnitSystem ApplyTensionUnitSystem(TensionSpringData& data, int unitMode) {
  const SpringUnitSystem u = SpringUnitSystemFor(unitMode);
  data.UnitMode = u.UnitMode;
  data.UnitFactor = u.UnitFactor;
  return u;
}

bool SwitchTensionUnits(TensionSpringData& data, int unitMode) {
  const int target = SpringUnitSystemFor(unitMode).UnitMode;
  if (target == data.UnitMode) return false;
  std::vector<std::string*> texts;
  if (data.WireBasis == kWireStress) texts.push_back(&data.TxtStress);
  if (data.RateBasis == kRateSetLoad || data.RateBasis == kRateSpringRate ||
      data.RateBasis == kRateInitTension) {
    texts.push_back(&data.TxtBaneK);
  }
  texts.push_back(&data.TxtLoad);
  ConvertTypedForceTexts(texts, data.UnitMode, target);
  ApplyTensionUnitSystem(data, target);
  data.ResultsValid = 0;
  data.DataChanged = 1;
  return true;
}

std::string BaneKCaption(int rateBasis) {
  switch (rateBasis) {
    case kRateSetLoad: return "取付荷重";
    case kRateSpringRate: return "ばね定数";
    case kRateTotalTurns: return "総巻数(巻)";
    case kRateInitTension: return "初張力";
    case kRateFreeLength: return "自由長さ(mm)";
    default: return {};
  }
}

std::string StressCaption(int wireBasis) {
  switch (wireBasis) {
    case kWireStressPercent: return "許容応力に対する使用時のねじり応力値の％";
    case kWireStress: return "使用時のねじり応力値　　　　　　　";
    case kWireGiven: return "線径(mm)　　　　　　　　";
    default: return {};
  }
}

}  // namespace zel
