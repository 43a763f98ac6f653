// Angles in degrees, as they pass between routines and into the drawing and
// exchange files.
#pragma once

namespace zel {

inline constexpr double kPi = 3.14159265358979;

double DegToRad(double degrees);  // a / 180 × π
double RadToDeg(double radians);  // a × 180 / π
// Cosine of an angle in degrees; exactly 0 for ±90.
double CosDeg(double degrees);
double SinDeg(double degrees);

}  // namespace zel
