// The walk's table of the window: see walk/walk_target.h.
#include "shaft/app/jiku.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile ShaftWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Jiku>();
  // How a click on the picture works on the nodes, not what the shaft is;
  // 新規 releases it before it asks, as it closes the row editors, whether
  // the question is then answered or there is nothing to erase.
  for (const char* mode : {"解除", "移動", "追加", "削除"}) {
    p.byDesign.push_back({"bcdef", mode, "the picture's mouse mode, which no file keeps and 新規 releases first"});
  }
  p.undoOnly = "a row added, inserted or deleted is undone but not redone";
  return p;
}

}  // namespace zel::walk
