#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "common/geometry.h"

namespace zel {
namespace {

TEST(Directions, Atan2DegTable) {
  struct Case {
    double dx, dy, degrees, snapped;  // Atan2Deg, Atan2DegSnap
  };
  const Case cases[] = {
      {0, 0, 0, 0},          {0, 5, 90, 90},       {0, -5, -90, -90},   {-1, 0, 180, 180},
      {-1, -1, -135, -135},  {1, 1, 45, 45},       {1, 0, 0, 0},        {-1, 1, 135, 135},
      {1, -1, -45, -45},     {-0.0, 3, 90, 90},    {-1, -0.0, 180, 180},
      // Too small to change a − π, yet below the axis; snapped onto it.
      {-1, -1e-20, -180, 180},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Atan2Deg(c.dx, c.dy), c.degrees, 1e-12) << c.dx << ", " << c.dy;
    double dx = c.dx, dy = c.dy;
    EXPECT_NEAR(Atan2DegSnap(dx, dy), c.snapped, 1e-12) << c.dx << ", " << c.dy;
  }
}

TEST(Directions, SnapReachesTheCallersVariables) {
  double dx = 5e-11, dy = 3;
  EXPECT_NEAR(Atan2DegSnap(dx, dy), 90.0, 1e-12);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 3.0);

  double ux = 5e-11;
  const double plain = Atan2Deg(ux, 3);
  EXPECT_EQ(ux, 5e-11);
  EXPECT_LT(plain, 90.0);
  EXPECT_GT(plain, 89.999999);

  // A tiny negative Y below the negative X axis snaps onto it.
  double sx = -10, sy = -1e-11;
  EXPECT_NEAR(Atan2DegSnap(sx, sy), 180.0, 1e-12);
  EXPECT_EQ(sy, 0.0);
}

// The arc tangent of a nearly vertical vector lies a hair beyond π/2 as
// rounded in kPi; the direction must still point up, not down.
TEST(Directions, NearlyVerticalVectorsKeepTheirSide) {
  EXPECT_NEAR(Atan2Deg(1e-16, 1), 90.0, 1e-9);
  EXPECT_NEAR(Atan2Deg(-1e-16, 1), 90.0, 1e-9);
  EXPECT_NEAR(Atan2Deg(1e-16, -1), -90.0, 1e-9);
  EXPECT_NEAR(Atan2Deg(-1e-16, -1), -90.0, 1e-9);
  double dx = 1e-10, dy = 1e5;  // survives the snap
  EXPECT_NEAR(Atan2DegSnap(dx, dy), 90.0, 1e-9);
  dx = -1e-10;
  dy = -1e5;
  EXPECT_NEAR(Atan2DegSnap(dx, dy), -90.0, 1e-9);
  // Ordinary steep vectors are unchanged.
  const double kDeg = 180.0 / 3.141592653589793;
  EXPECT_NEAR(Atan2Deg(1e-3, 1), std::atan2(1.0, 1e-3) * kDeg, 1e-9);
  EXPECT_NEAR(Atan2Deg(-1e-3, 1), std::atan2(1.0, -1e-3) * kDeg, 1e-9);
  EXPECT_NEAR(Atan2Deg(-1e-3, -1), std::atan2(-1.0, -1e-3) * kDeg, 1e-9);
}

TEST(InverseFunctions, AcosDegClampsWithoutTolerance) {
  EXPECT_EQ(AcosDeg(1), 0.0);
  EXPECT_EQ(AcosDeg(-1), 180.0);
  EXPECT_EQ(AcosDeg(1.0000001), 0.0);
  EXPECT_EQ(AcosDeg(-1.0000001), 0.0);
  EXPECT_NEAR(AcosDeg(0), 90.0, 1e-12);
  EXPECT_NEAR(AcosDeg(0.5), 60.0, 1e-12);
  EXPECT_NEAR(AcosDeg(-0.5), 120.0, 1e-12);
}

TEST(InverseFunctions, AsinDegSnapsNearOne) {
  double x = 0.999999999995;
  EXPECT_EQ(AsinDeg(x), 90.0);
  EXPECT_EQ(x, 1.0);
  x = -0.999999999995;
  EXPECT_EQ(AsinDeg(x), -90.0);
  EXPECT_EQ(x, -1.0);
  x = -1.5;
  EXPECT_EQ(AsinDeg(x), 0.0);
  EXPECT_EQ(x, -1.5);
  x = 0.5;
  EXPECT_NEAR(AsinDeg(x), 30.0, 1e-12);
  EXPECT_EQ(x, 0.5);
  x = 0.9999999;  // beyond the snap
  EXPECT_LT(AsinDeg(x), 90.0);
}

