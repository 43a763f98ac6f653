#include "common/ui/image_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/textio.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPen ToQPen(const CanvasPen& pen) {
  QPen p(ToQColor(pen.color));
  p.setWidth(pen.width);
  p.setStyle(pen.style == LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

QImage NewOverlay(QSize size) {
  QImage o(size, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  return o;
}

}  // namespace

ImageCanvas::ImageCanvas(QSize size, const QFont& font)
    : image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32),
      overlay_(NewOverlay(size.expandedTo(QSize(1, 1)))),
      font_(font) {
  image_.fill(ToQColor(background_));
}

void ImageCanvas::Resize(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  if (size == image_.size()) return;
  QImage grown(size, QImage::Format_RGB32);
  grown.fill(ToQColor(background_));
  {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
  overlay_ = NewOverlay(size);
  Changed();
}

QImage ImageCanvas::Composed() const {
  QImage out = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  p.drawImage(0, 0, overlay_);
  return out;
}

bool ImageCanvas::SaveBmp(const std::string& path) const {
  // Encoded whole first: saving straight onto the file would leave a
  // fragment of the user's old picture when the disk fills up.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image_.save(&buffer, "BMP")) return false;
  return WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QPointF ImageCanvas::ToPixel(double x, double y) const {
  const double w = ScaleRight() - ScaleLeft();
  const double h = ScaleBottom() - ScaleTop();
  const double px = w == 0 ? 0 : (x - ScaleLeft()) / w * image_.width();
  const double py = h == 0 ? 0 : (y - ScaleTop()) / h * image_.height();
  return {px, py};
}

double ImageCanvas::ToUserX(double px) const {
  return ScaleLeft() + px / image_.width() * (ScaleRight() - ScaleLeft());
}

double ImageCanvas::ToUserY(double py) const {
  return ScaleTop() + py / image_.height() * (ScaleBottom() - ScaleTop());
}

double ImageCanvas::PixelsPerX() const {
  const double w = ScaleRight() - ScaleLeft();
  return w == 0 ? 0 : std::fabs(image_.width() / w);
}

void ImageCanvas::Refresh() {
  overlay_.fill(Qt::transparent);
  Changed();
}

void ImageCanvas::DoCls(Color background) {
  background_ = background;
  image_.fill(ToQColor(background));
  overlay_.fill(Qt::transparent);
  Changed();
}

void ImageCanvas::DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) {
  {
    QPainter p(&Target(pen));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ToQPen(pen));
    p.drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
  }
  Changed();
}

void ImageCanvas::DoEllipse(const CanvasPen& pen, double cx, double cy, double r, double aspect, bool whole,
                            double startDeg, double endDeg, bool filled, Color fill) {
  const double longer = std::fabs(r) * PixelsPerX();
  double rx = longer, ry = longer;
  if (aspect >= 1) {
    rx = longer / aspect;
  } else if (aspect > 0) {
    ry = longer * aspect;
  }
  const QPointF c = ToPixel(cx, cy);
  const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  {
    QPainter p(&Target(pen));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ToQPen(pen));
    if (whole) {
      if (filled) {
        p.setBrush(ToQColor(fill));
      } else {
        p.setBrush(Qt::NoBrush);
      }
      p.drawEllipse(box);
    } else {
      double span = endDeg - startDeg;
      while (span < 0) span += 360;
      while (span > 360) span -= 360;
      p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(span * 16)));
    }
  }
  Changed();
}

QFont ImageCanvas::FontAt(double points) const {
  QFont f = font_;
  // Points at 96 dots an inch.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  return f;
}

void ImageCanvas::DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) {
  {
    QPainter p(&Target(pen));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(FontAt(fontSize));
    p.setPen(ToQColor(pen.color));
    const QPointF at = ToPixel(x, y);
    p.drawText(QRectF(at, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Q(text));
  }
  Changed();
}

PixelSize ImageCanvas::DoTextSize(const std::string& text, double fontSize) const {
  const QFontMetricsF metrics(FontAt(fontSize));
  return {metrics.horizontalAdvance(Q(text)), metrics.height()};
}

}  // namespace zel
