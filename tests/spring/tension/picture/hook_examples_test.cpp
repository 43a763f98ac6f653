// The worked examples of the six hook shapes: half pitch and lead angle,
// the key points as each hook's construction leaves them (before the hand
// mirror, the turn and the body loop's advance), and the number of
// primitives each appends.
#include <gtest/gtest.h>

#include "tension_cases.h"

namespace zel {
namespace {

using test::TensionSpring;

constexpr double kTol = 1e-4;

TEST(TensionHookExamples, HalfPitchAndLeadAngle) {
  struct Case {
    TensionPictureInput in;
    double p, h;  // h < 0: not given
  };
  const Case cases[] = {
      {TensionSpring(kHookRound, 59, 10), 1.05, 3.00527},
      {TensionSpring(kHookRound, 58, 9.5), 1.0526316, -1},
      {TensionSpring(kHookRound, 80, 10), 2.1, -1},
      {TensionSpring(kHookReverseRound, 60, 10), 1.047619, 2.99847},
      {TensionSpring(kHookHalfRound, 60, 9.25), 2.162162, 6.170175},
      {TensionSpring(kHookHalfRound, 200, 3.25), 27.692308, 54.162347},
      {TensionSpring(kHookHalfRound, 60, 9.75), 2.051282, 5.856014},
      {TensionSpring(kHookSquare, 60, 9, 8), 2.333333, 6.654425},
      {TensionSpring(kHookSquare, 60, 9.25, 8), 2.270270, 6.476125},
      {TensionSpring(kHookSquare, 200, 3.25, 8), 28, 54.462322},
      {TensionSpring(kHookSquare, 60, 9.5, 8), 2.210526, -1},
      {TensionSpring(kHookSquare, 60, 9.75, 8), 2.153846, 6.146626},
      {TensionSpring(kHookU, 60, 9, 12), 1.888889, 5.395265},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hook " << c.in.HookKind << " L " << c.in.DrawLen << " n' "
                                    << c.in.CoilCount);
    const TensionSpringPicture pic = BuildTensionSpringPicture(c.in);
    EXPECT_NEAR(pic.HalfPitch, c.p, 1e-6);
    if (c.h >= 0) {
      EXPECT_NEAR(pic.LeadAngle, c.h, 1e-5);
    }
  }
}

TEST(TensionHookExamples, KeyPoints) {
  struct Case {
    const char* name;
    TensionPictureInput in;
    int k;
    double x, y;
  };
  const TensionPictureInput round0 = TensionSpring(kHookRound, 59, 10);
  const TensionPictureInput reverse0 = TensionSpring(kHookReverseRound, 60, 10);
  const TensionPictureInput half25 = TensionSpring(kHookHalfRound, 60, 9.25);
  const TensionPictureInput square25 = TensionSpring(kHookSquare, 60, 9.25, 8);
  const Case cases[] = {
      // Round hook, free length: the first strand's left edge meets the
      // loop's outer circle, which becomes both P5 and P9.
      {"round", round0, 1, 9, 0},
      {"round", round0, 2, 12.4442, 8.3149},
      {"round", round0, 3, 13.2095, 10.1627},
      {"round", round0, 4, 17.9882, -0.4601},
      {"round", round0, 5, 19.2572, -3.9736},
      {"round", round0, 9, 19.2572, -3.9736},
      {"round", round0, 6, 19.525, 10},
      {"round", round0, 12, 20.575, -10},
      {"round", round0, 18, 20.575, 9.0738},
      {"round", round0, 19, 21.625, -9.0739},
      {"round f0.5: far loop centre", TensionSpring(kHookRound, 58, 9.5), 27, 49, 0},
      {"round f0.25: bend centre", TensionSpring(kHookRound, 59.5, 10.25), 27, 51.0381, 10.5526},
      {"round f0.25: bar", TensionSpring(kHookRound, 59.5, 10.25), 28, 51.0381, 1},
      {"round f0.25: bar end", TensionSpring(kHookRound, 59.5, 10.25), 33, 60.5, 1},
      {"round f0.25: rounded end", TensionSpring(kHookRound, 59.5, 10.25), 31, 60.5, 0},
      {"round f0.75: bend centre", TensionSpring(kHookRound, 58.5, 9.75), 24, 50.0394, -10.5540},
      {"round f0.75: cut-end mark", TensionSpring(kHookRound, 58.5, 9.75), 29, 47.4052, 0},
      // At L 80 the strand crosses the straight wire before the loop.
      {"round L80", TensionSpring(kHookRound, 80, 10), 9, 20.0742, 0.1933},
      {"round L80", TensionSpring(kHookRound, 80, 10), 5, 19.9454, -1.0947},

      {"reverse", reverse0, 6, 19.1310, 7.5},
      {"reverse", reverse0, 12, 20.0476, -10},
      {"reverse", reverse0, 17, 21.0952, 10},
      {"reverse", reverse0, 22, 20.0476, 9.1171},
      {"reverse", reverse0, 40, 51, 0},
      {"reverse", reverse0, 5, 18.7856, -5.0241},
      {"reverse", reverse0, 9, 18.7856, -5.0241},
      {"reverse f0.5 L81", TensionSpring(kHookReverseRound, 81, 10.5), 30, 60.0455, 0.2813},

      {"half f0.25", half25, 9, 9.1023, -9},
      {"half f0.25", half25, 13, 12.1622, 0.6961},
      {"half f0.25", half25, 20, 14.3243, -0.6961},
      {"half f0.25", half25, 29, 51.7954, -2},
      {"half f0.25", half25, 30, 50.8012, -1.8925},
      {"half f0.25", half25, 33, 51, 0.8926},
      {"half f0.25", half25, 24, 48.9554, -1.0335},
      {"half f0.25", half25, 31, 48.9554, -1.0335},
      {"half f0.25 L200", TensionSpring(kHookHalfRound, 200, 3.25), 24, 176.1538, -8.7665},
      {"half f0.25 L200", TensionSpring(kHookHalfRound, 200, 3.25), 31, 188.8902, 0.4320},
      {"half f0.75", TensionSpring(kHookHalfRound, 60, 9.75), 28, 49.0398, 0.8373},
      {"half f0.75", TensionSpring(kHookHalfRound, 60, 9.75), 34, 48.8210, 1.6939},
      {"half f0.75", TensionSpring(kHookHalfRound, 60, 9.75), 32, 51.8054, 2},
      {"half f0.75 L200", TensionSpring(kHookHalfRound, 200, 3.75), 28, 178, 8.6983},
      {"half f0", TensionSpring(kHookHalfRound, 60, 9), 9, 9.1050, -9},
      {"half f0", TensionSpring(kHookHalfRound, 60, 9), 23, 50.8950, -9},
      {"half f0", TensionSpring(kHookHalfRound, 60, 9), 31, 51, 0},
      {"half f0.5", TensionSpring(kHookHalfRound, 60, 9.5), 35, 51, 0},
      {"half f0.5", TensionSpring(kHookHalfRound, 60, 9.5), 26, 50, 10},
      {"half f0.5", TensionSpring(kHookHalfRound, 60, 9.5), 24, 47.8947, -0.4475},
      {"half f0.5", TensionSpring(kHookHalfRound, 60, 9.5), 28, 50.9003, 9},

      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 16, 8.1099, -9},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 20, 11.3333, 1.3704},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 27, 13.6667, -1.3704},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 28, 16, 1.3704},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 30, 51.8901, -9},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 45, 52, 9},
      {"square f0.25", square25, 35, 51, 0},
      {"square f0.25", square25, 36, 52.7858, -2},
      {"square f0.25", square25, 37, 51.7922, -1.8872},
      {"square f0.25", square25, 40, 52, 0.8953},
      {"square f0.25", square25, 31, 49.8790, -1.2582},
      {"square f0.25", square25, 38, 49.8790, -1.2582},
      {"square f0.25 L200", TensionSpring(kHookSquare, 200, 3.25, 8), 31, 177, -8.7711},
      {"square f0.25 L200", TensionSpring(kHookSquare, 200, 3.25, 8), 38, 189.8972, 0.4412},
      {"square f0.5", TensionSpring(kHookSquare, 60, 9.5, 8), 31, 48.7895, -0.8973},
      {"square f0.5", TensionSpring(kHookSquare, 60, 9.5, 8), 35, 51.8956, 9},
      {"square f0.5", TensionSpring(kHookSquare, 60, 9.5, 8), 38, 59, 11},
      {"square f0.5", TensionSpring(kHookSquare, 60, 9.5, 8), 49, 52, -9},
      {"square f0.75", TensionSpring(kHookSquare, 60, 9.75, 8), 35, 49.9615, 1.0177},
      {"square f0.75", TensionSpring(kHookSquare, 60, 9.75, 8), 41, 49.8134, 1.6788},
      {"square f0.75", TensionSpring(kHookSquare, 60, 9.75, 8), 39, 52.7962, 2},
      {"square f0.75 L200", TensionSpring(kHookSquare, 200, 3.75, 8), 35, 178.8667, 8.7041},

      {"U", TensionSpring(kHookU, 60, 9, 12), 16, 12.0900, -9},
      {"U", TensionSpring(kHookU, 60, 9, 12), 30, 47.9100, -9},
      {"U", TensionSpring(kHookU, 60, 9, 12), 8, 9, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 38, 51, 0},
      // Points the U hook leaves at the origin, and their mirror images.
      {"U", TensionSpring(kHookU, 60, 9, 12), 3, 0, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 6, 0, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 7, 0, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 43, 60, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 40, 60, 0},
      {"U", TensionSpring(kHookU, 60, 9, 12), 39, 60, 0},
      {"V", TensionSpring(kHookV, 60, 9, 12), 3, 10.8456, 10.6332},
      {"V", TensionSpring(kHookV, 60, 9, 12), 5, 0.4228, 0.8166},
      {"V", TensionSpring(kHookV, 60, 9, 12), 6, -0.7316, 2.4498},
      {"V", TensionSpring(kHookV, 60, 9, 12), 4, 1, 0},
  };
  for (const Case& c : cases) {
    const TensionSpringPicture pic = BuildTensionSpringPicture(c.in);
    SCOPED_TRACE(testing::Message() << c.name << " P" << c.k);
    EXPECT_NEAR(pic.Picture.Built.KeyPtX[c.k], c.x, kTol);
    EXPECT_NEAR(pic.Picture.Built.KeyPtY[c.k], c.y, kTol);
  }
}

