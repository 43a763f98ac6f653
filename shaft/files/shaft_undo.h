// The shaft calculator's undo items, where each puts its value back, and its
// undo engine and calculation memory wired to the shaft data file.
#pragma once

#include <optional>
#include <string>

#include "common/startup.h"
#include "shaft/files/shaft_data_file.h"
#include "frame/calc_memory.h"
#include "frame/undo_engine.h"

namespace zel {

// Item numbers of the shaft window.
enum ShaftUndoItem : int {
  kUndoNodeX = 1,          // TxtPos
  kUndoSupport = 2,        // ComboSup
  kUndoLoadF = 3,          // TxtLoadF
  kUndoLoadD = 4,          // TxtLoadD
  kUndoLoadM = 5,          // TxtLoadM
  kUndoLoadT = 6,          // TxtLoadT
  kUndoDiaOut = 7,         // TxtDiaOut
  kUndoDiaIn = 8,          // TxtDiaIn
  kUndoLoadE = 9,          // TxtLoadE
  kUndoMaterial = 10,      // ComboZai
  kUndoTab = 11,           // TabMain
  kUndoMaterialBox = 12,   // a material box a material choice wrote (index: kShaftMaterialBoxes)
  kUndoNodeRow = 21,       // node row added, inserted or deleted
  kUndoMemoryRead = 90,    // memory-slot read (whole data)
  kUndoNodeMerge = 91,     // Update's tidy-up: equal X removed, rows sorted (whole data)
  kUndoLoadClear = 92,     // 荷重条件 全消去 (whole data)
};

// Where an item's value goes back.
struct ShaftUndoTarget {
  enum class Kind {
    None,        // nothing is put back
    NodeEditor,  // a node-row editor: tab 0, GridNode (Row, Column)
    ElemEditor,  // an element-row editor: tab 1, GridElem (Row, Column)
    Material,    // tab 1, element editors committed, ComboZai entry equal to the value
    MaterialBox, // tab 1, the material box Column of kShaftMaterialBoxes takes the value
    Tab,         // TabMain shows the tab whose number is the value
    NodeRow,     // tab 0, node editors committed; "DEL" restores, "ADD"/"INS" delete row |index|
    WholeData,   // the engine swaps snapshot files
  };
  Kind kind = Kind::None;
  int Tab = -1;       // tab shown first, -1 none
  int Row = -1;       // grid row (index - 1)
  int Column = -1;    // grid column
  const char* Control = "";  // the control that takes the value
};
ShaftUndoTarget ShaftUndoTargetOf(int item, int index);

// The material boxes a material choice fills, in the order of their index in
// item 12's steps.
inline constexpr const char* kShaftMaterialBoxes[] = {"TxtYang",    "TxtYoko",    "TxtMitudo", "TxtTuyosaM",
                                                      "TxtTuyosaS", "TxtTuyosaT", "TxtKigou"};
inline constexpr int kShaftMaterialBoxCount = 7;

// A material step names the data's own material kept under "任意" by its
// name. Where the list also holds a row of that name, the name comes after
// this mark, so that undo and redo tell the data's values under "任意" from
// the table's row.
inline constexpr const char* kOwnMaterialMark = "任意:";
// The step text of the material `name`, the data's own under "任意" when
// `own`, with `listed` saying whether the list holds a row of that name.
std::string MaterialStepText(const std::string& name, bool own, bool listed);
// The name of the data's own material that a step text marks; nothing for
// a text without the mark.
std::optional<std::string> OwnMaterialOfStep(const std::string& text);

// Item 11 is recorded only when the tab left was 0 or 1 and no valid result
// is shown.
bool ShaftTabSwitchRecorded(int tabLeft, int resultValid);

// Item numbers and limits of the shaft calculator.
UndoConfig ShaftUndoConfig();

// Snapshot files of the shaft calculator: "JIKUTMP_" & pid & "U"/"R" & n & ".qv$".
inline constexpr const char* kShaftSnapshotPrefix = "JIKUTMP_";
inline constexpr const char* kShaftMemoPrefix = "ClcMemoJiku";

// The shaft window's undo hooks with the data file's operations filled in;
// the window adds PutBack, the memo box, the buttons and its refresh.
UndoHooks ShaftUndoHooks(ShaftDataFile& file);

// The memory's hooks for the shaft data file; the window adds Calculate.
MemoryHooks ShaftMemoryHooks(ShaftDataFile& file);

}  // namespace zel
