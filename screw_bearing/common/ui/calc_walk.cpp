// The walk's table of the window: see walk/walk_target.h.
#include "screw_bearing/common/ui/calc_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile ScrewBearingWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<CalcWindow>();
  return p;
}

}  // namespace zel::walk
