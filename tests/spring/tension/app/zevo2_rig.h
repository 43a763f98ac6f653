// A tension spring window started in a fresh program folder holding the
// shipped material table and wire list (unless left out) over the generic
// window rig: the platform double answers message boxes and file dialogs,
// the rig's script the modal dialogs.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>

#include "common/ui/flex_grid.h"
#include "common/ui/input_assist.h"
#include "platform/qt_text.h"
#include "spring/common/ui/bane_com.h"
#include "spring/tension/app/zevo2.h"
#include "tests/spring/common/spring_rig.h"

namespace zel::testing_spring {

using testing_window::CancelDialog;
using testing_window::Choose;
using testing_window::ModalAnswer;

// The assistant applied with the value in its box, or its box set first.
inline ModalAnswer ApplyAssistant(const std::string& text = {}) {
  return [text](QDialog& d) {
    auto* a = dynamic_cast<InputAssistant*>(&d);
    if (!a) return;
    if (!text.empty()) a->TxtKijun->setText(Q(text));
    a->BtnRet_Click(2);
  };
}

class Rig : public testing_window::SpringRig<Zevo2> {
 public:
  explicit Rig(bool withTables = true) : SpringRig(testing_window::SpringTables(withTables)) {}

  // Types the inputs of a spring that calculates under either unit system:
  // inner diameter 10 mm, 64 % of the allowable stress, set load, set and
  // working length 50 and 70 mm, working load (in the shown unit).
  void TypeSpring(const char* setLoad = "10", const char* load = "30") {
    w->TxtDia->setText("10");
    w->TxtStress->setText("64");
    w->TxtBaneK->setText(setLoad);
    w->TxtSetLen->setText("50");
    w->TxtLoad->setText(load);
    w->TxtLoadLen->setText("70");
  }

  // A calculated spring on the results tab.
  void Calculate() {
    TypeSpring();
    w->BtnClc_Click();
  }

  int UndoCount() const { return w->Undo.UndoCount(); }
  const UndoStepRecord& LastStep() const { return w->Undo.UndoList(w->Undo.UndoCount()); }
  std::string UndoStepItem(int step) const { return w->Undo.UndoList(step).Item; }
};

}  // namespace zel::testing_spring
