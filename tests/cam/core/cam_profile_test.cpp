// Contour, cutter path and curvature of a roller-centre path, the rounding
// half away from zero and the angle wrap into (−180, 180].
#include <gtest/gtest.h>

#include "cam/core/cam_tables.h"

namespace zel::cam {
namespace {

TEST(CamProfile, RoundToDecimals) {
  struct Case {
    double x;
    int n;
    double expected;
  } cases[] = {{2.5e-10, 10, 3e-10},  {-2.5e-10, 10, -3e-10}, {99999999, 10, 99999999},
               {0, 10, 0},            {1.25, 1, 1.3},         {-1.25, 1, -1.3},
               {12.3449, 3, 12.345},  {-0.04, 1, -0.0}};
  for (const Case& c : cases) {
    double x = c.x;
    RoundToDecimals(x, c.n);
    EXPECT_DOUBLE_EQ(x, c.expected) << c.x << " to " << c.n;
  }
}

TEST(CamProfile, AngleWrap) {
  struct Case {
    double in, out;
  } cases[] = {{180.5, -179.5}, {-180, 180}, {180, 180}, {-179.5, -179.5}, {0, 0}, {359, -1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(WrapAngle(c.in), c.out) << c.in;
}

// A dwell of radius ρ all round: the path turns clockwise as seen from the
// cam for either direction of rotation.
TEST(CamProfile, CircleOfConstantRadius) {
  const double rho = 40, rr = 10, rc = 12;
  for (int rotSign : {1, -1}) {
    SCOPED_TRACE(rotSign);
    CamTables t;
    for (size_t i = 0; i < t.RollerPathR.size(); ++i) {
      t.RollerPathR[i] = rho;
      t.RollerPathAng[i] = WrapAngle(90 - rotSign * static_cast<double>(i) / 10);
    }
    CalcCamProfile(t, rr, rc, rotSign);
    const CurvatureMinima m = CalcCurvature(t, rotSign);
    for (size_t i : {size_t{0}, size_t{1}, size_t{900}, size_t{2700}, size_t{3600}, size_t{3601}}) {
      EXPECT_NEAR(t.PathSlope[i], 0, 1e-9) << i;
      EXPECT_NEAR(t.ContourR[i], rho - rr, 1e-9);
      EXPECT_NEAR(t.CutterPathR[i], rho + rc - rr, 1e-9);
      EXPECT_NEAR(t.ContourAng[i], t.RollerPathAng[i], 1e-9);
      EXPECT_NEAR(t.CutterPathAng[i], t.RollerPathAng[i], 1e-9);
    }
    for (size_t i : {size_t{0}, size_t{1}, size_t{1800}, size_t{3600}}) {
      EXPECT_NEAR(t.RollerPathCurv[i], rho, 1e-6) << i;
      EXPECT_NEAR(t.ContourCurv[i], rho - rr, 1e-6) << i;
    }
    EXPECT_NEAR(m.convex, rho, 1e-6);
    EXPECT_EQ(m.concave, 99999999);
    EXPECT_EQ(m.concaveTiming, 0);
    EXPECT_EQ(m.concavePos, 0);
  }
}

// Where the normal does not turn there is no radius: neither minimum moves.
TEST(CamProfile, NormalThatDoesNotTurn) {
  CamTables t;
  for (size_t i = 0; i < t.RollerPathR.size(); ++i) {
    t.RollerPathR[i] = 30 + static_cast<double>(i) / 100;
    t.RollerPathAng[i] = 10;
    t.ContourR[i] = t.RollerPathR[i] - 5;
    t.ContourAng[i] = 10;
  }
  const CurvatureMinima m = CalcCurvature(t, 1);
  EXPECT_EQ(t.RollerPathCurv[100], -99999999);
  EXPECT_EQ(t.ContourCurv[100], -99999999);
  EXPECT_EQ(t.RollerPathCurv[0], t.RollerPathCurv[3600]);
  EXPECT_EQ(m.convex, 99999999);
  EXPECT_EQ(m.convexTiming, 0);
  EXPECT_EQ(m.concave, 99999999);
}

}  // namespace
}  // namespace zel::cam