TEST(TensionHookExamples, FarEndOnTheAxis) {
  // Point 50, set by the frame: the far hook's outer end, L + d.
  for (const test::TensionCase& c : test::TensionCases()) {
    const TensionSpringPicture pic = BuildTensionSpringPicture(c.input);
    EXPECT_EQ(pic.Picture.Built.KeyPtX[50], c.input.DrawLen + 2) << c.name;
    EXPECT_EQ(pic.Picture.Built.KeyPtY[50], 0) << c.name;
  }
}

TEST(TensionHookExamples, PrimitiveCounts) {
  for (const test::TensionCase& c : test::TensionCases()) {
    if (c.count < 0) continue;
    const TensionSpringPicture pic = BuildTensionSpringPicture(c.input);
    EXPECT_TRUE(pic.Picture.Drawn) << c.name;
    EXPECT_EQ(pic.Picture.List.PrimCount, c.count) << c.name;
  }
}

TEST(TensionHookExamples, ConditionalLinesOfTheExamples) {
  // Round hook at free length: neither P5–P9 nor the far P20–P24.
  {
    const TensionSpringPicture pic = BuildTensionSpringPicture(TensionSpring(kHookRound, 59, 10));
    const SpringPrimitiveList& l = pic.Picture.List;
    // Near hook: two arcs, the cut end, the inner edge; then the body's
    // first bend about P6.
    EXPECT_EQ(l.PrimKind[4], "L");
    EXPECT_EQ(l.PrimKind[5], "A");
    EXPECT_NEAR(l.PrimCX[5], 19.525, kTol);
    EXPECT_NEAR(l.PrimCY[5], 10, kTol);
    // Far hook: line P22–P25, then straight on to the arcs about P28.
    EXPECT_EQ(l.PrimKind[63], "L");
    EXPECT_EQ(l.PrimKind[64], "A");
  }
  // Reverse round hook at L 81: the lines P30–P28 and P31–P29 open the far
  // hook, from P30 = (60.0455, 0.2813) to P28 (Y 7.5973).
  {
    const TensionSpringPicture pic = BuildTensionSpringPicture(TensionSpring(kHookReverseRound, 81, 10.5));
    const SpringPrimitiveList& l = pic.Picture.List;
    const int first = 8 + 60 + 1;
    EXPECT_EQ(l.PrimKind[first], "L");
    EXPECT_NEAR(l.PrimX1[first], 60.0455, kTol);
    EXPECT_NEAR(l.PrimY1[first], 0.2813, kTol);
    EXPECT_NEAR(l.PrimY2[first], 7.5973, kTol);
  }
  // Square hook at L 200: the quarter strand's left edge P31→P38 is the
  // fifth entry of the far hook.
  {
    const TensionSpringPicture pic = BuildTensionSpringPicture(TensionSpring(kHookSquare, 200, 3.25, 8));
    const SpringPrimitiveList& l = pic.Picture.List;
    const int line = 14 + 16 + 5;
    EXPECT_EQ(l.PrimKind[line], "L");
    EXPECT_NEAR(l.PrimX1[line], 177, kTol);
    EXPECT_NEAR(l.PrimY1[line], -8.7711, kTol);
    EXPECT_NEAR(l.PrimX2[line], 189.8972, kTol);
    EXPECT_NEAR(l.PrimY2[line], 0.4412, kTol);
  }
}

