// Undo and redo of the screw and bearing windows: single input changes kept
// in memory, on the frame's undo engine without snapshot files.
#include "screw_bearing/common/ui/calc_window.h"

#include <QPushButton>

#include "common/text_helpers.h"

namespace zel {

int CalcWindow::StepValue(const std::string& value) {
  const auto v = ParseWholeText(value);
  return v ? *v : 0;
}

void CalcWindow::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  Undo.RecordUndo(item, 0, oldText, newText);
}

void CalcWindow::RecordModeSwitch(int item, const std::string& oldMode, const std::string& newMode,
                                  const std::array<std::string, 3>& boxesBefore) {
  modeSwitches_.push_back({boxesBefore, BoxTexts()});
  if (!Undo.RecordUndo(item, static_cast<int>(modeSwitches_.size()), oldMode, newMode)) modeSwitches_.pop_back();
}

void CalcWindow::UndoRedo(char direction) { Undo.UndoRedo(direction == 'U' ? 'U' : 'R'); }

void CalcWindow::InitUndo() { Undo.InitUndo(); }

void CalcWindow::BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

}  // namespace zel
