// Got-focus handlers: a function run whenever a widget receives the focus.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace zel {

class FocusHook : public QObject {
 public:
  FocusHook(QWidget* widget, std::function<void()> handler)
      : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

inline void OnGotFocus(QWidget* w, std::function<void()> handler) {
  new FocusHook(w, std::move(handler));
}

}  // namespace zel
