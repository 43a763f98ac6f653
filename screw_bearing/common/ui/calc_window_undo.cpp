// Undo and redo of the screw and bearing windows: single input changes kept
// in memory, on the frame's undo engine without snapshot files.
#include "screw_bearing/common/ui/calc_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "common/text_helpers.h"
#include "platform/qt_text.h"

namespace zel {

int CalcWindow::StepValue(const std::string& value) {
  const auto v = ParseWholeText(value);
  return v ? *v : 0;
}

void CalcWindow::RecordUndo(int item, const std::string& oldText, const std::string& newText) {
  Undo.RecordUndo(item, 0, oldText, newText);
}

std::vector<WatchedInput> CalcWindow::BoxInputs() {
  std::vector<WatchedInput> boxes;
  for (int i = 0; i < 3; ++i) {
    boxes.push_back({kItemTxtData0 + i, 0, [this, i] { return S(TxtData[static_cast<size_t>(i)]->text()); }});
  }
  return boxes;
}

void CalcWindow::RecordModeSwitch(int item, const std::string& oldMode, const std::string& newMode,
                                  const InputWatch& written) {
  Undo.RecordUndo({item, 0, oldMode, newMode}, written.All());
}

void CalcWindow::UndoRedo(char direction) {
  const bool undo = direction == 'U';
  const int count = undo ? Undo.UndoCount() : Undo.RedoCount();
  const int item = count > 0 ? StepValue((undo ? Undo.UndoList(count) : Undo.RedoList(count)).Item) : 0;
  const bool modeStep = count > 0 && item == Setup.ModeItem;
  {
    const QScopedValueRollback<bool> replay(ModeStepReplayed, modeStep);
    Undo.UndoRedo(undo ? 'U' : 'R');
  }
  if (count > 0 && !modeStep) SwitchTexts.Stale(0);
  if (modeStep && undo) ModeSwitchUndone();
}

void CalcWindow::InitUndo() { Undo.InitUndo(); }

void CalcWindow::BtnUndoRedo_Click(int index) { UndoRedo(index == 0 ? 'U' : 'R'); }

}  // namespace zel
