#include "common/ui/image_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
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

// The blocks of pixels temporary drawings put aside, a side in pixels.
constexpr int kBlock = 32;

// `r` (not negative) widened to whole blocks.
QRect ToBlocks(const QRect& r) {
  const int left = r.left() / kBlock * kBlock, top = r.top() / kBlock * kBlock;
  const int right = (r.right() / kBlock + 1) * kBlock, bottom = (r.bottom() / kBlock + 1) * kBlock;
  return QRect(left, top, right - left, bottom - top);
}

// The pixels of `r` copied between two images of the same format and size.
void CopyPixels(const QImage& from, QImage& to, const QRect& r) {
  const size_t bytes = static_cast<size_t>(r.width()) * 4;
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memcpy(to.scanLine(y) + static_cast<size_t>(r.left()) * 4, from.constScanLine(y) + static_cast<size_t>(r.left()) * 4,
                bytes);
}

// Where a drawing within `box` (pixels) with a pen `width` wide may leave
// ink, antialiasing and round caps included, as whole pixels within a
// picture of `size`.
QRect InkArea(QRectF box, int width, QSize size) {
  const QRectF bounds(-1, -1, size.width() + 2, size.height() + 2);
  const double m = width / 2.0 + 2;
  box.adjust(-m, -m, m, m);
  if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right()) ||
      !std::isfinite(box.bottom()))
    return QRect(QPoint(0, 0), size);
  return (box & bounds).toAlignedRect();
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

ImageCanvas::ImageCanvas(QSize size, const QFont& font) : size_(size.expandedTo(QSize(1, 1))), font_(font) {}

ImageCanvas::~ImageCanvas() = default;

// The image at the picture's size: made when first needed after a change of
// size, keeping what fits of the last one and white elsewhere, so that a
// window laid out in several steps makes its picture once.
void ImageCanvas::Realize() const {
  if (image_.size() == size_) return;
  EndPainting();
  QImage made(size_, QImage::Format_RGB32);
  made.fill(ToQColor(background_));
  if (!image_.isNull()) {
    QPainter p(&made);
    p.drawImage(0, 0, image_);
  }
  image_ = made;
  under_ = QImage();
}

const QImage& ImageCanvas::Image() const {
  Realize();
  EndPainting();
  if (covered_.isEmpty()) return image_;
  persistent_ = image_.copy();
  CopyPixels(under_, persistent_, covered_);
  return persistent_;
}

QImage ImageCanvas::Composed() const {
  if (refreshDue_) return Image();
  Realize();
  EndPainting();
  return image_;
}

const QImage& ImageCanvas::Shown() const {
  Realize();
  EndPainting();
  reported_ = QRect();
  return image_;
}

void ImageCanvas::EndPainting() const {
  imagePainter_.reset();
  underPainter_.reset();
}

ImageCanvas::Painter& ImageCanvas::PainterFor(std::unique_ptr<Painter>& slot, QImage& image, const CanvasPen& pen,
                                              bool text, bool antialiased) {
  if (!slot) slot = std::make_unique<Painter>(image);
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
  return s;
}

template <typename Area, typename Paint>
void ImageCanvas::Draw(const CanvasPen& pen, bool text, bool antialiased, Area&& area, Paint&& paint) {
  Realize();
  if (refreshDue_) Uncover();
  // A persistent drawing after the whole picture was reported (as a redraw
  // after Cls is) need not measure itself.
  const bool measured = pen.overlay || !reported_.contains(image_.rect());
  const QRect ink = measured ? area() & image_.rect() : QRect();
  if (pen.overlay) Cover(ink);
  paint(PainterFor(imagePainter_, image_, pen, text, antialiased));
  if (!pen.overlay && !covered_.isEmpty()) paint(PainterFor(underPainter_, under_, pen, text, antialiased));
  Report(ink);
}

