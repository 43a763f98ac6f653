// Mouse-wheel zoom of a calculator's main window.
#pragma once

class QWidget;

namespace zel {

// What the main window does when the wheel turns over it.
class WheelZoomTarget {
 public:
  virtual ~WheelZoomTarget() = default;
  virtual void vbWheelzoomup() = 0;    // wheel turned towards the user
  virtual void vbWheelzoomdown() = 0;  // wheel turned away from the user
};

// Turns the wheel events that reach `mainWindow` (those no child widget took)
// into zoom calls on `target`. A wheel event that arrives while a zoom call is
// still running starts no second one. The events go on to the window's own
// handling in every case. The hook lives as long as the window.
void InstallWheelHook(QWidget* mainWindow, WheelZoomTarget* target);

}  // namespace zel
