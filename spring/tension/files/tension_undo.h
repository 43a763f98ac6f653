// The tension spring calculator's undo items: the item numbers its input
// handlers record and the undo configuration of the frame's engine. The
// window puts each item's value back (Zevo2::PutBack).
#pragma once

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

// The items of the tension spring: every step but a memory read can be
// redone; a memory read carries snapshot files; a tab change keeps the
// memory slot's mark.
UndoConfig TensionUndoConfig();

// Snapshot files "ZEVO2TMP_" & pid & "U"/"R" & n & ".qv$" and the memory
// slots "ClcMemoZevo2_01.qv$" … "_10.qv$".
inline constexpr const char* kTensionSnapshotPrefix = "ZEVO2TMP_";
inline constexpr const char* kTensionMemoPrefix = "ClcMemoZevo2";

}  // namespace zel
