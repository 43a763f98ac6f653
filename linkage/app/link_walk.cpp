// The walk's table of the window: see walk/walk_target.h.
#include "linkage/app/link.h"
#include "linkage/core/dxf_shape_import.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile LinkageWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<linkage::Link>();
  // A drawing 取込 refuses.
  p.refusals = {linkage::kNoLayersMessage, linkage::kDxfReadFailedMessage, linkage::kNoPointsMessage,
                linkage::kNoFixedNodesMessage, "取込レイヤの "};
  return p;
}

}  // namespace zel::walk
