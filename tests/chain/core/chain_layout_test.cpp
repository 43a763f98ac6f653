// The chain path layout and the link plates: the crossing routines' cases,
// the straight-run construction points of the pair and the offset link,
// pins one pitch apart in the three tensioned states with the entry counts
// of the picture, and a 6000-link chain.
#include <gtest/gtest.h>

#include <cmath>

#include "chain/core/chain_layout.h"
#include "chain/core/chain_sprockets.h"
#include "chain/core/chain_tension.h"

using namespace zel;

namespace {

constexpr double kPitch = 12.7;

std::array<double, 7> Plates() {
  std::array<double, 7> p{};
  p[1] = 3.96;
  p[2] = 5;
  p[3] = 6;
  p[4] = kPitch - 5;
  p[5] = kPitch - 6;
  p[6] = 15.7;
  return p;
}

TensionInputs Drive(int addedLinks, double x2 = 400, double y2 = 0) {
  SprocketInputs s{17, 34, kPitch, 7.92, x2, y2};
  const SprocketResult r = CalcSprocketDimensions(s);
  return {17, 34, kPitch, 12.0, x2, y2, r.R1, r.R2, r.BaseLinks + addedLinks};
}

LayoutInputs Layout(const TensionInputs& t, int state, const ChainPathPoints& base, double rt = 0) {
  LayoutInputs in;
  in.T1 = t.T1;
  in.T2 = t.T2;
  in.X2 = t.X2;
  in.Y2 = t.Y2;
  in.Pitch = t.Pitch;
  in.R1 = t.R1;
  in.R2 = t.R2;
  in.TotalLinks = t.TotalLinks;
  in.TensionState = state;
  in.TensionerRadius = rt;
  in.Base = base;
  in.ShowLinks = true;
  in.PlateDims = Plates();
  return in;
}

void ExpectPinsOnePitchApart(const ChainLayout& l, int totalLinks) {
  ASSERT_EQ(l.Outcome, LayoutOutcome::Done);
  EXPECT_EQ(l.PinCount, totalLinks);
  for (int i = 1; i <= l.PinCount; ++i) {
    const double d = std::hypot(l.PinX[i + 1] - l.PinX[i], l.PinY[i + 1] - l.PinY[i]);
    ASSERT_NEAR(d, kPitch, 1e-6) << "pin " << i;
  }
  // The closing pin lies on or next to pin 1; the table repeats after it.
  EXPECT_LT(std::hypot(l.PinX[l.PinCount + 1] - l.PinX[1], l.PinY[l.PinCount + 1] - l.PinY[1]), kPitch / 2);
  EXPECT_EQ(l.PinX[2 * l.PinCount + 3], l.PinX[l.PinCount + 3]);
  for (int i = 1; i <= l.List.PrimCount; ++i) {
    for (double v : {l.List.PrimX1[i], l.List.PrimY1[i], l.List.PrimX2[i], l.List.PrimY2[i], l.List.PrimCX[i],
                     l.List.PrimCY[i], l.List.PrimR[i]}) {
      ASSERT_TRUE(std::isfinite(v)) << "entry " << i;
    }
  }
}

int CountKind(const EntityList& list, const char* kind, int from = 1) {
  int n = 0;
  for (int i = from; i <= list.PrimCount; ++i) n += list.PrimKind[i] == kind;
  return n;
}

}  // namespace

TEST(ChainGeometry, IntersectCircleArc) {
  std::int16_t found = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  IntersectCircleArc(found, x1, y1, x2, y2, 0, 0, 6, 10, 0, 8);
  ASSERT_EQ(found, 1);
  EXPECT_NEAR(std::atan2(y1, x1) * 180 / 3.14159265358979, 53.13, 0.01);
  EXPECT_NEAR(std::atan2(y2, x2) * 180 / 3.14159265358979, -53.13, 0.01);
  IntersectCircleArc(found, x1, y1, x2, y2, 0, 0, 3, 10, 0, 4);
  EXPECT_EQ(found, 0);
  IntersectCircleArc(found, x1, y1, x2, y2, 0, 0, 10, 2, 0, 1);
  ASSERT_EQ(found, 1);
  EXPECT_NEAR(x1, 10, 1e-12);
  EXPECT_NEAR(x2, 10, 1e-12);
  EXPECT_NEAR(y1, 0, 1e-12);
  // Coincident centres have no direction: no points, no NaN.
  IntersectCircleArc(found, x1, y1, x2, y2, 1, 1, 5, 1, 1, 5);
  EXPECT_EQ(found, 0);
}

