// Contour, cutter path and curvature of a roller-centre path (cam_tables.h).
#include "cam/core/cam_tables.h"

#include <cmath>

#include "common/geometry.h"

namespace zel::cam {

namespace {
constexpr double kNoRadius = 99999999;
constexpr size_t kLast = 3600;
// The neighbour of point i one step along s (+1 or −1); 1..3600 stay within
// the table.
size_t Step(size_t i, int s) { return s > 0 ? i + 1 : i - 1; }
}  // namespace

CamTables::CamTables()
    : CamDisp(kCamTableSize),
      ArmAngle(kCamTableSize),
      RollerPathR(kCamTableSize),
      RollerPathAng(kCamTableSize),
      PathSlope(kCamTableSize),
      ContourR(kCamTableSize),
      ContourAng(kCamTableSize),
      CutterPathR(kCamTableSize),
      CutterPathAng(kCamTableSize),
      PressAngle(kCamTableSize),
      RollerPathCurv(kCamTableSize),
      ContourCurv(kCamTableSize) {}

void RoundToDecimals(double& x, int n) {
  const double p = std::pow(10.0, n);
  const double sign = x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
  x = std::floor(p * std::fabs(x) + 0.5) * sign / p;
}

double WrapAngle(double degrees) {
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

void CalcCamProfile(CamTables& t, double rr, double rc, int rotSign) {
  const int s = rotSign < 0 ? -1 : 1;
  for (size_t i = 1; i <= kLast; ++i) {
    const size_t before = Step(i, -s), after = Step(i, s);  // the polar angle falls from before to after
    const double dR = t.RollerPathR[after] - t.RollerPathR[before];
    double delta = t.RollerPathAng[before] - t.RollerPathAng[after];
    if (std::fabs(t.RollerPathAng[after] - t.RollerPathAng[before]) >= 180) delta += 360;
    const double arc = delta * (t.RollerPathR[i] * kPi / 180);
    t.PathSlope[i] = Atan2Deg(arc, dR);
  }
  t.PathSlope[0] = t.PathSlope[kLast];
  t.PathSlope[kLast + 1] = t.PathSlope[1];

  for (size_t i = 0; i < static_cast<size_t>(kCamTableSize); ++i) {
    const double rho = t.RollerPathR[i];
    const double sg = SinDeg(t.PathSlope[i]);
    const double cg = CosDeg(t.PathSlope[i]);
    const double cx = rho - rr * cg, cy = rr * sg;
    double r = std::sqrt(cx * cx + cy * cy);
    RoundToDecimals(r, 10);
    t.ContourR[i] = r;
    double a = t.RollerPathAng[i] - Atan2Deg(cx, cy);
    RoundToDecimals(a, 10);
    t.ContourAng[i] = WrapAngle(a);

    const double kx = (rc - rr) * cg + rho, ky = (rc - rr) * sg;
    double kr = std::sqrt(kx * kx + ky * ky);
    RoundToDecimals(kr, 10);
    t.CutterPathR[i] = kr;
    double ka = Atan2Deg(kx, ky) + t.RollerPathAng[i];
    RoundToDecimals(ka, 10);
    t.CutterPathAng[i] = WrapAngle(ka);
  }
}

namespace {

double Chord(const std::vector<double>& r, const std::vector<double>& ang, size_t p, size_t q) {
  const double dx = r[p] * CosDeg(ang[p]) - r[q] * CosDeg(ang[q]);
  const double dy = r[p] * SinDeg(ang[p]) - r[q] * SinDeg(ang[q]);
  return std::sqrt(dx * dx + dy * dy);
}

// The signed radius of the circle through two points whose tangent turns by
// c between them; no radius where the normal does not turn.
double TurnRadius(double chord, double c) {
  double r = c == 0 ? kNoRadius : chord / 2 / SinDeg(c / 2);
  RoundToDecimals(r, 10);
  return r;
}

}  // namespace

CurvatureMinima CalcCurvature(CamTables& t, int rotSign) {
  const int s = rotSign < 0 ? -1 : 1;
  CurvatureMinima m;
  m.convex = -kNoRadius;
  for (size_t i = 1; i <= kLast; ++i) {
    const size_t before = Step(i, -s), after = Step(i, s);
    const double turn = t.RollerPathAng[after] - t.RollerPathAng[before];
    double c = turn + (t.PathSlope[after] - t.PathSlope[before]);
    if (std::fabs(turn) >= 180) c -= 360;

    const double r = TurnRadius(Chord(t.RollerPathR, t.RollerPathAng, before, after), c);
    t.RollerPathCurv[i] = -r;
    if (r < 0 && r > m.convex) {
      m.convex = r;
      m.convexPos = t.RollerPathAng[i];
      m.convexTiming = static_cast<double>(i) / 10;
    }
    const double rc = TurnRadius(Chord(t.ContourR, t.ContourAng, before, after), c);
    t.ContourCurv[i] = -rc;
    if (rc > 0 && rc < m.concave) {
      m.concave = rc;
      m.concavePos = t.ContourAng[i];
      m.concaveTiming = static_cast<double>(i) / 10;
    }
  }
  m.convex = -m.convex;
  t.RollerPathCurv[0] = t.RollerPathCurv[kLast];
  t.ContourCurv[0] = t.ContourCurv[kLast];
  return m;
}

}  // namespace zel::cam
