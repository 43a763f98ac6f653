#include "common/ui/picture_box.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include "common/ui/image_canvas.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// A magnifying glass with a plus, the pointer of the zoom mode.
QCursor ZoomCursor() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QRectF(3, 3, 16, 16));
    p.drawLine(QPointF(17, 17), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(3, 3, 16, 16));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(17, 17), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    p.drawLine(QPointF(11, 7), QPointF(11, 15));
  }
  return QCursor(pm, 11, 11);
}

int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return kMouseLeft;
    case Qt::RightButton:
      return kMouseRight;
    case Qt::MiddleButton:
      return kMouseMiddle;
    default:
      return 0;
  }
}

int ButtonsCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= kMouseLeft;
  if (b & Qt::RightButton) code |= kMouseRight;
  if (b & Qt::MiddleButton) code |= kMouseMiddle;
  return code;
}

int ShiftCodeOf(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= kShiftKey;
  if (m & Qt::ControlModifier) code |= kCtrlKey;
  if (m & Qt::AltModifier) code |= kAltKey;
  return code;
}

}  // namespace

// The canvas of the widget: repaints the widget after every change and
// shows the pointer, tooltip and focus on it.
class PictureBox::Surface : public ImageCanvas {
 public:
  Surface(PictureBox* box, const QFont& font) : ImageCanvas(box->size(), font), box_(box) {}

  void SetPointer(PicturePointer p) override {
    ImageCanvas::SetPointer(p);
    switch (p) {
      case PicturePointer::Default:
        box_->unsetCursor();
        break;
      case PicturePointer::OpenHand:
        box_->setCursor(Qt::OpenHandCursor);
        break;
      case PicturePointer::GrabbingHand:
        box_->setCursor(Qt::ClosedHandCursor);
        break;
      case PicturePointer::Zoom:
        box_->setCursor(ZoomCursor());
        break;
      case PicturePointer::PointingHand:
        box_->setCursor(Qt::PointingHandCursor);
        break;
    }
  }

  void SetToolTipText(const std::string& text) override {
    ImageCanvas::SetToolTipText(text);
    box_->setToolTip(Q(text));
    // A tooltip on show follows the new text at once.
    if (QToolTip::isVisible() && box_->underMouse()) {
      if (text.empty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(QCursor::pos(), Q(text), box_);
      }
    }
  }

  void SetFocus() override { box_->setFocus(Qt::OtherFocusReason); }

 protected:
  void Changed(const QRect& area) override { box_->update(area); }

 private:
  PictureBox* box_;
};

PictureBox::PictureBox(const QFont& font, QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  setFont(font);
  surface_ = std::make_unique<Surface>(this, font);
}

PictureBox::~PictureBox() = default;

Canvas& PictureBox::canvas() { return *surface_; }
ImageCanvas& PictureBox::image() { return *surface_; }

bool PictureBox::SavePicture(const std::string& path) const { return surface_->SaveBmp(path); }

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QImage& shown = surface_->Shown();
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), shown, r);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  surface_->Resize(size());
  emit Resized();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF at = e->position();
  emit MouseDown(ButtonCode(e->button()), ShiftCodeOf(e->modifiers()), surface_->ToUserX(at.x()),
                 surface_->ToUserY(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPointF at = e->position();
  emit MouseMove(ButtonsCode(e->buttons()), ShiftCodeOf(e->modifiers()), surface_->ToUserX(at.x()),
                 surface_->ToUserY(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF at = e->position();
  emit MouseUp(ButtonCode(e->button()), ShiftCodeOf(e->modifiers()), surface_->ToUserX(at.x()),
               surface_->ToUserY(at.y()));
}

}  // namespace zel
