// The chain calculator's undo items: the number each input records, the tab
// that shows it when its value is put back, and the undo table the frame's
// engine runs. Item 90 is the memory-slot read, a whole-data step with a
// snapshot file "CHAINTMP_" & pid & "U"/"R" & n & ".qv$".
#pragma once

#include "frame/undo_engine.h"

namespace zel {

enum ChainUndoItem : int {
  kChainItemTab = 1,        // Tab1
  kChainItemKikai = 2,      // ComboKikai
  kChainItemJoken = 3,      // ComboJoken
  kChainItemPower = 4,      // TxtPower
  kChainItemNrpm = 5,       // txtNrpm
  kChainItemT1 = 6,         // ComboT1
  kChainItemRetu = 7,       // ComboRetu
  kChainItemSRMin = 8,      // TxtSRMin
  kChainItemYobi = 9,       // ComboYobi
  kChainItemT2 = 10,        // ComboT2
  kChainItemX2 = 11,        // TxtX2
  kChainItemY2 = 12,        // TxtY2
  kChainItemKomaA = 13,     // ComboKomaA
  kChainItemTension = 14,   // ComboTension
  kChainItemTensioned = 15, // BtnTension "1" to "0", BtnKaijo "0" to "1"
  kChainItemMemoryRead = 90,
};

inline constexpr const char* kChainSnapshotPrefix = "CHAINTMP_";
inline constexpr const char* kChainMemoPrefix = "ClcMemoChain";

// The tab brought to the front before an item's value goes back: 0 for
// items 2 to 9, 1 for items 10 to 16, −1 for the others.
int ChainUndoTab(int item);

// Every input item is redone; items from 90 on carry a snapshot; a tab
// switch keeps the memory highlight.
UndoConfig ChainUndoConfig();

}  // namespace zel
