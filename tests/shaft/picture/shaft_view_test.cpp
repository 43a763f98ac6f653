// Pan, zoom, view history and wheel zoom of the shaft picture.
#include <gtest/gtest.h>

#include <cmath>

#include "picture_rig.h"

namespace zel {
namespace {

using test::PictureRig;
using test::SetNodes;

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

// The 0–500 mm shaft drawn at the load view: ViewUnit 5, view -50 … 550.
struct ViewRig : PictureRig {
  ViewRig() {
    SetNodes(host.model, {0, 500}, 40);
    Draw();
  }
};

TEST(ShaftPictureView, RealTimePanMovesByTheDistanceFromThePress) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  ASSERT_EQ(r.picture.ImgMode, kImgPan);
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  EXPECT_EQ(r.pic.pointer, PicturePointer::GrabbingHand);
  r.picture.Pic1_MouseMove(kLeft, 0, 140, 0);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, -0.1);
  r.picture.Pic1_MouseMove(kLeft, 0, 140, 0);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, -0.2);
  // The view follows: the redraw moved the window by the pan.
  EXPECT_DOUBLE_EQ(r.picture.ViewXMin, 250 + 300 * -0.2 - 300);
  EXPECT_EQ(r.pic.pointer, PicturePointer::GrabbingHand);
  r.picture.Pic1_MouseMove(0, 0, 140, 0);
  EXPECT_EQ(r.pic.pointer, PicturePointer::OpenHand);
  r.picture.Pic1_MouseUp(kLeft, 0, 140, 0);
  EXPECT_EQ(r.pic.pointer, PicturePointer::Default);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, -0.2);
}

TEST(ShaftPictureView, RealTimeZoomFollowsTheMouseAndStopsAtOnePercent) {
  ViewRig r;
  r.picture.OptImgMode_Click(1);
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  EXPECT_EQ(r.pic.pointer, PicturePointer::Zoom);
  r.picture.Pic1_MouseMove(kLeft, 0, 120, 0);  // right: zoom in
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1 - 20.0 / 80 / 5);
  EXPECT_DOUBLE_EQ(r.picture.DragStartX, 120);
  r.picture.Pic1_MouseMove(kLeft, 0, 100, 0);  // back left: zoom out again
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1);
  r.picture.Pic1_MouseMove(kLeft, 0, 100 + 80 * 5 * 2, 0);
  EXPECT_EQ(r.picture.ViewScale, 0.01);
}

TEST(ShaftPictureView, ClickModeZoomToTheDraggedSpan) {
  struct Case {
    const char* name;
    double from, to;
    double scale;
    double pan;
  };
  const Case cases[] = {
      {"drag right zooms in", 100, 200, 1.0 / 6, (150.0 - 250) / 50 / 5},
      {"drag left zooms out", 200, 100, 6, (150.0 - 250) / 50 / 5},
      {"shorter than 5 % changes nothing", 100, 129, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRig r;
    r.picture.BtnZMMode_Click();
    EXPECT_EQ(r.picture.ZoomClickMode, 1);
    EXPECT_EQ(r.host.zoomModeCaption, "ｸﾘｯｸ");
    r.picture.OptImgMode_Click(1);
    r.picture.Pic1_MouseDown(kLeft, 0, c.from, 5);
    r.picture.Pic1_MouseMove(kLeft, 0, c.to, -5);
    // Guide rectangle on the overlay; the picture itself is untouched.
    ASSERT_EQ(r.pic.overlay.size(), 4u);
    EXPECT_EQ(r.pic.overlay[0].pen.color, Rgb(200, 200, 0));
    EXPECT_EQ(r.pic.overlay[0].pen.width, 1);
    EXPECT_EQ(r.pic.CountLines(c.from, 5, c.to, 5), 0);
    EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1);
    r.picture.Pic1_MouseUp(kLeft, 0, c.to, -5);
    EXPECT_NEAR(r.picture.ViewScale, c.scale, 1e-12);
    EXPECT_NEAR(r.picture.ViewPanX, c.pan, 1e-12);
    EXPECT_TRUE(r.pic.overlay.empty());
    EXPECT_TRUE(r.pic.AutoRedraw());
  }
}

