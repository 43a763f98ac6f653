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

// A font size in points as pixels at 96 dots an inch.
int PixelsOfPoints(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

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

// A painter open on one image, with what it was last set to.
class ImageCanvas::Painter {
 public:
  explicit Painter(QImage& target) : p(&target) { p.setRenderHint(QPainter::TextAntialiasing, true); }

  QPainter p;
  bool penSet = false;
  CanvasPen pen;
  bool textPen = false;
  bool antialiased = false;
  bool brushSet = false;
  bool filled = false;
  Color fill = 0;
  int fontPixels = 0;  // 0: the font is not set yet
};

ImageCanvas::ImageCanvas(QSize size, const QFont& font)
    : image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32),
      overlay_(NewOverlay(size.expandedTo(QSize(1, 1)))),
      font_(font) {
  image_.fill(ToQColor(background_));
}

ImageCanvas::~ImageCanvas() = default;

const QImage& ImageCanvas::Image() const {
  EndPainting();
  return image_;
}

const QImage& ImageCanvas::Overlay() const {
  EndPainting();
  return overlay_;
}

void ImageCanvas::EndPainting() const {
  imagePainter_.reset();
  overlayPainter_.reset();
}

QPainter& ImageCanvas::PainterFor(const CanvasPen& pen, bool text, bool antialiased, bool& opened) {
  std::unique_ptr<Painter>& slot = pen.overlay ? overlayPainter_ : imagePainter_;
  opened = !slot;
  if (opened) slot = std::make_unique<Painter>(pen.overlay ? overlay_ : image_);
  Painter& s = *slot;
  // A fresh painter draws without antialiasing; lines and ellipses turn it
  // on, texts leave it off.
  if (antialiased != s.antialiased) {
    s.p.setRenderHint(QPainter::Antialiasing, antialiased);
    s.antialiased = antialiased;
  }
  const bool samePen = s.penSet && s.textPen == text && s.pen.color == pen.color &&
                       (text || (s.pen.width == pen.width && s.pen.style == pen.style));
  if (!samePen) {
    if (text) {
      s.p.setPen(ToQColor(pen.color));
    } else {
      s.p.setPen(ToQPen(pen));
    }
    s.penSet = true;
    s.pen = pen;
    s.textPen = text;
  }
  return s.p;
}

void ImageCanvas::Resize(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  if (size == image_.size()) return;
  EndPainting();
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
  EndPainting();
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
  if (!Image().save(&buffer, "BMP")) return false;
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
  EndPainting();
  overlay_.fill(Qt::transparent);
  Changed();
}

void ImageCanvas::DoCls(Color background) {
  EndPainting();
  background_ = background;
  image_.fill(ToQColor(background));
  overlay_.fill(Qt::transparent);
  Changed();
}

void ImageCanvas::DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) {
  bool opened = false;
  PainterFor(pen, false, true, opened).drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
  if (opened) Changed();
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
  bool opened = false;
  QPainter& p = PainterFor(pen, false, true, opened);
  if (whole) {
    Painter& s = pen.overlay ? *overlayPainter_ : *imagePainter_;
    if (!s.brushSet || s.filled != filled || (filled && s.fill != fill)) {
      if (filled) {
        p.setBrush(ToQColor(fill));
      } else {
        p.setBrush(Qt::NoBrush);
      }
      s.brushSet = true;
      s.filled = filled;
      s.fill = fill;
    }
    p.drawEllipse(box);
  } else {
    double span = endDeg - startDeg;
    while (span < 0) span += 360;
    while (span > 360) span -= 360;
    p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(span * 16)));
  }
  if (opened) Changed();
}

QFont ImageCanvas::FontAt(double points) const {
  QFont f = font_;
  f.setPixelSize(PixelsOfPoints(points));
  return f;
}

void ImageCanvas::DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) {
  const int pixels = PixelsOfPoints(fontSize);
  bool opened = false;
  QPainter& p = PainterFor(pen, true, false, opened);
  Painter& s = pen.overlay ? *overlayPainter_ : *imagePainter_;
  if (s.fontPixels != pixels) {
    p.setFont(FontAt(fontSize));
    s.fontPixels = pixels;
  }
  const QPointF at = ToPixel(x, y);
  p.drawText(QRectF(at, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Q(text));
  if (opened) Changed();
}

PixelSize ImageCanvas::DoTextSize(const std::string& text, double fontSize) const {
  const QFontMetricsF metrics(FontAt(fontSize));
  return {metrics.horizontalAdvance(Q(text)), metrics.height()};
}

}  // namespace zel