void ImageCanvas::Cover(const QRect& area) {
  if (area.isEmpty() || covered_.contains(area)) return;
  const QRect grown = ToBlocks(covered_.united(area)) & image_.rect();
  EndPainting();
  if (under_.size() != image_.size()) under_ = QImage(image_.size(), QImage::Format_RGB32);
  for (const QRect& r : QRegion(grown).subtracted(QRegion(covered_))) CopyPixels(image_, under_, r);
  covered_ = grown;
}

void ImageCanvas::Uncover() {
  refreshDue_ = false;
  if (covered_.isEmpty()) return;
  EndPainting();
  CopyPixels(under_, image_, covered_);
  const QRect area = covered_;
  covered_ = QRect();
  Report(area);
}

void ImageCanvas::Report(const QRect& area) {
  if (area.isEmpty() || reported_.contains(area)) return;
  reported_ = reported_.united(area);
  Changed(reported_);
}

void ImageCanvas::Resize(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  if (size == size_) return;
  Uncover();
  size_ = size;
  reported_ = QRect();
  Report(QRect(QPoint(0, 0), size_));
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
  const double px = w == 0 ? 0 : (x - ScaleLeft()) / w * size_.width();
  const double py = h == 0 ? 0 : (y - ScaleTop()) / h * size_.height();
  return {px, py};
}

double ImageCanvas::ToUserX(double px) const {
  return ScaleLeft() + px / size_.width() * (ScaleRight() - ScaleLeft());
}

double ImageCanvas::ToUserY(double py) const {
  return ScaleTop() + py / size_.height() * (ScaleBottom() - ScaleTop());
}

double ImageCanvas::PixelsPerX() const {
  const double w = ScaleRight() - ScaleLeft();
  return w == 0 ? 0 : std::fabs(size_.width() / w);
}

void ImageCanvas::Refresh() { Uncover(); }

void ImageCanvas::RefreshLater() { refreshDue_ = !covered_.isEmpty(); }

void ImageCanvas::DoCls(Color background) {
  EndPainting();
  background_ = background;
  if (image_.size() != size_) {
    image_ = QImage(size_, QImage::Format_RGB32);
    under_ = QImage();
  }
  image_.fill(ToQColor(background));
  covered_ = QRect();
  refreshDue_ = false;
  Report(image_.rect());
}

void ImageCanvas::DoLine(const CanvasPen& pen, double x1, double y1, double x2, double y2) {
  const QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
  Draw(
      pen, false, true, [&] { return InkArea(QRectF(a, b).normalized(), pen.width, size_); },
      [&](Painter& s) { s.p.drawLine(a, b); });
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
  Draw(pen, false, true, [&] { return InkArea(box, pen.width, size_); }, [&](Painter& s) {
    QPainter& p = s.p;
    if (whole) {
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
  });
}

QFont ImageCanvas::FontAt(double points) const {
  QFont f = font_;
  f.setPixelSize(PixelsOfPoints(points));
  return f;
}

void ImageCanvas::DoText(const CanvasPen& pen, double x, double y, const std::string& text, double fontSize) {
  const int pixels = PixelsOfPoints(fontSize);
  const QPointF at = ToPixel(x, y);
  const QRectF room(at, QSizeF(100000, 100000));
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
  const QString q = Q(text);
  // A persistent text reports the whole picture rather than measure itself,
  // unless there are pixels put aside that it may reach.
  auto area = [&] {
    if (!pen.overlay && covered_.isEmpty()) return QRect(QPoint(0, 0), size_);
    const QRectF box = QFontMetricsF(FontAt(fontSize)).boundingRect(room, kFlags, q);
    return InkArea(box, pixels / 2, size_);
  };
  Draw(pen, true, false, area, [&](Painter& s) {
    if (s.fontPixels != pixels) {
      s.p.setFont(FontAt(fontSize));
      s.fontPixels = pixels;
    }
    s.p.drawText(room, kFlags, q);
  });
}

PixelSize ImageCanvas::DoTextSize(const std::string& text, double fontSize) const {
  const QFontMetricsF metrics(FontAt(fontSize));
  return {metrics.horizontalAdvance(Q(text)), metrics.height()};
}

}  // namespace zel