TEST(ChainGeometry, IntersectLineArc) {
  std::int16_t found = 0;
  double x = 0, y = 0;
  double a1 = 350, a2 = 10;
  // The line y = tan 5° x meets the unit circle at 5°, inside 350..370.
  IntersectLineArc(found, x, y, 0, 0, 1, std::tan(5 * 3.14159265358979 / 180), 0, 0, 1, a1, a2);
  EXPECT_EQ(a2, 370);
  ASSERT_EQ(found, 1);
  EXPECT_GT(x, 0.99);
  a1 = -30;
  a2 = 30;
  IntersectLineArc(found, x, y, 0, 0, 1, 0, 0, 0, 1, a1, a2);
  EXPECT_EQ(a1, 330);
  EXPECT_EQ(found, 1);
  a1 = 0;
  a2 = 360;
  IntersectLineArc(found, x, y, 1, -5, 1, 5, 0, 0, 1, a1, a2);  // vertical, touching
  EXPECT_EQ(found, 0);
  IntersectLineArc(found, x, y, -5, 1, 5, 1.0000000000000002, 0, 0, 1, a1, a2);  // sloped, touching
  EXPECT_EQ(found, 1);
  EXPECT_NEAR(y, 1, 1e-9);
}

TEST(ChainGeometry, SpanRoundingHalvesToEven) {
  EXPECT_EQ(SpanPitches(12.4999 * kPitch, kPitch), 12);
  EXPECT_EQ(SpanPitches(13.4999 * kPitch, kPitch), 14);
  EXPECT_EQ(SpanPitches(13.4 * kPitch, kPitch), 13);
}

TEST(ChainPlates, StraightRunPair) {
  EntityList list;
  const double xs[] = {0, 12.7, 25.4, 38.1}, ys[] = {0, 0, 0, 0};
  DrawLinkPair(list, kPitch, Plates(), xs, ys);
  ASSERT_EQ(list.PrimCount, 12);
  auto start = [&](int r) { return std::pair{list.PrimX1[r], list.PrimY1[r]}; };
  auto end = [&](int r) { return std::pair{list.PrimX2[r], list.PrimY2[r]}; };
  auto near = [](std::pair<double, double> p, double x, double y) {
    EXPECT_NEAR(p.first, x, 5e-5);
    EXPECT_NEAR(p.second, y, 5e-5);
  };
  near({list.PrimCX[4], list.PrimCY[4]}, 6.35, -10.9985);  // point 5
  near(end(3), 2.5, -4.3301);                              // point 11
  near(start(4), 10.2, -4.3301);                           // point 12
  near(start(7), 7.7786, -3.4322);                         // point 15
  near(end(7), 15.7, -5.1962);                             // point 16
  near(start(8), 22.4, -5.1962);                           // point 17
  near(end(9), 30.3214, -3.4322);                          // point 18
  near(start(10), 30.3214, 3.4322);                        // point 19, mirror of 18
  near(end(12), 7.7786, 3.4322);                           // point 22, mirror of 15
  EXPECT_EQ(list.PrimKind[1], "C");
  EXPECT_EQ(list.PrimKind[3], "A");
}

TEST(ChainPlates, StraightRunOffsetLink) {
  EntityList list;
  const double xs[] = {0, 12.7, 25.4, 38.1, 50.8}, ys[] = {0, 0, 0, 0, 0};
  DrawOffsetLink(list, kPitch, Plates(), xs, ys);
  ASSERT_EQ(list.PrimCount, 19);
  EXPECT_NEAR(std::asin(1 / kPitch) * 180 / 3.14159265358979, 4.5162, 5e-5);
  EXPECT_NEAR(list.PrimX2[14], 25.0063, 5e-5);  // point 27
  EXPECT_NEAR(list.PrimY2[14], -4.9845, 5e-5);
  EXPECT_EQ(list.PrimKind[15], "L");
  EXPECT_NEAR(list.PrimX2[15], 37.6276, 5e-5);  // point 28
  EXPECT_NEAR(list.PrimY2[15], -5.9814, 5e-5);
  EXPECT_NEAR(list.PrimX2[10], 28.3126, 5e-5);  // point 18
  EXPECT_NEAR(list.PrimY2[10], -5.2456, 5e-5);
  EXPECT_NEAR(list.PrimX2[16], 43.0214, 5e-5);  // point 29
  EXPECT_NEAR(list.PrimY2[16], -3.4322, 5e-5);
  EXPECT_NEAR(list.PrimCX[19], 50.8, 1e-9);  // point 32
  EXPECT_NEAR(list.PrimX2[19], 36.2393, 5e-5);  // point 33
  EXPECT_NEAR(list.PrimY2[19], -5.8717, 5e-5);
  // The crank arc crosses the link's line at 50.8 − 15.7.
  EXPECT_NEAR(list.PrimCX[19] - std::hypot(list.PrimX2[19] - 50.8, list.PrimY2[19]), 35.1, 1e-9);
}

