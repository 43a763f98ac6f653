#include "shaft/core/shaft_model.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"

namespace zel {

void CalcSectionProperties(ShaftModel& model, int e) {
  const double dOut = model.DiaOut[e];
  const double dIn = model.DiaIn[e];
  if (dOut == 0 || dIn > dOut) {
    model.SecA[e] = 0;
    model.SecZ[e] = 0;
    model.SecZp[e] = 0;
    model.SecI[e] = 0;
    model.SecIp[e] = 0;
    return;
  }
  const double d4 = std::pow(dOut, 4) - std::pow(dIn, 4);
  model.SecA[e] = (std::pow(dOut, 2) - std::pow(dIn, 2)) * (kPi / 4);
  model.SecZ[e] = d4 * (kPi / 32) / dOut;
  model.SecZp[e] = d4 * (kPi / 16) / dOut;
  model.SecI[e] = d4 * (kPi / 64);
  model.SecIp[e] = d4 * (kPi / 32);
}

double ShaftLengthOf(const ShaftModel& model) {
  if (model.NodeCount < 2) return 0;
  const auto first = model.NodeX.begin() + 1;
  const auto last = first + model.NodeCount;
  return *std::max_element(first, last) - *std::min_element(first, last);
}

void ClearNodeSlot(ShaftModel& m, int node) {
  const size_t i = static_cast<size_t>(node);
  m.NodeX[i] = m.LoadF[i] = m.LoadD[i] = m.LoadT[i] = m.LoadM[i] = 0;
  m.NodeSupport[i] = kSupportFree;
}

void ClearElementSlot(ShaftModel& m, int e) {
  const size_t i = static_cast<size_t>(e);
  m.DiaOut[i] = m.DiaIn[i] = m.LoadE[i] = 0;
  m.SecA[i] = m.SecZ[i] = m.SecZp[i] = m.SecI[i] = m.SecIp[i] = 0;
}

void ClearSlotsPastCount(ShaftModel& m) {
  const int count = std::clamp(m.NodeCount, 0, kShaftMaxNodes);
  ClearNodeSlot(m, 0);
  ClearElementSlot(m, 0);
  for (int i = count + 1; i <= kShaftMaxNodes; ++i) {
    ClearNodeSlot(m, i);
    ClearElementSlot(m, i);
  }
}

void ResetShaftData(ShaftModel& m) {
  m.NodeCount = 0;
  ClearSlotsPastCount(m);
  m.ShaftLength = 0;
  m.MatName = kDefaultMaterial;
  m.ResultValid = 0;
}

void ClearBendingLoads(ShaftModel& m) {
  for (size_t i = 1; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
    m.LoadF[i] = 0;
    m.LoadM[i] = 0;
    m.LoadD[i] = 0;
    m.LoadE[i] = 0;
  }
}

void ConvertShaftLoads(ShaftModel& m, bool toEngineering) {
  for (size_t i = 1; i <= static_cast<size_t>(m.NodeCount); ++i) {
    for (double* v : {&m.LoadF[i], &m.LoadD[i], &m.LoadT[i], &m.LoadM[i], &m.LoadE[i]}) {
      *v = ConvertForceValue(*v, toEngineering);
    }
  }
}

void ConvertShaftUnits(ShaftModel& m, int unitSystem) {
  if (unitSystem != m.UnitSystem && (unitSystem == 0 || unitSystem == 1)) {
    const bool toEngineering = unitSystem == 1;
    ConvertShaftLoads(m, toEngineering);
    for (std::string* t : {&m.MatE, &m.MatG, &m.MatStrengthBend, &m.MatStrengthShear,
                           &m.MatStrengthTorsion}) {
      if (!t->empty()) *t = ConvertForceText(*t, toEngineering);
    }
  }
  m.UnitSystem = unitSystem;
  m.UnitFactor = UnitFactorFor(unitSystem != 0);
}

ShaftUnitLabels UnitLabelsFor(int unitSystem) {
  if (unitSystem == 0) return {"(mm)", "(rad)", "(N)", "(N･mm)", "(N/mm2)"};
  return {"(mm)", "(deg)", "(kgf)", "(kgf･mm)", "(kgf/mm2)"};
}

}  // namespace zel
