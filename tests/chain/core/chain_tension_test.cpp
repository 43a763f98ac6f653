// Chain tensioning: the shaft move and the two tensioners of the worked
// drive (17 and 34 teeth, pitch 12.7, driven shaft at 400, 0) to the digits
// the user sees, the tensioner names, the idler too small to carry the
// chain, and the key points turned with the centre line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chain/core/chain_sprockets.h"
#include "chain/core/chain_tension.h"

using namespace zel;

namespace {

struct Sprockets {
  int T1 = 17, T2 = 34;
  double Pitch = 12.7;
};

TensionInputs Drive(int addedLinks, double x2 = 400, double y2 = 0, Sprockets k = {}) {
  SprocketInputs s;
  s.T1 = k.T1;
  s.T2 = k.T2;
  s.Pitch = k.Pitch;
  s.RollerDia = 7.92;
  s.X2 = x2;
  s.Y2 = y2;
  const SprocketResult r = CalcSprocketDimensions(s);
  TensionInputs in;
  in.T1 = k.T1;
  in.T2 = k.T2;
  in.Pitch = k.Pitch;
  in.ChainDim11 = 12.0;
  in.X2 = x2;
  in.Y2 = y2;
  in.R1 = r.R1;
  in.R2 = r.R2;
  in.TotalLinks = r.BaseLinks + addedLinks;
  return in;
}

}  // namespace

TEST(ChainTension, ShaftMoveInXAndY) {
  const TensionInputs in = Drive(0);
  ASSERT_EQ(in.TotalLinks, 89);
  const auto c = SearchShaftCentreDistance(in);
  ASSERT_TRUE(c);
  EXPECT_EQ(ShaftMoveFor(in, *c, 0).Text, "401.754665");
  EXPECT_NEAR(std::fabs(OpenPathLength(in, *c) - 89 * 12.7), 0, 1e-5);
  // A vertical drive moves in Y to the same distance.
  const TensionInputs up = Drive(0, 0, 400);
  const auto cu = SearchShaftCentreDistance(up);
  ASSERT_TRUE(cu);
  EXPECT_EQ(ShaftMoveFor(up, *cu, 1).Text, "401.754665");
}

TEST(ChainTension, NoSlackKeepsTheDistance) {
  // The distance at which 89 links fit exactly: every level's first step passes.
  TensionInputs in = Drive(0);
  const auto c = SearchShaftCentreDistance(in);
  ASSERT_TRUE(c);
  in.X2 = 500;
  in.TotalLinks = 0;  // a target the path already passes
  const auto kept = SearchShaftCentreDistance(in);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, 500);
  EXPECT_EQ(ShaftMoveFor(in, *kept, 0).Text, "500.0");
}

// A chain already tight (its shaft moved and the box holding the written
// text, as after opening a file saved tensioned) is tensioned again: every
// step passes the target, and the shaft stays where it is, never a hair
// below its own position.
TEST(ChainTension, ShaftMoveOfATightChainKeepsTheShaft) {
  struct Case {
    Sprockets k;
    int added;
    double x2, y2;
    int entry;
  } cases[] = {
      {{17, 34, 12.7}, 0, 400, 0, 0},    {{17, 34, 12.7}, 0, 0, 400, 1},
      {{17, 34, 12.7}, 3, 400, 0, 0},    {{17, 34, 12.7}, 0, 400, 150, 0},
      {{17, 34, 12.7}, 1, 150, 400, 1},  {{19, 38, 19.05}, 0, 500, 0, 0},
      {{11, 17, 9.525}, 0, 311, 0, 0},   {{25, 60, 15.875}, 2, 700, 0, 0},
  };
  for (const Case& t : cases) {
    const TensionInputs first = Drive(t.added, t.x2, t.y2, t.k);
    const auto c = SearchShaftCentreDistance(first);
    ASSERT_TRUE(c) << t.x2 << " " << t.y2;
    const std::string text = ShaftMoveFor(first, *c, t.entry).Text;
    const double moved = std::stod(text);
    // The moved drive, all its links now base links.
    const TensionInputs tight = Drive(0, t.entry == 0 ? moved : t.x2, t.entry == 1 ? moved : t.y2, t.k);
    ASSERT_EQ(tight.TotalLinks, first.TotalLinks) << text;
    const auto again = SearchShaftCentreDistance(tight);
    EXPECT_TRUE(again) << text;
    if (!again) continue;
    EXPECT_GE(*again, std::hypot(tight.X2, tight.Y2)) << text;
    // The same shaft position to the search's last step of a micrometre
    // (a slanted centre line may take that step once more).
    EXPECT_NEAR(std::stod(ShaftMoveFor(tight, *again, t.entry).Text), moved, 2e-6) << text;
  }
}

TEST(ChainTension, AShaftMoveKeepsTheShaftOnItsSide) {
  const struct {
    double x2, y2;
    int entry;
  } cases[] = {{-400, 0, 0}, {0, -400, 1}, {-400, 150, 0}, {150, -400, 1}, {-400, -150, 0}};
  for (const auto& t : cases) {
    const TensionInputs left = Drive(0, t.x2, t.y2);
    const TensionInputs right = Drive(0, std::abs(t.x2), std::abs(t.y2));
    const auto c = SearchShaftCentreDistance(left);
    ASSERT_TRUE(c) << t.x2 << " " << t.y2;
    const double moved = ShaftMoveFor(left, *c, t.entry).Coordinate;
    const double own = t.entry == 0 ? t.x2 : t.y2;
    EXPECT_LT(moved, own) << t.x2 << " " << t.y2;
    // The mirror image of the same drive moves as far the other way.
    EXPECT_EQ(moved, -ShaftMoveFor(right, *SearchShaftCentreDistance(right), t.entry).Coordinate);
  }
}

