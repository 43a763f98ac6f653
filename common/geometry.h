// Angles in degrees, as they pass between routines and into the drawing and
// exchange files, and the intersections the picture builders construct their
// outlines with.
#pragma once

#include <cstdint>

namespace zel {

inline constexpr double kPi = 3.14159265358979;

double DegToRad(double degrees);  // a / 180 × π
double RadToDeg(double radians);  // a × 180 / π
// Cosine of an angle in degrees; exactly 0 for ±90.
double CosDeg(double degrees);
double SinDeg(double degrees);

// Direction of the vector (dx, dy) in degrees, from −180 to 180: 0 for the
// null vector, ±90 for dx = 0 exactly, 180 along the negative X axis.
double Atan2Deg(double dx, double dy);
// As Atan2Deg after setting a component below 1e-10 in magnitude to 0; the
// snapped values reach the caller's variables.
double Atan2DegSnap(double& dx, double& dy);
// Arc cosine in degrees, 0 to 180; 0 for |x| > 1 (no tolerance near ±1).
double AcosDeg(double x);
// Tangent of an angle in degrees, no special case at ±90.
double TanDeg(double degrees);
// Arc sine in degrees, −90 to 90; 0 for |x| > 1. A value within 1e-11 of ±1
// is set to exactly ±1 in the caller's variable first.
double AsinDeg(double& x);

// The intersection routines set `found` to 0 first; they write outX and outY
// only when they find a point, and then set `found` to 1.
//
// `pick` chooses between the two candidates P and Q (P wins a tie):
// 0 the larger X, 1 the larger Y, 2 the smaller X, 3 the smaller Y. Any other
// pick sets `found` to 1 and writes no point.
enum : std::int16_t {
  kPickLargerX = 0,
  kPickLargerY = 1,
  kPickSmallerX = 2,
  kPickSmallerY = 3,
};

// The line through (x1, y1) and (x2, y2) with the circle of centre (cx, cy)
// and radius r. A sloped line whose discriminant is below 1e-7 in magnitude
// counts as tangent and gives its foot point.
void IntersectLineCircle(std::int16_t& found, double& outX, double& outY, double x1, double y1,
                         double x2, double y2, double cx, double cy, double r, std::int16_t pick);

// Two circles. Unless r1 + r2 > d (d the distance of the centres) nothing is
// found; circles touching from outside give no point. One circle inside the
// other gives the point of circle 1 in the direction of centre 2. Coincident
// centres and a zero first radius have no direction to go by: nothing found.
void IntersectCircles(std::int16_t& found, double& outX, double& outY, double cx1, double cy1,
                      double r1, double cx2, double cy2, double r2, std::int16_t pick);

// The line through (x1, y1), (x2, y2) with the line through (x3, y3),
// (x4, y4). Each coordinate below 1e-10 in magnitude is set to 0 in the
// caller's variable first. Parallel sloped lines and two vertical lines give
// nothing; a line whose two X values differ by exactly 1e-10 is neither
// sloped nor vertical and gives nothing.
void IntersectLines(std::int16_t& found, double& outX, double& outY, double& x1, double& y1,
                    double& x2, double& y2, double& x3, double& y3, double& x4, double& y4);

}  // namespace zel
