/*
 * Converts and computes angles in degrees and intersects lines and circles. Both circle routines
 * work out two candidate points and hand them to PickPoint, which chooses one and sets `found`;
 * IntersectLines has a single candidate and writes it itself. IntersectCircles builds its points
 * from the angle functions, so their special cases shape its results.
 */
#include "common/geometry.h"

#include <cmath>
#include <initializer_list>

namespace zel {

double DegToRad(double degrees) { return degrees / 180.0 * kPi; }
double RadToDeg(double radians) { return radians * 180.0 / kPi; }

double CosDeg(double degrees) {
  // The rounded kPi would otherwise leave a tiny non-zero cosine at a right angle.
  if (std::fabs(degrees) == 90.0) return 0.0;
  return std::cos(DegToRad(degrees));
}

double SinDeg(double degrees) { return std::sin(DegToRad(degrees)); }

namespace {

constexpr double kSnap = 1e-10;

void Snap(double& v) {
  if (std::fabs(v) < kSnap) v = 0.0;
}

}  // namespace

// The arc tangent is taken as it comes: atan(dy / dx) lies within ±π/2 in
// full precision, which is a hair beyond kPi / 2 for a nearly vertical
// vector. Folding such a value back by π would turn the direction around.
double Atan2Deg(double dx, double dy) {
  double a;
  if (dx == 0.0) {
    a = dy > 0.0 ? kPi / 2.0 : dy < 0.0 ? -kPi / 2.0 : 0.0;
  } else {
    a = std::atan(dy / dx);
    // atan covers only the right half-plane, so a left-pointing vector is turned by half a circle:
    // (-1, 1) gives -45 + 180 = 135 and (-1, -1) gives 45 - 180 = -135. A zero dy takes the first
    // branch, hence 180 and not -180.
    if (dx < 0.0 && dy >= 0.0) {
      a += kPi;
    } else if (dx < 0.0 && dy < 0.0) {
      a -= kPi;
    }
  }
  return RadToDeg(a);
}

double Atan2DegSnap(double& dx, double& dy) {
  Snap(dx);
  Snap(dy);
  return Atan2Deg(dx, dy);
}

double AcosDeg(double x) {
  if (std::fabs(x) > 1.0) return 0.0;
  // At ±1 the square root below is 0 and would be a divisor.
  if (std::fabs(x) == 1.0) return x > 0.0 ? 0.0 : 180.0;
  // Uses acos x = π/2 - atan(x / √(1 - x²)), with 2·atan(1) as π/2; 0.5 gives 90 - 30 = 60.
  return RadToDeg(2.0 * std::atan(1.0) - std::atan(x / std::sqrt(1.0 - x * x)));
}

double TanDeg(double degrees) { return std::tan(DegToRad(degrees)); }

double AsinDeg(double& x) {
  // Must come before the range test: a value that rounding pushed to 1 + 1e-12 then gives 90
  // instead of the 0 for out of range.
  if (std::fabs(x - 1.0) < 1e-11) x = 1.0;
  if (std::fabs(x + 1.0) < 1e-11) x = -1.0;
  if (std::fabs(x) > 1.0) return 0.0;
  if (std::fabs(x) == 1.0) return x > 0.0 ? 90.0 : -90.0;
  return RadToDeg(std::atan(x / std::sqrt(1.0 - x * x)));
}

namespace {

// Chooses P or Q by `pick` and reports the point as found.
void PickPoint(std::int16_t& found, double& outX, double& outY, double px, double py, double qx,
               double qy, std::int16_t pick) {
  bool takeQ;
  switch (pick) {
    case kPickLargerX:
      takeQ = qx > px;
      break;
    case kPickLargerY:
      takeQ = qy > py;
      break;
    case kPickSmallerX:
      takeQ = qx < px;
      break;
    case kPickSmallerY:
      takeQ = qy < py;
      break;
    default:
      found = 1;
      return;
  }
  outX = takeQ ? qx : px;
  outY = takeQ ? qy : py;
  found = 1;
}

}  // namespace

void IntersectLineCircle(std::int16_t& found, double& outX, double& outY, double x1, double y1,
                         double x2, double y2, double cx, double cy, double r, std::int16_t pick) {
  found = 0;
  if (x1 == x2) {
    const double off = (x1 - cx) * (x1 - cx);
    if (off > r * r) return;
    const double s = std::sqrt(r * r - off);
    // Both candidates share x1, so a pick by X is a tie and gives P, the upper crossing. With x1 =
    // 3 and radius 5 about the origin, s is 4 and P is (3, 4).
    PickPoint(found, outX, outY, x1, cy + s, x1, cy - s, pick);
    return;
  }
  const double m = (y2 - y1) / (x2 - x1);
  // Measured from the centre the line is v = m·u - j. Put into u² + v² = r², this gives a
  // quadratic in u whose quarter discriminant is d, and u = (m·j ± √d) / (m² + 1).
  const double j = m * (x1 - cx) - (y1 - cy);
  const double d = r * r * (m * m + 1.0) - j * j;
  // Tested before the sign of d, so a tangent line whose d rounds slightly below 0 still gives its
  // point.
  if (std::fabs(d) < 1e-7) {
    const double u = m * j / (m * m + 1.0);
    PickPoint(found, outX, outY, cx + u, cy + m * u - j, cx + u, cy + m * u - j, pick);
    return;
  }
  if (d < 0.0) return;
  const double s = std::sqrt(d);
  const double u1 = (m * j + s) / (m * m + 1.0);
  const double u2 = (m * j - s) / (m * m + 1.0);
  PickPoint(found, outX, outY, cx + u1, cy + m * u1 - j, cx + u2, cy + m * u2 - j, pick);
}

void IntersectCircles(std::int16_t& found, double& outX, double& outY, double cx1, double cy1,
                      double r1, double cx2, double cy2, double r2, std::int16_t pick) {
  found = 0;
  // Not const, since Atan2DegSnap may change them; d is taken from the unsnapped values.
  double dx = cx2 - cx1;
  double dy = cy2 - cy1;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double theta = Atan2DegSnap(dx, dy);
  // Written as a negation so that a NaN distance or radius is refused too.
  if (!(r1 + r2 > d)) return;
  // Both would divide by zero below.
  if (d == 0.0 || r1 == 0.0) return;
  // Law of cosines for the angle at centre 1 between the centre line and a crossing. Radii 5 and 5
  // with centres 6 apart give 0.6, about 53.13 degrees, and points 3 along and 4 to either side.
  // When one circle lies inside the other the quotient exceeds 1 in magnitude, AcosDeg returns 0
  // and both candidates coincide.
  const double alpha = AcosDeg((d * d + r1 * r1 - r2 * r2) / 2.0 / r1 / d);
  PickPoint(found, outX, outY, cx1 + r1 * CosDeg(theta + alpha), cy1 + r1 * SinDeg(theta + alpha),
            cx1 + r1 * CosDeg(theta - alpha), cy1 + r1 * SinDeg(theta - alpha), pick);
}

void IntersectLines(std::int16_t& found, double& outX, double& outY, double& x1, double& y1,
                    double& x2, double& y2, double& x3, double& y3, double& x4, double& y4) {
  found = 0;
  for (double* v : {&x1, &x2, &x3, &x4, &y1, &y2, &y3, &y4}) Snap(*v);
  const double run1 = std::fabs(x2 - x1);
  const double run2 = std::fabs(x4 - x3);
  const bool sloped1 = run1 > kSnap, vertical1 = run1 < kSnap;
  const bool sloped2 = run2 > kSnap, vertical2 = run2 < kSnap;
  if (sloped1 && sloped2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    const double m2 = (y4 - y3) / (x4 - x3);
    if (std::fabs(m1 - m2) <= kSnap) return;
    // Equates m1·(x - x1) + y1 with m2·(x - x3) + y3. For (0, 0)-(2, 2) and (0, 4)-(4, 0) the
    // slopes are 1 and -1, so x = -4 / -2 = 2 and y = 2.
    const double x = (m2 * x3 - m1 * x1 + y1 - y3) / (m2 - m1);
    outX = x;
    outY = m1 * x - m1 * x1 + y1;
    found = 1;
  } else if (sloped1 && vertical2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    // The vertical line fixes X, and the sloped line's equation gives Y there.
    outX = x3;
    outY = m1 * x3 - m1 * x1 + y1;
    found = 1;
  } else if (vertical1 && sloped2) {
    const double m2 = (y4 - y3) / (x4 - x3);
    outX = x1;
    outY = m2 * x1 - m2 * x3 + y3;
    found = 1;
  }
}

}  // namespace zel
