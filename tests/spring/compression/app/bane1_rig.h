// A compression spring window started in a fresh program folder holding the
// shipped material table and wire list (unless left out) over the generic
// window rig: the platform double answers message boxes, the rig's script
// the modal dialogs.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/flex_grid.h"
#include "platform/qt_text.h"
#include "spring/compression/app/bane1.h"
#include "tests/spring/common/spring_rig.h"

namespace zel::testing_compression {

using testing_window::Choose;
using testing_window::ModalAnswer;

class Rig : public testing_window::SpringRig<Bane1> {
 public:
  explicit Rig(bool withTables = true) : SpringRig(testing_window::SpringTables(withTables)) {}

  // The worked example on new data (half turns on): wire 2 mm given, mean
  // diameter 20 mm, set length 40 and maximum-load length 30 mm, set load
  // 5 kgf and maximum load 10 kgf in the shown unit.
  void TypeWorkedExample() {
    const double f = w->Data.UnitFactor;
    w->OptDia[2]->setChecked(true);
    w->OptStress[2]->setChecked(true);
    w->TxtDia->setText("20");
    w->TxtStress->setText("2");
    w->TxtSetLen->setText("40");
    w->TxtLoadLen->setText("30");
    w->TxtBaneK->setText(Q(NumberText(5 * f)));
    w->TxtLoad->setText(Q(NumberText(10 * f)));
  }
};

}  // namespace zel::testing_compression
