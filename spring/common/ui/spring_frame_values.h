// What a spring window tells the spring frame about itself: its constants
// (captions, the undo items of the shared handlers, the snapshot and memory
// prefixes, the data file kind) and, on demand, the fields of its data set
// that the frame's handlers read and write.
#pragma once

#include <string>

#include "spring/common/files/spring_data_file.h"
#include "frame/undo_engine.h"
#include "spring/common/spring_results.h"

namespace zel {

struct SpringWindowSetup {
  std::string Caption;         // the window caption, "引張コイルばね"
  std::string SnapshotPrefix;  // "ZEVO2TMP_"
  std::string MemoPrefix;      // "ClcMemoZevo2"
  DataFileKind Kind;           // the data file kind (kind tag, previous extension)
  UndoConfig Undo;             // the window's undo item table
  int TabItem = 1;             // undo item of a tab change
  int GridItem = 3;            // undo item of a material row change
  int ListItem = 18;           // undo item of a wire size picked from the list
  int MemoryItem = 90;         // the whole-data item of a memory read
  int WindingItem = 20;        // undo item of the winding (OptRot), past every window's own
  std::string TutorialPdf;     // the window's own tutorial, relative to AppPath
  std::string SettingsFile;    // the settings file, "ZEL8_ZEVO2.MNU"
};

// Fields of the window's data set, by reference.
// The undo table of a spring window: the items below the memory read are
// fields, the memory read and after it whole data sets, and a tab change
// keeps the highlight.
inline UndoConfig SpringUndoConfig(int tabItem, int memoryItem) {
  UndoConfig c;
  c.FieldItemLimit = memoryItem;
  c.WholeDataItemFrom = memoryItem;
  c.KeepHighlightItems = {tabItem};
  return c;
}

struct SpringFrameValues {
  int& ResultsValid;  // 1 while the shown results belong to the inputs
  int& UnitMode;      // 0 SI units, 1 engineering units
  double& UnitFactor; // 9.80665 or 1
  int& MatIndex;      // the selected material row, 1-based
  double& WireDia;    // the last wire diameter, mm
  int& ArcReverse;    // the winding: 0 right hand, 1 left hand
  SpringResults& Results;  // the result table of the last calculation
};


}  // namespace zel