TEST(ChainTension, ShaftMovePathTangents) {
  const TensionInputs in = Drive(0);
  const ChainPathPoints p = ShaftMovePath(400, 0, in.R1, in.R2);
  // Tangent points lie on the pitch circles; the spans are tangent to both.
  EXPECT_NEAR(std::hypot(p.X[3], p.Y[3]), in.R1, 1e-9);
  EXPECT_NEAR(std::hypot(p.X[5] - 400, p.Y[5]), in.R2, 1e-9);
  const double sx = p.X[5] - p.X[3], sy = p.Y[5] - p.Y[3];
  EXPECT_NEAR(sx * p.X[3] + sy * p.Y[3], 0, 1e-9);
  EXPECT_GT(p.Y[3], 0);
  EXPECT_LT(p.Y[4], 0);
}

TEST(ChainTension, TensionerNames) {
  const TensionerSize t = TensionerSizeOf("17T", 12.7, 12);
  EXPECT_EQ(t.Teeth, 17);
  EXPECT_NEAR(t.Rt, 12.7 / std::sin(3.14159265358979 / 17) / 2, 1e-12);
  EXPECT_EQ(t.nt, 17);
  const TensionerSize idler = TensionerSizeOf("30R", 12.7, 12);
  EXPECT_NEAR(idler.Rt, 36, 1e-12);
  EXPECT_NEAR(idler.nt, 180 / (std::asin(12.7 / 72) * 180 / 3.14159265358979), 1e-9);
  EXPECT_EQ(TensionerSizeOf("0T", 12.7, 12).Rt, 0);
  // A count no sprocket has gives no size, whatever its magnitude.
  for (const char* name : {"40000T", "6666666666666666666666666T", "-99999999999T"}) {
    EXPECT_EQ(TensionerSizeOf(name, 12.7, 12).Rt, 0) << name;
    EXPECT_EQ(TensionerSizeOf(name, 12.7, 12).Teeth, 0) << name;
  }
  const auto e = TensionerEntryOf("逆転ﾃﾝｼｮﾅｰ17T");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Name, "17T");
  EXPECT_TRUE(e->Reverse);
  EXPECT_FALSE(TensionerEntryOf("従動軸Ｘ方向移動"));
}

TEST(ChainTension, TensionersOfTheWorkedDrive) {
  struct Case {
    int added;
    bool reverse;
    double h;
  } cases[] = {{1, true, 28.453}, {1, false, 73.477}, {4, true, -18.98}};
  for (const Case& c : cases) {
    const TensionerResult r = PlaceTensioner(Drive(c.added), "17T", c.reverse);
    ASSERT_EQ(r.Outcome, TensionerOutcome::Placed) << c.added << c.reverse;
    EXPECT_NEAR(r.h, c.h, 0.01) << c.added << c.reverse;
    EXPECT_LT(std::fabs(r.Length - (89 + c.added) * 12.7), 0.1);
    // The tensioner centre in window coordinates, below the centre line.
    EXPECT_NEAR(r.Points.Y[3], -r.h, 1e-9);
  }
}

TEST(ChainTension, FailuresAndSmallIdlers) {
  // No added link leaves too little slack for a forward tensioner, and 300
  // are too many for a reverse one: the search misses by 0.1 mm or more.
  EXPECT_EQ(PlaceTensioner(Drive(0), "17T", false).Outcome, TensionerOutcome::Failed);
  EXPECT_EQ(PlaceTensioner(Drive(300), "17T", true).Outcome, TensionerOutcome::Failed);
  // An idler of 6.35 mm or less (half the pitch) has no wrap count.
  EXPECT_EQ(PlaceTensioner(Drive(1), "0R", true).Outcome, TensionerOutcome::Failed);
  const TensionerResult r = PlaceTensioner(Drive(1), "0.3R", false);
  EXPECT_EQ(r.Outcome, TensionerOutcome::Failed);
  EXPECT_TRUE(std::isfinite(r.Length));
  TensionInputs noChain = Drive(1);
  noChain.ChainDim11 = 0;
  EXPECT_EQ(PlaceTensioner(noChain, "0R", true).Outcome, TensionerOutcome::NoSize);
}

TEST(ChainTension, KeyPointsTurnWithTheCentreLine) {
  const TensionerResult flat = PlaceTensioner(Drive(1), "17T", true);
  const TensionerResult up = PlaceTensioner(Drive(1, 0, 400), "17T", true);
  ASSERT_EQ(up.Outcome, TensionerOutcome::Placed);
  for (int i = 2; i <= 9; ++i) {
    EXPECT_NEAR(up.Points.X[i], -flat.Points.Y[i], 1e-6) << i;
    EXPECT_NEAR(up.Points.Y[i], flat.Points.X[i], 1e-6) << i;
  }
}
