// The calculation of the plate cam calculators (cam_calc.h).
#include "cam/core/cam_calc.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/format.h"
#include "common/geometry.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel::cam {

double& CamDims::operator[](CamDim d) {
  switch (d) {
    case CamDim::R: return R;
    case CamDim::Rr: return Rr;
    case CamDim::C: return C;
    case CamDim::La: return La;
    case CamDim::L1: return L1;
    case CamDim::L2: return L2;
    case CamDim::L3: return L3;
    case CamDim::C2: return C2;
    case CamDim::Lx: return Lx;
    case CamDim::Ly: return Ly;
    case CamDim::Rp: return Rp;
    case CamDim::Rc: break;
  }
  return Rc;
}

std::vector<CamDim> FollowerDims(CamFollower f) {
  using D = CamDim;
  switch (f) {
    case CamFollower::Link: return {D::R, D::Rr, D::C, D::La, D::L1, D::L2, D::L3, D::C2, D::Rc};
    case CamFollower::Translating: return {D::R, D::Rr, D::C, D::Rc};
    case CamFollower::Sine: return {D::R, D::Rr, D::C, D::La, D::Lx, D::Ly, D::Rc};
    case CamFollower::Radian: return {D::R, D::Rr, D::C, D::La, D::Rp, D::Rc};
    case CamFollower::Tangent: return {D::R, D::Rr, D::C, D::La, D::L1, D::C2, D::Rc};
    case CamFollower::Plain: break;
  }
  return {D::R, D::Rr, D::C, D::La, D::Rc};
}

CamDims DimsFromTexts(CamFollower f, const std::vector<std::string>& texts) {
  CamDims dims;
  const auto order = FollowerDims(f);
  for (size_t k = 0; k < order.size() && k < texts.size(); ++k) dims[order[k]] = Val(texts[k]);
  return dims;
}

std::vector<CamDim> BlankDimsOf(CamFollower f, const std::vector<std::string>& texts) {
  std::vector<CamDim> blank;
  const auto order = FollowerDims(f);
  for (size_t k = 0; k < order.size() && k < texts.size(); ++k) {
    if (TrimBlanks(texts[k]).empty()) blank.push_back(order[k]);
  }
  return blank;
}

bool BlankRefused(CamFollower f, CamDim d) {
  using D = CamDim;
  if (d == D::R) return true;
  if (HasArm(f) && (d == D::C || d == D::La)) return true;
  switch (f) {
    case CamFollower::Link: return d == D::L1 || d == D::L2 || d == D::C2;
    case CamFollower::Sine: return d == D::Ly;
    case CamFollower::Radian: return d == D::Rp;
    case CamFollower::Tangent: return d == D::C2;
    case CamFollower::Translating:
    case CamFollower::Plain: break;
  }
  return false;
}

bool TableHoldsInitialDisp(CamFollower f) { return f != CamFollower::Plain; }
bool HasArm(CamFollower f) { return f != CamFollower::Translating; }

void ApplySameCurve(CamInput& in) {
  if (in.SameCurve != 1) return;
  for (int i = 2; i <= kMaxSegments; ++i) in.SegCurve[static_cast<size_t>(i)] = in.SegCurve[1];
}

std::string SegmentCurveText(int row, int curve, int sameCurve, const UserCurves& curves) {
  if (CurveOfIndex(curve, curves)) return {};
  const std::string item = SegmentCurveItem(row, sameCurve);
  if (curve < kStandardCamCurves) return item + "が選択されていません．";
  return item + "（" + UserCurveNumber(curve - (kStandardCamCurves - 1)) + "）が" + kCamCurveFileNaming.FileKind +
         "（" + kUserCurveFile + "）にありません．";
}

std::string RadiusText(double value) { return FormatDecimals(value, 3) + " "; }
std::string AngleText(double value) { return FormatDecimals(value, 1) + " "; }

