// The frame every spring picture runs: mirror and turn of the key points,
// the extent over every point (also those left at the origin), the view of
// the picture box, the range guard, a list that grows past its prepared
// size, and the replay onto the canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "common/recording_canvas.h"
#include "spring/common/picture/spring_picture.h"

namespace zel {
namespace {

constexpr Color kBlue = Rgb(0, 0, 255);

// A small spring of its own: points 1 and 2 and one line and one arc
// between them.
SpringPictureSteps TwoPointSpring() {
  SpringPictureSteps steps;
  steps.keyPointCount = 3;
  steps.listSize = 2;
  steps.keyPoints = [](SpringKeyPoints& p) {
    p.KeyPtX[1] = 10;
    p.KeyPtY[1] = 4;
    p.KeyPtX[2] = 30;
    p.KeyPtY[2] = -2;
    return true;
  };
  steps.primitives = [](SpringKeyPoints& p, SpringPrimitiveList& list) {
    list.AddLine(p.KeyPtX[1], p.KeyPtY[1], p.KeyPtX[2], p.KeyPtY[2]);
    list.AddArc(p.KeyPtX[1], p.KeyPtY[1], 0, 0, p.KeyPtX[2], p.KeyPtY[2]);
  };
  return steps;
}

TEST(SpringFrame, MirrorAndTurnByTheSpringsOwnRule) {
  struct Case {
    bool mirror;
    SpringMirror mirrorKind;
    bool turn;
    SpringTurn turnKind;
    double x1, y1;  // point 1 (10, 4) afterwards
  };
  const Case cases[] = {
      {false, SpringMirror::NegateY, false, SpringTurn::Counterclockwise, 10, 4},
      {true, SpringMirror::NegateY, false, SpringTurn::Counterclockwise, 10, -4},
      {true, SpringMirror::NegateX, false, SpringTurn::Counterclockwise, -10, 4},
      {false, SpringMirror::NegateY, true, SpringTurn::Counterclockwise, -4, 10},
      {false, SpringMirror::NegateY, true, SpringTurn::Clockwise, 4, -10},
      // The mirror comes before the turn.
      {true, SpringMirror::NegateY, true, SpringTurn::Counterclockwise, 4, 10},
  };
  for (const Case& c : cases) {
    SpringPictureSteps steps = TwoPointSpring();
    steps.mirror = c.mirror;
    steps.mirrorKind = c.mirrorKind;
    steps.turn = c.turn;
    steps.turnKind = c.turnKind;
    const SpringPicture pic = BuildSpringPicture(steps, {});
    EXPECT_EQ(pic.Final.KeyPtX[1], c.x1);
    EXPECT_EQ(pic.Final.KeyPtY[1], c.y1);
    // The list is copied from the points as they stand after both.
    EXPECT_EQ(pic.List.PrimX1[1], c.x1);
    EXPECT_EQ(pic.List.PrimY1[1], c.y1);
    // Built keeps the construction frame.
    EXPECT_EQ(pic.Built.KeyPtX[1], 10);
    EXPECT_EQ(pic.Built.KeyPtY[1], 4);
  }
}

TEST(SpringFrame, ExtentCountsPointsLeftAtTheOrigin) {
  const SpringPicture pic = BuildSpringPicture(TwoPointSpring(), {});
  // Point 3 stays at the origin and still counts.
  EXPECT_EQ(pic.View.ViewMinX, 0);
  EXPECT_EQ(pic.View.ViewMaxX, 30);
  EXPECT_EQ(pic.View.ViewMinY, -2);
  EXPECT_EQ(pic.View.ViewMaxY, 4);
  EXPECT_EQ(pic.View.ViewCX, 15);
  EXPECT_EQ(pic.View.ViewCY, 1);
  EXPECT_DOUBLE_EQ(pic.View.ViewHalf, 18);
  EXPECT_DOUBLE_EQ(pic.View.ViewUnit, 0.18);
}

TEST(SpringFrame, ViewByBoxAspectPanAndZoom) {
  SpringKeyPoints p;
  p.KeyPtX[1] = 0;
  p.KeyPtX[2] = 100;
  p.KeyPtY[2] = 20;  // extent 100 by 20: ViewHalf 60, centre (50, 10)
  struct Case {
    SpringViewInput in;
    double left, top, right, bottom;
  };
  const Case cases[] = {
      {{1, 0, 0, 1}, -10, 70, 110, -50},
      {{2, 0, 0, 1}, -70, 70, 170, -50},    // twice as wide: X spans twice Y
      {{0.5, 0, 0, 1}, -10, 130, 110, -110},
      {{1, 0, 0, 0.5}, 20, 40, 80, -20},    // half as wide and high, same centre
      {{1, 1, 0, 0.5}, 80, 40, 140, -20},   // PanX 1: the centre moves by ViewHalf
      {{1, 0, -0.5, 1}, -10, 40, 110, -80},
  };
  for (const Case& c : cases) {
    const SpringView v = SpringViewOf(p, 2, c.in);
    SCOPED_TRACE(testing::Message() << c.in.BoxAspect << " " << c.in.PanX << " " << c.in.PanY << " "
                                    << c.in.ZoomScale);
    EXPECT_DOUBLE_EQ(v.ViewLeft, c.left);
    EXPECT_DOUBLE_EQ(v.ViewTop, c.top);
    EXPECT_DOUBLE_EQ(v.ViewRight, c.right);
    EXPECT_DOUBLE_EQ(v.ViewBottom, c.bottom);
  }
}

TEST(SpringFrame, RangeGuardLeavesTheListEmpty) {
  SpringView v;
  v.ViewLeft = -1e6;
  v.ViewRight = 1e6;
  EXPECT_TRUE(SpringViewInRange(v));
  v.ViewTop = std::nextafter(1e6, 2e6);
  EXPECT_FALSE(SpringViewInRange(v));
  v.ViewTop = std::nan("");
  EXPECT_FALSE(SpringViewInRange(v));

  SpringViewInput far;
  far.PanX = 1e6;
  const SpringPicture pic = BuildSpringPicture(TwoPointSpring(), far);
  EXPECT_FALSE(pic.Drawn);
  EXPECT_EQ(pic.List.PrimCount, 0);
  EXPECT_EQ(pic.Final.KeyPtX[2], 30);  // the key points are still built

  RecordingCanvas canvas;
  ReplaySpringPicture(canvas, pic, 0);
  EXPECT_EQ(canvas.clsCount, 1);
  EXPECT_EQ(canvas.background, kWhite);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST(SpringFrame, AListBuiltOutsideTheViewOnlyBlanksTheBox) {
  SpringPictureSteps steps = TwoPointSpring();
  steps.listOutsideView = true;
  SpringViewInput far;
  far.ZoomScale = 1e6;
  const SpringPicture pic = BuildSpringPicture(steps, far);
  EXPECT_FALSE(pic.Drawn);
  EXPECT_EQ(pic.List.PrimCount, 2);
  RecordingCanvas canvas;
  ReplaySpringPicture(canvas, pic, 0);
  EXPECT_TRUE(canvas.ops.empty());
  // Within range it draws as ever.
  EXPECT_TRUE(BuildSpringPicture(steps, {}).Drawn);
}

TEST(SpringFrame, ASpringsOwnExtentCentresAndScalesTheView) {
  SpringPictureSteps steps = TwoPointSpring();
  steps.extent = [](const SpringKeyPoints&) { return SpringExtent{-50, -50, 50, 50}; };
  const SpringPicture pic = BuildSpringPicture(steps, {});
  EXPECT_EQ(pic.View.ViewCX, 0);
  EXPECT_EQ(pic.View.ViewCY, 0);
  EXPECT_DOUBLE_EQ(pic.View.ViewHalf, 60);
  EXPECT_DOUBLE_EQ(pic.View.ViewUnit, 0.6);
  EXPECT_DOUBLE_EQ(pic.View.ViewLeft, -60);
  EXPECT_DOUBLE_EQ(pic.View.ViewTop, 60);

  SpringViewInput wide;
  wide.BoxAspect = 2;
  wide.PanX = 0.5;
  wide.ZoomScale = 0.5;
  const SpringView v = SpringViewOfExtent({0, 0, 20, 10}, wide);
  // Half the larger span 10, times 1.2: 12; pan 6; half width 12·0.5·2.
  EXPECT_DOUBLE_EQ(v.ViewLeft, 10 + 6 - 12);
  EXPECT_DOUBLE_EQ(v.ViewRight, 10 + 6 + 12);
  EXPECT_DOUBLE_EQ(v.ViewTop, 5 + 6);
  EXPECT_DOUBLE_EQ(v.ViewBottom, 5 - 6);
}

TEST(SpringFrame, SpringWithoutPictureStopsBeforeItsPrimitives) {
  SpringPictureSteps steps = TwoPointSpring();
  steps.keyPoints = [](SpringKeyPoints& p) {
    p.KeyPtX[3] = 50;
    return false;
  };
  const SpringPicture pic = BuildSpringPicture(steps, {});
  EXPECT_FALSE(pic.Drawn);
  EXPECT_EQ(pic.List.PrimCount, 0);
  EXPECT_DOUBLE_EQ(pic.View.ViewCX, 25);
}

TEST(SpringFrame, ListGrowsBeyondItsPreparedSize) {
  SpringPictureSteps steps = TwoPointSpring();
  steps.listSize = 3;
  steps.primitives = [](SpringKeyPoints&, SpringPrimitiveList& list) {
    for (int i = 0; i < 28; ++i) list.AddLine(i, 0, i, 1);
  };
  const SpringPicture pic = BuildSpringPicture(steps, {});
  ASSERT_EQ(pic.List.PrimCount, 28);
  EXPECT_EQ(pic.List.PrimKind.size(), 29u);
  EXPECT_EQ(pic.List.PrimKind[28], "L");
  EXPECT_EQ(pic.List.PrimX1[28], 27);
  EXPECT_EQ(pic.List.PrimKind[0], "");
}

TEST(SpringFrame, ReplayDrawsEveryKindInListOrder) {
  SpringPicture pic;
  pic.Drawn = true;
  pic.View.ViewLeft = -5;
  pic.View.ViewTop = 7;
  pic.View.ViewRight = 45;
  pic.View.ViewBottom = -7;
  pic.List.AddLine(0, 0, 40, 0);
  pic.List.AddArc(5, 0, 0, 0, 0, 5);
  pic.List.AddCircle(20, 1, 3);
  pic.List.AddLine(0, 1, 40, 1);
  pic.List.PrimKind[4] = "X";  // an unknown kind is skipped

  RecordingCanvas canvas;
  canvas.SetDrawWidth(3);
  ReplaySpringPicture(canvas, pic, 0);
  EXPECT_EQ(canvas.clsCount, 1);
  EXPECT_EQ(canvas.ScaleLeft(), -5);
  EXPECT_EQ(canvas.ScaleTop(), 7);
  EXPECT_EQ(canvas.ScaleRight(), 45);
  EXPECT_EQ(canvas.ScaleBottom(), -7);
  ASSERT_EQ(canvas.ops.size(), 3u);
  EXPECT_EQ(canvas.ops[0].kind, CanvasOp::Kind::Line);
  EXPECT_EQ(canvas.ops[0].x2, 40);
  EXPECT_EQ(canvas.ops[1].kind, CanvasOp::Kind::Arc);
  EXPECT_EQ(canvas.ops[1].startDeg, 0);
  EXPECT_FLOAT_EQ(canvas.ops[1].endDeg, 90);
  EXPECT_EQ(canvas.ops[2].kind, CanvasOp::Kind::Circle);
  EXPECT_EQ(canvas.ops[2].r, 3);
  for (const CanvasOp& op : canvas.ops) {
    EXPECT_EQ(op.pen.color, kBlue);
    EXPECT_EQ(op.pen.width, 1);
  }
}

TEST(SpringFrame, ReplaySwapsArcEndsForALeftHandSpring) {
  SpringPicture pic;
  pic.Drawn = true;
  pic.List.AddArc(5, 0, 0, 0, 0, 5);  // 0° to 90°
  RecordingCanvas canvas;
  ReplaySpringPicture(canvas, pic, 1);
  ASSERT_EQ(canvas.ops.size(), 1u);
  EXPECT_FLOAT_EQ(canvas.ops[0].startDeg, 90);
  EXPECT_FLOAT_EQ(canvas.ops[0].endDeg, 360);
}

}  // namespace
}  // namespace zel
