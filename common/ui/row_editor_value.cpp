#include "common/ui/row_editor_value.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

#include "common/textio.h"
#include "common/ui/numeric_key_filter.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

constexpr const char* kHeldRowValue = "zelHeldRowValue";

// Sees the beginnings of a row editor's edits. A change the user types
// comes with the edit signal, which comes before the change signal; what
// the program writes into the box while it takes the typing (a number
// capped to its largest) belongs to the typing, up to the box's next input
// event. Any other change of the text is the program's.
class RowEditorBeginnings : public QObject {
 public:
  explicit RowEditorBeginnings(QLineEdit* box) : QObject(box), box_(box) {
    connect(box, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!typing_) Begin();
    });
    box->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        typing_ = false;
        // A popup (the box's menu) or another window taking the focus is no
        // move: the user is still in the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) Begin();
        break;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu:
      case QEvent::Drop:
        typing_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Begin() {
    if (!HoldsNoNumber(box_)) HoldRowValue(box_, Val(S(box_->text())));
  }

  QLineEdit* box_;
  bool typing_ = false;
};

}  // namespace

void MakeRowEditor(QLineEdit* box) { new RowEditorBeginnings(box); }

void HoldRowValue(QLineEdit* box, double value) { box->setProperty(kHeldRowValue, value); }

double RowEditorValue(const QLineEdit* box) {
  if (!HoldsNoNumber(box)) return Val(S(box->text()));
  return box->property(kHeldRowValue).toDouble();
}

}  // namespace zel
