#include "chain/core/chain_tension.h"

#include <cmath>

#include "chain/core/chain_text.h"
#include "common/format.h"
#include "common/geometry.h"

namespace zel {

namespace {

constexpr double kPiValue = 3.14159265358979;

// The text less its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(const std::string& s) {
  if (s.empty()) return s;
  size_t end = s.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

// A point at distance r and direction `a` (degrees) from (x, y).
void PolarFrom(double x, double y, double r, double a, double& outX, double& outY) {
  outX = x + r * CosDeg(a);
  outY = y + r * SinDeg(a);
}

}  // namespace

double OpenPathLength(const TensionInputs& in, double c) {
  const double dR = in.R2 - in.R1;
  const double s = std::sqrt(c * c - dR * dR);
  const double beta = std::atan(dR / s);
  return (kPiValue - 2 * beta) * in.T1 * in.Pitch / (2 * kPiValue) +
         (kPiValue + 2 * beta) * in.T2 * in.Pitch / (2 * kPiValue) + 2 * s;
}

std::optional<double> SearchShaftCentreDistance(const TensionInputs& in) {
  double c = std::sqrt(in.X2 * in.X2 + in.Y2 * in.Y2);
  double step = 1000;
  const double target = in.TotalLinks * in.Pitch;
  // A step that passes the target is not taken back by subtracting it: c + step − step
  // can come back a hair below c, and a chain already tight (every step passes) would
  // then end below its own shaft position.
  for (int level = 0; level < 10; ++level) {
    for (int k = 0; k < 10; ++k) {
      const double tried = c + step;
      if (OpenPathLength(in, tried) > target) {
        step /= 10;
        break;
      }
      c = tried;
    }
  }
  if (!std::isfinite(c) || c < in.X2 || c < in.Y2) return std::nullopt;
  return c;
}

ShaftMove ShaftMoveFor(const TensionInputs& in, double c, int entry) {
  ShaftMove m;
  const double other = entry == 0 ? in.Y2 : in.X2;
  // The shaft moves away along its own axis: a shaft left of or below the
  // driving one stays there.
  const double own = entry == 0 ? in.X2 : in.Y2;
  m.Coordinate = std::copysign(std::sqrt(c * c - other * other), own);
  m.Text = FormatFixedValue(m.Coordinate, 6);
  if (!m.Text.empty() && m.Text[0] == ' ') m.Text.erase(0, 1);
  return m;
}

ChainPathPoints ShaftMovePath(double x2, double y2, double r1, double r2) {
  ChainPathPoints p;
  const double theta = Atan2Deg(x2, y2);
  const double c = std::sqrt(x2 * x2 + y2 * y2);
  const double dR = r2 - r1;
  const double beta = RadToDeg(std::atan(dR / std::sqrt(c * c - dR * dR)));
  const double a1 = theta + beta + 90;
  const double a2 = theta - beta - 90;
  p.X[2] = x2;
  p.Y[2] = y2;
  PolarFrom(0, 0, r1, a1, p.X[3], p.Y[3]);
  PolarFrom(0, 0, r1, a2, p.X[4], p.Y[4]);
  PolarFrom(x2, y2, r2, a1, p.X[5], p.Y[5]);
  PolarFrom(x2, y2, r2, a2, p.X[6], p.Y[6]);
  return p;
}

TensionerSize TensionerSizeOf(const std::string& name, double pitch, double chainDim11) {
  TensionerSize t;
  if (name.empty()) return t;
  const double number = ChainNumber(WithoutLastCharacter(name));
  if (name.back() == 'T') {
    // A count past a 16-bit whole number is no sprocket (and no int either).
    t.Teeth = number > 0 && number < 32768 ? static_cast<int>(number) : 0;
    if (t.Teeth > 0) {
      t.Rt = pitch / SinDeg(180.0 / t.Teeth) / 2;
      t.nt = t.Teeth;
    }
  } else {
    t.Rt = number + chainDim11 / 2;
    if (t.Rt > pitch / 2) {
      double x = pitch / t.Rt / 2;
      t.nt = 180 / AsinDeg(x);
    }
  }
  return t;
}

TensionerResult PlaceTensioner(const TensionInputs& in, const std::string& name, bool reverse) {
  TensionerResult res;
  const TensionerSize size = TensionerSizeOf(name, in.Pitch, in.ChainDim11);
  const double rt = size.Rt;
  res.Rt = rt;
  if (rt == 0) return res;
  // An idler of half a pitch or less has no wrap count: it cannot carry the
  // chain, which is a missed search to the user.
  if (!(rt > in.Pitch / 2) || !std::isfinite(size.nt)) {
    res.Outcome = TensionerOutcome::Failed;
    return res;
  }
  const double nt = size.nt;
  const double r1 = in.R1, r2 = in.R2, p = in.Pitch;
  const double c = std::sqrt(in.X2 * in.X2 + in.Y2 * in.Y2);
  const double a = (c - r1 - r2) / 2 + r1;
  const double dR = r2 - r1;
  const double s = std::sqrt(c * c - dR * dR);
  const double beta = std::atan(dR / s);
  const double target = in.TotalLinks * p;
  double step = 1000;
  double h = reverse ? -1000 : -rt;
  double length = 0;
  double psi1 = 0, psi2 = 0;
  for (int level = 0; level < 8; ++level) {
    for (int k = 0; k < 10; ++k) {
      h += step;
      const double d1 = std::sqrt(a * a + h * h);
      const double d2 = std::sqrt((c - a) * (c - a) + h * h);
      const double phi1 = std::atan(h / a);
      const double phi2 = std::atan(h / (c - a));
      bool back = false;
      if (reverse) {
        const double q1 = d1 * d1 - (rt + r1) * (rt + r1);
        const double q2 = d2 * d2 - (r2 + rt) * (r2 + rt);
        if (q1 > 0 && q2 > 0) {
          const double t1 = std::sqrt(q1), t2 = std::sqrt(q2);
          const double g1 = std::atan(t1 / (rt + r1)), g2 = std::atan(t2 / (r2 + rt));
          psi1 = kPiValue / 2 - g1 - phi1;
          psi2 = kPiValue / 2 - g2 - phi2;
          const double w1 = kPiValue - beta + psi1, w2 = kPiValue + beta + psi2, wt = psi1 + psi2;
          length = in.T2 * p / (2 * kPiValue) * w2 + in.T1 * p / (2 * kPiValue) * w1 + nt * p / (2 * kPiValue) * wt +
                   s + t1 + t2;
          back = wt < 0 || length < target;
        }
      } else {
        const double q1 = d1 * d1 - (r1 - rt) * (r1 - rt);
        const double q2 = d2 * d2 - (r2 - rt) * (r2 - rt);
        if (!(q1 > 0) || !(q2 > 0)) {
          back = true;
        } else {
          const double t1 = std::sqrt(q1), t2 = std::sqrt(q2);
          const double g1 = std::atan((r1 - rt) / t1), g2 = std::atan((r2 - rt) / t2);
          psi1 = phi1 - g1;
          psi2 = phi2 - g2;
          const double w1 = kPiValue - beta - psi1, w2 = kPiValue + beta - psi2, wt = psi1 + psi2;
          length = in.T2 * p / (2 * kPiValue) * w2 + in.T1 * p / (2 * kPiValue) * w1 + nt * p / (2 * kPiValue) * wt +
                   s + t1 + t2;
          back = length > target;
        }
      }
      if (back) {
        h -= step;
        step /= 10;
        break;
      }
    }
  }
  res.h = h;
  res.Length = length;
  if (!(std::fabs(length - target) < 0.1)) {
    res.Outcome = TensionerOutcome::Failed;
    return res;
  }
  // The psi and beta of the key points are those of the last length computed.
  const double p1 = RadToDeg(psi1), p2 = RadToDeg(psi2), b = RadToDeg(beta);
  ChainPathPoints& k = res.Points;
  k.X[2] = c;
  k.X[3] = a;
  k.Y[3] = -h;
  PolarFrom(0, 0, r1, b + 90, k.X[4], k.Y[4]);
  PolarFrom(c, 0, r2, b + 90, k.X[5], k.Y[5]);
  if (reverse) {
    PolarFrom(0, 0, r1, p1 - 90, k.X[6], k.Y[6]);
    PolarFrom(a, -h, rt, p1 + 90, k.X[7], k.Y[7]);
    PolarFrom(a, -h, rt, 90 - p2, k.X[8], k.Y[8]);
    PolarFrom(c, 0, r2, -90 - p2, k.X[9], k.Y[9]);
  } else {
    PolarFrom(0, 0, r1, -p1 - 90, k.X[6], k.Y[6]);
    PolarFrom(a, -h, rt, -p1 - 90, k.X[7], k.Y[7]);
    PolarFrom(a, -h, rt, p2 - 90, k.X[8], k.Y[8]);
    PolarFrom(c, 0, r2, p2 - 90, k.X[9], k.Y[9]);
  }
  const double theta = Atan2Deg(in.X2, in.Y2);
  for (int i = 2; i <= 9; ++i) {
    const double r = std::sqrt(k.X[i] * k.X[i] + k.Y[i] * k.Y[i]);
    const double dir = Atan2Deg(k.X[i], k.Y[i]);
    k.X[i] = r * CosDeg(dir + theta);
    k.Y[i] = r * SinDeg(dir + theta);
  }
  res.Outcome = TensionerOutcome::Placed;
  return res;
}

std::optional<TensionerEntry> TensionerEntryOf(const std::string& entryText) {
  static const std::string kReverse = "逆転ﾃﾝｼｮﾅｰ";
  static const std::string kForward = "正転ﾃﾝｼｮﾅｰ";
  if (entryText.rfind(kReverse, 0) == 0) return TensionerEntry{entryText.substr(kReverse.size()), true};
  if (entryText.rfind(kForward, 0) == 0) return TensionerEntry{entryText.substr(kForward.size()), false};
  return std::nullopt;
}

}  // namespace zel