namespace {

constexpr size_t kLast = 3600;

constexpr const char* kRodDistanceText = "ロッドまでの距離を入力してください．";

CamMessage SegmentMessage(const char* text) { return {kSegmentCheckTitle, text}; }
CamMessage DataMessage(const char* text) { return {kCamDataCheckTitle, text}; }

bool InRange(double v) { return std::fabs(v) <= kLargestInput; }  // false for NaN too

// The segment checks; also the largest and the smallest running total of the
// relative displacements.
struct Lifts {
  double max = -9999;
  double min = 9999;
};
CamMessage CheckSegments(CamInput& in, const UserCurves& curves, Lifts& lifts) {
  const int n = in.SegmentCount;
  if (n < 2 || n > kMaxSegments) return SegmentMessage(kSegmentCountText);
  ApplySameCurve(in);
  auto at = [](const auto& a, int i) { return a[static_cast<size_t>(i)]; };
  for (int i = 1; i <= n; ++i)
    if (!InRange(at(in.SegStart, i)) || !InRange(at(in.SegEnd, i)) || !InRange(at(in.SegDisp, i)))
      return SegmentMessage(kInputRangeText);
  for (int i = 1; i <= n; ++i)
    if (at(in.SegStart, i) > at(in.SegEnd, i))
      return SegmentMessage("開始角度が終了角度より大きい工程があります．");
  for (int i = 2; i <= n; ++i)
    if (at(in.SegStart, i) < at(in.SegEnd, i - 1))
      return SegmentMessage("開始角度は直前の工程の終了角度より大きくしてください．");
  for (int i = 1; i <= n; ++i)
    if (at(in.SegStart, i) > 360 || at(in.SegEnd, i) > 360)
      return SegmentMessage("開始角度か終了角度が３６０°を越えているものがあります．");
  // Below 0° a segment would reach before the start of the tables.
  for (int i = 1; i <= n; ++i)
    if (at(in.SegStart, i) < 0 || at(in.SegEnd, i) < 0) return SegmentMessage(kNegativeAngleText);
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    sum += at(in.SegDisp, i);
    if (sum > lifts.max) lifts.max = sum;
    if (sum < lifts.min) lifts.min = sum;
  }
  if (std::fabs(sum) > 1e-8) return SegmentMessage("相対変位の合計が０になっていません．");
  // A row without its curve would add none of its displacement: the cam
  // would be computed without its lift.
  for (int i = 1; i <= n; ++i) {
    if (std::string text = SegmentCurveText(i, at(in.SegCurve, i), in.SameCurve, curves); !text.empty())
      return {kSegmentCheckTitle, std::move(text)};
  }
  for (int i = 1; i <= n; ++i) {
    const int c = at(in.SegCurve, i);
    if (!CamCurveUsable(*CurveOfIndex(c, curves))) return SegmentMessage(kCurveUnbalancedText);
  }
  return {};
}

// The turn of the link-type arm for displacement s (its change is the arm's
// turn): the angle of link 1 from the geometry of the two links.
struct LinkGeometry {
  double L1, L2, L3, C2;
  double Distance(double s) const { return std::sqrt((L3 + s) * (L3 + s) + C2 * C2); }
  bool Closes(double d) const { return d > 0 && d <= L1 + L2 && d >= std::fabs(L1 - L2); }
  double Lambda(double s) const {
    const double d = Distance(s);
    const double phi = Atan2Deg(L3 + s, C2);
    const double psi = AcosDeg((d * d + L1 * L1 - L2 * L2) / 2 / d / L1);
    return 90 - phi - psi;
  }
};

