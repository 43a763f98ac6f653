// A tension spring data set for the core's tests: a material table of three
// rows and inputs of a plain spring in engineering units, so that loads and
// stresses read in kgf.
//   row 1 "SWP-A": G 8000 kgf/mm², 7.85 g/cm³, 0.5 to 3 mm, allowable stress 60
//   row 2 "SWP-B": as row 1 with the allowable stress
//                  0.01·d⁴ − 0.2·d³ + 1.5·d² − 6·d + 80
//   row 3 "ZERO":  allowable stress 0
#pragma once

#include <string>
#include <vector>

#include "spring/tension/core/tension_data.h"

namespace zel::test {

inline MaterialTable SpringMaterials() {
  return ParseMaterialTable({
      "材料記号,材料名称,規格,G,密度,最小線径,最大線径,A4,A3,A2,A1,A0",
      "SWP-A,ピアノ線Ａ種,JIS G 3522,8000,7.85,0.5,3,0,0,0,0,60",
      "SWP-B,ピアノ線Ｂ種,JIS G 3522,8000,7.85,0.5,3,0.01,-0.2,1.5,-6,80",
      "ZERO,許容応力なし,,8000,7.85,0.5,3,0,0,0,0,0",
  });
}

// Inner diameter 6 mm, wire 1 mm given, 10 turns given, working load 2 kgf
// at 27.8 mm, set length 25 mm, round hooks, static load: a spring whose
// evaluation finds nothing (index 7, 35.7 of 60 kgf/mm², initial tension
// 0.601 inside 0.40 to 0.83 kgf).
inline TensionSpringData PlainSpring() {
  TensionSpringData d;
  d.Materials = SpringMaterials();
  d.MatIndex = 1;
  ApplyTensionUnitSystem(d, kUnitEngineering);
  d.TxtDia = "6";
  d.WireBasis = kWireGiven;
  d.TxtStress = "1";
  d.RateBasis = kRateTotalTurns;
  d.TxtBaneK = "10";
  d.TxtSetLen = "25";
  d.TxtLoad = "2";
  d.TxtLoadLen = "27.8";
  return d;
}

}  // namespace zel::test
