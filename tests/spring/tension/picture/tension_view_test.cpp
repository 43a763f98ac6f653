// The frame around the hooks: the view of the picture box, the range
// guard, the springs that have no picture, a list longer than its
// prepared size, and the replay onto the canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "common/recording_canvas.h"
#include "tension_cases.h"

namespace zel {
namespace {

using test::TensionSpring;

TEST(TensionPictureView, ViewsOfTheRoundHookExample) {
  struct Case {
    const char* name;
    double aspect, panX, panY, zoom;
    double left, top, right, bottom;
  };
  const Case cases[] = {
      {"square box", 1, 0, 0, 1, -6.1, 36.6, 67.1, -36.6},
      {"twice as wide", 2, 0, 0, 1, -42.7, 36.6, 103.7, -36.6},
      {"twice as high", 0.5, 0, 0, 1, -6.1, 73.2, 67.1, -73.2},
      {"zoomed in", 1, 0, 0, 0.5, 12.2, 18.3, 48.8, -18.3},
      {"zoomed in, panned", 1, 1, 0, 0.5, 48.8, 18.3, 85.4, -18.3},
  };
  for (const Case& c : cases) {
    TensionPictureInput in = TensionSpring(kHookRound, 59, 10);
    in.BoxAspect = c.aspect;
    in.PanX = c.panX;
    in.PanY = c.panY;
    in.ZoomScale = c.zoom;
    const SpringView v = BuildTensionSpringPicture(in).Picture.View;
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(v.ViewMinX, 0, 1e-12);
    EXPECT_NEAR(v.ViewMaxX, 61, 1e-12);
    EXPECT_NEAR(v.ViewMinY, -10.1627, 1e-4);
    EXPECT_NEAR(v.ViewMaxY, 10.1627, 1e-4);
    EXPECT_NEAR(v.ViewCX, 30.5, 1e-12);
    EXPECT_NEAR(v.ViewCY, 0, 1e-12);
    EXPECT_NEAR(v.ViewHalf, 36.6, 1e-12);
    EXPECT_NEAR(v.ViewUnit, 0.366, 1e-12);
    EXPECT_NEAR(v.ViewLeft, c.left, 1e-9);
    EXPECT_NEAR(v.ViewTop, c.top, 1e-9);
    EXPECT_NEAR(v.ViewRight, c.right, 1e-9);
    EXPECT_NEAR(v.ViewBottom, c.bottom, 1e-9);
  }
}

// A pan that puts the right edge at exactly 1e6.
TensionPictureInput AtTheEdge() {
  TensionPictureInput in = TensionSpring(kHookRound, 59, 10);
  in.PanX = (1e6 - 67.1) / 36.6;
  for (int i = 0; i < 200; ++i) {
    const double right = BuildTensionSpringPicture(in).Picture.View.ViewRight;
    if (right == 1e6) return in;
    in.PanX = std::nextafter(in.PanX, right < 1e6 ? 1e9 : 0.0);
  }
  ADD_FAILURE() << "no pan found";
  return in;
}

TEST(TensionPictureView, AnEdgeOfExactlyAMillionIsDrawn) {
  TensionPictureInput in = AtTheEdge();
  const TensionSpringPicture at = BuildTensionSpringPicture(in);
  ASSERT_EQ(at.Picture.View.ViewRight, 1e6);
  EXPECT_TRUE(at.Picture.Drawn);
  EXPECT_EQ(at.Picture.List.PrimCount, 66);

  in.PanX = std::nextafter(in.PanX, 1e9);
  const TensionSpringPicture beyond = BuildTensionSpringPicture(in);
  ASSERT_GT(beyond.Picture.View.ViewRight, 1e6);
  EXPECT_FALSE(beyond.Picture.Drawn);
  EXPECT_EQ(beyond.Picture.List.PrimCount, 0);

  RecordingCanvas pic;
  TensionSpringPicture kept;
  DrawTensionSpring(pic, in, kept);
  EXPECT_EQ(pic.clsCount, 1);
  EXPECT_TRUE(pic.ops.empty());
}

TEST(TensionPictureView, HalfPitchWithoutAPositiveDivisorDrawsNothing) {
  struct Case {
    const char* name;
    TensionPictureInput in;
    bool drawn;
  };
  const Case cases[] = {
      {"round n' 0", TensionSpring(kHookRound, 40, 0), false},
      {"half round n' 0", TensionSpring(kHookHalfRound, 40, 0), false},
      {"square n' -0.25", TensionSpring(kHookSquare, 40, -0.25, 8), false},
      {"U n' -0.25", TensionSpring(kHookU, 40, -0.25, 8), false},
      {"reverse n' -0.5", TensionSpring(kHookReverseRound, 40, -0.5), false},
      // The reverse round hook divides by n' + 0.5.
      {"reverse n' 0", TensionSpring(kHookReverseRound, 40, 0), true},
      {"reverse n' -0.25", TensionSpring(kHookReverseRound, 40, -0.25), true},
  };
  for (const Case& c : cases) {
    const TensionSpringPicture pic = BuildTensionSpringPicture(c.in);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pic.Picture.Drawn, c.drawn);
    if (c.drawn) {
      EXPECT_GT(pic.Picture.List.PrimCount, 0);
      EXPECT_TRUE(std::isfinite(pic.HalfPitch));
    } else {
      EXPECT_EQ(pic.Picture.List.PrimCount, 0);
      // The view still frames the spring's length, from the origin to the
      // far end on the axis.
      EXPECT_EQ(pic.Picture.View.ViewMaxX, c.in.DrawLen + 2);
      EXPECT_EQ(pic.Picture.View.ViewMinX, 0);
    }
    for (int k = 1; k <= 50; ++k) {
      EXPECT_TRUE(std::isfinite(pic.Picture.Final.KeyPtX[k])) << k;
      EXPECT_TRUE(std::isfinite(pic.Picture.Final.KeyPtY[k])) << k;
    }
  }
}

TEST(TensionPictureView, ReplayDrawsTheListInBlue) {
  RecordingCanvas pic;
  TensionSpringPicture picture;
  TensionPictureInput in = TensionSpring(kHookRound, 59, 10);
  DrawTensionSpring(pic, in, picture);
  EXPECT_EQ(pic.clsCount, 1);
  EXPECT_EQ(pic.background, kWhite);
  EXPECT_NEAR(pic.ScaleLeft(), -6.1, 1e-9);
  EXPECT_NEAR(pic.ScaleTop(), 36.6, 1e-9);
  EXPECT_NEAR(pic.ScaleRight(), 67.1, 1e-9);
  EXPECT_NEAR(pic.ScaleBottom(), -36.6, 1e-9);
  int lines = 0;
  for (int i = 1; i <= picture.Picture.List.PrimCount; ++i) lines += picture.Picture.List.PrimKind[i] == "L";
  EXPECT_EQ(static_cast<int>(pic.Lines(Rgb(0, 0, 255)).size()), lines);
  EXPECT_GE(pic.Arcs().size(), static_cast<size_t>(picture.Picture.List.PrimCount - lines));
  EXPECT_TRUE(pic.Circles().empty());
}

}  // namespace
}  // namespace zel
