// The compression spring picture on the recording canvas: the turns drawn,
// ground and unground ends, both hands, horizontal and section views, and a
// view beyond the limit that blanks the box but keeps the list.
#include "spring/compression/picture/compression_picture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/recording_canvas.h"

namespace zel {
namespace {

// The worked example: D 20, d 2, t 0.5, set length 40.
CompressionPictureInput Worked(double totalTurns) {
  CompressionPictureInput in;
  in.MeanDia = 20;
  in.WireDia = 2;
  in.TipThickness = 0.5;
  in.TotalTurns = totalTurns;
  in.SetLength = 40;
  in.MaxLength = 30;
  in.SolidLength = 11;
  in.FreeLength = 50;
  return in;
}

int Count(const SpringPrimitiveList& list, const char* kind) {
  int n = 0;
  for (int i = 1; i <= list.PrimCount; ++i) n += list.PrimKind[i] == kind;
  return n;
}

TEST(CompressionPicture, TurnsDrawnAndTheirEntities) {
  struct Case {
    double nt;
    double drawn;
    int m;
    bool half;
  };
  const Case cases[] = {
      {6.2, 6, 4, false}, {6.25, 6.5, 5, true}, {6.75, 6.5, 5, true},
      {6.8, 7, 5, false}, {2.0, 2.5, 1, true},  {0.3, 2.5, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nt);
    CompressionPictureInput in = Worked(c.nt);
    CompressionSpringPicture outline = BuildCompressionSpringPicture(in);
    EXPECT_EQ(outline.DrawTurns, c.drawn);
    EXPECT_EQ(outline.FrontHalfTurns, c.m);
    EXPECT_DOUBLE_EQ(outline.HalfPitch, (40 - 1 - 2) / (c.drawn - 2) / 2);
    // Lower end 5, the front half-turns 4 each and 2 between, the upper end
    // 5 (half turn) or 8 (whole turns).
    EXPECT_EQ(outline.Picture.List.PrimCount, 5 + 4 * c.m + 2 * (c.m - 1) + (c.half ? 5 : 8));
    EXPECT_TRUE(outline.Picture.Drawn);

    in.OptDraw = 1;
    const CompressionSpringPicture section = BuildCompressionSpringPicture(in);
    EXPECT_EQ(Count(section.Picture.List, "C"), 2 * c.m + (c.half ? 0 : 1));

    // The drawing replays the list: every line and circle.
    RecordingCanvas canvas;
    CompressionSpringPicture kept;
    DrawCompressionSpring(canvas, in, kept);
    EXPECT_EQ(static_cast<int>(canvas.Lines().size()), Count(kept.Picture.List, "L"));
    EXPECT_EQ(static_cast<int>(canvas.Circles().size()), Count(kept.Picture.List, "C"));
    EXPECT_EQ(canvas.background, kWhite);
  }
}

TEST(CompressionPicture, TheUpperEndTurnSidesWithTheHalfTurn) {
  // The lower tip's seat centre (point 1) lies left of the axis; the upper
  // one is point 30 (half turn: right) or 31 (whole turns: left).
  const SpringKeyPoints half = BuildCompressionSpringPicture(Worked(6.5)).Picture.Final;
  EXPECT_LT(half.KeyPtX[1], 0);
  EXPECT_DOUBLE_EQ(half.KeyPtX[30], 10);
  EXPECT_DOUBLE_EQ(half.KeyPtY[30], 40 - half.KeyPtY[1]);
  const SpringKeyPoints whole = BuildCompressionSpringPicture(Worked(6)).Picture.Final;
  EXPECT_DOUBLE_EQ(whole.KeyPtX[31], -10);
  EXPECT_DOUBLE_EQ(whole.KeyPtY[28], 40);  // the upper seat at the set length
}

TEST(CompressionPicture, GroundAndUngroundEnds) {
  // Unground (t = d): points 2 and 3 meet, the wire touches the seat once.
  CompressionPictureInput in = Worked(6);
  in.TipThickness = 2;
  const SpringPicture unground = BuildCompressionSpringPicture(in).Picture;
  EXPECT_NEAR(unground.Final.KeyPtX[2], unground.Final.KeyPtX[3], 1e-6);
  EXPECT_DOUBLE_EQ(unground.Final.KeyPtY[4], 2);

  // t = 0 leaves out the seat arcs: about points 1 and 31 with whole turns,
  // about points 1 and 30 with a half turn.
  struct Case {
    double nt;
    int fewer;
    int seats[2];
  };
  const Case cases[] = {{6, 2, {1, 31}}, {6.5, 2, {1, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nt);
    in = Worked(c.nt);
    const SpringPicture ground = BuildCompressionSpringPicture(in).Picture;
    in.TipThickness = 0;
    const SpringPicture none = BuildCompressionSpringPicture(in).Picture;
    EXPECT_EQ(Count(none.List, "A"), Count(ground.List, "A") - c.fewer);
    for (int i = 1; i <= none.List.PrimCount; ++i) {
      if (none.List.PrimKind[i] != "A") continue;
      for (int k : c.seats) {
        EXPECT_FALSE(none.List.PrimCX[i] == none.Final.KeyPtX[k] &&
                     none.List.PrimCY[i] == none.Final.KeyPtY[k]);
      }
    }
  }
}

TEST(CompressionPicture, LeftHandHorizontalAndSection) {
  const SpringPicture right = BuildCompressionSpringPicture(Worked(6)).Picture;
  CompressionPictureInput in = Worked(6);
  in.ArcReverse = 1;
  const SpringPicture left = BuildCompressionSpringPicture(in).Picture;
  ASSERT_EQ(left.List.PrimCount, right.List.PrimCount);
  for (int i = 1; i <= right.List.PrimCount; ++i) {
    EXPECT_DOUBLE_EQ(left.List.PrimX1[i], -right.List.PrimX1[i]);
    EXPECT_DOUBLE_EQ(left.List.PrimY1[i], right.List.PrimY1[i]);
    EXPECT_DOUBLE_EQ(left.List.PrimCX[i], -right.List.PrimCX[i]);
  }

  // Horizontal: (x, y) becomes (y, −x), the lower seat on the left.
  in = Worked(6);
  in.ChkRot = 1;
  const SpringPicture lying = BuildCompressionSpringPicture(in).Picture;
  for (int i = 1; i <= right.List.PrimCount; ++i) {
    EXPECT_DOUBLE_EQ(lying.List.PrimX1[i], right.List.PrimY1[i]);
    EXPECT_DOUBLE_EQ(lying.List.PrimY1[i], -right.List.PrimX1[i]);
  }
  EXPECT_NEAR(lying.View.ViewMinX, -0.5, 1e-9);
  EXPECT_NEAR(lying.View.ViewMaxX, 40.5, 1e-9);

  // Section: the coils as circles of the wire radius on both sides.
  in = Worked(6);
  in.OptDraw = 1;
  const SpringPicture section = BuildCompressionSpringPicture(in).Picture;
  bool leftSide = false, rightSide = false;
  for (int i = 1; i <= section.List.PrimCount; ++i) {
    if (section.List.PrimKind[i] != "C") continue;
    EXPECT_EQ(section.List.PrimR[i], 1);
    (section.List.PrimCX[i] < 0 ? leftSide : rightSide) = true;
  }
  EXPECT_TRUE(leftSide && rightSide);
  in.ChkRot = 1;
  const SpringPicture lyingSection = BuildCompressionSpringPicture(in).Picture;
  EXPECT_EQ(lyingSection.List.PrimCount, section.List.PrimCount);
  EXPECT_NEAR(lyingSection.List.PrimCX[5], section.List.PrimCY[5], 1e-9);
}

TEST(CompressionPicture, AnExtremeZoomBlanksTheBoxButKeepsTheList) {
  CompressionPictureInput in = Worked(6);
  in.ZoomScale = 1e6;
  RecordingCanvas canvas;
  CompressionSpringPicture kept;
  DrawCompressionSpring(canvas, in, kept);
  EXPECT_FALSE(kept.Picture.Drawn);
  EXPECT_EQ(kept.Picture.List.PrimCount, BuildCompressionSpringPicture(Worked(6)).Picture.List.PrimCount);
  EXPECT_TRUE(canvas.ops.empty());
  EXPECT_EQ(canvas.clsCount, 1);
}

TEST(CompressionPicture, LengthsByOption) {
  const double lengths[] = {40, 30, 11, 50};
  for (int opt = 0; opt < 4; ++opt) {
    CompressionPictureInput in = Worked(6);
    in.OptLen = opt;
    const CompressionSpringPicture p = BuildCompressionSpringPicture(in);
    EXPECT_EQ(p.DrawLength, lengths[opt]);
    // The top of the upper tip's seat circle: L − (t − r).
    EXPECT_NEAR(p.Picture.View.ViewMaxY, lengths[opt] + 0.5, 1e-9);
  }
}

}  // namespace
}  // namespace zel
