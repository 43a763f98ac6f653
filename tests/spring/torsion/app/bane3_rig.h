// A torsion spring window started in a fresh program folder over the generic
// window rig: the platform double answers message boxes, the rig's script
// the modal dialogs.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "platform/qt_text.h"
#include "spring/torsion/app/bane3.h"
#include "tests/spring/common/spring_rig.h"

namespace zel::testing_torsion {

using testing_window::Choose;

// A program folder with a material table whose record 4 has E 21000 kgf/mm²
// and the allowable bending stress 150 kgf/mm² from 0.5 to 3 mm.
class Rig : public testing_window::SpringRig<Bane3> {
 public:
  explicit Rig(bool withTable = true) {
    if (withTable) {
      WriteText(app + "MAT_BANE3.CSV",
                "材料記号,材料名称,規格,E(kgf/mm2),比重(g/cm3),最小線径(mm),最大線径(mm),A4,A3,A2,A1,A0\r\n"
                "SW-B,硬鋼線B種,JIS G 3521,21006.2,7.85,0.1,2,0,0,0,0,180\r\n"
                "SW-C,硬鋼線C種,JIS G 3521,21006.2,7.85,0.1,1.8,0,0,0,0,200\r\n"
                "BLANK,範囲なし,,21000,7.85,0,0,0,0,0,0,100\r\n"
                "TEST,試験材,,21000,7.85,0.5,3,0,0,0,0,150\r\n");
    }
  }
  // The worked spring: d 2 given, D 20 (mean), 5 turns, free angle 180,
  // arms 20, maximum angle 90.
  void TypeWorkedSpring() {
    w->OptDia[2]->setChecked(true);
    w->OptStress[2]->setChecked(true);
    w->OptBaneK[2]->setChecked(true);
    w->TxtDia->setText("20");
    w->TxtStress->setText("2");
    w->TxtBaneK->setText("5");
    w->TxtFreeAng->setText("180");
    w->TxtMaxAng->setText("90");
    w->TxtArmL1->setText("20");
    w->TxtArmL2->setText("20");
  }
};

}  // namespace zel::testing_torsion
