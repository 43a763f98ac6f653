#include "common/ui/row_editor_value.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>
#include <utility>

#include "common/textio.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kHeldRowValue = "zelHeldRowValue";

// Holds the row's value when the user moves into the box holding a number;
// the program's own setFocus (the editors opened, an undo step put back)
// gives another reason and holds nothing.
class RowEditorEntry : public QObject {
 public:
  RowEditorEntry(QLineEdit* box, std::function<double()> rowValue) : QObject(box), rowValue_(std::move(rowValue)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      auto* box = static_cast<QLineEdit*>(watched);
      const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                          reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
      if (byUser && rowValue_ && !HoldsNoNumber(box)) HoldRowValue(box, rowValue_());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<double()> rowValue_;
};

}  // namespace

void MakeRowEditor(QLineEdit* box, std::function<double()> rowValue) {
  new RowEditorEntry(box, std::move(rowValue));
}

void HoldRowValue(QLineEdit* box, double value) { box->setProperty(kHeldRowValue, value); }

double RowEditorValue(const QLineEdit* box) {
  if (!HoldsNoNumber(box)) return Val(S(box->text()));
  return box->property(kHeldRowValue).toDouble();
}

}  // namespace zel