TEST(InverseFunctions, TanDegHasNoPole) {
  const double t = TanDeg(90);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GT(std::fabs(t), 1e14);
  EXPECT_NEAR(TanDeg(45), 1.0, 1e-12);
}

constexpr double kRoot3Half = 0.8660254037844386;

struct Hit {
  std::int16_t found = -1;
  double x = 111, y = 222;  // untouched unless a point is found
};

TEST(LineCircle, CandidatesAndPick) {
  struct Case {
    double x1, y1, x2, y2, cx, cy, r;
    std::int16_t pick;
    double x, y;
  };
  const Case cases[] = {
      // Horizontal secant of the unit circle: P = (1, 0), Q = (−1, 0).
      {-10, 0, 10, 0, 0, 0, 1, 0, 1, 0},
      {-10, 0, 10, 0, 0, 0, 1, 2, -1, 0},
      {-10, 0, 10, 0, 0, 0, 1, 1, 1, 0},  // equal Y: P
      {-10, 0, 10, 0, 0, 0, 1, 3, 1, 0},
      // Vertical line x = 0.5: P above, Q below.
      {0.5, -3, 0.5, 3, 0, 0, 1, 0, 0.5, kRoot3Half},  // equal X: P
      {0.5, -3, 0.5, 3, 0, 0, 1, 2, 0.5, kRoot3Half},
      {0.5, -3, 0.5, 3, 0, 0, 1, 1, 0.5, kRoot3Half},
      {0.5, -3, 0.5, 3, 0, 0, 1, 3, 0.5, -kRoot3Half},
      // Vertical tangent.
      {1, 0, 1, 5, 0, 0, 1, 3, 1, 0},
      // Sloped line y = x through a circle off the origin.
      {0, 0, 1, 1, 2, 2, std::sqrt(2.0), 0, 3, 3},
      {0, 0, 1, 1, 2, 2, std::sqrt(2.0), 3, 1, 1},
  };
  for (const Case& c : cases) {
    Hit h;
    IntersectLineCircle(h.found, h.x, h.y, c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r, c.pick);
    EXPECT_EQ(h.found, 1);
    EXPECT_NEAR(h.x, c.x, 1e-12) << "pick " << c.pick << " line " << c.x1 << "," << c.y1;
    EXPECT_NEAR(h.y, c.y, 1e-12) << "pick " << c.pick << " line " << c.x1 << "," << c.y1;
  }
}

TEST(LineCircle, DiscriminantTolerance) {
  // y = 1 + e against the unit circle: D = 1 − (1 + e)² ≈ −2e.
  Hit h;
  IntersectLineCircle(h.found, h.x, h.y, -5, 1 - 2.5e-8, 5, 1 - 2.5e-8, 0, 0, 1, 0);  // D ≈ 5e-8
  EXPECT_EQ(h.found, 1);
  EXPECT_NEAR(h.x, 0.0, 1e-12);  // the foot point
  EXPECT_NEAR(h.y, 1 - 2.5e-8, 1e-12);

  Hit miss;
  IntersectLineCircle(miss.found, miss.x, miss.y, -5, 1 + 1e-7, 5, 1 + 1e-7, 0, 0, 1, 0);  // D ≈ −2e-7
  EXPECT_EQ(miss.found, 0);
  EXPECT_EQ(miss.x, 111);
  EXPECT_EQ(miss.y, 222);

  // The vertical case has no tolerance.
  Hit vertical;
  IntersectLineCircle(vertical.found, vertical.x, vertical.y, 1 + 1e-12, 0, 1 + 1e-12, 1, 0, 0, 1,
                      0);
  EXPECT_EQ(vertical.found, 0);
}

TEST(LineCircle, UnknownPickFindsButWritesNothing) {
  Hit h;
  IntersectLineCircle(h.found, h.x, h.y, -10, 0, 10, 0, 0, 0, 1, 7);
  EXPECT_EQ(h.found, 1);
  EXPECT_EQ(h.x, 111);
  EXPECT_EQ(h.y, 222);
}

