// What a calculator window does around its undo engine and memory, for the
// tests of the frame and of each calculator: it keeps the memo box, the
// states of the undo buttons and the engine's calls. A calculator's stand-in
// derives from it and adds its data file and how a value is put back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/startup.h"
#include "frame/undo_engine.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"

namespace zel::testing_undo {

struct PutBackCall {
  int item, index;
  std::string value;
  char direction;
};

class UndoWindowStandIn {
 public:
  using PutBack = std::function<void(int item, int index, const std::string& value)>;

  // The window's part of the hooks: every put-back is logged and then handed
  // to `putBack`; the memo box, the highlight, the buttons, the refresh and
  // InitUndo's own lists are kept here.
  void AddWindowHooks(UndoHooks& h, PutBack putBack) {
    h.PutBack = [this, putBack](int item, int index, const std::string& value, char direction) {
      calls.push_back({item, index, value, direction});
      putBack(item, index, value);
    };
    h.MemoText = [this] { return *memo; };
    h.SetMemoText = [this](const std::string& s) { *memo = s; };
    h.ClearMemoHighlight = [this] { ++highlightCleared; };
    h.ButtonsChanged = [this](bool u, bool r) {
      undoButtons = u;
      redoButtons = r;
    };
    h.AfterUndoRedo = [this] { ++refreshes; };
    h.OnInit = [this] { ++inits; };
  }

  std::string memoBox;
  std::string* memo = &memoBox;  // the memo box: the memory's, when there is one
  std::vector<PutBackCall> calls;
  int highlightCleared = 0, refreshes = 0, inits = 0, tab = 0;
  bool undoButtons = false, redoButtons = false;
};

// The program-wide names and colours a window's start sets: the work folder,
// the snapshot and memory prefixes, the process id and the slot colours.
inline void NameTestProgram(StartUpState& st, const std::string& workPath,
                            const std::string& snapshotPrefix, const std::string& memoPrefix,
                            long processId) {
  st.WorkPath = workPath;
  st.SnapshotPrefix = snapshotPrefix;
  st.MemoPrefix = memoPrefix;
  st.ProcessId = processId;
  st.SnapshotPidPrefix = st.SnapshotPrefix + HexText(st.ProcessId);
  st.MemoFilledColor = {255, 220, 220};
  st.MemoFilledActiveColor = {255, 120, 120};
  st.MemoEmptyColor = {220, 220, 255};
  st.MemoEmptyActiveColor = {120, 120, 255};
}

// Recording on, as a window's load leaves it after InitUndo.
inline void StartRecording(UndoEngine& engine) {
  engine.InitUndo();
  engine.UndoRecording = -1;
  engine.UndoGuard = -1;
}

// A test of a window's undo: the scripted platform, a work folder and the
// window over it.
template <class Window>
class UndoFixture : public ::testing::Test {
 protected:
  UndoFixture() : w(dir.path()) {}
  ScopedFakePlatform fake;
  TempFolder dir;
  Window w;
  UndoEngine& e() { return w.engine; }
};

}  // namespace zel::testing_undo
