// The universal cam curve and the motion-law engine (see cam_laws.h).
#include "common/cam_laws.h"

#include <cmath>

#include "common/geometry.h"

namespace zel {

namespace {

constexpr std::array<CamCurveShape, kStandardCamCurves> kStandard = {{
    {{0, 0, 0, 1, 1, 1}},
    {{0, 0.5, 0.5, 0.5, 0.5, 1}},
    {{0, 0, 0.5, 0.5, 1, 1}},
    {{0.25, 0.25, 0.5, 0.5, 0.75, 0.75}},
    {{0.125, 0.375, 0.5, 0.5, 0.625, 0.875}},
    {{0.125, 0.125, 0.5, 0.5, 0.875, 0.875}},
    {{0.0625, 0.0625, 0.25, 0.75, 0.9375, 0.9375}},
}};

constexpr const char* kNames[kStandardCamCurves] = {
    "等速度", "等加速度", "単弦", "サイクロイド", "変形台形", "変形正弦", "変形等速度",
};

// The seven pieces of the unit shape; each is used only inside its interval,
// which keeps every divisor above zero.
double Piece1(const CamCurveShape& c, double x) { return SinDeg(90.0 * x / c.T[0]); }
double Piece3(const CamCurveShape& c, double x) {
  return SinDeg(90.0 + 90.0 * (x - c.T[1]) / (c.T[2] - c.T[1]));
}
double Piece5(const CamCurveShape& c, double x) {
  return SinDeg(180.0 + 90.0 * (x - c.T[3]) / (c.T[4] - c.T[3]));
}
double Piece7(const CamCurveShape& c, double x) {
  return SinDeg(270.0 + 90.0 * (x - c.T[5]) / (1.0 - c.T[5]));
}

}  // namespace

CamCurveShape StandardCamCurve(int index) {
  if (index < 0 || index >= kStandardCamCurves) return kStandard[0];
  return kStandard[static_cast<size_t>(index)];
}

const char* StandardCamCurveName(int index) {
  if (index < 0 || index >= kStandardCamCurves) return "";
  return kNames[index];
}

bool IsLinearCamCurve(const CamCurveShape& c) {
  return c.T[0] == 0 && c.T[1] == 0 && c.T[2] == 0 && c.T[3] == 1 && c.T[4] == 1 && c.T[5] == 1;
}

// Later rules override earlier ones, as the breakpoints of a curve may meet.
void CamCurveAcceleration(const CamCurveShape& c, double ap, double an, double x,
                          bool rightClosed, double& value) {
  const auto& t = c.T;
  if (t[0] > 0 && x <= t[0]) value = ap * Piece1(c, x);
  if (rightClosed) {
    if (t[0] < x && x <= t[1]) value = ap;
    if (t[1] < x && x <= t[2]) value = ap * Piece3(c, x);
    if (t[2] < x && x <= t[3]) value = 0;
    if (t[3] < x && x <= t[4]) value = an * Piece5(c, x);
    if (t[4] < x && x <= t[5]) value = -an;
    if (t[5] <= 1 && t[5] < x) value = an * Piece7(c, x);
  } else {
    if (t[0] <= x && x < t[1]) value = ap;
    if (t[1] <= x && x < t[2]) value = ap * Piece3(c, x);
    if (t[2] <= x && x < t[3]) value = 0;
    if (t[3] <= x && x < t[4]) value = an * Piece5(c, x);
    if (t[4] <= x && x < t[5]) value = -an;
    if (t[5] < 1 && t[5] <= x) value = an * Piece7(c, x);
  }
}

CamCurveBalance BalanceCamCurve(const CamCurveShape& curve) {
  CamCurveBalance b;
  double sample = 0;
  for (int k = 1; k <= 3600; ++k) {
    CamCurveAcceleration(curve, 1.0, 1.0, k / 3600.0, false, sample);
    if (sample > 0) b.P += sample;
    if (sample < 0) b.Q += -sample;
  }
  if (b.Q == 0) {
    b.usable = false;
    return b;
  }
  const double r = b.P / b.Q;
  if (r < 1) {
    b.Ap = 1;
    b.An = r;
  } else {
    b.Ap = 1 / r;
    b.An = 1;
  }
  return b;
}

bool CamCurveUsable(const CamCurveShape& curve) {
  return IsLinearCamCurve(curve) || BalanceCamCurve(curve).usable;
}

void AddCamCurveSegment(std::span<double> table, double startAngle, double endAngle, double h,
                        const CamCurveShape& curve) {
  const double fa = std::floor(startAngle * 10.0);
  const double fb = std::floor(endAngle * 10.0);
  // Angles outside the table (or not numbers) reach no index.
  if (!(fa >= 0 && fb <= 3600)) return;
  const int a = static_cast<int>(fa);
  const int b = static_cast<int>(fb);
  const int count = b - a;
  if (count < 1 || h == 0) return;
  if (table.size() < static_cast<size_t>(kCamTableSize)) return;

  if (IsLinearCamCurve(curve)) {
    for (int k = 1; k <= count; ++k) table[static_cast<size_t>(a + k)] += h * k / count;
  } else {
    const CamCurveBalance bal = BalanceCamCurve(curve);
    if (!bal.usable) return;
    const int n = count * 10;
    double aR = 0;  // kept between the passes, as where no piece applies
    // One pass of the trapezoidal double integration; `add` receives the
    // displacement at the end of each 0.1° step.
    auto pass = [&](auto&& add) {
      double v = 0, s = 0;
      double aL = curve.T[0] == 0 ? bal.Ap : 0.0;
      for (int m = 1; m <= count; ++m) {
        for (int j = 1; j <= 10; ++j) {
          const double x = static_cast<double>((m - 1) * 10 + j) / n;
          CamCurveAcceleration(curve, bal.Ap, bal.An, x, true, aR);
          const double v2 = v + (aR + aL) / 2 / n;
          s = s + (v2 + v) / 2 / n;
          v = v2;
          CamCurveAcceleration(curve, bal.Ap, bal.An, x, false, aL);
        }
        add(m, s);
      }
      return s;
    };
    const double total = pass([](int, double) {});
    if (total == 0 || !std::isfinite(total)) return;
    const double scale = h / total;
    pass([&](int m, double s) { table[static_cast<size_t>(a + m)] += s * scale; });
  }
  for (int i = b + 1; i <= 3600; ++i) table[static_cast<size_t>(i)] = table[static_cast<size_t>(b)];
}

}  // namespace zel
