// The walk's table of the window: see walk/walk_target.h.
#include "gear/app/gear1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile GearWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Gear1>();
  return p;
}

}  // namespace zel::walk
