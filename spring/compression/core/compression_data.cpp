// New data, the unit system and the captions of the compression spring data
// set; see compression_data.h.
#include "spring/compression/core/compression_data.h"

#include <vector>

namespace zel {

int MaterialRowOf(const CompressionSpringData& data) {
  return data.MatIndex >= 0 && data.MatIndex <= kMaxMaterials ? data.MatIndex : 0;
}

void ResetCompressionData(CompressionSpringData& data) {
  for (double* v : {&data.CoilDiaInner, &data.CoilDiaOuter, &data.CoilDiaMean, &data.WireDia,
                    &data.SpringRate, &data.ActiveTurns, &data.TipThickness, &data.SetLength,
                    &data.MaxLength, &data.SetLoad, &data.MaxLoad, &data.MaxStress}) {
    *v = 0;
  }
  data.EndTurns = 1;
  data.Calculated = 0;
  data.TxtDia = "0";
  data.TxtStress = "80";
  data.TxtBaneK = "0";
  data.TxtSetLen = "0";
  data.TxtLoad = "0";
  data.TxtLoadLen = "0";
  data.TxtZamaki = "1";
  data.TxtZaken = "0";
  data.HalfTurnFlag = 1;
  data.LoadType = 0;
  data.DiaBasis = 0;
  data.WireBasis = kCompWirePercent;
  data.RateBasis = kCompRateSetLoad;
  data.GrindBasis = kGrindQuarter;
  data.BaseCaption = kCompressionCaption;
}

SpringUnitSystem ApplyCompressionUnitSystem(CompressionSpringData& data, int unitMode) {
  const SpringUnitSystem u = SpringUnitSystemFor(unitMode);
  data.UnitMode = u.UnitMode;
  data.UnitFactor = u.UnitFactor;
  return u;
}

bool SwitchCompressionUnits(CompressionSpringData& data, int unitMode) {
  const int target = SpringUnitSystemFor(unitMode).UnitMode;
  if (target == data.UnitMode) return false;
  std::vector<std::string*> texts;
  if (data.WireBasis == kCompWireStress) texts.push_back(&data.TxtStress);
  if (data.RateBasis == kCompRateSetLoad || data.RateBasis == kCompRateSpringRate) {
    texts.push_back(&data.TxtBaneK);
  }
  texts.push_back(&data.TxtLoad);
  ConvertTypedForceTexts(texts, data.UnitMode, target);
  ApplyCompressionUnitSystem(data, target);
  data.Calculated = 0;
  data.DataChanged = 1;
  return true;
}

std::string CompressionBaneKCaption(int rateBasis) {
  switch (rateBasis) {
    case kCompRateSetLoad: return "取付荷重";
    case kCompRateSpringRate: return "ばね定数";
    case kCompRateActiveTurns: return "有効巻数(巻)";
    default: return {};
  }
}

std::string CompressionStressCaption(int wireBasis) {
  switch (wireBasis) {
    case kCompWirePercent: return "許容応力に対する最大荷重時のねじり応力値の％";
    case kCompWireStress: return "最大荷重時のねじり応力値　　　　　　　";
    case kCompWireGiven: return "線径(mm)　　　　　　　　";
    default: return {};
  }
}

}  // namespace zel
