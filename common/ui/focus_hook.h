// Focus handlers: a function run whenever a widget receives the focus, or
// gives it up to another control of its window. A message box or another
// window taking the focus for a while is no leaving: the box's own handler
// may have opened it, and running the handler again would repeat its work;
// nor is its window closing.
// A popup (a box's context menu) giving the focus back is no arriving
// either: a box that selects its text on the focus would otherwise select
// it all again under the menu's item, which is to act on the selection the
// user made.
//
// A text box whose focus handler selects its text keeps that selection also
// when a mouse click gave it the focus: the click places the caret when its
// button goes down, after the handler ran, so the selection is put back when
// the button comes up (unless the user dragged out a selection of their
// own). What is typed next then replaces the text, as after the Tab key.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>
#include <functional>

namespace zel {

class FocusHook : public QObject {
 public:
  FocusHook(QWidget* widget, std::function<void()> handler, QEvent::Type type = QEvent::FocusIn)
      : QObject(widget), handler_(std::move(handler)), type_(type) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool givenBack = event->type() == QEvent::FocusIn && reason == Qt::PopupFocusReason && lentToPopup_;
      lentToPopup_ = event->type() == QEvent::FocusOut && reason == Qt::PopupFocusReason;
      if (givenBack) return QObject::eventFilter(watched, event);
    }
    if (event->type() == type_ && handler_) {
      if (type_ == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // A window closed (hidden, then taken down with its controls) is no
        // leaving either: the handler would write into controls going away.
        if (auto* w = qobject_cast<QWidget*>(watched); w && !w->isVisible()) return false;
      }
      handler_();
      if (type_ == QEvent::FocusIn) NoteSelection(watched, static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::MouseButtonRelease) {
      RestoreSelection(watched);
    } else if (event->type() == QEvent::FocusOut) {
      clicked_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // After a focus handler that ran for a mouse click: what it selected.
  void NoteSelection(QObject* watched, Qt::FocusReason reason) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    clicked_ = box && reason == Qt::MouseFocusReason && box->hasSelectedText();
    if (!clicked_) return;
    text_ = box->text();
    start_ = box->selectionStart();
    length_ = box->selectionLength();
  }
  // The button of that click came up: the handler's selection again, unless
  // the click dragged out one of its own or the text changed meanwhile.
  void RestoreSelection(QObject* watched) {
    if (!clicked_) return;
    clicked_ = false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || box->hasSelectedText() || box->text() != text_) return;
    box->setSelection(start_, length_);
  }

  std::function<void()> handler_;
  QEvent::Type type_;
  bool clicked_ = false;
  bool lentToPopup_ = false;  // a popup took the focus from the widget
  QString text_;
  int start_ = 0;
  int length_ = 0;
};

inline void OnGotFocus(QWidget* w, std::function<void()> handler) {
  new FocusHook(w, std::move(handler));
}

inline void OnLostFocus(QWidget* w, std::function<void()> handler) {
  new FocusHook(w, std::move(handler), QEvent::FocusOut);
}

}  // namespace zel