TEST(ChainPlates, DimensionsTheRowDoesNotGiveDrawNoArcOrCircle) {
  const double xs[] = {0, 12.7, 25.4, 38.1, 50.8}, ys[] = {0, 0, 0, 0, 0};
  // No offset dimension (field 13 of 0): the offset plate without its crank.
  std::array<double, 7> plate = Plates();
  plate[6] = kPitch;
  EntityList list;
  DrawOffsetLink(list, kPitch, plate, xs, ys);
  ASSERT_EQ(list.PrimCount, 18);
  for (int i = 1; i <= list.PrimCount; ++i) {
    if (list.PrimKind[i] != "A") continue;
    EXPECT_FALSE(list.PrimCX[i] == 50.8 && list.PrimCY[i] == 0) << "an arc about point 32, record " << i;
    EXPECT_GT(std::hypot(list.PrimX1[i] - list.PrimCX[i], list.PrimY1[i] - list.PrimCY[i]), 0) << i;
  }
  // No roller dimension (field 7 of 0): no circles at the pins.
  plate = Plates();
  plate[1] = 0;
  EntityList noPins;
  DrawLinkPair(noPins, kPitch, plate, xs, ys);
  EXPECT_EQ(noPins.PrimCount, 10);
  for (int i = 1; i <= noPins.PrimCount; ++i) EXPECT_NE(noPins.PrimKind[i], "C");
}

TEST(ChainPlates, MissingCrossingsDrawTheEndsUncut) {
  // Equal end radii leave the crossing circles apart: the plates still come
  // out whole, with no NaN.
  std::array<double, 7> plate = Plates();
  plate[3] = 4;
  EntityList list;
  const double xs[] = {0, 12.7, 25.4, 38.1, 50.8}, ys[] = {0, 0, 0, 0, 0};
  DrawLinkPair(list, kPitch, plate, xs, ys);
  DrawOffsetLink(list, kPitch, plate, xs, ys);
  EXPECT_GE(list.PrimCount, 12 + 18);
  for (int i = 1; i <= list.PrimCount; ++i) {
    ASSERT_TRUE(std::isfinite(list.PrimX1[i] + list.PrimY1[i] + list.PrimX2[i] + list.PrimY2[i] + list.PrimCX[i] +
                              list.PrimCY[i] + list.PrimR[i]));
  }
}

TEST(ChainLayout, ShaftMoveEvenAndOdd) {
  for (int added : {0, 1}) {
    TensionInputs t = Drive(added);
    const auto c = SearchShaftCentreDistance(t);
    ASSERT_TRUE(c);
    t.X2 = ShaftMoveFor(t, *c, 0).Coordinate;
    const ChainLayout l = LayoutChain(Layout(t, 1, ShaftMovePath(t.X2, t.Y2, t.R1, t.R2)));
    ExpectPinsOnePitchApart(l, t.TotalLinks);
    const int n = t.TotalLinks;
    EXPECT_EQ(l.PathEntries, 8);
    EXPECT_EQ(l.List.PrimCount, n % 2 == 0 ? 8 + 6 * n : 6 * n + 9) << n;
    EXPECT_LE(l.List.PrimCount, 6 * n + 20);
    EXPECT_EQ(CountKind(l.List, "C", 9), n);  // one circle a pin
  }
}

