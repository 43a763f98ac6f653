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

// Sees the beginnings of a row editor's edits. The edit signal comes before
// the change signal, so a change without one is the program's.
class RowEditorBeginnings : public QObject {
 public:
  explicit RowEditorBeginnings(QLineEdit* box) : QObject(box), box_(box) {
    connect(box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!std::exchange(typed_, false)) Begin();
    });
    box->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      // A popup (the box's menu) or another window taking the focus is no
      // move: the user is still in the box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) Begin();
    }
    return false;
  }

 private:
  void Begin() {
    if (!HoldsNoNumber(box_)) HoldRowValue(box_, Val(S(box_->text())));
  }

  QLineEdit* box_;
  bool typed_ = false;
};

}  // namespace

void MakeRowEditor(QLineEdit* box) { new RowEditorBeginnings(box); }

void HoldRowValue(QLineEdit* box, double value) { box->setProperty(kHeldRowValue, value); }

double RowEditorValue(const QLineEdit* box) {
  if (!HoldsNoNumber(box)) return Val(S(box->text()));
  return box->property(kHeldRowValue).toDouble();
}

}  // namespace zel