TEST(TensionHookExamples, FractionOffTheQuarterTurnsDrawsNoFarHook) {
  // n' = 9.1: the near hook and the body only; far points at the origin.
  const TensionSpringPicture pic = BuildTensionSpringPicture(TensionSpring(kHookSquare, 60, 9.1, 8));
  EXPECT_EQ(pic.Picture.List.PrimCount, 14 + 52);
  for (int k = 30; k <= 49; ++k) {
    EXPECT_EQ(pic.Picture.Built.KeyPtX[k], 0) << k;
    EXPECT_EQ(pic.Picture.Built.KeyPtY[k], 0) << k;
  }
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST(TensionHookExamples, HookOptionAddsHalfACoilAndTurnsTheFarHook) {
  // TotalTurns 10.5 draws 10 coils and the turned far loop (f = 0); with
  // the option checked 10.5 coils and the mirrored one about L − X1 (f = 0.5).
  EXPECT_EQ(TensionCoilCount(10.5, 0), 10);
  EXPECT_EQ(TensionCoilCount(10.5, 1), 10.5);
  TensionPictureInput in = test::TensionSpring(kHookRound, 59, TensionCoilCount(10.5, 1));
  const TensionSpringPicture pic = BuildTensionSpringPicture(in);
  EXPECT_NEAR(pic.HalfPitch, 1, 1e-12);  // shorter than the 1.05 without the option
  EXPECT_EQ(pic.Picture.Built.KeyPtX[27], 50);
  EXPECT_EQ(pic.Picture.Built.KeyPtY[27], 0);
  EXPECT_EQ(pic.Picture.List.PrimCount, 4 + 58 + 8);
}

}  // namespace
}  // namespace zel