TEST(ShaftPictureView, ClickModePanAndItsGuideLine) {
  ViewRig r;
  r.picture.BtnZMMode_Click();
  r.picture.OptImgMode_Click(0);
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 1);
  r.picture.Pic1_MouseMove(kLeft, 0, 150, 2);
  r.picture.Pic1_MouseMove(kLeft, 0, 160, 3);
  ASSERT_EQ(r.pic.overlay.size(), 1u);  // the earlier guide line was removed
  EXPECT_EQ(r.pic.overlay[0].x2, 160);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, 0);
  r.picture.Pic1_MouseUp(kLeft, 0, 160, 3);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, (100.0 - 160) / 60 / 5);
  r.picture.BtnZMMode_Click();
  EXPECT_EQ(r.picture.ZoomClickMode, 0);
  EXPECT_EQ(r.host.zoomModeCaption, "ﾘｱﾙﾀｲﾑ");
}

TEST(ShaftPictureView, ClickZoomBeforeAnythingWasDrawnLeavesTheView) {
  PictureRig r;  // no nodes: the view has no width
  r.Draw();
  r.picture.BtnZMMode_Click();
  r.picture.OptImgMode_Click(1);
  r.picture.Pic1_MouseDown(kLeft, 0, 0, 0);
  r.picture.Pic1_MouseUp(kLeft, 0, 0.5, 0);
  EXPECT_EQ(r.picture.ViewScale, 1);
  EXPECT_EQ(r.picture.ViewPanX, 0);
}

TEST(ShaftPictureView, ElevenViewsBackInReverseOrder) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  for (int k = 0; k < 11; ++k) {
    r.picture.ViewPanX = 0.1 * k;
    r.picture.ViewScale = 1 + k;
    r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
    r.picture.Pic1_MouseUp(kLeft, 0, 100, 0);
  }
  EXPECT_TRUE(r.host.zoomBackEnabled);
  r.picture.ViewPanX = 9;
  r.picture.ViewScale = 99;
  for (int k = 10; k >= 0; --k) {
    SCOPED_TRACE(k);
    r.picture.BtnZMBak_Click();
    EXPECT_DOUBLE_EQ(r.picture.ViewPanX, 0.1 * k);
    EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1 + k);
    EXPECT_EQ(r.host.zoomBackEnabled, k > 0);
  }
  EXPECT_EQ(r.pic.focusCount, 11);
  // Nothing left: the view stays.
  r.picture.BtnZMBak_Click();
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1);
}

TEST(ShaftPictureView, TwelfthPressDropsTheOldestView) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  for (int k = 0; k < 12; ++k) {
    r.picture.ViewScale = 1 + k;
    r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  }
  EXPECT_EQ(r.picture.ViewHistory[0].Scale, 12);
  EXPECT_EQ(r.picture.ViewHistory[10].Scale, 2);
}

TEST(ShaftPictureView, WholeViewKeepsTheHistory) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  r.picture.ViewPanX = 0.5;
  r.picture.ViewPanY = 0.25;
  r.picture.ViewScale = 3;
  r.picture.BtnZMClr_Click();
  EXPECT_EQ(r.picture.ViewPanX, 0);
  EXPECT_EQ(r.picture.ViewPanY, 0);
  EXPECT_EQ(r.picture.ViewScale, 1);
  EXPECT_EQ(r.picture.ViewXMin, -50);
  EXPECT_EQ(r.picture.ViewHistory[0].Scale, 1);
}

TEST(ShaftPictureView, RightPressLeavesPanModeAfterRecordingTheView) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  r.picture.ViewPanX = 0.3;
  r.picture.ViewScale = 2;
  r.picture.Pic1_MouseDown(kRight, 0, 100, 0);
  EXPECT_EQ(r.picture.ImgMode, kImgNone);
  EXPECT_EQ(r.host.calls.back(), "ReleaseImgModeButtons");
  EXPECT_EQ(r.picture.ViewHistory[0].Scale, 2);
  EXPECT_EQ(r.picture.ViewHistory[0].PanX, 0.3);
  EXPECT_EQ(r.picture.ViewPanX, 0.3);
  EXPECT_EQ(r.picture.ViewScale, 2);
}

