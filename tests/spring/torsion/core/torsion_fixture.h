// A torsion spring data set for the core's tests: a material table of three
// records and the worked spring in engineering units.
//   record 1 "STEEL": E 21000 kgf/mm², 7.85 g/cm³, 0.5 to 3 mm, allowable 150
//   record 2 "SLOPE": as 1 with the allowable stress 200 − 20·d
//   record 3 "ZERO":  allowable stress 0
#pragma once

#include "spring/torsion/core/torsion_data.h"

namespace zel::test {

inline MaterialTable TorsionMaterials() {
  return ParseMaterialTable({
      "材料記号,材料名称,規格,E,密度,最小線径,最大線径,A4,A3,A2,A1,A0",
      "STEEL,ばね鋼,JIS,21000,7.85,0.5,3,0,0,0,0,150",
      "SLOPE,傾き,JIS,21000,7.85,0.5,3,0,0,0,-20,200",
      "ZERO,許容応力なし,,21000,7.85,0.5,3,0,0,0,0,0",
  });
}

// d 2 mm given, D 20 mm (mean), 5 turns, free angle 180, arms 20 mm, maximum
// angle 90: k 0.87898 kgf·mm/deg, T 79.108 kgf·mm, σ 105 kgf/mm².
inline TorsionSpringData WorkedSpring(int unitIndex = kUnitEngineering) {
  TorsionSpringData s;
  s.Materials = TorsionMaterials();
  s.MaterialIndex = 1;
  s.UnitIndex = unitIndex;
  s.UnitFactor = unitIndex == kUnitSI ? 9.80665 : 1;
  s.DiaBasis = kDiaMean;
  s.RateBasis = kRateTurns;
  s.WireBasis = kWireDiameter;
  s.TxtDia = "20";
  s.TxtStress = "2";
  s.TxtBaneK = "5";
  s.TxtFreeAng = "180";
  s.TxtMaxAng = "90";
  s.TxtArmL1 = "20";
  s.TxtArmL2 = "20";
  return s;
}

}  // namespace zel::test
