// The spur gear calculator's undo items: the number each input records and
// the pages that show its control when its value is put back. Item 90 is
// the memory-slot read, a whole-data step with a snapshot file
// "GEARNTMP_" & pid & "U"/"R" & n & ".qv$".
#pragma once

#include "frame/undo_engine.h"

namespace zel {

enum GearUndoItem : int {
  kGearItemModule = 1,     // DatTxt(0); 2..5 DatTxt(1..4)
  kGearItemTab1 = 6,
  kGearItemOverPin = 7,    // TxtOverPin(0); 8 TxtOverPin(1)
  kGearItemWidth = 9,      // TxtB(0); 10 TxtB(1)
  kGearItemRelief = 11,    // TxtC(0); 12 TxtC(1)
  kGearItemSpeed = 13,     // TxtN
  kGearItemTab2 = 14,
  kGearItemMaterial = 15,  // MatIndex(0); 16 MatIndex(1)
  kGearItemKamiai = 17,
  kGearItemKajuHoko = 18,
  kGearItemKafuka1 = 19,
  kGearItemKafuka2 = 20,
  kGearItemSeido = 21,
  kGearItemDounendo = 22,
  kGearItemArasa = 23,
  kGearItemSiji = 24,
  kGearItemSF = 25,
  kGearItemSH = 26,
  kGearItemJunkatuN = 27,
  kGearItemOndoN = 28,
  kGearItemCandidate = 29,  // the five pair texts joined by ";"
  kGearItemDistHosei = 30,  // TxtDistHosei, the drawing's centre-distance correction
  kGearItemMemoryRead = 90,
};

// The items of the ten strength lists, in the order of the window's lists
// (Combo(0) to Combo(9)); their steps hold the list index.
inline constexpr int kGearComboItems[] = {kGearItemKamiai, kGearItemKajuHoko, kGearItemKafuka1, kGearItemKafuka2,
                                          kGearItemSeido,  kGearItemDounendo, kGearItemArasa,   kGearItemSiji,
                                          kGearItemJunkatuN, kGearItemOndoN};

inline constexpr const char* kGearSnapshotPrefix = "GEARNTMP_";
inline constexpr const char* kGearMemoPrefix = "ClcMemoGear";

// The pages brought to the front before an item's value goes back: the
// page of Tab1 (−1: none) and of Tab2 (−1: none).
struct GearUndoPages {
  int Tab1 = -1;
  int Tab2 = -1;
};
GearUndoPages GearUndoPagesOf(int item);

// Every input item is redone; items from 90 on carry a snapshot; the two
// page changes keep the memory highlight.
UndoConfig GearUndoConfig();

}  // namespace zel