TEST(ShaftPictureView, MiddleDragPansInEveryMode) {
  struct Case {
    int imgMode;
    bool click;
    int pushes;  // the press records the view once, twice in pan or zoom mode
  };
  for (const Case c : {Case{kImgNone, false, 1}, Case{kImgZoom, false, 2}, Case{kImgZoom, true, 2},
                       Case{kImgPan, true, 2}}) {
    ViewRig r;
    if (c.click) r.picture.BtnZMMode_Click();
    r.picture.ImgMode = c.imgMode;
    r.picture.Pic1_MouseDown(kMiddle, 0, 100, 0);
    EXPECT_EQ(r.pic.pointer, PicturePointer::GrabbingHand);
    EXPECT_EQ(r.picture.ViewHistory[c.pushes - 1].Scale, 1);
    EXPECT_EQ(r.picture.ViewHistory[c.pushes].Scale, 0);
    r.picture.Pic1_MouseMove(kMiddle, 0, 140, 0);
    EXPECT_DOUBLE_EQ(r.picture.ViewPanX, -0.1);
    EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1);
  }
}

TEST(ShaftPictureView, ChoosingPanWhileNodeEditingNeedsASecondClick) {
  ViewRig r;
  r.picture.NodeEditMode = kNodeEditMove;
  r.picture.OptImgMode_Click(0);
  EXPECT_EQ(r.picture.NodeEditMode, kNodeEditOff);
  EXPECT_EQ(r.picture.ImgMode, kImgNone);
  r.picture.OptImgMode_Click(0);
  EXPECT_EQ(r.picture.ImgMode, kImgPan);
}

TEST(ShaftPictureView, WheelActsOnlyWhileTheMouseIsOverThePicture) {
  ViewRig r;
  r.picture.vbWheelzoomdown();
  r.picture.vbWheelzoomup();
  EXPECT_EQ(r.picture.ViewScale, 1);

  r.picture.Pic1_MouseMove(0, 0, 400, 0);  // also the centre of the wheel zoom
  EXPECT_EQ(r.picture.MouseOverPic, -1);
  EXPECT_EQ(r.picture.DragStartX, 400);
  r.picture.vbWheelzoomdown();
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 0.8);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, (400.0 - 250) / 320 / 5);
  const double pan = r.picture.ViewPanX;
  const double centre = (r.picture.ViewXMin + r.picture.ViewXMax) / 2;
  r.picture.vbWheelzoomup();
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 0.8 * 1.2);
  EXPECT_DOUBLE_EQ(r.picture.ViewPanX, pan - (400 - centre) / 320 / 5);

  r.picture.MouseOverPic = 0;  // the mouse moved over the window's background
  r.picture.vbWheelzoomdown();
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 0.8 * 1.2);
}

TEST(ShaftPictureView, WheelZoomInStopsAtOnePercentAndZoomOutHasNoBound) {
  ViewRig r;
  r.picture.MouseOverPic = -1;
  r.picture.ViewScale = 0.011;
  r.picture.vbWheelzoomdown();
  EXPECT_EQ(r.picture.ViewScale, 0.01);
  r.picture.ViewScale = 1000;
  r.picture.vbWheelzoomup();
  EXPECT_DOUBLE_EQ(r.picture.ViewScale, 1200);
}

TEST(ShaftPictureView, ReleaseClearsTheBusyFlagsAndRedraws) {
  ViewRig r;
  r.host.busyRebuilding = 1;
  r.host.busyShowing = 1;
  const int cls = r.pic.clsCount;
  r.picture.Pic1_MouseUp(kLeft, 0, 0, 0);
  EXPECT_EQ(r.host.busyRebuilding, 0);
  EXPECT_EQ(r.host.busyShowing, 0);
  EXPECT_EQ(r.pic.clsCount, cls + 1);
}

TEST(ShaftPictureView, MovesAreIgnoredWithoutAShaftLength) {
  ViewRig r;
  r.picture.OptImgMode_Click(0);
  r.picture.Pic1_MouseDown(kLeft, 0, 100, 0);
  r.picture.ViewUnit = 0;
  r.picture.Pic1_MouseMove(kLeft, 0, 140, 0);
  EXPECT_EQ(r.picture.ViewPanX, 0);
}

}  // namespace
}  // namespace zel
