// The selected material the three springs copy from a table row, and the
// allowable stress its polynomial gives: the refusal of a wire not above 0
// that each spring's calculation turns into its own message.
#include "spring/common/spring_material.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(SpringMaterial, TheRowsValuesInTheirPlaces) {
  MaterialTable t;
  t.MatCount = 2;
  t.MatTabG[2] = 8000;
  t.MatTabDensity[2] = 7.85;
  t.MatTabMinDia[2] = 0.1;
  t.MatTabMaxDia[2] = 12;
  t.MatTabCoef4[2] = 4;
  t.MatTabCoef3[2] = 3;
  t.MatTabCoef2[2] = 2;
  t.MatTabCoef1[2] = 1;
  t.MatTabCoef0[2] = 0.5;
  const SpringMaterial m = MaterialOfRow(t, 2);
  EXPECT_EQ(m.Modulus, 8000);
  EXPECT_EQ(m.Density, 7.85);
  EXPECT_EQ(m.MinDia, 0.1);
  EXPECT_EQ(m.MaxDia, 12);
  EXPECT_EQ(m.Coef, (std::array<double, 5>{4, 3, 2, 1, 0.5}));
  // Row 0 is never filled: a row outside the table gives zeros.
  EXPECT_EQ(MaterialOfRow(t, 0).Modulus, 0);
}

TEST(SpringMaterial, AllowableStressIsThePolynomialOfAWireAboveZero) {
  SpringMaterial m;
  m.Coef = {1, -2, 3, -4, 5};
  // d = 2: 16 − 16 + 12 − 8 + 5; d = 0.5: 1/16 − 1/4 + 3/4 − 2 + 5.
  EXPECT_EQ(AllowableStress(m, 2), 9.0);
  EXPECT_EQ(AllowableStress(m, 0.5), 3.5625);
  for (const double d : {0.0, -0.5}) EXPECT_FALSE(AllowableStress(m, d)) << d;
}

}  // namespace
}  // namespace zel
