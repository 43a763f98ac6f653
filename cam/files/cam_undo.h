// The undo item table of the six cam programs: which control each undo item
// puts its text back into, and which tab page is shown first. Items 1 to 11
// are field items (their text goes back into one control); 90 and above are
// whole-data items (a memory slot read back), put back by exchanging
// snapshot data files.
//
//   1 tab (Tab1)        2 TxtData(i)   3 ChkCutter    4 OptRot
//   5 ComboKcnt         6 ChkType      7 TxtInit      8 TxtSang(i)
//   9 TxtEang(i)       10 TxtDist(i)  11 ComboType(i) 90 memory read
#pragma once

#include "frame/undo_engine.h"

namespace zel::cam {

enum class CamUndoTarget {
  None,       // no such item
  Tab,        // Tab1: the tab number
  TxtData,    // the dimension box of the index: its text
  ChkCutter,  // 0 / 1
  OptRot,     // the option of the index v
  ComboKcnt,  // the segment count v (list index v − 2)
  ChkType,    // 0 / 1
  TxtInit,
  TxtSang,
  TxtEang,
  TxtDist,
  ComboType,  // the curve list index v
  Snapshot,   // whole data
};

inline constexpr int kUndoTab = 1;
inline constexpr int kUndoTxtData = 2;
inline constexpr int kUndoChkCutter = 3;
inline constexpr int kUndoOptRot = 4;
inline constexpr int kUndoComboKcnt = 5;
inline constexpr int kUndoChkType = 6;
inline constexpr int kUndoTxtInit = 7;
inline constexpr int kUndoTxtSang = 8;
inline constexpr int kUndoTxtEang = 9;
inline constexpr int kUndoTxtDist = 10;
inline constexpr int kUndoComboType = 11;
inline constexpr int kUndoMemoryRead = 90;

struct CamUndoItem {
  CamUndoTarget Target = CamUndoTarget::None;
  int TabFirst = -1;     // tab page shown before the control is set; -1 none
  bool TakesFocus = false;  // the text boxes get the focus
};

// The row of an item id (ids of 90 and above are snapshots).
CamUndoItem CamUndoItemOf(int id);

// The engine's configuration: field items 1..11, whole-data items from 90,
// a tab switch keeps the memory highlight.
UndoConfig CamUndoConfig();

}  // namespace zel::cam
