// The walk's table of the window: see walk/walk_target.h.
#include "belt/app/belt1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile BeltWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Belt1>();
  return p;
}

}  // namespace zel::walk
