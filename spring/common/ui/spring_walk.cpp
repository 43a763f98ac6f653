// The walk's table of the window: see walk/walk_target.h.
#include "spring/common/ui/spring_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile SpringWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<SpringWindow>();
  return p;
}

}  // namespace zel::walk
