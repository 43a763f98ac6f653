// The belt calculator's undo items and the undo table the frame's engine
// runs. Item 90 is the memory-slot read, a whole-data step with a snapshot
// file "BELTTMP_" & pid & "U"/"R" & n & ".qv$". The move inputs are not
// recorded; a move, or its release, is one step of the X and Y it wrote.
#pragma once

#include "frame/undo_engine.h"

namespace zel {

enum BeltUndoItem : int {
  kBeltItemKind = 1,       // Belt1Cmb, index 1
  kBeltItemThickness = 2,  // WTxt, index 1
  kBeltItemX = 3,          // XTxt(row)
  kBeltItemY = 4,          // YTxt(row)
  kBeltItemTeeth = 5,      // HTxt(row)
  kBeltItemDiameter = 6,   // PTxt(row)
  kBeltItemRotation = 7,   // CombRot(index)
  kBeltItemMemoryRead = 90,
};

inline constexpr const char* kBeltSnapshotPrefix = "BELTTMP_";
inline constexpr const char* kBeltMemoPrefix = "ClcMemoBelt";

UndoConfig BeltUndoConfig();

}  // namespace zel