CamMessage CheckDims(const CamInput& in, double s0, const Lifts& lifts) {
  CamDims k = in.dims;
  if (!InRange(s0)) return DataMessage(kInputRangeText);
  for (const CamDim d : {CamDim::R, CamDim::Rr, CamDim::C, CamDim::La, CamDim::L1, CamDim::L2, CamDim::L3,
                         CamDim::C2, CamDim::Lx, CamDim::Ly, CamDim::Rp, CamDim::Rc})
    if (!InRange(k[d])) return DataMessage(kInputRangeText);
  if (std::fabs(k.R) < 1e-8) return DataMessage("カム基円半径が設定されていません．");
  const auto blank = [&in](CamDim d) {
    return std::find(in.BlankDims.begin(), in.BlankDims.end(), d) != in.BlankDims.end();
  };
  if (HasArm(in.follower)) {
    // The relation of the four boxes below says nothing of which is empty.
    if (blank(CamDim::C)) return DataMessage("カム･アーム中心間距離を入力してください．");
    if (blank(CamDim::La)) return DataMessage("アーム長さを入力してください．");
    // A pivot at the cam centre or an arm of no length leaves the start
    // position undefined.
    if (!(k.La + k.C >= k.R && k.C + k.R >= k.La && k.La + k.R >= k.C) || k.C == 0 || k.La == 0)
      return DataMessage(
          "カム基円半径、ローラ半径、カム･アーム中心間距離、アーム長さの関係に不正があります．");
  }
  if (k.R <= k.Rr) return DataMessage("ローラ半径が過大かカム基円半径が過小です．");
  if (k.R <= k.Rc) return DataMessage("カッタ半径が過大かカム基円半径が過小です．");

  // The displacements the follower passes through: the initial one and the
  // ends of the segments (every curve runs monotonically between them).
  const double sLow = s0 + std::min(0.0, lifts.min);
  const double sHigh = s0 + std::max(0.0, lifts.max);
  switch (in.follower) {
    case CamFollower::Translating:
      if (std::fabs(k.C) >= k.R) return DataMessage("オフセットが過大です．");
      break;
    case CamFollower::Link: {
      // A blank rod distance is refused as the tangent follower refuses it;
      // a typed 0 stays a layout of its own.
      if (blank(CamDim::C2)) return DataMessage(kRodDistanceText);
      // Each link is named, so that the message says which box to fill.
      if (k.L1 <= 0) return DataMessage("リンク１長さを入力してください．");
      if (k.L2 <= 0) return DataMessage("リンク２長さを入力してください．");
      const LinkGeometry g{k.L1, k.L2, k.L3, k.C2};
      if (!g.Closes(g.Distance(0))) return DataMessage("リンク長さか位置関係に不正があります．");
      // The pin's distance from the pivot over the whole range: largest at an
      // end, smallest at the foot of the perpendicular when the range holds it.
      const double uLow = k.L3 + sLow, uHigh = k.L3 + sHigh;
      const double dLow = g.Distance(sLow), dHigh = g.Distance(sHigh);
      const double dMin = uLow <= 0 && uHigh >= 0 ? std::fabs(k.C2) : std::min(dLow, dHigh);
      if (!g.Closes(std::max(dLow, dHigh)) || !g.Closes(dMin) ||
          k.L1 + k.L2 < g.Distance(lifts.max + s0))
        return DataMessage("変位が過大かリンク長さが短すぎます．");
      break;
    }
    case CamFollower::Sine: {
      if (k.Ly <= 0) return DataMessage("ピン初期位置縦の距離を入力してください．");
      const double a = std::sqrt(k.Lx * k.Lx + k.Ly * k.Ly);
      // (Lx + s)/A is the sine of the arm's angle and must stay within ±1.
      if (lifts.max + s0 + k.Lx >= a || k.Lx + sHigh >= a || k.Lx + sLow <= -a)
        return DataMessage("変位が過大かピン位置が近すぎます．");
      break;
    }
    case CamFollower::Radian:
      if (k.Rp == 0) return DataMessage(kPinionRadiusText);
      break;
    case CamFollower::Tangent:
      if (k.C2 <= 0) return DataMessage(kRodDistanceText);
      break;
    case CamFollower::Plain:
      break;
  }
  return {};
}

// The arm's swing for the follower: `Turn(s)` the swing for displacement s
// from displacement 0, `Table(disp)` the turn at a table entry from the start
// position, `Extent()` the picture size before the roller and cutter.
struct Swing {
  std::function<double(double)> Turn;
  std::function<double(double)> Table;
  std::function<double()> Extent;
};

