// The calculation arrays of the cam calculators: one entry per 0.1° of cam
// angle (index 3600 is 360°, index 3601 repeats index 1 so that the central
// differences wrap round), and the routines that turn a roller-centre path
// into the cam contour, the cutter-centre path and the radii of curvature.
// None of them depends on the follower type.
#pragma once

#include <vector>

#include "common/cam_laws.h"

namespace zel::cam {

struct CamTables {
  CamTables();
  std::vector<double> CamDisp;        // follower displacement s (mm; deg in the plain type)
  std::vector<double> ArmAngle;       // turn of the arm from its start position (deg)
  std::vector<double> RollerPathR;    // roller-centre path, polar radius (mm)
  std::vector<double> RollerPathAng;  // and angle in (−180, 180] (deg)
  std::vector<double> PathSlope;      // angle between the path normal and the radius
  std::vector<double> ContourR, ContourAng;
  std::vector<double> CutterPathR, CutterPathAng;
  std::vector<double> PressAngle;  // signed by RotSign, indices 0..3600
  std::vector<double> RollerPathCurv, ContourCurv;  // negated radii: positive where convex
};

// x rounded in place to n decimals, half away from zero.
void RoundToDecimals(double& x, int n);

// An angle brought into (−180, 180]: above 180 it loses 360, then at or
// below −180 it gains 360.
double WrapAngle(double degrees);

// PathSlope, the contour and the cutter-centre path from RollerPathR and
// RollerPathAng, for roller radius rr, cutter radius rc and the rotation
// sign (+1 counter-clockwise, −1 clockwise).
void CalcCamProfile(CamTables& t, double rr, double rc, int rotSign);

// The smallest convex radius of the roller-centre path and the smallest
// concave radius of the contour, each with its position (polar angle) and
// timing (cam angle); 99999999 with position and timing 0 where there is
// none. Fills RollerPathCurv and ContourCurv. Needs CalcCamProfile first.
struct CurvatureMinima {
  double convex = 99999999, convexPos = 0, convexTiming = 0;
  double concave = 99999999, concavePos = 0, concaveTiming = 0;
};
CurvatureMinima CalcCurvature(CamTables& t, int rotSign);

}  // namespace zel::cam
