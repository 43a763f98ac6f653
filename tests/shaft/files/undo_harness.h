// A stand-in for the shaft window around the undo engine and the memory:
// puts values back into the model as the window's editors would, keeps the
// memo box text and the button states.
#pragma once

#include <string>
#include <vector>

#include "common/program_state.h"
#include "platform/fake_platform.h"
#include "shaft/files/shaft_undo.h"
#include "tests/shaft/files/files_fixture.h"

namespace zel::testing_files {

struct PutBackCall {
  int item, index;
  std::string value;
  char direction;
};

class ShaftWindowStandIn {
 public:
  explicit ShaftWindowStandIn(const std::string& workPath)
      : file(model, st.Report.ReportSettings), engine(ShaftUndoConfig(), Hooks()) {
    st.StartUp.WorkPath = workPath;
    st.StartUp.SnapshotPrefix = kShaftSnapshotPrefix;
    st.StartUp.MemoPrefix = kShaftMemoPrefix;
    st.StartUp.ProcessId = 0x1A2C;
    st.StartUp.SnapshotPidPrefix = st.StartUp.SnapshotPrefix + HexText(st.StartUp.ProcessId);
    st.StartUp.MemoFilledColor = {255, 220, 220};
    st.StartUp.MemoFilledActiveColor = {255, 120, 120};
    st.StartUp.MemoEmptyColor = {220, 220, 255};
    st.StartUp.MemoEmptyActiveColor = {120, 120, 255};
    NameUndoEngine(engine, st.StartUp);
  }

  UndoHooks Hooks() {
    UndoHooks h = ShaftUndoHooks(file);
    h.PutBack = [this](int item, int index, const std::string& value, char direction) {
      calls.push_back({item, index, value, direction});
      const ShaftUndoTarget t = ShaftUndoTargetOf(item, index);
      const size_t i = static_cast<size_t>(index);
      switch (item) {
        case kUndoNodeX: model.NodeX[i] = Val(value); break;
        case kUndoSupport: model.NodeSupport[i] = value; break;
        case kUndoLoadT: model.LoadT[i] = Val(value); break;
        case kUndoDiaOut: model.DiaOut[i] = Val(value); break;
        case kUndoMaterial: model.MatName = value; break;
        case kUndoTab: tab = static_cast<int>(Val(value)); break;
        default: break;
      }
      if (t.Tab >= 0) tab = t.Tab;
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
    return h;
  }

  // Starts recording as the window's load leaves it.
  void Start() {
    engine.InitUndo();
    engine.UndoRecording = -1;
    engine.UndoGuard = -1;
  }

  ProgramState st;
  ShaftModel model;
  ShaftDataFile file;
  UndoEngine engine;
  std::string memoBox;
  std::string* memo = &memoBox;  // the memo box: the memory's, when there is one
  std::vector<PutBackCall> calls;
  int highlightCleared = 0, refreshes = 0, inits = 0, tab = 0;
  bool undoButtons = false, redoButtons = false;
};

}  // namespace zel::testing_files
