// The walk's table of the window: see walk/walk_target.h.
#include "power/app/power1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile PowerWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<power::Power1>();
  return p;
}

}  // namespace zel::walk
