// The cam window's undo put-back: an undo or redo step's text goes back into
// the control the cam undo item table names, after its tab page is shown;
// the control's own handler then updates the data model. The engine reads
// the same controls in the same form. Recording runs through RecordUndo in
// the input handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "cam/app/cam_window.h"
#include "cam/files/cam_undo.h"
#include "common/text_helpers.h"
#include "platform/qt_text.h"

namespace zel::cam {

namespace {

int WholeValue(const std::string& text) {
  const auto v = ParseWholeText(text);
  return v ? *v : 0;
}

template <typename Array>
auto At(const Array& controls, int index) -> decltype(controls[0]) {
  static typename std::remove_reference_t<decltype(controls[0])> none = nullptr;
  return index >= 0 && static_cast<size_t>(index) < controls.size() ? controls[static_cast<size_t>(index)] : none;
}

}  // namespace

QLineEdit* CamWindow::UndoBox(int item, int index) const {
  switch (CamUndoItemOf(item).Target) {
    case CamUndoTarget::TxtData: return At(TxtData, index);
    case CamUndoTarget::TxtInit: return TxtInit;
    case CamUndoTarget::TxtSang: return At(TxtSang, index);
    case CamUndoTarget::TxtEang: return At(TxtEang, index);
    case CamUndoTarget::TxtDist: return At(TxtDist, index);
    default: return nullptr;
  }
}

void CamWindow::PutBackUndo(int item, int index, const std::string& value) {
  const CamUndoItem row = CamUndoItemOf(item);
  if (row.TabFirst >= 0) Tab1->setCurrentIndex(row.TabFirst);
  if (QLineEdit* box = UndoBox(item, index)) {
    box->setText(Q(value));
    if (row.TakesFocus) box->setFocus();
    return;
  }
  const int v = WholeValue(value);
  switch (row.Target) {
    case CamUndoTarget::Tab:
      if (v >= 0 && v < Tab1->count()) Tab1->setCurrentIndex(v);
      break;
    case CamUndoTarget::ChkCutter:
      ChkCutter->setChecked(v != 0);
      break;
    case CamUndoTarget::OptRot:
      if (QRadioButton* option = At(OptRot, v)) option->setChecked(true);
      break;
    case CamUndoTarget::ComboKcnt:
      if (v >= 2 && v <= kMaxSegments) ComboKcnt->setCurrentIndex(v - 2);
      break;
    case CamUndoTarget::ChkType:
      ChkType->setChecked(v != 0);
      break;
    case CamUndoTarget::ComboType:
      if (QComboBox* combo = At(ComboType, index)) {
        if (CurveUnlisted(v, Curves)) {
          // A user curve the list lacks goes back into the data, its box blank.
          Data.SegCurve[static_cast<size_t>(index + 1)] = v;
          combo->setCurrentIndex(-1);
        } else if (v >= -1) {
          ShowCurve(static_cast<size_t>(index), v);
        }
      }
      break;
    default:
      break;
  }
}

std::optional<std::string> CamWindow::UndoText(int item, int index) const {
  if (const QLineEdit* box = UndoBox(item, index)) return S(box->text());
  switch (CamUndoItemOf(item).Target) {
    case CamUndoTarget::Tab:
      return std::to_string(Tab1->currentIndex());
    case CamUndoTarget::ChkCutter:
      return ChkCutter->isChecked() ? "1" : "0";
    case CamUndoTarget::OptRot:
      return std::to_string(OptRot[1]->isChecked() ? 1 : 0);
    case CamUndoTarget::ComboKcnt:
      return std::to_string(ComboKcnt->currentIndex() + 2);
    case CamUndoTarget::ChkType:
      return ChkType->isChecked() ? "1" : "0";
    case CamUndoTarget::ComboType:
      if (At(ComboType, index)) return std::to_string(HeldCurve(static_cast<size_t>(index)));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace zel::cam
