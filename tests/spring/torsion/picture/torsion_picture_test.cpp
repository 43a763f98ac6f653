// The torsion spring picture: arm directions, the crossing of the arms, the
// entity list, the left hand and the view guard.
#include "spring/torsion/picture/torsion_picture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace zel {
namespace {

// Di 16, Do 20, arms 30, free angle 90.
TorsionPictureInput Spring(double maxAngle, int pictureAngle) {
  TorsionPictureInput in;
  in.CoilDiaInner = 16;
  in.CoilDiaOuter = 20;
  in.ArmLength1 = in.ArmLength2 = 30;
  in.FreeAngle = 90;
  in.MaxAngle = maxAngle;
  in.PictureAngle = pictureAngle;
  return in;
}

struct Line {
  double x1, y1, x2, y2;
};
Line LineAt(const SpringPrimitiveList& l, int i) { return {l.PrimX1[i], l.PrimY1[i], l.PrimX2[i], l.PrimY2[i]}; }

TEST(TorsionPicture, ArmTwoCrossesArmOneAtTheMaximumAngle) {
  const TorsionPictureInput in = Spring(150, 1);
  EXPECT_DOUBLE_EQ(TorsionArmDirection(in), 240);
  const SpringPicture p = BuildTorsionPicture(in, {});
  ASSERT_TRUE(p.Drawn);
  const SpringPrimitiveList& l = p.List;
  ASSERT_EQ(l.PrimCount, 10);
  EXPECT_EQ(l.PrimKind[1], "C");
  EXPECT_DOUBLE_EQ(l.PrimR[1], 8);
  EXPECT_EQ(l.PrimKind[2], "A");
  // Outer edge of arm 1 at y = −10, inner edge at y = −8, each in two pieces.
  struct Piece {
    int index;
    double from, to, y;
  } pieces[] = {{4, -30, -17.321, -10}, {5, -15.011, 0, -10}, {6, -30, -16.166, -8}, {7, -13.856, -6, -8}};
  for (const Piece& c : pieces) {
    const Line e = LineAt(l, c.index);
    EXPECT_EQ(l.PrimKind[c.index], "L");
    EXPECT_NEAR(e.x1, c.from, 5e-4) << c.index;
    EXPECT_NEAR(e.x2, c.to, 5e-4) << c.index;
    EXPECT_NEAR(e.y1, c.y, 1e-9);
    EXPECT_NEAR(e.y2, c.y, 1e-9);
  }
}

TEST(TorsionPicture, WholeArmWhenTheTipLiesRightOfTheCrossing) {
  const TorsionPictureInput in = Spring(200, 1);
  // 180 − 90 + 200: arm 2 points down to the right.
  EXPECT_DOUBLE_EQ(TorsionArmDirection(in), 290);
  const SpringPicture p = BuildTorsionPicture(in, {});
  ASSERT_EQ(p.List.PrimCount, 8);
  EXPECT_NEAR(LineAt(p.List, 4).x1, -30, 1e-9);
  EXPECT_NEAR(LineAt(p.List, 4).x2, 0, 1e-9);
}

TEST(TorsionPicture, FreeStateAtOneEightyLeavesTheBottomBothWays) {
  TorsionPictureInput in = Spring(150, 0);
  in.FreeAngle = 180;
  const SpringPicture p = BuildTorsionPicture(in, {});
  ASSERT_EQ(p.List.PrimCount, 8);
  const Line outer2 = LineAt(p.List, 6);  // point 5 to point 7
  EXPECT_NEAR(outer2.x1, 0, 1e-9);
  EXPECT_NEAR(outer2.y1, -10, 1e-9);
  EXPECT_NEAR(outer2.x2, 30, 1e-9);
  EXPECT_NEAR(outer2.y2, -10, 1e-9);
  EXPECT_NEAR(LineAt(p.List, 4).x1, -30, 1e-9);
}

TEST(TorsionPicture, LeftHandIsTheMirrorImage) {
  const SpringPicture right = BuildTorsionPicture(Spring(150, 1), {});
  TorsionPictureInput in = Spring(150, 1);
  in.ArcReverse = 1;
  const SpringPicture left = BuildTorsionPicture(in, {});
  ASSERT_EQ(left.List.PrimCount, right.List.PrimCount);
  for (int i = 1; i <= left.List.PrimCount; ++i) {
    EXPECT_EQ(left.List.PrimKind[i], right.List.PrimKind[i]);
    EXPECT_NEAR(left.List.PrimX1[i], -right.List.PrimX1[i], 1e-9) << i;
    EXPECT_NEAR(left.List.PrimX2[i], -right.List.PrimX2[i], 1e-9) << i;
    EXPECT_NEAR(left.List.PrimY1[i], right.List.PrimY1[i], 1e-9) << i;
  }
  // The arc is drawn with start and end swapped, so it stays on the mirrored side.
  RecordingCanvas canvas;
  ReplaySpringPicture(canvas, left, 1);
  EXPECT_EQ(canvas.Circles().size(), 1u);
  EXPECT_FALSE(canvas.Arcs().empty());
}

TEST(TorsionPicture, ShortArmTakesTheHalfChord) {
  TorsionPictureInput in = Spring(150, 0);
  in.ArmLength1 = 0;
  const SpringPicture p = BuildTorsionPicture(in, {});
  EXPECT_NEAR(LineAt(p.List, 3).x1, -6, 1e-9);  // tip of arm 1 at −l
}

TEST(TorsionPicture, ExtremeZoomOutBlanksTheScreenButKeepsTheList) {
  SpringViewInput view;
  view.ZoomScale = 1e6;
  const SpringPicture p = BuildTorsionPicture(Spring(150, 1), view);
  EXPECT_FALSE(p.Drawn);
  EXPECT_EQ(p.List.PrimCount, 10);
  RecordingCanvas canvas;
  ReplaySpringPicture(canvas, p, 0);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST(TorsionPicture, ViewFollowsTheExtentSquare) {
  const SpringPicture p = BuildTorsionPicture(Spring(150, 1), {});
  // R = √(10² + 30²); the key points stay inside the square of R.
  const double r = std::sqrt(1000.0);
  EXPECT_NEAR(p.View.ViewMinX, -r, 1e-9);
  EXPECT_NEAR(p.View.ViewMaxY, r, 1e-9);
  EXPECT_NEAR(p.View.ViewHalf, r * 1.2, 1e-9);
}

}  // namespace
}  // namespace zel
