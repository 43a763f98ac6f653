// The worked examples of the six followers: the evaluation labels of the
// link-type and translating cams, the swing check that holds for all four
// swinging followers, and the plain follower's table without the initial
// displacement.
#include <gtest/gtest.h>

#include <cmath>

#include "cam/core/cam_calc.h"

namespace zel::cam {
namespace {

struct Seg {
  double start, end, disp;
  int curve;
};

CamInput Input(CamFollower f, CamDims dims, std::vector<Seg> segs, int rotation = 1,
               double s0 = 0) {
  CamInput in;
  in.follower = f;
  in.dims = dims;
  in.InitialDisp = s0;
  in.Rotation = rotation;
  in.SegmentCount = static_cast<int>(segs.size());
  for (size_t i = 0; i < segs.size(); ++i) {
    in.SegStart[i + 1] = segs[i].start;
    in.SegEnd[i + 1] = segs[i].end;
    in.SegDisp[i + 1] = segs[i].disp;
    in.SegCurve[i + 1] = segs[i].curve;
  }
  return in;
}

CamResult Calculate(CamInput in) {
  CamResult r;
  const CamMessage m = CalculateCam(in, UserCurves{}, r);
  EXPECT_TRUE(m.empty()) << m.title << ": " << m.text;
  return r;
}

CamDims LinkDims(double rc = 12) {
  CamDims d;
  d.R = 50, d.Rr = 10, d.C = 100, d.La = 80, d.L1 = 40, d.L2 = 60, d.L3 = 50, d.C2 = 30, d.Rc = rc;
  return d;
}

using Labels = std::array<std::string, 3>;

struct LinkCase {
  const char* name;
  std::vector<Seg> segs;
  int rotation;
  double rc;
  Labels press, totu, ou;
  bool ucConvex, ucConcave;
};

TEST(CamExamples, LinkTypeLabels) {
  const std::vector<Seg> a = {{0, 90, 10, 5}, {90, 180, 0, 0}, {180, 270, -10, 5}};
  const std::vector<Seg> b = {{0, 40, 25, 5}, {180, 220, -25, 5}};
  const Labels none = {"凹部なし  ", "", ""};
  const LinkCase cases[] = {
      {"A ccw", a, 1, 12, {"21.203 ", "48.4 ", "94.7 "}, {"42.174 ", "195.8 ", "-53.1 "}, none,
       false, false},
      {"A cw", a, 0, 12, {"23.093 ", "32.8 ", "175.8 "}, {"42.174 ", "74.2 ", "-143.1 "}, none,
       false, false},
      {"B", b, 1, 12, {"61.982 ", "17.9 ", "124.6 "}, {"12.312 ", "185.5 ", "-47.9 "},
       {"15.650 ", "3.5 ", "134.0 "}, false, false},
      {"B Rc 16", b, 1, 16, {"61.982 ", "17.9 ", "124.6 "}, {"12.312 ", "185.5 ", "-47.9 "},
       {"15.650 ", "3.5 ", "134.0 "}, false, true},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CamResult r = Calculate(Input(CamFollower::Link, LinkDims(c.rc), c.segs, c.rotation));
    const CamEvaluation& e = r.evaluation;
    EXPECT_EQ(e.LblPress, c.press);
    EXPECT_EQ(e.LblTotu, c.totu);
    EXPECT_EQ(e.LblOu, c.ou);
    EXPECT_EQ(e.LblUCVisible[0], c.ucConvex);
    EXPECT_EQ(e.LblUCVisible[1], c.ucConcave);
  }
}

TEST(CamExamples, LinkTypeStartAndExtent) {
  const CamResult r = Calculate(Input(CamFollower::Link, LinkDims(),
                                {{0, 90, 10, 5}, {90, 180, 0, 0}, {180, 270, -10, 5}}));
  EXPECT_NEAR(270 - r.ArmStartDir, 29.686, 5e-4);  // β at the initial displacement 0
  EXPECT_DOUBLE_EQ(r.CamExtent, 110);               // the 1.1·C minimum
  EXPECT_TRUE(r.evaluation.ChkOutEnabled[1]);
  EXPECT_TRUE(r.evaluation.ChkOutEnabled[2]);
}

TEST(CamExamples, TranslatingLabels) {
  CamDims d;
  d.R = 40, d.Rr = 10, d.C = 5, d.Rc = 10;
  const std::vector<Seg> segs = {{0, 120, 20, 3}, {120, 180, 0, 0}, {180, 300, -20, 3}};
  const CamResult ccw = Calculate(Input(CamFollower::Translating, d, segs, 1));
  EXPECT_NEAR(ccw.FollowerBase, 39.686, 5e-4);
  EXPECT_DOUBLE_EQ(ccw.CamExtent, 70);
  EXPECT_EQ(ccw.evaluation.LblPress, (Labels{"16.027 ", "56.4 ", "27.7 "}));
  EXPECT_EQ(ccw.evaluation.LblTotu, (Labels{"38.117 ", "84.2 ", "0.8 "}));
  EXPECT_EQ(ccw.evaluation.LblOu, (Labels{"凹部なし  ", "", ""}));
  // Rc = Rr: no separate cutter path to draw.
  EXPECT_FALSE(ccw.evaluation.ChkOutEnabled[2]);
  const CamResult cw = Calculate(Input(CamFollower::Translating, d, segs, 0));
  EXPECT_EQ(cw.evaluation.LblPress, (Labels{"26.354 ", "53.7 ", "137.7 "}));
  EXPECT_EQ(cw.evaluation.LblTotu, (Labels{"38.117 ", "215.8 ", "-59.2 "}));
}

// Inside a dwell on the base circle the translating follower's pressure
// angle is the tilt of the radius against its line of motion.
TEST(CamExamples, TranslatingDwellAndExtent) {
  struct Case {
    double c, rr, rc;
    int rotation;
    double press, extent;
  } cases[] = {{0, 10, 12, 1, 0, 10 + 50 - 10 + 24},
               {10, 10, 12, 1, -11.537, 74},
               {10, 10, 12, 0, 11.537, 74},
               {10, 0, 0, 1, -11.537, 1.2 * (10 + 50)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c * 10 + k.rotation + k.rr);
    CamDims d;
    d.R = 50, d.Rr = k.rr, d.C = k.c, d.Rc = k.rc;
    const CamResult r = Calculate(
        Input(CamFollower::Translating, d, {{10, 100, 10, 4}, {200, 300, -10, 4}}, k.rotation));
    EXPECT_NEAR(r.tables.PressAngle[0], k.press, 5e-4);
    EXPECT_DOUBLE_EQ(r.CamExtent, k.extent);
    EXPECT_EQ(r.evaluation.ChkOutEnabled[1], k.rr != 0);
  }
}

// The dimensions come from the follower's input boxes in its own order.
TEST(CamExamples, DimensionsFromTheInputBoxes) {
  const std::vector<std::string> texts = {"50", "10", "80", "60", "20mm", "30", ""};
  const CamDims sine = DimsFromTexts(CamFollower::Sine, texts);
  EXPECT_EQ(sine.La, 60);
  EXPECT_EQ(sine.Lx, 20);
  EXPECT_EQ(sine.Ly, 30);
  EXPECT_EQ(sine.Rc, 0);
  const CamDims link =
      DimsFromTexts(CamFollower::Link, {"50", "10", "100", "80", "40", "60", "50", "30", "12"});
  EXPECT_EQ(link.L3, 50);
  EXPECT_EQ(link.C2, 30);
  EXPECT_EQ(link.Rc, 12);
  EXPECT_EQ(DimsFromTexts(CamFollower::Radian, {"", "", "", "", "25", "7"}).Rp, 25);
  EXPECT_EQ(DimsFromTexts(CamFollower::Tangent, {"", "", "", "", "30", "20", "7"}).C2, 20);
  EXPECT_EQ(DimsFromTexts(CamFollower::Translating, {"40", "10", "5", "9"}).Rc, 9);
  EXPECT_EQ(DimsFromTexts(CamFollower::Plain, {"40", "10", "5", "9", "8"}).Rc, 8);
}

// R = 50, Rr = 10, C = 80, La = 60, at rest on displacement 0 around cam
// angle 0, each swinging follower with dimensions that pass its checks.
TEST(CamExamples, SwingCheckForAllFourTypes) {
  struct Follower {
    CamFollower f;
    double lx, ly, rp, l1, c2;
  };
  const Follower followers[] = {{CamFollower::Sine, 20, 30, 0, 0, 0},
                                {CamFollower::Radian, 0, 0, 25, 0, 0},
                                {CamFollower::Tangent, 0, 0, 0, 30, 20},
                                {CamFollower::Plain, 0, 0, 0, 0, 0}};
  for (const Follower& fo : followers) {
    for (int rotation : {1, 0}) {
      SCOPED_TRACE(static_cast<int>(fo.f) * 10 + rotation);
      CamDims d;
      d.R = 50, d.Rr = 10, d.C = 80, d.La = 60, d.Rc = 10;
      d.Lx = fo.lx, d.Ly = fo.ly, d.Rp = fo.rp, d.L1 = fo.l1, d.C2 = fo.c2;
      const double lift = fo.f == CamFollower::Plain ? 10 : 5;
      const CamResult r =
          Calculate(Input(fo.f, d, {{10, 100, lift, 5}, {200, 300, -lift, 5}}, rotation));
      const CamTables& t = r.tables;
      EXPECT_NEAR(r.ArmStartDir, 231.3752, 5e-5);
      EXPECT_NEAR(t.RollerPathAng[0], rotation ? 138.5092 : 138.5092, 5e-5);
      EXPECT_NEAR(t.RollerPathR[0], 50, 1e-9);
      EXPECT_NEAR(t.PathSlope[0], 0, 1e-9);
      EXPECT_NEAR(t.PressAngle[0], rotation ? -2.8660 : 2.8660, 5e-5);
    }
  }
}

TEST(CamExamples, PlainFollowerTableLeavesOutTheInitialSwing) {
  CamDims d;
  d.R = 50, d.Rr = 10, d.C = 80, d.La = 60, d.Rc = 10;
  const CamResult r =
      Calculate(Input(CamFollower::Plain, d, {{0, 90, 10, 5}, {180, 270, -10, 5}}, 1, 5));
  const CamTables& t = r.tables;
  EXPECT_EQ(t.CamDisp[0], 0);
  EXPECT_NEAR(t.CamDisp[900], 10, 1e-9);
  EXPECT_NEAR(t.CamDisp[3600], 0, 1e-9);
  // The arm's swing from the base circle runs from 5 to 15.
  const double base = 270 - 38.6248;
  EXPECT_NEAR(base - (r.ArmStartDir - t.ArmAngle[0]), 5, 5e-5);
  EXPECT_NEAR(base - (r.ArmStartDir - t.ArmAngle[900]), 15, 5e-5);
}

}  // namespace
}  // namespace zel::cam
