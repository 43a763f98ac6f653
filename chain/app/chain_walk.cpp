// The walk's table of the window: see walk/walk_target.h.
#include "chain/app/chain1.h"
#include "walk/walk_profiles.h"

namespace zel::walk {

WalkProfile ChainWalkProfile() {
  WalkProfile p;
  p.undoCounts = EngineCounts<Chain1>();
  // Where the picture starts its links, not what the drive is: every
  // selection run fills the list anew and chooses its first entry (a run
  // that finds no chain leaves the last list), no file keeps it and no step
  // records it.
  p.byDesign.push_back({"bcef", "リンク位置移動 (QComboBox#0)", "the picture's link shift, which no file keeps"});
  p.byDesign.push_back({"bcef", "微調整（±0.5） (QComboBox#1)", "the picture's fine shift, which no file keeps"});
  // Whether the picture draws the link plates: the settings file keeps it,
  // no undo step records it.
  p.byDesign.push_back({"c", "リンク形状を表示", "the picture's view, which no undo step records"});
  return p;
}

}  // namespace zel::walk
