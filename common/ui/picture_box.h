// The picture box of a calculator window: shows a canvas (its persistent
// drawings with the temporary ones on top), repainting only what changed,
// reports mouse events in the canvas's user coordinates, and shows the
// canvas's pointer and tooltip.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "common/canvas.h"

namespace zel {

class ImageCanvas;

// Mouse buttons and shift keys of the mouse events, as the classic handlers
// receive them.
enum MouseButtonCode : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };
enum ShiftCode : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  // White, with texts in `font`'s family (the window form's font).
  explicit PictureBox(const QFont& font, QWidget* parent = nullptr);
  ~PictureBox() override;

  // What the calculator draws on; it always has the widget's size.
  Canvas& canvas();
  ImageCanvas& image();

  // Saves the persistent image as a Windows bitmap, whole or not at all;
  // false on failure, the old file then unchanged.
  bool SavePicture(const std::string& path) const;

 signals:
  // button: the button pressed or released (MouseDown, MouseUp), or the set
  // of buttons held (MouseMove), in MouseButtonCode values; shift in
  // ShiftCode values; x and y in user coordinates.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  // The picture changed its size; the canvas is white where it grew.
  void Resized();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  class Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace zel
