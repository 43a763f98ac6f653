// The tension spring calculator's undo items: which control each step
// belongs to, which tab is shown before its value goes back, and how the
// value goes back. The window runs the table (Zevo2::PutBack); the undo
// engine of the frame holds the steps.
#pragma once

#include <string>

#include "frame/undo_engine.h"

namespace zel {

// Undo items of the tension spring's inputs.
enum TensionUndoItem : int {
  kItemTab = 1,
  kItemMaterial = 3,
  kItemLoad = 4,
  kItemDia = 5,
  kItemStress = 6,
  kItemBaneK = 7,
  kItemHook = 8,
  kItemTxtDia = 9,
  kItemTxtStress = 10,
  kItemTxtBaneK = 11,
  kItemTxtSetLen = 12,
  kItemTxtLoad = 13,
  kItemTxtLoadLen = 14,
  kItemTxtHook = 15,
  kItemYuko = 16,
  kItemSenkei = 17,
  kItemComboSenkei = 18,
  kItemMemoryRead = 90,
};

// Where a step's value goes back.
struct TensionUndoTarget {
  enum class Kind {
    None,         // an item this window does not record
    Tab,          // Tab1 shows tab n
    MaterialRow,  // GridZai row n, column 0, selected to column 4
    Option,       // option n of the set named by Control
    Box,          // the box Box (0 TxtDia … 6 TxtHook) takes the text and the focus
    Check,        // ChkSenkei takes n
    List,         // the first ComboSenkei entry equal to the text, and the focus
    WholeData,    // the engine swaps snapshot files
  };
  Kind kind = Kind::None;
  int Tab = -1;                 // tab shown first; -1: none
  const char* Control = "";     // the control's name
  int Box = -1;                 // Kind::Box: the box in data-file order
  bool FocusWhenVisible = false;  // the box takes the focus only while shown (TxtStress)
};
TensionUndoTarget TensionUndoTargetOf(int item);

// n of a step's text, for the options, the grid row, the tab and the check
// box: the text's leading number as a 16-bit whole number.
int UndoWholeValue(const std::string& value);

// The items of the tension spring: every step but a memory read can be
// redone; a memory read carries snapshot files; a tab change keeps the
// memory slot's mark.
UndoConfig TensionUndoConfig();

// Snapshot files "ZEVO2TMP_" & pid & "U"/"R" & n & ".qv$" and the memory
// slots "ClcMemoZevo2_01.qv$" … "_10.qv$".
inline constexpr const char* kTensionSnapshotPrefix = "ZEVO2TMP_";
inline constexpr const char* kTensionMemoPrefix = "ClcMemoZevo2";

}  // namespace zel
