// The cam window's undo put-back: an undo or redo step's text goes back into
// the control the cam undo item table names, after its tab page is shown;
// the control's own handler then updates the data model. Recording runs
// through RecordUndo in the input handlers.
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

void SetBoxText(QLineEdit* box, const std::string& text, bool focus) {
  box->setText(Q(text));
  if (focus) box->setFocus();
}

template <typename Array>
auto At(const Array& controls, int index) -> decltype(controls[0]) {
  static typename std::remove_reference_t<decltype(controls[0])> none = nullptr;
  return index >= 0 && static_cast<size_t>(index) < controls.size() ? controls[static_cast<size_t>(index)] : none;
}

}  // namespace

void CamWindow::PutBackUndo(int item, int index, const std::string& value) {
  const CamUndoItem row = CamUndoItemOf(item);
  if (row.TabFirst >= 0) Tab1->setCurrentIndex(row.TabFirst);
  const int v = WholeValue(value);
  switch (row.Target) {
    case CamUndoTarget::Tab:
      if (v >= 0 && v < Tab1->count()) Tab1->setCurrentIndex(v);
      break;
    case CamUndoTarget::TxtData:
      if (QLineEdit* box = At(TxtData, index)) SetBoxText(box, value, row.TakesFocus);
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
    case CamUndoTarget::TxtInit:
      SetBoxText(TxtInit, value, row.TakesFocus);
      break;
    case CamUndoTarget::TxtSang:
      if (QLineEdit* box = At(TxtSang, index)) SetBoxText(box, value, row.TakesFocus);
      break;
    case CamUndoTarget::TxtEang:
      if (QLineEdit* box = At(TxtEang, index)) SetBoxText(box, value, row.TakesFocus);
      break;
    case CamUndoTarget::TxtDist:
      if (QLineEdit* box = At(TxtDist, index)) SetBoxText(box, value, row.TakesFocus);
      break;
    case CamUndoTarget::ComboType:
      if (QComboBox* combo = At(ComboType, index)) {
        if (v >= -1 && v < combo->count()) combo->setCurrentIndex(v);
      }
      break;
    case CamUndoTarget::None:
    case CamUndoTarget::Snapshot:
      break;
  }
}

}  // namespace zel::cam