TEST(TwoCircles, Cases) {
  {
    Hit h;  // centres 2 apart: touching from outside gives nothing
    IntersectCircles(h.found, h.x, h.y, 0, 0, 1, 2, 0, 1, 0);
    EXPECT_EQ(h.found, 0);
    EXPECT_EQ(h.x, 111);
  }
  struct Case {
    double cx1, cy1, r1, cx2, cy2, r2;
    std::int16_t pick;
    double x, y;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 0, 1, 1, 0.5, kRoot3Half},
      {0, 0, 1, 1, 0, 1, 3, 0.5, -kRoot3Half},
      {0, 0, 1, 1, 0, 1, 0, 0.5, kRoot3Half},  // equal X: P
      // Circle 1 inside circle 2: the point of circle 1 towards centre 2.
      {0, 0, 1, 1, 0, 5, 0, 1, 0},
      {0, 0, 1, 1, 0, 5, 3, 1, 0},
      // Internal tangency, the larger circle first.
      {0, 0, 5, 3, 0, 2, 0, 5, 0},
      // Internal tangency, the smaller circle first: α = 180.
      {3, 0, 2, 0, 0, 5, 0, 5, 0},
  };
  for (const Case& c : cases) {
    Hit h;
    IntersectCircles(h.found, h.x, h.y, c.cx1, c.cy1, c.r1, c.cx2, c.cy2, c.r2, c.pick);
    EXPECT_EQ(h.found, 1);
    EXPECT_NEAR(h.x, c.x, 1e-12) << c.cx2 << " r " << c.r1 << "/" << c.r2 << " pick " << c.pick;
    EXPECT_NEAR(h.y, c.y, 1e-12) << c.cx2 << " r " << c.r1 << "/" << c.r2 << " pick " << c.pick;
  }
}

// These have no direction from centre to centre or no first circle to put
// the point on; they must report nothing rather than a made-up point.
TEST(TwoCircles, DegenerateInputFindsNothing) {
  struct Case {
    double cx1, cy1, r1, cx2, cy2, r2;
  };
  const Case cases[] = {
      {2, 3, 1, 2, 3, 1},  // the same circle twice
      {2, 3, 1, 2, 3, 4},  // concentric
      {0, 0, 0, 1, 0, 2},  // first radius 0
  };
  for (const Case& c : cases) {
    Hit h;
    IntersectCircles(h.found, h.x, h.y, c.cx1, c.cy1, c.r1, c.cx2, c.cy2, c.r2, 0);
    EXPECT_EQ(h.found, 0) << c.cx1 << "," << c.cy1 << " r " << c.r1 << "/" << c.r2;
    EXPECT_EQ(h.x, 111);
    EXPECT_EQ(h.y, 222);
  }
}

TEST(TwoLines, Cases) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::int16_t found;
    double x, y;
  };
  const Case cases[] = {
      {0, 2, 10, 2, 3, -1, 3, 5, 1, 3, 2},     // sloped with vertical
      {3, -1, 3, 5, 0, 2, 10, 2, 1, 3, 2},     // vertical with sloped
      {0, 0, 1, 1, 0, 1, 1, 0, 1, 0.5, 0.5},   // both sloped
      {0, 0, 1, 1, 0, 1, 1, 2, 0, 111, 222},   // parallel
      {1, 0, 1, 1, 2, 0, 2, 1, 0, 111, 222},   // both vertical
      {1, 1, 1, 5, 1, 0, 1, 2, 0, 111, 222},   // the same vertical line
      {0, 0, 1e-10, 1, 0, 2, 10, 2, 0, 111, 222},  // neither sloped nor vertical
  };
  for (const Case& c : cases) {
    double v[8] = {c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4};
    Hit h;
    IntersectLines(h.found, h.x, h.y, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    EXPECT_EQ(h.found, c.found) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
    EXPECT_NEAR(h.x, c.x, 1e-12);
    EXPECT_NEAR(h.y, c.y, 1e-12);
  }
}

TEST(TwoLines, TinyCoordinatesAreSnappedInPlace) {
  double x1 = 3e-11, y1 = 0, x2 = 1, y2 = -4e-11, x3 = 5, y3 = 0, x4 = 6, y4 = 1e-9;
  Hit h;
  IntersectLines(h.found, h.x, h.y, x1, y1, x2, y2, x3, y3, x4, y4);
  EXPECT_EQ(x1, 0.0);
  EXPECT_EQ(y2, 0.0);
  EXPECT_EQ(y4, 1e-9);

  // Also when nothing is found (two vertical lines).
  double a1 = 3e-11, b1 = 0, a2 = 3e-11, b2 = 1, a3 = 2, b3 = 0, a4 = 2, b4 = 1;
  IntersectLines(h.found, h.x, h.y, a1, b1, a2, b2, a3, b3, a4, b4);
  EXPECT_EQ(h.found, 0);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(a2, 0.0);
}

}  // namespace
}  // namespace zel
