// The view controller with a stand-in window whose picture is 200 by 100
// units about the origin: its redraw sets the coordinate window from the
// view state as a calculator's picture does (ViewHalf 100, ViewUnit 1).
#include "frame/view_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/recording_canvas.h"

namespace zel {
namespace {

constexpr double kHalf = 100;  // half width of the whole picture; half height is half of it

class FakeViewWindow : public ViewHost {
 public:
  ViewController* view = nullptr;
  int redraws = 0;
  bool backEnabled = false;
  int backChanges = 0;
  std::string caption = kZoomRealTimeCaption;
  int optionsReleased = 0;
  int focus = 0;
  PicturePointer pointer = PicturePointer::Default;
  std::vector<DragGuide> guides;
  int guidesCleared = 0;
  bool drawn = true;  // false: nothing to draw yet, the redraw leaves the values

  void RedrawView() override {
    ++redraws;
    if (!drawn) return;
    ViewController& v = *view;
    v.ViewHalf = kHalf;
    v.ViewUnit = kHalf / 100;
    const double cx = kHalf * v.ViewPanX, cy = kHalf * v.ViewPanY;
    v.ViewXMin = cx - kHalf * v.ViewScale;
    v.ViewXMax = cx + kHalf * v.ViewScale;
    v.ViewYTop = cy + kHalf / 2 * v.ViewScale;
    v.ViewYBottom = cy - kHalf / 2 * v.ViewScale;
  }
  void SetZoomBackButton(bool enabled) override {
    backEnabled = enabled;
    ++backChanges;
  }
  void SetZoomModeCaption(const std::string& c) override { caption = c; }
  void ReleaseImgModeButtons() override { ++optionsReleased; }
  void FocusPicture() override { ++focus; }
  void SetPicturePointer(PicturePointer p) override { pointer = p; }
  void DrawGuide(const DragGuide& g) override { guides.push_back(g); }
  void ClearGuide() override { ++guidesCleared; }
};

// A controller over the stand-in window, drawn once as a window's load does.
struct ViewRig {
  FakeViewWindow window;
  ViewController view{window};
  explicit ViewRig(bool drawn = true) {
    window.view = &view;
    window.drawn = drawn;
    window.RedrawView();
  }
  // A press, optional moves and the release with one button.
  void Drag(int button, double x1, double y1, double x2, double y2) {
    view.Pic1_MouseDown(button, 0, x1, y1);
    view.Pic1_MouseMove(button, 0, x2, y2);
    view.Pic1_MouseUp(button, 0, x2, y2);
  }
};

// ---- history and the view buttons ----------------------------------------------------

TEST(ViewController, ElevenViewsComeBackInReverseOrderTheTwelfthIsLost) {
  ViewRig r;
  r.view.OptImgMode_Click(0);
  ASSERT_EQ(r.view.ImgMode, kImgPan);
  for (int k = 0; k < 12; ++k) {
    r.view.ViewPanX = 0.1 * k;
    r.view.ViewPanY = -0.1 * k;
    r.view.ViewScale = 1 + k;
    r.view.Pic1_MouseDown(kLeftButton, 0, 10, 10);
  }
  EXPECT_TRUE(r.window.backEnabled);
  EXPECT_EQ(r.view.ViewHistory[10].Scale, 2);  // the first view is gone
  // "全表示" shows the whole picture and records nothing.
  r.view.BtnZMClr_Click();
  EXPECT_EQ((std::array{r.view.ViewPanX, r.view.ViewPanY, r.view.ViewScale, r.view.ViewXMin}),
            (std::array{0.0, 0.0, 1.0, -kHalf}));
  EXPECT_EQ(r.view.ViewHistory[0].Scale, 12);
  for (int k = 11; k >= 1; --k) {
    SCOPED_TRACE(k);
    r.view.BtnZMBak_Click();
    EXPECT_DOUBLE_EQ(r.view.ViewPanX, 0.1 * k);
    EXPECT_DOUBLE_EQ(r.view.ViewPanY, -0.1 * k);
    EXPECT_DOUBLE_EQ(r.view.ViewScale, 1 + k);
    EXPECT_EQ(r.window.backEnabled, k > 1);
  }
  EXPECT_EQ(r.window.focus, 11);
  // An empty history changes nothing in the view and leaves the button off.
  const int redraws = r.window.redraws;
  r.view.BtnZMBak_Click();
  EXPECT_DOUBLE_EQ(r.view.ViewScale, 2);
  EXPECT_FALSE(r.window.backEnabled);
  EXPECT_EQ(r.window.redraws, redraws + 1);
}

TEST(ViewController, MiddlePressInAModeRecordsTheViewTwice) {
  struct Case {
    int mode;
    int entries;
  };
  for (const Case c : {Case{kImgNone, 1}, Case{kImgPan, 2}, Case{kImgZoom, 2}}) {
    SCOPED_TRACE(c.mode);
    ViewRig r;
    r.view.ImgMode = c.mode;
    r.view.ViewScale = 3;
    r.view.Pic1_MouseDown(kMiddleButton, 0, 10, 20);
    EXPECT_EQ(r.window.pointer, PicturePointer::GrabbingHand);
    EXPECT_EQ(r.view.ViewHistory[c.entries - 1].Scale, 3);
    EXPECT_EQ(r.view.ViewHistory[c.entries].Scale, 0);
    // "前画面" needs as many clicks to leave that view.
    r.view.ViewScale = 5;
    r.view.BtnZMBak_Click();
    EXPECT_EQ(r.window.backEnabled, c.entries == 2);
  }
}

TEST(ViewController, RightPressInAModeRecordsTheViewAndLeavesTheMode) {
  for (int mode : {kImgPan, kImgZoom}) {
    ViewRig r;
    r.view.OptImgMode_Click(mode - 1);
    r.view.ViewPanX = 0.3;
    r.view.ViewScale = 2;
    r.view.Pic1_MouseDown(kRightButton, 0, 10, 20);
    EXPECT_EQ(r.view.ImgMode, kImgNone);
    EXPECT_EQ(r.window.optionsReleased, 1);
    EXPECT_EQ(r.view.ViewHistory[0].Scale, 2);
    EXPECT_EQ(r.view.ViewHistory[0].PanX, 0.3);
    EXPECT_EQ(r.view.ViewPanX, 0.3);
    EXPECT_EQ(r.view.ViewScale, 2);
    EXPECT_EQ(r.view.DragStartX, 0);  // no press point held
    EXPECT_EQ(r.window.pointer, PicturePointer::Default);
  }
}

TEST(ViewController, ModeButtonNamesTheModeInForce) {
  ViewRig r;
  r.view.BtnZMMode_Click();
  EXPECT_EQ(r.view.ZoomClickMode, 1);
  EXPECT_EQ(r.window.caption, "ｸﾘｯｸ");
  EXPECT_EQ(r.window.focus, 1);
  r.view.BtnZMMode_Click();
  EXPECT_EQ(r.view.ZoomClickMode, 0);
  EXPECT_EQ(r.window.caption, "ﾘｱﾙﾀｲﾑ");
}

// ---- real-time moves -------------------------------------------------------------------

TEST(ViewController, RealTimePanKeepsTravellingWhileThePointerIsAway) {
  ViewRig r;
  r.view.OptImgMode_Click(0);
  r.view.Pic1_MouseDown(kLeftButton, 0, 10, 20);
  r.view.Pic1_MouseMove(kLeftButton, 0, 50, 0);
  EXPECT_DOUBLE_EQ(r.view.ViewPanX, -40.0 / 80);
  EXPECT_DOUBLE_EQ(r.view.ViewPanY, 20.0 / 80);
  EXPECT_EQ(r.window.pointer, PicturePointer::GrabbingHand);
  r.view.Pic1_MouseMove(kLeftButton, 0, 50, 0);
  EXPECT_DOUBLE_EQ(r.view.ViewPanX, -80.0 / 80);
  EXPECT_DOUBLE_EQ(r.view.ViewXMin, -100 - 100);  // the redraw followed
  r.view.Pic1_MouseMove(0, 0, 50, 0);
  EXPECT_EQ(r.window.pointer, PicturePointer::OpenHand);
  r.view.Pic1_MouseUp(kLeftButton, 0, 50, 0);
  EXPECT_EQ(r.window.pointer, PicturePointer::Default);
  EXPECT_EQ(r.window.guidesCleared, 1);
  EXPECT_DOUBLE_EQ(r.view.ViewPanX, -1);  // the release adds nothing in real time
}

TEST(ViewController, RealTimeZoomFollowsThePointerUpAndStopsAtOnePercent) {
  ViewRig r;
  r.view.OptImgMode_Click(1);
  r.view.Pic1_MouseDown(kLeftButton, 0, 10, 0);
  r.view.Pic1_MouseMove(kLeftButton, 0, 90, 20);  // up magnifies; x plays no part
  EXPECT_DOUBLE_EQ(r.view.ViewScale, 1 - 20.0 / 80);
  EXPECT_DOUBLE_EQ(r.view.DragStartY, 20);
  EXPECT_EQ(r.view.ViewPanX, 0);
  r.view.Pic1_MouseMove(kLeftButton, 0, 90, 0);  // down again
  EXPECT_DOUBLE_EQ(r.view.ViewScale, 1);
  r.view.Pic1_MouseMove(kLeftButton, 0, 90, 200);
  EXPECT_EQ(r.view.ViewScale, kMinViewScale);
}

TEST(ViewController, MiddleDragPansLiveInEveryModeAndTheReleaseRuleFollows) {
  ViewRig r;
  r.view.BtnZMMode_Click();  // click mode
  r.view.OptImgMode_Click(0);
  r.view.Pic1_MouseDown(kMiddleButton, 0, 10, 20);
  r.view.Pic1_MouseMove(kMiddleButton, 0, 50, 20);
  EXPECT_DOUBLE_EQ(r.view.ViewPanX, -40.0 / 80);
  EXPECT_EQ(r.window.pointer, PicturePointer::GrabbingHand);
  EXPECT_TRUE(r.window.guides.empty());  // guides only for the left button
  // The release applies the click-mode pan of the current mode.
  r.view.Pic1_MouseUp(kMiddleButton, 0, 50, 20);
  EXPECT_DOUBLE_EQ(r.view.ViewPanX, -40.0 / 80 + (10.0 - 50) / kHalf);
}

TEST(ViewController, BeforeTheFirstDrawingMovesOnlyMarkThePicture) {
  ViewRig r(false);
  r.view.OptImgMode_Click(0);
  r.view.Pic1_MouseDown(kLeftButton, 0, 10, 20);
  EXPECT_EQ(r.view.ViewHistory[0].Scale, 1);  // presses still record
  EXPECT_EQ(r.window.pointer, PicturePointer::GrabbingHand);
  r.view.Pic1_MouseMove(kLeftButton, 0, 50, 0);
  EXPECT_EQ(r.view.MouseOverPic, -1);
  EXPECT_EQ(r.view.ViewPanX, 0);
  r.view.BtnZMMode_Click();
  r.view.Pic1_MouseUp(kLeftButton, 0, 50, 0);
  EXPECT_EQ(r.view.ViewPanX, 0);
  r.view.vbWheelzoomup();  // no step to move by: only the scale changes
  EXPECT_DOUBLE_EQ(r.view.ViewScale, 1.2);
  EXPECT_EQ(r.view.ViewPanX, 0);
}

// ---- click mode ---------------------------------------------------------------------------

TEST(ViewController, ClickModeDrawsGuidesAndLeavesTheViewWhileDragging) {
  for (int mode : {kImgPan, kImgZoom}) {
    ViewRig r;
    r.view.BtnZMMode_Click();
    r.view.OptImgMode_Click(mode - 1);
    ASSERT_EQ(r.view.ImgMode, mode);
    r.view.Pic1_MouseDown(kLeftButton, 0, 10, 5);
    EXPECT_EQ(r.window.pointer,
              mode == kImgPan ? PicturePointer::GrabbingHand : PicturePointer::Zoom);
    r.view.Pic1_MouseMove(kLeftButton, 0, 40, -15);
    ASSERT_EQ(r.window.guides.size(), 1u);
    const DragGuide& g = r.window.guides[0];
    EXPECT_EQ(g.Rectangle, mode == kImgZoom);
    EXPECT_EQ(g.X1, 10);
    EXPECT_EQ(g.Y1, 5);
    EXPECT_EQ(g.X2, 40);
    EXPECT_EQ(g.Y2, -15);
    EXPECT_EQ(r.view.ViewPanX, 0);
    EXPECT_EQ(r.view.ViewScale, 1);
  }
  // The lines of a guide on a picture box.
  RecordingCanvas pic;
  DrawDragGuideLines(pic, {true, 0, 0, 4, 2});
  EXPECT_EQ(pic.ops.size(), 4u);
  EXPECT_EQ(pic.CountLines(0, 0, 4, 0), 1);
  EXPECT_EQ(pic.CountLines(0, 2, 0, 0), 1);
  EXPECT_EQ(pic.ops[0].pen.color, Rgb(200, 200, 0));
  EXPECT_EQ(pic.ops[0].pen.width, 1);
  DrawDragGuideLines(pic, {false, 0, 0, 4, 2});
  EXPECT_EQ(pic.CountLines(0, 0, 4, 2), 1);
}

// The view at load is x -100 … 100, y -50 … 50; ViewHalf 100.
TEST(ViewController, ClickModeRelease) {
  struct Case {
    const char* name;
    int mode;
    double x1, y1, x2, y2;
    double panX, panY, scale;
  };
  const Case cases[] = {
      {"pan: the press point moves to the release point", kImgPan, 10, 20, 50, -20,
       (10.0 - 50) / 100, (20.0 + 20) / 100, 1},
      {"zoom, wide box dragged right: the width fills the view", kImgZoom, 10, 10, 60, 20,
       (35.0 - 0) / 100, (15.0 - 0) / 100, 50.0 / 200},
      {"zoom, tall box dragged right: the height fills the view", kImgZoom, 10, 10, 30, 40,
       (20.0 - 0) / 100, (25.0 - 0) / 100, 30.0 / 100},
      {"zoom, box dragged left: the view shrinks into it", kImgZoom, 60, 10, 10, 20,
       (35.0 - 0) / 100, (15.0 - 0) / 100, 200.0 / 50},
      {"zoom, 3 % of the width is too narrow", kImgZoom, 10, 10, 16, 40, 0, 0, 1},
      {"zoom, 3 % of the height is too flat", kImgZoom, 10, 10, 60, 13, 0, 0, 1},
      {"zoom, a box just above 3 % counts", kImgZoom, 10, 10, 16.1, 13.1,
       (13.05 - 0) / 100, (11.55 - 0) / 100, 6.1 / 200},
      {"no press point: a press at x = 0 holds none", kImgZoom, 0, 10, 60, 40, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRig r;
    r.view.BtnZMMode_Click();
    r.view.OptImgMode_Click(c.mode - 1);
    r.Drag(kLeftButton, c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(r.view.ViewPanX, c.panX, 1e-12);
    EXPECT_NEAR(r.view.ViewPanY, c.panY, 1e-12);
    EXPECT_NEAR(r.view.ViewScale, c.scale, 1e-12);
    EXPECT_EQ(r.window.guidesCleared, 1);
    EXPECT_EQ(r.window.pointer, PicturePointer::Default);
  }
}

// ---- wheel ---------------------------------------------------------------------------------

// Each turn moves the view centre by a fifth of its distance from the
// pointer, which keeps the picture point under the pointer in place, except
// where zooming in stops at 1 %. Nothing happens before the pointer came over
// the picture.
TEST(ViewController, WheelZoomsAboutThePointerOverThePicture) {
  struct Case {
    const char* name;
    bool over, up;
    double before, after;
  };
  const Case cases[] = {
      {"pointer not yet over the picture", false, true, 1, 1},
      {"towards the user shows more", true, true, 1, 1.2},
      {"away from the user shows less", true, false, 1, 0.8},
      {"no upper bound", true, true, 1000, 1200},
      {"stops at 1 %", true, false, 0.011, kMinViewScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRig r;
    r.view.ViewScale = c.before;
    r.window.RedrawView();
    if (c.over) r.view.Pic1_MouseMove(0, 0, 5, 2);  // no mode: the pointer is the centre
    auto place = [&] {  // where the point (5, 2) stands in the view, 0 … 1 each way
      return std::pair{(5 - r.view.ViewXMin) / (r.view.ViewXMax - r.view.ViewXMin),
                       (2 - r.view.ViewYBottom) / (r.view.ViewYTop - r.view.ViewYBottom)};
    };
    const auto before = place();
    if (c.up) {
      r.view.vbWheelzoomup();
    } else {
      r.view.vbWheelzoomdown();
    }
    EXPECT_DOUBLE_EQ(r.view.ViewScale, c.after);
    const double sign = !c.over ? 0 : c.up ? -1 : 1;
    EXPECT_DOUBLE_EQ(r.view.ViewPanX, sign * 5.0 / 500);
    EXPECT_DOUBLE_EQ(r.view.ViewPanY, sign * 2.0 / 500);
    if (c.after == c.before * (c.up ? 1.2 : 0.8)) {
      EXPECT_NEAR(place().first, before.first, 1e-9);
      EXPECT_NEAR(place().second, before.second, 1e-9);
    } else if (c.over) {
      EXPECT_NE(place().first, before.first);
    }
    // Over the window's background (or the frame beside the picture) the
    // wheel stops again; another control leaves it going.
    r.view.MouseOverPic = 0;
    r.view.vbWheelzoomup();
    EXPECT_DOUBLE_EQ(r.view.ViewScale, c.after);
  }
}

}  // namespace
}  // namespace zel
