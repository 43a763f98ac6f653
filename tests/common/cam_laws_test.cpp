// The motion-law engine: the standard curves' values at known points, the
// no-op cases, the hold after a segment, the linear user curve, the guards,
// and the peak velocity and acceleration of curves 1 to 6 against the
// coefficients the curve reference window lists.
#include "common/cam_laws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {
namespace {

std::vector<double> Table(double fill = 0) { return std::vector<double>(kCamTableSize, fill); }

std::vector<double> Segment(int curve, double start, double end, double h) {
  auto t = Table();
  AddCamCurveSegment(t, start, end, h, StandardCamCurve(curve));
  return t;
}

TEST(CamLaws, LinearCurveIsAStraightLineThenAHold) {
  const auto t = Segment(0, 0, 90, 10);
  EXPECT_EQ(t[0], 0);
  for (int k : {1, 450, 900}) EXPECT_DOUBLE_EQ(t[static_cast<size_t>(k)], k / 90.0);
  EXPECT_EQ(t[901], t[900]);
  EXPECT_EQ(t[3600], t[900]);
  EXPECT_EQ(t[3601], 0);  // left to the caller
}

TEST(CamLaws, StandardCurveValues) {
  const auto cycloid = Segment(3, 0, 90, 10);
  EXPECT_NEAR(cycloid[225], 0.90845, 5e-6);
  EXPECT_NEAR(10 * (0.25 - 1 / (2 * 3.14159265358979)), 0.90845, 5e-6);
  EXPECT_NEAR(cycloid[450], 5, 1e-12);
  EXPECT_NEAR(cycloid[900], 10, 1e-12);
  // Simple harmonic misses the ideal 1.4645 by the slight imbalance.
  EXPECT_NEAR(Segment(2, 0, 90, 10)[225], 1.4641, 5e-5);
  for (int curve = 3; curve <= 6; ++curve) {
    SCOPED_TRACE(curve);
    EXPECT_NEAR(Segment(curve, 0, 90, 10)[450], 5, 1e-12);
    const CamCurveBalance b = BalanceCamCurve(StandardCamCurve(curve));
    EXPECT_NEAR(b.Ap, 1, 1e-14);
    EXPECT_NEAR(b.An, 1, 1e-14);
  }
  EXPECT_NEAR(BalanceCamCurve(StandardCamCurve(1)).An, 0.99889, 5e-6);
  EXPECT_NEAR(BalanceCamCurve(StandardCamCurve(2)).An, 0.99913, 5e-6);
}

TEST(CamLaws, SegmentsThatAddNothing) {
  const auto base = Table(3);
  struct Case {
    double start, end, h;
    int curve;
  } cases[] = {
      {40, 40, 10, 5},      // equal angles
      {40, 40.05, 10, 5},   // under a tenth of a degree
      {40, 90, 0, 5},       // no displacement
      {-10, 90, 10, 5},     // before the table
      {10, 360.2, 10, 5},   // past it
  };
  for (const Case& c : cases) {
    auto t = base;
    AddCamCurveSegment(t, c.start, c.end, c.h, StandardCamCurve(c.curve));
    EXPECT_EQ(t, base) << c.start << " " << c.end << " " << c.h;
  }
}

TEST(CamLaws, WholeTurnAndSecondSegment) {
  auto whole = Segment(5, 0, 360, 10);
  EXPECT_EQ(whole[0], 0);
  EXPECT_NEAR(whole[3600], 10, 1e-12);
  EXPECT_GT(whole[1], 0);

  auto t = Table(2);
  AddCamCurveSegment(t, 0, 90, 10, StandardCamCurve(5));
  AddCamCurveSegment(t, 180, 270, -10, StandardCamCurve(5));
  EXPECT_NEAR(t[1500], 12, 1e-12);
  for (int i = 2700; i <= 3600; i += 100) EXPECT_NEAR(t[static_cast<size_t>(i)], 2, 1e-12);
}

TEST(CamLaws, LinearUserCurveEqualsCurveZero) {
  const CamCurveShape user{{0, 0, 0, 1, 1, 1}};
  auto t = Table();
  AddCamCurveSegment(t, 30, 130, 7, user);
  EXPECT_EQ(t, Segment(0, 30, 130, 7));
}

// A curve with no negative acceleration area cannot be balanced: the engine
// leaves the table alone instead of dividing by zero.
TEST(CamLaws, CurveWithoutDecelerationIsRefused) {
  const CamCurveShape rising{{0, 0.5, 1, 1, 1, 1}};
  const CamCurveBalance b = BalanceCamCurve(rising);
  EXPECT_FALSE(b.usable);
  EXPECT_EQ(b.Q, 0);
  EXPECT_FALSE(CamCurveUsable(rising));
  EXPECT_TRUE(CamCurveUsable(StandardCamCurve(0)));
  auto t = Table(1);
  AddCamCurveSegment(t, 0, 90, 10, rising);
  EXPECT_EQ(t, Table(1));
}

// Vm and Am of the normalised curves (h = 1 over the whole segment), from
// central differences of one 0..360° segment; to about 1 %.
TEST(CamLaws, PeakVelocityAndAcceleration) {
  struct Case {
    int curve;
    double vm, am;
  } cases[] = {{1, 2.00, 4.00}, {2, 1.57, 4.93}, {3, 2.00, 6.28},
               {4, 2.00, 4.89}, {5, 1.76, 5.53}, {6, 1.28, 8.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    const auto t = Segment(c.curve, 0, 360, 1);
    const double n = 3600;
    double vm = 0, am = 0;
    for (size_t i = 1; i < 3600; ++i) {
      vm = std::max(vm, std::fabs(t[i + 1] - t[i - 1]) * n / 2);
      am = std::max(am, std::fabs(t[i + 1] - 2 * t[i] + t[i - 1]) * n * n);
    }
    EXPECT_NEAR(vm, c.vm, 0.01 * c.vm);
    EXPECT_NEAR(am, c.am, 0.01 * c.am);
  }
}

}  // namespace
}  // namespace zel
