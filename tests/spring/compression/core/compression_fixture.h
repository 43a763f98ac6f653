// The worked compression spring (d 2, D 20, G 8000, L1 40, L2 30, P1 5,
// P2 10, one end turn, tip 25 %) as a data set in either unit system, with a
// material whose allowable stress is 100 kgf/mm² at every diameter.
#pragma once

#include "common/textio.h"
#include "spring/compression/core/compression_calc.h"
#include "spring/compression/core/compression_data.h"

namespace zel {

inline void SetMaterial(CompressionSpringData& data, int row, double g, double minDia,
                        double maxDia, double allow) {
  MaterialTable& m = data.Materials;
  m.MatCount = std::max(m.MatCount, row);
  m.MatTabText1[row] = "SWP-A";
  m.MatTabText2[row] = "ピアノ線A種";
  m.MatTabG[row] = g;
  m.MatTabDensity[row] = 7.85;
  m.MatTabMinDia[row] = minDia;
  m.MatTabMaxDia[row] = maxDia;
  m.MatTabCoef0[row] = allow;
}

// `unitMode` 0 SI (the forces typed in N), 1 engineering units.
inline CompressionSpringData WorkedExample(int unitMode) {
  CompressionSpringData data;
  SetMaterial(data, 4, 8000, 0.1, 10, 100);
  data.MatIndex = 4;
  ResetCompressionData(data);
  ApplyCompressionUnitSystem(data, unitMode);
  const double f = data.UnitFactor;
  data.HalfTurnFlag = 0;
  data.WireBasis = kCompWireGiven;
  data.TxtStress = "2";
  data.DiaBasis = 2;
  data.TxtDia = "20";
  data.TxtSetLen = "40";
  data.TxtLoadLen = "30";
  data.TxtLoad = NumberText(10 * f);
  data.TxtBaneK = NumberText(5 * f);
  return data;
}

}  // namespace zel
