/*
 * Watches a window through a Qt event filter and turns vertical wheel movement into zoom calls on
 * the target, while the event stays available to the window.
 */
#include "common/ui/wheel_hook.h"

#include <QEvent>
#include <QObject>
#include <QWheelEvent>
#include <QWidget>

namespace zel {

namespace {

class WheelHook : public QObject {
 public:
  // The window, as QObject parent, deletes the hook; the target is only borrowed.
  WheelHook(QWidget* window, WheelZoomTarget* target) : QObject(window), target_(target) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || busy_) return false;
    // A horizontal turn (or a scroll phase without movement) is no zoom.
    const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (dy == 0) return false;
    busy_ = true;
    // Only the sign counts: -120 and -15 each give one call.
    if (dy < 0) {
      target_->vbWheelzoomup();
    } else {
      target_->vbWheelzoomdown();
    }
    busy_ = false;
    return false;
  }

 private:
  WheelZoomTarget* target_;
  bool busy_ = false;
};

}  // namespace

void InstallWheelHook(QWidget* mainWindow, WheelZoomTarget* target) { new WheelHook(mainWindow, target); }

}  // namespace zel
