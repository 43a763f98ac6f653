// The walk's table of the window: see walk/walk_target.h.
#include "gd2/app/gd2_window.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile Gd2WalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<gd2::GD2>();
  return p;
}

}  // namespace zel::walk
