// The strength rating's worked pair: module 2, 16 and 32 teeth without
// shift, working pressure angle 20°, contact ratio 1.5, 1500 rpm, face
// widths 20, 10⁷ cycles, accuracy "非修正３：修正４" (Kv 1.2 at 2.5 m/s),
// 100 cSt, roughness 12 µm, symmetric support, material row 1 for both.
#pragma once

#include "gear/core/gear_strength.h"

namespace zel::gear::testing {

inline StrengthInput WorkedPair() {
  StrengthInput in;
  in.pair.module = 2;
  in.pair.teeth = {16, 32};
  in.pair.shift = {0, 0};
  in.workingAngleRad = 20 * 0.017453292519943278;
  in.contactRatio = 1.5;
  in.geometryValid = true;
  in.speedText = "1500";
  in.materialRow = {1, 1};
  in.kamiai = 4;
  in.seido = 3;
  in.dounendo = 4;
  in.arasa = 11;
  in.siji = 0;
  return in;
}

}  // namespace zel::gear::testing
