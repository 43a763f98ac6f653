// The walk's table of the window: see walk/walk_target.h.
#include "gear/app/gear1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile GearWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Gear1>();
  // How far the picture turns the gears into mesh, not what the pair is: a
  // read and a start show the first entry again, and no step records it.
  p.byDesign.push_back({"bce", "ずらし歯数 (QComboBox#0)", "the picture's tooth shift, which no file keeps"});
  return p;
}

}  // namespace zel::walk
