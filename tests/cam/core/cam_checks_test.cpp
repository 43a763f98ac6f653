// The checks of the calculate button in their order, with their titles and
// texts, the guards this system adds to them (the same in all six programs),
// and what a refused calculation leaves behind. Also the pressure angle of a
// swinging arm whose angle at the cam centre is obtuse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "cam/core/cam_calc.h"

namespace zel::cam {
namespace {

// The two titles tell where the refused value stands: the segment rows, or the dimensions and the
// initial displacement. The range refusal appears under both, for example for a displacement of
// 1e300 here and for a base radius of 1e308 under the other title.
constexpr const char* kSeg = "工程チェック";
constexpr const char* kDat = "カムデータチェック";

// A link cam that passes every check, so that a refusal in a case comes from that case's own
// change. Rows count from 1, and the displacements 10 and -10 sum to 0 as the checks demand.
CamInput LinkInput() {
  CamInput in;
  in.follower = CamFollower::Link;
  CamDims& d = in.dims;
  // R, C and La form a triangle that closes: 50 + 80 is more than 100. Changing one of them can
  // upset that relation as well as the check a case is aimed at.
  d.R = 50, d.Rr = 10, d.C = 100, d.La = 80, d.L1 = 40, d.L2 = 60, d.L3 = 50, d.C2 = 30, d.Rc = 12;
  // Filled in although the link follower does not need them, so a case can switch the follower
  // type and still start from usable dimensions.
  d.Lx = 20, d.Ly = 30, d.Rp = 25;  // for the swinging types
  in.SegmentCount = 2;
  in.SegStart[1] = 0, in.SegEnd[1] = 90, in.SegDisp[1] = 10, in.SegCurve[1] = 5;
  in.SegStart[2] = 180, in.SegEnd[2] = 270, in.SegDisp[2] = -10, in.SegCurve[2] = 5;
  return in;
}

// Replaces the segment table from row 1 on, each row given as start, end and displacement, and
// sets the same curve in all of them. Rows beyond the new count keep their old contents. The
// caller must give no more than kMaxSegments rows and keep the displacement sum at 0 unless the
// case is about that sum.
void Rows(CamInput& in, std::vector<std::array<double, 3>> rows, int curve = 5) {
  in.SegmentCount = static_cast<int>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    in.SegStart[i + 1] = rows[i][0];
    in.SegEnd[i + 1] = rows[i][1];
    in.SegDisp[i + 1] = rows[i][2];
    in.SegCurve[i + 1] = curve;
  }
}

// Two user curves for the checks: one with a balanced shape that passes, and one that must be
// refused. In a segment they are curve 7 and curve 8, since user curve n has index 6 + n after the
// seven standard curves 0 to 6.
UserCurves Users() {
  UserCurves u;
  u.UserCurveCount = 2;
  u.UserCurveLabel[1] = "U01平衡";
  u.UserCurveT[1] = StandardCamCurve(4);
  u.UserCurveLabel[2] = "U02加速のみ";  // no deceleration area
  u.UserCurveT[2] = CamCurveShape{{0, 0.5, 1, 1, 1, 1}};
  // Place 1 holds U01 and place 2 holds U02, so here a curve's place and its number agree. Index 9
  // would be U03, which no place holds.
  u.UserCurveRow = {0, 1, 2};
  return u;
}

struct CheckCase {
  const char* name;
  // Applied to a fresh LinkInput, so a case states only how it differs from the valid cam.
  std::function<void(CamInput&)> change;
  const char* title;  // nullptr: the calculation passes
  // Compared in full, and read only when title is set.
  const char* text;
};

// Many cases stand in pairs on both sides of a limit: 360 passes and 360.05 does not; a
// displacement sum of 1e-9 passes and 2e-8 does not. With R = 50 and C = 100, an arm of 50 just
// closes the triangle, while 40 leaves a gap of 10. C = 0 and La = 0 are refused even though their
// sides would add up. Curve 9 is reported as U03 and 6 + 21 as U21. The range limit also covers a
// dimension the follower does not use, such as Rp for the link type.
const CheckCase kCases[] = {
    {"valid", [](CamInput&) {}, nullptr, nullptr},
    {"one segment", [](CamInput& in) { in.SegmentCount = 1; }, kSeg, kSegmentCountText},
    {"seventeen segments", [](CamInput& in) { in.SegmentCount = 17; }, kSeg, kSegmentCountText},
    {"start after end", [](CamInput& in) { in.SegStart[1] = 95; }, kSeg,
     "開始角度が終了角度より大きい工程があります．"},
    {"equal angles pass",
     [](CamInput& in) { Rows(in, {{0, 90, 10}, {90, 90, 0}, {180, 270, -10}}); }, nullptr, nullptr},
    {"overlap", [](CamInput& in) { in.SegStart[2] = 89.9; }, kSeg,
     "開始角度は直前の工程の終了角度より大きくしてください．"},
    {"360 passes", [](CamInput& in) { in.SegEnd[2] = 360; }, nullptr, nullptr},
    {"360.05", [](CamInput& in) { in.SegEnd[2] = 360.05; }, kSeg,
     "開始角度か終了角度が３６０°を越えているものがあります．"},
    {"negative start", [](CamInput& in) { in.SegStart[1] = -10; }, kSeg, kNegativeAngleText},
    {"sum 2e-8", [](CamInput& in) { in.SegDisp[2] = -10 + 2e-8; }, kSeg,
     "相対変位の合計が０になっていません．"},
    {"sum 1e-9 passes", [](CamInput& in) { in.SegDisp[2] = -10 + 1e-9; }, nullptr, nullptr},
    // A row without its curve would lose its displacement: it is named.
    {"user curve the file lacks", [](CamInput& in) { in.SegCurve[2] = 9; }, kSeg,
     "工程2のカム曲線（U03）が任意カム曲線のデータファイル（CamCurve1.dat）にありません．"},
    {"curve below -1", [](CamInput& in) { in.SegCurve[1] = -2; }, kSeg, "工程1のカム曲線が選択されていません．"},
    {"no curve chosen", [](CamInput& in) { in.SegCurve[2] = -1; }, kSeg, "工程2のカム曲線が選択されていません．"},
    {"no curve chosen for a dwell",
     [](CamInput& in) {
       // The middle row has displacement 0. It moves nothing, yet it still has to name a curve.
       Rows(in, {{0, 90, 10}, {90, 180, 0}, {180, 270, -10}});
       // Must follow the Rows call, which sets curve 5 in every row and would overwrite the -1.
       in.SegCurve[2] = -1;
     },
     kSeg, "工程2のカム曲線が選択されていません．"},
    {"no curve for all rows", [](CamInput& in) { in.SegCurve[1] = -1, in.SameCurve = 1; }, kSeg,
     "全工程のカム曲線が選択されていません．"},
    {"a user curve numbered past twenty", [](CamInput& in) { in.SegCurve[1] = 6 + 21; }, kSeg,
     "工程1のカム曲線（U21）が任意カム曲線のデータファイル（CamCurve1.dat）にありません．"},
    {"balanced user curve", [](CamInput& in) { in.SegCurve[1] = 7; }, nullptr, nullptr},
    {"user curve without deceleration", [](CamInput& in) { in.SegCurve[2] = 8; }, kSeg,
     kCurveUnbalancedText},
    {"same curve copies row 1", [](CamInput& in) { in.SegCurve[1] = 8, in.SameCurve = 1; }, kSeg,
     kCurveUnbalancedText},
    {"R 0", [](CamInput& in) { in.dims.R = 0; }, kDat, "カム基円半径が設定されていません．"},
    {"R 1e-9", [](CamInput& in) { in.dims.R = 1e-9; }, kDat, "カム基円半径が設定されていません．"},
    {"arm triangle", [](CamInput& in) { in.dims.La = 40; }, kDat,
     "カム基円半径、ローラ半径、カム･アーム中心間距離、アーム長さの関係に不正があります．"},
    {"pivot at the cam centre", [](CamInput& in) { in.dims.C = 0, in.dims.La = 50; }, kDat,
     "カム基円半径、ローラ半径、カム･アーム中心間距離、アーム長さの関係に不正があります．"},
    {"arm of no length", [](CamInput& in) { in.dims.La = 0, in.dims.C = 50; }, kDat,
     "カム基円半径、ローラ半径、カム･アーム中心間距離、アーム長さの関係に不正があります．"},
    {"degenerate triangle passes", [](CamInput& in) { in.dims.La = 50; }, nullptr, nullptr},
    {"R = Rr", [](CamInput& in) { in.dims.Rr = 50; }, kDat,
     "ローラ半径が過大かカム基円半径が過小です．"},
    {"R = Rc", [](CamInput& in) { in.dims.Rc = 50; }, kDat,
     "カッタ半径が過大かカム基円半径が過小です．"},
    {"link 1 0", [](CamInput& in) { in.dims.L1 = 0; }, kDat, "リンク１長さを入力してください．"},
    {"link 2 0", [](CamInput& in) { in.dims.L2 = 0; }, kDat, "リンク２長さを入力してください．"},
    {"link 2 negative", [](CamInput& in) { in.dims.L2 = -5; }, kDat, "リンク２長さを入力してください．"},
    {"both links 0", [](CamInput& in) { in.dims.L1 = 0, in.dims.L2 = 0; }, kDat,
     "リンク１長さを入力してください．"},
    {"links too short at 0", [](CamInput& in) { in.dims.L1 = 10, in.dims.L2 = 10; }, kDat,
     "リンク長さか位置関係に不正があります．"},
    {"pin at the pivot", [](CamInput& in) { in.dims.L3 = 0, in.dims.C2 = 0, in.dims.L1 = in.dims.L2; },
     kDat, "リンク長さか位置関係に不正があります．"},
    {"links too short at the top", [](CamInput& in) { Rows(in, {{0, 90, 60}, {180, 270, -60}}); },
     kDat, "変位が過大かリンク長さが短すぎます．"},
    {"links too long at the bottom",
     [](CamInput& in) { in.dims.L2 = 75, Rows(in, {{0, 90, -45}, {180, 270, 45}}); }, kDat,
     "変位が過大かリンク長さが短すぎます．"},
    {"translating offset = R",
     [](CamInput& in) { in.follower = CamFollower::Translating, in.dims.C = 50; }, kDat,
     "オフセットが過大です．"},
    {"translating offset -R",
     [](CamInput& in) { in.follower = CamFollower::Translating, in.dims.C = -50; }, kDat,
     "オフセットが過大です．"},
    {"translating negative offset passes",
     [](CamInput& in) { in.follower = CamFollower::Translating, in.dims.C = -10; }, nullptr,
     nullptr},
    {"roller centre through the cam centre",
     [](CamInput& in) {
       // Without an offset the roller centre moves on a line through the cam centre.
       in.follower = CamFollower::Translating, in.dims.C = 0;
       // The first row lowers the roller centre by 50 from the base radius of 50, so its distance
       // becomes 50 - 50 = 0.
       Rows(in, {{0, 90, -50}, {180, 270, 50}}, 0);
     },
     kDat, kCentrePassText},
    {"sine Ly 0", [](CamInput& in) { in.follower = CamFollower::Sine, in.dims.Ly = 0; }, kDat,
     "ピン初期位置縦の距離を入力してください．"},
    {"sine top at A",
     [](CamInput& in) {
       // Lx = 0 leaves only the vertical distance of 10 between the pin and its limit.
       in.follower = CamFollower::Sine, in.dims.Lx = 0, in.dims.Ly = 10;
       // The rise of 10 uses up that whole distance, so the top position is the refused one.
       Rows(in, {{0, 90, 10}, {180, 270, -10}});
     },
     kDat, "変位が過大かピン位置が近すぎます．"},
    {"sine running total below -A",
     [](CamInput& in) { in.follower = CamFollower::Sine, Rows(in, {{0, 90, -60}, {180, 270, 60}}); },
     kDat, "変位が過大かピン位置が近すぎます．"},
    {"sine initial displacement below -A",
     [](CamInput& in) { in.follower = CamFollower::Sine, in.InitialDisp = -57; }, kDat,
     "変位が過大かピン位置が近すぎます．"},
    {"radian Rp 0", [](CamInput& in) { in.follower = CamFollower::Radian, in.dims.Rp = 0; }, kDat,
     kPinionRadiusText},
    {"tangent C2 0", [](CamInput& in) { in.follower = CamFollower::Tangent, in.dims.C2 = 0; }, kDat,
     "ロッドまでの距離を入力してください．"},
    {"tangent negative L1 passes",
     [](CamInput& in) { in.follower = CamFollower::Tangent, in.dims.L1 = -20; }, nullptr, nullptr},
    {"plain has no own check", [](CamInput& in) { in.follower = CamFollower::Plain; }, nullptr,
     nullptr},
    // Values beyond what a box takes, from a data file or a paste: refused
    // before anything is computed, never shown as a result.
    {"base radius 1e308", [](CamInput& in) { in.dims.R = 1e308, in.dims.C = 1e308, in.dims.La = 1e308; }, kDat,
     kInputRangeText},
    {"translating base radius 1e308",
     [](CamInput& in) { in.follower = CamFollower::Translating, in.dims.R = 1e308; }, kDat, kInputRangeText},
    {"infinite cutter", [](CamInput& in) { in.dims.Rc = -HUGE_VAL; }, kDat, kInputRangeText},
    {"initial displacement 1e9", [](CamInput& in) { in.InitialDisp = 1e9; }, kDat, kInputRangeText},
    {"an unused dimension counts too", [](CamInput& in) { in.dims.Rp = 2e8; }, kDat, kInputRangeText},
    {"displacement 1e300", [](CamInput& in) { Rows(in, {{0, 90, 1e300}, {180, 270, -1e300}}); }, kSeg,
     kInputRangeText},
    {"angle infinite", [](CamInput& in) { in.SegStart[1] = -HUGE_VAL; }, kSeg, kInputRangeText},
    {"translating base radius 1e8 passes",
     [](CamInput& in) { in.follower = CamFollower::Translating, in.dims.R = 1e8; }, nullptr, nullptr},
};

// Runs each case alone and compares the complete title and text. Where a case breaks two rules,
// the expected text fixes which check speaks first: with both links 0, link 1 is the one named.
TEST(CamChecks, InOrderWithTitlesAndTexts) {
  for (const CheckCase& c : kCases) {
    // Adds the case's name to a failure, which would otherwise only point into the loop.
    SCOPED_TRACE(c.name);
    // A new input for each case, since both the change and the calculation may write to it.
    CamInput in = LinkInput();
    c.change(in);
    CamResult r;
    // The marker is checked both ways: a refusal must leave -1, and a passing calculation must
    // replace it with a value above 0.
    r.CamExtent = -1;  // a refused calculation leaves the result as it was
    const CamMessage m = CalculateCam(in, Users(), r);
    if (c.title) {
      EXPECT_EQ(m.title, c.title);
      EXPECT_EQ(m.text, c.text);
      EXPECT_EQ(r.CamExtent, -1);
    } else {
      EXPECT_TRUE(m.empty()) << m.text;
      EXPECT_GT(r.CamExtent, 0);
    }
  }
}

TEST(CamChecks, SameCurveFillsEveryRow) {
  CamInput in = LinkInput();
  // Only row 1 gets curve 3; row 2 still holds 5 from LinkInput, so the copy can be seen.
  in.SegCurve[1] = 3;
  in.SameCurve = 1;
  CamResult r;
  // The empty UserCurves is enough because curve 3 is a standard one. The calculation writes the
  // copied curve into the caller's input, which is what the loop below reads.
  ASSERT_TRUE(CalculateCam(in, UserCurves{}, r).empty());
  // Goes up to kMaxSegments although only two segments are in use: the unused rows are filled too.
  for (int i = 2; i <= kMaxSegments; ++i) EXPECT_EQ(in.SegCurve[static_cast<size_t>(i)], 3);
}

// At a dwell on the base circle the pressure angle is the angle between the
// radius to the roller centre and the roller's motion, square to the arm.
// With C = 100, La = 120, R = 50 the angle at the cam centre between pivot
// and roller centre is obtuse (about 101°); its sine alone would give 79°.
TEST(CamChecks, PressureAngleAtADwellFromThePositions) {
  // The two arm lengths give an acute and an obtuse angle at the cam centre, each tried with both
  // rotations, because the sign of the result depends on the rotation.
  struct Case {
    double c, la;
    int rotation;
  } cases[] = {{100, 80, 1}, {100, 80, 0}, {100, 120, 1}, {100, 120, 0}};
  for (const Case& k : cases) {
    // Packs arm and rotation into one number: 801 is La = 80 with rotation 1, and 1200 is La = 120
    // with rotation 0.
    SCOPED_TRACE(k.la * 10 + k.rotation);
    CamInput in = LinkInput();
    in.dims.C = k.c, in.dims.La = k.la, in.Rotation = k.rotation;
    // The first segment starts at 10°, so the first table entry lies in the dwell on the base
    // circle, where the arm's position follows from R, C and La alone.
    Rows(in, {{10, 100, 10}, {200, 300, -10}});
    CamResult r;
    ASSERT_TRUE(CalculateCam(in, UserCurves{}, r).empty());
    const double pi = std::acos(-1.0);
    // Law of cosines for the angle at the pivot, opposite the side R = 50. For La = 80 it is
    // acos(13900 / 16000), about 29.69°.
    const double beta = std::acos((k.c * k.c + k.la * k.la - 50.0 * 50.0) / (2 * k.la * k.c));
    // The pivot is at (0, C) and the cam centre at the origin, so 270° points from the pivot to
    // the cam centre; beta turns the arm away from that line.
    const double arm = 1.5 * pi - beta;  // direction of the arm from the pivot
    // The roller centre, at distance 50 from the origin. For La = 80 it is about (-39.6, 30.5).
    const double qx = k.la * std::cos(arm), qy = k.c + k.la * std::sin(arm);
    const double radial = std::atan2(qy, qx);
    // The motion is square to the arm. For La = 80 the radius points to about 142.41° and the
    // motion to 150.31°, which gives -7.90°.
    double expected = (radial - (arm - pi / 2)) * 180 / pi;  // radius against the motion
    // atan2 can jump by a full turn, so the difference is brought back to within 180° before the
    // sign is chosen. For La = 120 the raw value is about -324.90°, which becomes 35.10°.
    expected = std::remainder(expected, 360.0) * (k.rotation ? 1 : -1);
    EXPECT_NEAR(r.tables.PressAngle[0], expected, 1e-6);
  }
  // The worked figure of the acute case.
  CamInput in = LinkInput();
  // C = 100 and La = 80 come from LinkInput; the angle at the cam centre is then about 52°.
  Rows(in, {{10, 100, 10}, {200, 300, -10}});
  CamResult r;
  ASSERT_TRUE(CalculateCam(in, UserCurves{}, r).empty());
  // The figure is written to three decimals, so the tolerance is half a unit of the last one.
  // Unlike the loop above, this check does not depend on the formulas in the test.
  EXPECT_NEAR(r.tables.PressAngle[0], -7.903, 5e-4);
}

}  // namespace
}  // namespace zel::cam
