#include "linkage/files/linkage_undo.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace zel::linkage {

int LinkageUndoTab(int item) {
  if (item >= kItemLayerName && item <= kItemLaySetBox) return 0;
  if (item >= kItemNodePage && item <= kItemTrace) return 1;
  if (item == kItemRelease) return 2;
  if (item >= kItemDrivePage && item <= kItemCalcStep) return 3;
  return -1;
}

bool IsNodeRowItem(int item) { return item >= kItemNodeX && item <= kItemTrace; }

bool IsDriveRowItem(int item) { return item >= kItemStartStep && item <= kItemDriveAmount; }

int DriveFieldOf(int item) {
  const auto* found = std::find(std::begin(kDriveFieldItems), std::end(kDriveFieldItems), item);
  return found == std::end(kDriveFieldItems) ? -1 : static_cast<int>(found - std::begin(kDriveFieldItems));
}

UndoConfig LinkageUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = kItemCalcStep + 1;
  c.WholeDataItemFrom = 32767;  // none: the linkage keeps no snapshots
  // The lists grow as long as edits come; no 16-bit count drops the oldest.
  c.MaxSteps = std::numeric_limits<int>::max();
  return c;
}

}  // namespace zel::linkage