TEST(ChainLayout, TensionersEvenAndOdd) {
  for (bool reverse : {true, false}) {
    for (int added : {1, 2}) {
      const TensionInputs t = Drive(added);
      const TensionerResult r = PlaceTensioner(t, "17T", reverse);
      ASSERT_EQ(r.Outcome, TensionerOutcome::Placed);
      const ChainLayout l = LayoutChain(Layout(t, reverse ? 2 : 3, r.Points, r.Rt));
      ExpectPinsOnePitchApart(l, t.TotalLinks);
      const int n = t.TotalLinks;
      EXPECT_EQ(l.PathEntries, 12);
      EXPECT_EQ(l.List.PrimCount, (n % 2 == 0 ? 8 + 6 * n : 6 * n + 9) + 4);
      EXPECT_EQ(CountKind(l.List, "L", 9), (n % 2 == 1 ? 2 : 0) + 4);
    }
  }
}

TEST(ChainLayout, WheelsOnlyBlankAndShift) {
  const TensionInputs t = Drive(0);
  const ChainLayout wheels = LayoutChain(Layout(t, 0, {}));
  EXPECT_EQ(wheels.Outcome, LayoutOutcome::Done);
  EXPECT_EQ(wheels.List.PrimCount, 6);
  EXPECT_NEAR(wheels.List.PrimX2[3] - wheels.List.PrimX1[3], 0.1 * wheels.H, 1e-9);
  LayoutInputs none = Layout(t, 0, {});
  none.X2 = 0;
  EXPECT_EQ(LayoutChain(none).Outcome, LayoutOutcome::Blank);
  // The fine adjustment turns pin 1 about the driver by half a pitch angle.
  TensionInputs m = t;
  m.X2 = ShaftMoveFor(m, *SearchShaftCentreDistance(m), 0).Coordinate;
  const ChainPathPoints base = ShaftMovePath(m.X2, m.Y2, m.R1, m.R2);
  LayoutInputs in = Layout(m, 1, base);
  const ChainLayout zero = LayoutChain(in);
  EXPECT_NEAR(zero.PinX[1], base.X[3], 1e-12);
  EXPECT_NEAR(zero.PinY[1], base.Y[3], 1e-12);
  in.FineShift = -0.5;
  const ChainLayout turned = LayoutChain(in);
  const double a0 = std::atan2(base.Y[3], base.X[3]), a1 = std::atan2(turned.PinY[1], turned.PinX[1]);
  EXPECT_NEAR((a1 - a0) * 180 / 3.14159265358979, 0.5 * 360 / 17, 1e-9);
}

TEST(ChainLayout, SixThousandLinks) {
  // About 37 m between the shafts: 6000 links are laid, and the table holds
  // the continuation past 10000 entries.
  TensionInputs t = Drive(0, 37500, 0);
  t.TotalLinks = 6000;
  const auto c = SearchShaftCentreDistance(t);
  ASSERT_TRUE(c);
  t.X2 = ShaftMoveFor(t, *c, 0).Coordinate;
  const ChainLayout l = LayoutChain(Layout(t, 1, ShaftMovePath(t.X2, t.Y2, t.R1, t.R2)));
  ExpectPinsOnePitchApart(l, 6000);
  EXPECT_EQ(l.List.PrimCount, 8 + 6 * 6000);
  // A count the pin table cannot lay is refused, with the wheels left.
  t.TotalLinks = 10000;
  t.X2 = 62000;
  const auto c2 = SearchShaftCentreDistance(t);
  ASSERT_TRUE(c2);
  t.X2 = ShaftMoveFor(t, *c2, 0).Coordinate;
  const ChainLayout refused = LayoutChain(Layout(t, 1, ShaftMovePath(t.X2, t.Y2, t.R1, t.R2)));
  EXPECT_EQ(refused.Outcome, LayoutOutcome::Abandoned);
  EXPECT_EQ(refused.List.PrimCount, 6);
}

TEST(ChainLayout, MissingCrossingAbandons) {
  // Key points that put a span's end off every reach of the wheel.
  TensionInputs t = Drive(1);
  ChainPathPoints bad = ShaftMovePath(t.X2, t.Y2, t.R1, t.R2);
  bad.X[5] = bad.X[3];  // a span of 0 pitches
  bad.Y[5] = bad.Y[3];
  const ChainLayout l = LayoutChain(Layout(t, 1, bad));
  EXPECT_EQ(l.Outcome, LayoutOutcome::Abandoned);
  EXPECT_EQ(l.List.PrimCount, 6);
}
