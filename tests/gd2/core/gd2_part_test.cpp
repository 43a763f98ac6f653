// The part calculation of the seven shapes, checked against hand-worked
// values, and the texts the part dialog shows for them.
#include "gd2/core/gd2_part.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zel::gd2 {
namespace {

TEST(Gd2Part, TheSolidCylinderOfTheWorkedExample) {
  // 円柱１, L1 = L2 = 100 mm, steel 7.85: V = 785.398 cm³, W = 6.1654 kg, GD² = W × 0.1² / 2.
  PartTexts t = CalcPartTexts(kCylinderAxial, {"100", "100", "0", "", ""}, "7.85", "1");
  EXPECT_EQ(t.Result[0], "0.030826878");
  EXPECT_EQ(t.Result[1], "0.007706719");
  EXPECT_EQ(t.Result[2], " 785.3982");
  EXPECT_EQ(t.Result[3], " 6.165376");
  EXPECT_EQ(t.Result[4], "0.030826878");
  EXPECT_TRUE(t.CanConfirm());
  // 100 mm off the rotation axis: + 4 × W × 0.1².
  t = CalcPartTexts(kCylinderAxial, {"100", "100", "100", "", ""}, "7.85", "1");
  EXPECT_EQ(t.Result[0], "0.277441901");
}

// Each shape's volume and GD² worked by hand from its geometry, one piece of
// density 1 (W kg = V cm³ / 1000). GD² in kgf·m² is 4 I, I the moment of
// inertia about the rotation axis in kg·m²: the textbook moment of the solid
// about its own centre of gravity, plus W e² for the distance e of that
// centre from the axis (parallel axes). Lengths in metres.
TEST(Gd2Part, EachShapeGivesItsHandWorkedValues) {
  struct Case {
    int shape;
    std::array<double, 5> L;
    double volume, gd2;
  };
  const Case cases[] = {
      // 円柱２, 100 dia × 200 long, its centre 50 off: V = π/4·10²·20 =
      // 500π cm³. Across its length I = W (3 r² + L²) / 12 = W·0.0475/12,
      // plus W·0.05²: GD² = W (0.0475/3 + 0.01) = 1.5707963 × 0.0258333.
      {kCylinderCross, {100, 200, 50, 0, 0}, 1570.796327, 0.04057890511},
      // 円筒 100/60 dia, 50 long, 30 off: V = π/4 (10² − 6²)·5 = 80π cm³.
      // I = W (R² + r²) / 2 + W e² = W (0.0025 + 0.0009)/2 + W·0.0009 =
      // W·0.0026: GD² = 0.25132741 × 0.0104.
      {kTube, {100, 60, 50, 30, 0}, 251.3274123, 0.002613805088},
      // 角柱 40 × 60 across the axis, 100 along it, 200 off: V = 240 cm³.
      // I = W (a² + b²) / 12 + W e² = 0.24 (0.0052/12 + 0.04) = 0.009704.
      {kBlock, {40, 60, 100, 200, 0}, 240, 0.038816},
      // 三角柱, base 40 and height 60 with the apex over the middle of the
      // base, 100 long, its centre of gravity 200 off: V = 40·60/2·100 mm³
      // = 120 cm³. About the centre a triangle spreads h²/18 across its
      // base and b²/24 along it: I = 0.12 (0.06²/18 + 0.04²/24 + 0.2²) =
      // 0.12 × 0.04026667 = 0.004832.
      {kTriangle, {40, 60, 100, 200, 0}, 120, 0.019328},
  };
  for (const Case& c : cases) {
    const auto p = CalcPiece(c.shape, c.L, 1.0);
    ASSERT_TRUE(p) << c.shape;
    EXPECT_NEAR(p->Volume, c.volume, 1e-6) << c.shape;
    EXPECT_NEAR(p->GD2, c.gd2, 1e-11) << c.shape;
  }
}

TEST(Gd2Part, TheFrustumOfItsOwnFormulas) {
  // Large 100, small 50, length 100, on the axis. Worked with the frustum's
  // own formulas, not as a cone less its tip: V = π L/12 (D1² + D1 D2 + D2²)
  // = π·100/12·17500 mm³ = 458.14893 cm³; I = 3W/10 (R1⁵ − R2⁵)/(R1³ − R2³)
  // = 0.3 × 0.45814893 × 3.0273438e-7 / 1.09375e-4 = 3.8042724e-4.
  const auto p = CalcPiece(kFrustum, {100, 50, 100, 0, 0}, 1.0);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->Volume, 458.1489286, 1e-6);
  EXPECT_NEAR(p->GD2, 0.001521708942, 1e-12);
  // Equal diameters or the small one first: no result.
  EXPECT_FALSE(CalcPiece(kFrustum, {50, 50, 100, 0, 0}, 1.0));
  EXPECT_FALSE(CalcPiece(kFrustum, {50, 100, 100, 0, 0}, 1.0));
}

