// The walk's table of the window: see walk/walk_target.h.
#include "cam_curve/app/cam_curve1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile CamCurveWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<CamCurve1>();
  return p;
}

}  // namespace zel::walk
