/*
 * Maps a recorded undo step, an item number with an index, to the tab, grid cell or control that
 * takes its value back, and marks material names so that the data's own can be told from a table
 * row. The config and hook builders connect the shared undo engine and calculation memory to one
 * shaft data file. MaterialStepText writes the mark that OwnMaterialOfStep reads, so the two must
 * change together.
 */
#include "shaft/files/shaft_undo.h"

#include <cstdlib>

namespace zel {

ShaftUndoTarget ShaftUndoTargetOf(int item, int index) {
  using K = ShaftUndoTarget::Kind;
  static const char* const kNodeControls[] = {"TxtPos",   "ComboSup", "TxtLoadF",
                                              "TxtLoadD", "TxtLoadM", "TxtLoadT"};
  static const char* const kElemControls[] = {"TxtDiaOut", "TxtDiaIn", "TxtLoadE"};
  // Step indexes count from 1 and grid rows from 0: item 3 with index 2 gives row 1, column 3 and
  // TxtLoadF.
  if (item >= kUndoNodeX && item <= kUndoLoadT) {
    return {K::NodeEditor, 0, index - 1, item, kNodeControls[item - 1]};
  }
  // Items 7 to 9 become grid columns 2 to 4.
  if (item >= kUndoDiaOut && item <= kUndoLoadE) {
    return {K::ElemEditor, 1, index - 1, item - 5, kElemControls[item - kUndoDiaOut]};
  }
  switch (item) {
    case kUndoMaterial:
      return {K::Material, 1, -1, -1, "ComboZai"};
    case kUndoTab:
      return {K::Tab, -1, -1, -1, "TabMain"};
    case kUndoMaterialBox:
      if (index < 0 || index >= kShaftMaterialBoxCount) return {};
      return {K::MaterialBox, 1, -1, index, kShaftMaterialBoxes[index]};
    case kUndoNodeRow:
      // The sign of the index is dropped, so -3 and 3 both give row 2.
      return {K::NodeRow, 0, std::abs(index) - 1, 0, "GridNode"};
    default:
      break;
  }
  if (item >= kUndoMemoryRead) return {K::WholeData, -1, -1, -1, ""};
  return {};
}

std::string MaterialStepText(const std::string& name, bool own, bool listed) {
  return own && listed ? kOwnMaterialMark + name : name;
}

std::optional<std::string> OwnMaterialOfStep(const std::string& text) {
  const std::string mark = kOwnMaterialMark;
  // A text that is only the mark carries no name and counts as unmarked.
  if (text.size() <= mark.size() || text.compare(0, mark.size(), mark) != 0) return std::nullopt;
  return text.substr(mark.size());
}

bool ShaftTabSwitchRecorded(int tabLeft, int resultValid) {
  return (tabLeft == 0 || tabLeft == 1) && resultValid == 0;
}

UndoConfig ShaftUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = 20;  // items 1 to 12: the editors, the material and its boxes, the tab
  c.WholeDataItemFrom = kUndoMemoryRead;
  c.KeepHighlightItems = {kUndoTab};
  c.SnapshotExt = ".qv$";
  return c;
}

UndoHooks ShaftUndoHooks(ShaftDataFile& file) {
  UndoHooks h;
  h.Data = file.Access();
  return h;
}

MemoryHooks ShaftMemoryHooks(ShaftDataFile& file) {
  MemoryHooks h;
  h.Data = file.Access();
  h.WholeDataItem = kUndoMemoryRead;
  return h;
}

}  // namespace zel