TEST(Gd2Part, TheTrapezoidBetweenABlockAndATriangle) {
  // L3 = L4: a block of L1 × L2 × L3 whose centre is L5 + L2/2 from the axis.
  const auto plate = CalcPiece(kTrapezoid, {10, 40, 60, 60, 100}, 1.0);
  const auto block = CalcPiece(kBlock, {10, 40, 60, 120, 0}, 1.0);
  ASSERT_TRUE(plate && block);
  EXPECT_NEAR(plate->Volume, block->Volume, 1e-12);
  EXPECT_NEAR(plate->GD2, block->GD2, 1e-15);
  // L4 = 0: a triangle with its wide side far from the axis. The plate is 10
  // thick and 30 deep, its far side 60 long, its near tip 100 off: V =
  // 10·30·60/2 mm³ = 9 cm³. About the axis it spreads 0.01²/12 across its
  // thickness and, a triangle 30 deep, 0.03²/18 radially about its centre,
  // which lies 2/3 of the depth out, at 0.12: I = 0.009 (8.333e-6 + 5e-5 +
  // 0.0144) = 1.30125e-4.
  const auto far = CalcPiece(kTrapezoid, {10, 30, 60, 0, 100}, 1.0);
  const auto nearSide = CalcPiece(kTrapezoid, {10, 30, 0, 60, 100}, 1.0);
  ASSERT_TRUE(far && nearSide);
  EXPECT_NEAR(far->Volume, 9, 1e-12);
  EXPECT_NEAR(far->GD2, 5.205e-4, 1e-15);
  // The wide side near the axis: its centre at 0.11, I = 0.009 (5.8333e-5 +
  // 0.0121) = 1.0942500e-4.
  EXPECT_NEAR(nearSide->GD2, 4.377e-4, 1e-15);
  EXPECT_FALSE(CalcPiece(kTrapezoid, {10, 30, 0, 0, 100}, 1.0));
}

TEST(Gd2Part, TheCountAndTheInputsThatShowNothing) {
  const std::array<std::string, 5> L = {"100", "100", "0", "", ""};
  struct Case {
    const char* count;
    const char* density;
    bool onePiece, times;
    const char* totalGd2;
  };
  const Case cases[] = {
      {"0", "7.85", true, false, ""},
      {"-2", "7.85", true, true, "-0.061653756"},
      {"2.5", "7.85", true, true, "0.061653756"},   // halves to the even neighbour: 2
      {"3.5", "7.85", true, true, "0.123307512"},   // 4
      {"", "", false, false, ""},                   // no density: GD² 0 shows nothing
      {"1", "0", false, false, ""},
      {"40000", "7.85", false, false, ""},          // beyond a 16-bit count
  };
  for (const Case& c : cases) {
    const PartTexts t = CalcPartTexts(kCylinderAxial, L, c.density, c.count);
    EXPECT_EQ(!t.Result[0].empty(), c.onePiece) << c.count;
    EXPECT_EQ(!t.Result[7].empty(), c.times) << c.count;
    EXPECT_EQ(t.CanConfirm(), c.times) << c.count;
    EXPECT_EQ(t.Result[4], c.totalGd2) << c.count;
  }
  // A zero dimension the shape needs, or an inner diameter above the outer.
  EXPECT_TRUE(CalcPartTexts(kCylinderAxial, {"0", "100", "0", "", ""}, "7.85", "1").Result[0].empty());
  EXPECT_TRUE(CalcPartTexts(kTube, {"50", "60", "100", "0", ""}, "7.85", "1").Result[0].empty());
}

TEST(Gd2Part, ATinyGD2ShowsZeroAndSoDoesWhatFollowsFromIt) {
  // 1 mm × 1 mm of density 1: GD² about 6e-16, below 1e-8.
  const PartTexts t = CalcPartTexts(kCylinderAxial, {"1", "1", "0", "", ""}, "1", "3");
  EXPECT_EQ(t.Result[0], "0");
  EXPECT_EQ(t.Result[1], "0");
  EXPECT_EQ(t.Result[4], "0");
  EXPECT_FALSE(t.HasResult());
  EXPECT_TRUE(t.CanConfirm());
}

TEST(Gd2Part, ShapesByCaption) {
  EXPECT_EQ(ShapeCaption(kTrapezoid), "台形");
  EXPECT_EQ(ShapeOfCaption("三角柱"), kTriangle);
  EXPECT_EQ(ShapeOfCaption("球"), 0);
  const int boxes[] = {3, 3, 4, 4, 4, 5, 4};
  for (int s = 1; s <= kShapeCount; ++s) EXPECT_EQ(ShapeBoxCount(s), boxes[s - 1]);
}

}  // namespace
}  // namespace zel::gd2
