// A stand-in for the shaft window around the undo engine and the memory:
// puts values back into the model as the window's editors would.
#pragma once

#include <string>

#include "common/program_state.h"
#include "platform/fake_platform.h"
#include "shaft/files/shaft_undo.h"
#include "tests/frame/undo_window_stand_in.h"
#include "tests/shaft/files/files_fixture.h"

namespace zel::testing_files {

class ShaftWindowStandIn : public testing_undo::UndoWindowStandIn {
 public:
  explicit ShaftWindowStandIn(const std::string& workPath)
      : file(model, st.Report.ReportSettings), engine(ShaftUndoConfig(), Hooks()) {
    testing_undo::NameTestProgram(st.StartUp, workPath, kShaftSnapshotPrefix, kShaftMemoPrefix, 0x1A2C);
    NameUndoEngine(engine, st.StartUp);
  }

  UndoHooks Hooks() {
    UndoHooks h = ShaftUndoHooks(file);
    AddWindowHooks(h, [this](int item, int index, const std::string& value) {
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
    });
    return h;
  }

  // Starts recording as the window's load leaves it.
  void Start() { testing_undo::StartRecording(engine); }

  ProgramState st;
  ShaftModel model;
  ShaftDataFile file;
  UndoEngine engine;
};

}  // namespace zel::testing_files