Swing SwingOf(const CamInput& in, double s0, double maxLift) {
  const CamDims k = in.dims;
  const double smax = maxLift;
  switch (in.follower) {
    case CamFollower::Link: {
      const LinkGeometry g{k.L1, k.L2, k.L3, k.C2};
      const double l0 = g.Lambda(0), ls0 = g.Lambda(s0);
      return {[=](double s) { return g.Lambda(s) - l0; },
              [=](double disp) { return g.Lambda(disp) - ls0; },
              [=] { return 2 * k.La * TanDeg((g.Lambda(smax + s0) - l0) / 2) + k.R; }};
    }
    case CamFollower::Sine: {
      const double a = std::sqrt(k.Lx * k.Lx + k.Ly * k.Ly);
      auto asin = [](double v) { return AsinDeg(v); };
      const double base = asin(k.Lx / a), start = asin((s0 + k.Lx) / a);
      return {[=](double s) { return asin((s + k.Lx) / a) - base; },
              [=](double disp) { return asin((disp + k.Lx) / a) - start; },
              [=] { return 2 * k.La * TanDeg((asin((smax + s0 + k.Lx) / a) - base) / 2) + k.R; }};
    }
    case CamFollower::Radian:
      return {[=](double s) { return RadToDeg(s / k.Rp); },
              [=](double disp) { return RadToDeg((disp - s0) / k.Rp); },
              [=] { return (smax + s0) / k.Rp * k.La + k.R; }};
    case CamFollower::Tangent: {
      const double base = Atan2Deg(k.C2, k.L1), start = Atan2Deg(k.C2, s0 + k.L1);
      return {[=](double s) { return Atan2Deg(k.C2, s + k.L1) - base; },
              [=](double disp) { return Atan2Deg(k.C2, disp + k.L1) - start; },
              [=] { return 2 * k.La * TanDeg((Atan2Deg(k.C2, smax + s0 + k.L1) - base) / 2) + k.R; }};
    }
    case CamFollower::Plain:
    case CamFollower::Translating:
      break;
  }
  // The plain swinging follower: the displacement is the swing, and the
  // table holds it from the initial position.
  return {[](double s) { return s; }, [](double disp) { return disp; },
          [=] { return 2 * k.La * TanDeg((smax + s0) / 2) + k.R; }};
}

// The roller and cutter added to the picture size.
double WithToolRadii(double e, double rr, double rc) {
  return rr > rc ? e + rr : e - rr + 2 * rc;
}

// Whether every value the pictures, labels and outputs read is a number.
bool AllFinite(const CamResult& r) {
  const CamTables& t = r.tables;
  for (const std::vector<double>* a : {&t.CamDisp, &t.ArmAngle, &t.RollerPathR, &t.RollerPathAng, &t.PathSlope,
                                       &t.ContourR, &t.ContourAng, &t.CutterPathR, &t.CutterPathAng, &t.PressAngle,
                                       &t.RollerPathCurv, &t.ContourCurv})
    for (double v : *a)
      if (!std::isfinite(v)) return false;
  const CamEvaluation& e = r.evaluation;
  const CurvatureMinima& c = e.curvature;
  for (double v : {r.ArmStartDir, r.CamExtent, r.FollowerBase, e.pressMax, e.pressPos, c.convex, c.convexPos,
                   c.concave, c.concavePos})
    if (!std::isfinite(v)) return false;
  return true;
}

void SetRollerPoint(CamTables& t, size_t i, double x, double y, const std::function<double(double)>& radius) {
  double ang = Atan2Deg(x, y);
  RoundToDecimals(ang, 10);
  double r = radius(ang);
  RoundToDecimals(r, 10);
  t.RollerPathAng[i] = ang;
  t.RollerPathR[i] = r;
}

}  // namespace

