#include "report/page_paint.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "platform/qt_app.h"
#include "report/page_units.h"

namespace zel::report {

namespace {

QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::Alignment ToQtAlign(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The font of a single-line text in a box `width` wide: the font itself when
// the text fits, else the largest smaller size that fits. A number cut at the
// edge of its cell would read as another number, so it is made smaller
// instead. `drop` is how far the smaller text moves down to keep the
// baseline of the full size.
QFont FittedFont(const QFont& font, const QString& text, double width, double& drop) {
  drop = 0;
  const QFontMetricsF full(font);
  const double natural = full.horizontalAdvance(text);
  if (natural <= width || width <= 0 || font.pixelSize() <= 1) return font;
  QFont fitted = font;
  int size = std::max(1, static_cast<int>(std::floor(font.pixelSize() * width / natural)));
  fitted.setPixelSize(size);
  // Widths are nearly proportional to the size; the few steps cover rounding.
  for (int step = 0; step < 16 && size > 1; ++step) {
    if (QFontMetricsF(fitted).horizontalAdvance(text) <= width) break;
    size = std::max(1, std::min(size - 1, static_cast<int>(size * 0.98)));
    fitted.setPixelSize(size);
  }
  drop = full.ascent() - QFontMetricsF(fitted).ascent();
  return fitted;
}

class OpPainter {
 public:
  OpPainter(QPainter& p, const QRectF& page) : p_(p), page_(page) {}

  void operator()(const TextOp& op) {
    const QRectF box(op.Left, op.Top, op.Width, op.Height);
    p_.save();
    if (op.Opaque && op.Width > 0 && op.Height > 0) p_.fillRect(box, ToQColor(op.BackColor));
    if (!op.Text.empty()) {
      if (op.Clip) p_.setClipRect(box, Qt::IntersectClip);
      const QString text = QString::fromUtf8(op.Text.c_str());
      QFont font = ReportQtFont(op.font);
      QRectF textBox = box;
      // A cell or label holds its text whole: a wider text is drawn smaller.
      // A multi-line text wraps instead; an unclipped box only anchors it.
      if (op.Clip && !op.MultiLine) {
        double drop = 0;
        font = FittedFont(font, text, op.Width, drop);
        textBox.translate(0, drop);
      }
      p_.setFont(font);
      p_.setPen(ToQColor(op.ForeColor));
      int flags = ToQtAlign(op.Alignment) | Qt::AlignTop |
                  (op.MultiLine ? Qt::TextWordWrap : Qt::TextSingleLine);
      // An unclipped box only anchors the text; the text may run past it.
      if (!op.Clip) flags |= Qt::TextDontClip;
      p_.drawText(textBox, flags, text);
    }
    p_.restore();
  }

  void operator()(const LineOp& op) {
    QPen pen(ToQColor(op.color));
    pen.setWidthF(op.Width);
    pen.setCapStyle(Qt::RoundCap);
    p_.setPen(pen);
    p_.drawLine(QPointF(op.X1, op.Y1), QPointF(op.X2, op.Y2));
  }

  void operator()(const ImageOp& op) {
    p_.drawImage(QRectF(op.Left, op.Top, op.Width, op.Height), op.Picture);
  }

  void operator()(const ClipOp& op) {
    if (op.On) {
      p_.setClipRect(page_.intersected(QRectF(op.Left, op.Top, op.Width, op.Height)));
    } else {
      p_.setClipRect(page_);
    }
  }

 private:
  QPainter& p_;
  QRectF page_;
};

}  // namespace

QFont ReportQtFont(const Font& font) {
  QFont f = JapaneseFont(font.Name, 9);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 20))));
  f.setBold(font.Bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

double ReportTextWidth(const Font& font, const std::string& text) {
  return QFontMetricsF(ReportQtFont(font)).horizontalAdvance(QString::fromUtf8(text.c_str()));
}

TextWidthMm CommentLineMeasure(double fontSize) {
  Font font;  // the report's gothic
  font.Size = fontSize;
  return [font](const std::string& text) { return ReportTextWidth(font, text) / kTwipsPerMm; };
}

void PaintReportPage(QPainter& painter, const FinishedReport& report, int index,
                     const QRectF& target) {
  if (index < 0 || index >= report.PageCount() || report.PageWidth <= 0 ||
      report.PageHeight <= 0) {
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.translate(target.topLeft());
  painter.scale(target.width() / report.PageWidth, target.height() / report.PageHeight);
  const QRectF page(0, 0, report.PageWidth, report.PageHeight);
  painter.setClipRect(page);
  OpPainter paint(painter, page);
  for (const PageOp& op : report.Pages[index].Ops) std::visit(paint, op);
  painter.restore();
}

bool WriteReportPdf(const FinishedReport& report, const std::string& path,
                    const std::string& title) {
  QPdfWriter writer(QString::fromUtf8(path.c_str()));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  writer.setResolution(1200);
  writer.setTitle(QString::fromUtf8(title.c_str()));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const QRectF sheet(QPointF(0, 0), writer.pageLayout().fullRectPixels(writer.resolution()).size());
  for (int i = 0; i < report.PageCount(); ++i) {
    if (i > 0 && !writer.newPage()) return false;
    PaintReportPage(painter, report, i, sheet);
  }
  return painter.end();
}

}  // namespace zel::report
