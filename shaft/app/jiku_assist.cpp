// The ">" buttons beside the node and element editors of the shaft window:
// each opens its input assistant on the box's value and writes the value
// applied back into the box, whose change handler takes it into the model
// and records the undo step.
#include <QLabel>
#include <QLineEdit>

#include "common/input_assist.h"
#include "common/ui/input_assist_buttons.h"
#include "platform/qt_text.h"
#include "shaft/app/jiku.h"
#include "shaft/app/shaft_assist.h"

namespace zel {

void Jiku::BtnGetSunpou_Click(int index) {
  QLineEdit* const boxes[] = {TxtPos, TxtDiaOut, TxtDiaIn};
  QLineEdit* box = boxes[index];
  RunAssistButton(AssistContextOf(st_), LengthButtonHandOver(index, S(box->text())), box, EditOldText, this);
}

void Jiku::BtnGetSunpou2_Click(int index) {
  QLineEdit* const boxes[] = {TxtLoadF, TxtLoadD, TxtLoadM, TxtLoadE};
  QLabel* const units[] = {LblLoadTan, LblDistTan[0], LblMomentTan[0], LblDistTan[1]};
  QLineEdit* box = boxes[index];
  RunAssistButton(AssistContextOf(st_), LoadButtonHandOver(index, S(box->text()), S(units[index]->text())), box,
                  EditOldText, this);
}

void Jiku::BtnGetSunpou3_Click() {
  st_.Assist.SunCancelTorque = CancellingTorque(Model.LoadT, Model.NodeCount, CurNodeRow);
  const std::string unit = S(LblMomentTan[1]->text());
  RunAssistButton(AssistContextOf(st_), TorqueButtonHandOver(S(TxtLoadT->text()), unit), TxtLoadT, EditOldText, this,
                  unit);
}

}  // namespace zel
