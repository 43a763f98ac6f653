#include "common/geometry.h"

#include <cmath>

namespace zel {

double DegToRad(double degrees) { return degrees / 180.0 * kPi; }
double RadToDeg(double radians) { return radians * 180.0 / kPi; }

double CosDeg(double degrees) {
  if (std::fabs(degrees) == 90.0) return 0.0;
  return std::cos(DegToRad(degrees));
}

double SinDeg(double degrees) { return std::sin(DegToRad(degrees)); }

}  // namespace zel
