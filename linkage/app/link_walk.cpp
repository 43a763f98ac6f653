// The walk's table of the window: see walk/walk_target.h.
#include "linkage/app/link.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile LinkageWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<linkage::Link>();
  return p;
}

}  // namespace zel::walk
