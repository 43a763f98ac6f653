// The pieces an arc of an entity list is drawn in: counter-clockwise from
// the start direction to the end direction, split where it passes 0°, never
// with a negative angle; the ends swapped for a mirrored picture.
#include <gtest/gtest.h>

#include <cmath>

#include "common/arc_primitive.h"
#include "common/geometry.h"
#include "common/recording_canvas.h"

namespace zel {
namespace {

constexpr double kCx = 3, kCy = -2;

double PointX(double deg, double radius) { return kCx + radius * std::cos(deg / 180 * kPi); }
double PointY(double deg, double radius) { return kCy + radius * std::sin(deg / 180 * kPi); }

TEST(ArcPrimitivePieces, ByStartAndEndDirection) {
  struct Case {
    double start, end;  // directions of the start and the end point (degrees)
    int count;
    double from0, to0, from1, to1;
  };
  const Case cases[] = {
      {30, 120, 1, 30, 120, 0, 0},
      {-10, 10, 2, 350, 360, 0, 10},     // passes 0°: two pieces
      {10, -10, 1, 10, 350, 0, 0},       // the long way, one piece
      {120, 30, 2, 120, 360, 0, 30},
      {90, 0, 1, 90, 360, 0, 0},         // an end on 0° counts as 360°
      {-170, -20, 1, 190, 340, 0, 0},
      {-20, -170, 2, 340, 360, 0, 190},
      {-90, 90, 2, 270, 360, 0, 90},
      // Equal directions: a full circle from 0° to 180° (0° itself in one
      // piece, 0 to 360), the direction to itself below 0°.
      {45, 45, 2, 45, 360, 0, 45},
      {180, 180, 2, 180, 360, 0, 180},
      {0, 0, 1, 0, 360, 0, 0},
      {-30, -30, 1, 330, 330, 0, 0},
  };
  for (const Case& c : cases) {
    const ArcPieces arc = ArcPrimitivePieces(PointX(c.start, 5), PointY(c.start, 5), kCx, kCy,
                                             PointX(c.end, 5), PointY(c.end, 5), 0);
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    EXPECT_NEAR(arc.radius, 5, 1e-12);
    ASSERT_EQ(arc.count, c.count);
    EXPECT_NEAR(arc.startDeg[0], c.from0, 1e-9);
    EXPECT_NEAR(arc.endDeg[0], c.to0, 1e-9);
    if (c.count == 2) {
      EXPECT_NEAR(arc.startDeg[1], c.from1, 1e-9);
      EXPECT_NEAR(arc.endDeg[1], c.to1, 1e-9);
    }
  }
}

TEST(ArcPrimitivePieces, MirroredArcSwapsItsEndsAndTakesTheRadiusFromTheEnd) {
  // Built from 10° to −10°; a left-hand picture draws it from −10° to 10°,
  // radius to the end point.
  const ArcPieces arc = ArcPrimitivePieces(PointX(10, 5), PointY(10, 5), kCx, kCy, PointX(-10, 2),
                                           PointY(-10, 2), 1);
  EXPECT_NEAR(arc.radius, 2, 1e-12);
  ASSERT_EQ(arc.count, 2);
  EXPECT_NEAR(arc.startDeg[0], 350, 1e-9);
  EXPECT_NEAR(arc.endDeg[1], 10, 1e-9);
}

TEST(ArcPrimitivePieces, TinyComponentsCountAsZero) {
  // A start a hair below the +X direction is taken as 0°, so the arc to 90°
  // is one piece, not a sweep from just under 360°.
  const ArcPieces arc = ArcPrimitivePieces(kCx + 5, kCy - 1e-12, kCx, kCy, kCx, kCy + 5, 0);
  ASSERT_EQ(arc.count, 1);
  EXPECT_EQ(arc.startDeg[0], 0);
  EXPECT_NEAR(arc.endDeg[0], 90, 1e-12);
}

TEST(DrawArcPrimitive, DrawsEachPieceRoundAboutTheCentre) {
  RecordingCanvas pic;
  pic.SetForeColor(Rgb(0, 0, 255));
  DrawArcPrimitive(pic, PointX(-10, 5), PointY(-10, 5), kCx, kCy, PointX(10, 5), PointY(10, 5), 0);
  const auto arcs = pic.Arcs();
  ASSERT_EQ(arcs.size(), 2u);
  for (const CanvasOp& op : arcs) {
    EXPECT_FLOAT_EQ(op.x1, 3);
    EXPECT_FLOAT_EQ(op.y1, -2);
    EXPECT_FLOAT_EQ(op.r, 5);
    EXPECT_EQ(op.aspect, 1);
    EXPECT_EQ(op.pen.color, Rgb(0, 0, 255));
  }
  EXPECT_NEAR(arcs[0].startDeg, 350, 1e-4);
  EXPECT_NEAR(arcs[0].endDeg, 360, 1e-4);
  EXPECT_NEAR(arcs[1].startDeg, 0, 1e-4);
  EXPECT_NEAR(arcs[1].endDeg, 10, 1e-4);
}

}  // namespace
}  // namespace zel
