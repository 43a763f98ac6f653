// The walk's table of the window: see walk/walk_target.h. The fits keep no
// undo history the walk can read.
#include "fits/app/hameai.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile FitsWalkProfile() { return {}; }

}  // namespace zel::walk
