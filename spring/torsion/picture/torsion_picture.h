// The torsion spring picture, seen along the coil axis: the inner circle of
// the coil, the arc of its outer circle between the two arms, arm 1 along the
// bottom of the coil to the left and arm 2 tangent to the coil at the free
// angle or at the maximum operating angle; where arm 2 lies over arm 1 the
// edges of arm 1 are broken. Built on the spring calculators' picture frame
// (key points, primitive list, view and range guard), mirrored about the
// vertical axis for a left-hand spring.
//
// The primitive list is built whatever the view: a zoom beyond the view
// limit only leaves the screen blank, so the report picture, the DXF file and
// the CAD drawing always get the spring.
#pragma once

#include "spring/common/picture/spring_picture.h"

namespace zel {

struct TorsionPictureInput {
  double CoilDiaInner = 0, CoilDiaOuter = 0;  // Di, Do (mm)
  double ArmLength1 = 0, ArmLength2 = 0;      // L1, L2 (mm)
  double FreeAngle = 0, MaxAngle = 0;         // θ0, θmax (deg)
  int PictureAngle = 0;                       // 0 free state, 1 maximum operating angle
  int ArcReverse = 0;                         // 1 left-hand
};

inline constexpr int kTorsionKeyPoints = 16;

// The direction of arm 2 in degrees: 180 − θ0, plus θmax at the maximum angle.
double TorsionArmDirection(const TorsionPictureInput& in);

// The picture for a picture box and a pan and zoom. Drawn is false when the
// view lies out of range; the list is filled even then.
SpringPicture BuildTorsionPicture(const TorsionPictureInput& in, const SpringViewInput& view);

}  // namespace zel
