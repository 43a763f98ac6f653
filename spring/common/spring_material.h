// The selected material as the spring calculations take it: the values of
// one row of the material table, copied before every calculation, and the
// allowable stress the row's polynomial gives for a wire diameter.
//
// The tension, compression and torsion springs share it; what the modulus
// column means differs (the shear modulus G of MAT_BANE.CSV, Young's modulus
// E of the torsion spring's MAT_BANE3.CSV), its use is the spring's own.
#pragma once

#include <array>
#include <optional>

#include "spring/common/spring_tables.h"

namespace zel {

struct SpringMaterial {
  double Modulus = 0;                // field 4, kgf/mm²
  double Density = 0;                // g/cm³
  double MinDia = 0, MaxDia = 0;     // the wire-diameter range, mm
  std::array<double, 5> Coef{};      // A4..A0 of the allowable stress, kgf/mm²
};

// The values of row `row` (0..kMaxMaterials) of `table`.
SpringMaterial MaterialOfRow(const MaterialTable& table, int row);

// A4·d⁴ + A3·d³ + A2·d² + A1·d + A0 (kgf/mm²) for the wire diameter `d`
// (mm). Nothing for a wire not above 0, which makes no spring: each spring
// refuses it in its own way.
std::optional<double> AllowableStress(const SpringMaterial& material, double d);

}  // namespace zel
