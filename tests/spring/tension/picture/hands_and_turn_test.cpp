// A left-hand spring is the right-hand one mirrored about its axis, and the
// upright picture is the horizontal one turned a quarter turn counter-
// clockwise: the same key points so moved, the same primitives in the same
// order, and every arc still drawn the same way round. The tests across the
// axis of the reverse round, half round and square, U and V hooks are
// decided as for the right hand, so both hands draw the same.
#include <gtest/gtest.h>

#include <cmath>

#include "common/arc_primitive.h"
#include "tension_cases.h"

namespace zel {
namespace {

using test::TensionCase;
using test::TensionSpring;

struct Variant {
  const char* name;
  int arcReverse, chkRot;
};
const Variant kVariants[] = {
    {"left hand", 1, 0},
    {"upright", 0, 1},
    {"left hand upright", 1, 1},
};

// The right-hand horizontal point (x, y) as the variant shows it.
void Moved(const Variant& v, double x, double y, double& mx, double& my) {
  if (v.arcReverse == 1) y = -y;
  if (v.chkRot == 1) {
    mx = -y;
    my = x;
  } else {
    mx = x;
    my = y;
  }
}

double Sweep(const ArcPieces& arc) {
  double sweep = 0;
  for (int i = 0; i < arc.count; ++i) sweep += arc.endDeg[i] - arc.startDeg[i];
  return sweep;
}

TEST(TensionPictureHands, MirroredAndTurnedCasesMatchTheRightHandPicture) {
  for (const TensionCase& c : test::TensionCases()) {
    const TensionSpringPicture right = BuildTensionSpringPicture(c.input);
    const SpringPrimitiveList& rl = right.Picture.List;
    for (const Variant& v : kVariants) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << v.name);
      TensionPictureInput in = c.input;
      in.ArcReverse = v.arcReverse;
      in.ChkRot = v.chkRot;
      const TensionSpringPicture other = BuildTensionSpringPicture(in);
      // The construction is the same; the picture's points are moved.
      for (int k = 1; k <= 50; ++k) {
        ASSERT_EQ(other.Picture.Built.KeyPtX[k], right.Picture.Built.KeyPtX[k]) << k;
        ASSERT_EQ(other.Picture.Built.KeyPtY[k], right.Picture.Built.KeyPtY[k]) << k;
        double x, y;
        Moved(v, right.Picture.Final.KeyPtX[k], right.Picture.Final.KeyPtY[k], x, y);
        ASSERT_EQ(other.Picture.Final.KeyPtX[k], x) << k;
        ASSERT_EQ(other.Picture.Final.KeyPtY[k], y) << k;
      }
      const SpringPrimitiveList& ol = other.Picture.List;
      ASSERT_EQ(ol.PrimCount, rl.PrimCount);
      if (c.count >= 0) {
        EXPECT_EQ(ol.PrimCount, c.count);
      }
      for (int i = 1; i <= rl.PrimCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(ol.PrimKind[i], rl.PrimKind[i]);
        double x, y;
        Moved(v, rl.PrimX1[i], rl.PrimY1[i], x, y);
        EXPECT_EQ(ol.PrimX1[i], x);
        EXPECT_EQ(ol.PrimY1[i], y);
        Moved(v, rl.PrimX2[i], rl.PrimY2[i], x, y);
        EXPECT_EQ(ol.PrimX2[i], x);
        EXPECT_EQ(ol.PrimY2[i], y);
        if (rl.PrimKind[i] != "A") continue;
        Moved(v, rl.PrimCX[i], rl.PrimCY[i], x, y);
        EXPECT_EQ(ol.PrimCX[i], x);
        EXPECT_EQ(ol.PrimCY[i], y);
        // Drawn with the ends swapped while left-handed, the arc covers the
        // same part of its circle: the same sweep.
        const ArcPieces r = ArcPrimitivePieces(rl.PrimX1[i], rl.PrimY1[i], rl.PrimCX[i], rl.PrimCY[i],
                                               rl.PrimX2[i], rl.PrimY2[i], 0);
        const ArcPieces o = ArcPrimitivePieces(ol.PrimX1[i], ol.PrimY1[i], ol.PrimCX[i], ol.PrimCY[i],
                                               ol.PrimX2[i], ol.PrimY2[i], v.arcReverse);
        if (std::fabs(Sweep(r) - 360) > 1e-6 && Sweep(r) > 1e-6) {
          EXPECT_NEAR(Sweep(o), Sweep(r), 1e-6);
        }
      }
    }
  }
}

TEST(TensionPictureHands, ChkRotOfAnotherValueFailsTheTestsAlongAndAcross) {
  // A grey check box (2) turns nothing, advances along X and fails every
  // conditional test: the L 80 round hook loses its lines P5–P9 and
  // P20–P24, the L 200 square hook its line P31→P38.
  TensionPictureInput round = TensionSpring(kHookRound, 80, 10);
  round.ChkRot = 2;
  EXPECT_EQ(BuildTensionSpringPicture(round).Picture.List.PrimCount, 66);
  TensionPictureInput square = TensionSpring(kHookSquare, 200, 3.25, 8);
  square.ChkRot = 2;
  const TensionSpringPicture pic = BuildTensionSpringPicture(square);
  EXPECT_EQ(pic.Picture.List.PrimCount, 37);
  EXPECT_EQ(pic.Picture.Final.KeyPtX[1], 8);
}

}  // namespace
}  // namespace zel
