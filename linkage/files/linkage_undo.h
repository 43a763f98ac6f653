// The linkage calculator's undo items: the number each input records, the
// tab brought to the front when its value goes back, and the undo table the
// frame's engine runs. Every item is a field step; the linkage keeps no
// snapshot files.
//
// The node and drive tables show a page of rows at a time, so a step names
// the row itself, not its place on the page: the node (0 for node 1) for
// items 10 to 12, the drive row (0 for row 1) for items 16 to 21, the page
// for its title (item 15). The page steps (items 9 and 14) hold the page
// shown before and after (1 for the first). Putting a value back brings the
// page of its row to the front, whatever page is shown then.
#pragma once

#include "frame/undo_engine.h"

namespace zel::linkage {

enum LinkageUndoItem : int {
  kItemTab = 1,          // Tab1, the tab numbers before and after
  kItemLayerName = 2,    // txtLayName
  kItemLayerShown = 3,   // chkDsp
  kItemLayerR = 4,       // txtLayR
  kItemLayerG = 5,       // txtLayG
  kItemLayerB = 6,       // txtLayB
  kItemBaseNode = 7,     // cmbLayK
  kItemLaySetBox = 8,    // ChkLaySet
  kItemNodePage = 9,     // btnNodePage
  kItemNodeX = 10,       // txtNodeX
  kItemNodeY = 11,       // txtNodeY
  kItemTrace = 12,       // chkTrace
  kItemRelease = 13,     // txtKaijo
  kItemDrivePage = 14,   // btnDrvPage
  kItemDriveTitle = 15,  // txtDrvTitle
  kItemStartStep = 16,   // txtDrvSS
  kItemEndStep = 17,     // txtDrvES
  kItemDriveKind = 18,   // cmbDrvKind
  kItemDriveN1 = 19,     // txtDrvN1
  kItemDriveN2 = 20,     // txtDrvN2
  kItemDriveAmount = 21, // txtDrvVL
  kItemDelay = 22,       // txtDeley
  kItemDrawMode = 23,    // optDraw
  kItemRunMode = 24,     // optJikko
  kItemCalcStep = 25,    // txtClcStep
};

// The tab that shows an item: 0 for items 2 to 8, 1 for 9 to 12, 2 for 13,
// 3 for 14 to 25; −1 for the tab switch, whose value names its tab.
int LinkageUndoTab(int item);

// Items whose index is a node, and items whose index is a drive row.
bool IsNodeRowItem(int item);
bool IsDriveRowItem(int item);

// The items of a drive row's five boxes (start step, end step, the two
// nodes, the amount), and the box of an item: −1 for any other item.
inline constexpr int kDriveFieldItems[] = {kItemStartStep, kItemEndStep, kItemDriveN1, kItemDriveN2, kItemDriveAmount};
int DriveFieldOf(int item);

UndoConfig LinkageUndoConfig();

}  // namespace zel::linkage
