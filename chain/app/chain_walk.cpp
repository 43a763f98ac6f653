// The walk's table of the window: see walk/walk_target.h.
#include "chain/app/chain1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile ChainWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Chain1>();
  return p;
}

}  // namespace zel::walk