CamMessage CalculateCam(CamInput& in, const UserCurves& curves, CamResult& result) {
  Lifts lifts;
  if (CamMessage m = CheckSegments(in, curves, lifts); !m.empty()) return m;
  const double s0 = in.InitialDisp;
  if (CamMessage m = CheckDims(in, s0, lifts); !m.empty()) return m;

  const CamDims& k = in.dims;
  CamResult r;
  r.MaxLift = lifts.max;
  r.RotSign = in.Rotation != 0 ? 1 : -1;
  CamTables& t = r.tables;

  // The displacement table through the motion-law engine.
  const double fill = TableHoldsInitialDisp(in.follower) ? s0 : 0.0;
  std::fill(t.CamDisp.begin(), t.CamDisp.begin() + kLast + 1, fill);
  for (int i = 1; i <= in.SegmentCount; ++i) {
    const auto row = static_cast<size_t>(i);
    if (const auto curve = CurveOfIndex(in.SegCurve[row], curves))
      AddCamCurveSegment(t.CamDisp, in.SegStart[row], in.SegEnd[row], in.SegDisp[row], *curve);
  }
  t.CamDisp[kLast + 1] = t.CamDisp[1];

  auto theta = [&](size_t i) { return static_cast<double>(r.RotSign * static_cast<int>(i)) / 10; };
  std::function<double(size_t)> armDir;  // the arm's direction in the fixed frame at point i
  if (HasArm(in.follower)) {
    const Swing swing = SwingOf(in, s0, lifts.max);
    const double beta = AcosDeg((k.C * k.C + k.La * k.La - k.R * k.R) / 2 / k.La / k.C);
    r.ArmStartDir = (270 - beta) - swing.Turn(s0);
    r.CamExtent = WithToolRadii(swing.Extent(), k.Rr, k.Rc);
    if (1.1 * k.C > r.CamExtent) r.CamExtent = 1.1 * k.C;
    for (size_t i = 0; i < t.CamDisp.size(); ++i) t.ArmAngle[i] = swing.Table(t.CamDisp[i]);
    armDir = [&](size_t i) { return r.ArmStartDir - t.ArmAngle[i]; };
    for (size_t i = 0; i < t.CamDisp.size(); ++i) {
      const double a = armDir(i), th = theta(i);
      SetRollerPoint(t, i, k.La * CosDeg(a - th) + k.C * CosDeg(90 - th),
                     k.La * SinDeg(a - th) + k.C * SinDeg(90 - th), [&](double ang) {
                       return k.La * CosDeg(a - th - ang) + k.C * CosDeg(90 - th - ang);
                     });
    }
  } else {
    r.CamExtent = WithToolRadii((lifts.max + s0) + k.R, k.Rr, k.Rc);
    if (k.Rr == 0 && k.Rc == 0) r.CamExtent *= 1.2;
    r.FollowerBase = std::sqrt(k.R * k.R - k.C * k.C);
    for (size_t i = 0; i < t.CamDisp.size(); ++i) {
      const double h = t.CamDisp[i] + r.FollowerBase, th = theta(i);
      SetRollerPoint(t, i, k.C * CosDeg(0 - th) + h * CosDeg(90 - th),
                     k.C * SinDeg(0 - th) + h * SinDeg(90 - th), [&](double ang) {
                       return k.C * CosDeg(0 - th - ang) + h * CosDeg(90 - th - ang);
                     });
    }
  }
  // A roller centre on the cam centre has no direction to the cam.
  for (double rho : t.RollerPathR)
    if (rho == 0) return DataMessage(kCentrePassText);

  CalcCamProfile(t, k.Rr, k.Rc, r.RotSign);

  // The pressure angle: between the path normal and the direction in which
  // the roller centre moves.
  CamEvaluation& e = r.evaluation;
  for (size_t i = 0; i <= kLast; ++i) {
    double p;
    if (armDir) {
      // The angle at the cam centre between the pivot and the roller centre,
      // from their positions, so that an obtuse one comes out right.
      const double a = armDir(i);
      const double mu = WrapAngle(Atan2Deg(k.La * CosDeg(a), k.C + k.La * SinDeg(a)) - 90);
      p = (180 - a + mu + t.PathSlope[i]) * r.RotSign;
    } else {
      const double eps = Atan2Deg(t.CamDisp[i] + r.FollowerBase, k.C);
      p = (t.PathSlope[i] - eps) * r.RotSign;
    }
    t.PressAngle[i] = p;
    if (p > e.pressMax) {
      e.pressMax = p;
      e.pressTiming = static_cast<double>(i) / 10;
      e.pressPos = t.RollerPathAng[i];
    }
  }

  e.curvature = CalcCurvature(t, r.RotSign);
  const CurvatureMinima& c = e.curvature;
  e.LblPress = {RadiusText(e.pressMax), AngleText(e.pressTiming), AngleText(e.pressPos)};
  e.LblTotu = {RadiusText(c.convex), AngleText(c.convexTiming), AngleText(c.convexPos)};
  if (c.concave >= kNoRadius)
    e.LblOu = {kNoConcaveText, "", ""};
  else
    e.LblOu = {RadiusText(c.concave), AngleText(c.concaveTiming), AngleText(c.concavePos)};
  e.LblUCVisible = {c.convex < k.Rr, c.concave < k.Rc};
  e.ChkOutEnabled = {true, k.Rr != 0, k.Rc != 0 && k.Rc != k.Rr};

  if (!AllFinite(r)) return DataMessage(kNoResultText);
  result = std::move(r);
  return {};
}

}  // namespace zel::cam
