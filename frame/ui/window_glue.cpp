#include "frame/ui/window_glue.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zel {

namespace {

// Runs a function for one kind of event of one widget; `consume` decides
// from the function's answer whether the widget still gets the event.
class EventHook : public QObject {
 public:
  EventHook(QWidget* w, QEvent::Type type, std::function<bool(QEvent*)> run)
      : QObject(w), type_(type), run_(std::move(run)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == type_ && run_(event);
  }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent*)> run_;
};

}  // namespace

void OnClose(QWidget* window, std::function<bool()> formUnload) {
  new EventHook(window, QEvent::Close, [formUnload = std::move(formUnload)](QEvent* event) {
    if (!formUnload()) return false;
    event->ignore();
    return true;
  });
}

void OnSurfaceMouseMove(QWidget* surface, std::function<void()> handler) {
  surface->setMouseTracking(true);  // moves without a button held count too
  new EventHook(surface, QEvent::MouseMove, [handler = std::move(handler)](QEvent*) {
    handler();
    return false;
  });
}

void UndoRedoKeyPress(int& KeyAscii, const std::function<void(char direction)>& undoRedo) {
  if (KeyAscii == 26) {
    undoRedo('U');
    KeyAscii = 0;
  } else if (KeyAscii == 25) {
    undoRedo('R');
    KeyAscii = 0;
  }
}

}  // namespace zel
