// The selected material and its allowable stress; see spring_material.h.
#include "spring/common/spring_material.h"

#include <cmath>
#include <cstddef>

namespace zel {

SpringMaterial MaterialOfRow(const MaterialTable& table, int row) {
  const auto r = static_cast<size_t>(row);
  SpringMaterial m;
  m.Modulus = table.MatTabG[r];
  m.Density = table.MatTabDensity[r];
  m.MinDia = table.MatTabMinDia[r];
  m.MaxDia = table.MatTabMaxDia[r];
  m.Coef = {table.MatTabCoef4[r], table.MatTabCoef3[r], table.MatTabCoef2[r], table.MatTabCoef1[r],
            table.MatTabCoef0[r]};
  return m;
}

std::optional<double> AllowableStress(const SpringMaterial& material, double d) {
  if (!(d > 0)) return std::nullopt;
  const std::array<double, 5>& a = material.Coef;
  return a[0] * std::pow(d, 4) + a[1] * std::pow(d, 3) + a[2] * std::pow(d, 2) + a[3] * d + a[4];
}

}  // namespace zel
