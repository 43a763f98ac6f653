#include "report/page_paint.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/qt_app.h"
#include "report/line_breaks.h"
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

// What a single-line text keeps clear of its box at the end its alignment
// leaves open (both halves when centred): twice the widest run of blanks
// between its words, and at least a full character, so that two texts in
// cells side by side stand further apart than the words of either (a
// material name holds a blank, half or full width) and never read as one.
constexpr double kClearEm = 1.0;
constexpr double kClearBlanks = 2.0;

// The report font's pixel size is its point size in twips.
constexpr double kTwipsPerPoint = 20;

bool IsBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// The widest run of blanks between two other characters of `text`, in the
// font of `metrics`; 0 when it has none.
double WidestInnerBlank(const QFontMetricsF& metrics, const QString& text) {
  double widest = 0;
  qsizetype start = -1;  // first blank of the run, -1 outside a run
  bool words = false;    // a character other than a blank came before
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsBlank(text[i])) {
      if (words && start < 0) start = i;
      continue;
    }
    if (start >= 0) widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start)));
    start = -1;
    words = true;
  }
  return widest;
}

// That room for `text` at the size of `metrics` (`pixelSize`), in ems.
double ClearEmOf(double widestBlank, int pixelSize) {
  return std::max(kClearEm, kClearBlanks * widestBlank / std::max(1, pixelSize));
}
double ClearEm(const QFontMetricsF& metrics, const QString& text, int pixelSize) {
  return ClearEmOf(WidestInnerBlank(metrics, text), pixelSize);
}

// The room a text at `pixelSize` keeps clear of its box's open end:
// `clearEm` of its size, and at least `clearTwips`, what the text beside it
// asks for.
double ClearRoom(int pixelSize, double clearEm, double clearTwips) {
  return std::max(pixelSize * clearEm, clearTwips);
}

// True when a text `advance` wide at `pixelSize` leaves its room (ClearRoom)
// in `width`.
bool FitsClear(double advance, int pixelSize, double clearEm, double clearTwips, double width) {
  return advance + ClearRoom(pixelSize, clearEm, clearTwips) <= width;
}

// The font of a single-line text in a box `width` wide: the font itself when
// the text fits with `clearEm` of room, else the largest smaller size that
// does. A number cut at the edge of its cell would read as another number,
// so it is made smaller instead. `drop` is how far the smaller text moves
// down to keep the baseline of the full size; `advance` is the text's width
// in the font returned.
QFont FittedFont(const QFont& font, const QFontMetricsF& full, const QString& text, double clearEm,
                 double clearTwips, double width, double& drop, double& advance) {
  drop = 0;
  advance = full.horizontalAdvance(text);
  if (width <= 0 || font.pixelSize() <= 1 || FitsClear(advance, font.pixelSize(), clearEm, clearTwips, width)) {
    return font;
  }
  const double perPixel = advance / font.pixelSize();
  QFont fitted = font;
  const double room = std::max(0.0, width - clearTwips);
  int size = std::clamp(static_cast<int>(std::floor(std::min(width / (perPixel + clearEm), room / perPixel))), 1,
                        font.pixelSize() - 1);
  fitted.setPixelSize(size);
  // Widths are nearly proportional to the size; the few steps cover rounding.
  for (int step = 0; step < 16 && size > 1; ++step) {
    advance = QFontMetricsF(fitted).horizontalAdvance(text);
    if (FitsClear(advance, size, clearEm, clearTwips, width)) break;
    size = std::max(1, std::min(size - 1, static_cast<int>(size * 0.98)));
    fitted.setPixelSize(size);
  }
  const QFontMetricsF small(fitted);
  advance = small.horizontalAdvance(text);
  drop = full.ascent() - small.ascent();
  return fitted;
}

// A text of a multi-line box as it is laid out `width` wide in `font`: a
// line end typed into it ends a line, and it is broken where every report
// text is (BreakLines), each line ended by a line separator.
QString WrappedText(const std::string& text, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  const auto measure = [&](const std::string& line) { return metrics.horizontalAdvance(QString::fromUtf8(line.c_str())); };
  QStringList lines;
  for (const std::string& line : BreakLines(text, std::max(1.0, width), measure)) {
    lines << QString::fromUtf8(line.c_str());
  }
  return lines.join(QChar::LineSeparator);
}

// Lays out a multi-line text `width` wide in `layout`, its text broken into
// lines (WrappedText) and its font set, the lines one below another from 0
// down, and gives the height they take.
double LayOutWrapped(QTextLayout& layout, double width, Qt::Alignment alignment) {
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  const double leading = QFontMetricsF(layout.font()).leading();
  double y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (line.lineNumber() > 0) y = std::ceil(y + leading);
    line.setLineWidth(std::max(1.0, width));
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return y;
}

// Paints the operations of a page. Every state change costs a PDF page its
// own graphics state, so the painter is left as the last operation set it:
// font and pen change only when an operation needs other ones, and a text is
// clipped to its box only when it does not fit in it.
class OpPainter {
 public:
  OpPainter(QPainter& p, const QRectF& page) : p_(p), page_(page) {}

  // The widest blank between the words of the text beside the next text's
  // open end, in twips (NeighbourBlanks).
  // The widest blank inside the next text and beside it (CellBlanks), in twips.
  void SetBlanks(double own, double beside) {
    ownBlank_ = own;
    besideBlank_ = beside;
  }

  void operator()(const TextOp& op) {
    const QRectF box(op.Left, op.Top, op.Width, op.Height);
    if (op.Opaque && op.Width > 0 && op.Height > 0) p_.fillRect(box, ToQColor(op.BackColor));
    if (op.Text.empty()) return;
    const QString text = QString::fromUtf8(op.Text.c_str());
    if (!fontKnown_ || op.font.Name != font_.Name || op.font.Size != font_.Size || op.font.Bold != font_.Bold) {
      font_ = op.font;
      fontKnown_ = true;
      qfont_ = ReportQtFont(op.font);
      metrics_.emplace(qfont_);
      ++fontGeneration_;
      glyphs_.clear();
    }
    QFont font = qfont_;
    QRectF textBox = box;
    int flags = ToQtAlign(op.Alignment) | Qt::AlignTop | Qt::TextSingleLine;
    bool clip = false;
    if (op.Clip && !op.MultiLine) {
      // A cell or label holds its text whole and clear of its end: a wider
      // text is drawn smaller. One well inside its cell by its characters'
      // own advances is known to fit without laying it out.
      Characters chars;
      const bool plain = Measure(text, chars);
      const double clearEm = ClearEmOf(ownBlank_, qfont_.pixelSize());
      const double clearTwips = kClearBlanks * besideBlank_;
      double drop = 0, advance = chars.advance;
      if (!(plain && FitsClear(chars.advance, qfont_.pixelSize(), clearEm, clearTwips, op.Width * 0.99))) {
        font = FittedFont(qfont_, *metrics_, text, clearEm, clearTwips, op.Width, drop, advance);
        textBox.translate(0, drop);
      }
      // The ink of the line as it is laid out: the baseline an ascent below
      // the top, the start where the alignment puts the advance. A row is
      // often lower than the font's line height, but its glyphs are not.
      std::optional<QFontMetricsF> fitted;
      if (font.pixelSize() != qfont_.pixelSize()) fitted.emplace(font);
      const QFontMetricsF& m = fitted ? *fitted : *metrics_;
      QRectF ink;
      if (fitted || !plain) {
        ink = m.tightBoundingRect(text);
      } else if (chars.inked) {
        ink = QRectF(0, chars.top, advance, chars.bottom - chars.top);
      }
      double x = op.Left;
      if (op.Alignment == Align::Center) x += (op.Width - advance) / 2;
      if (op.Alignment == Align::Right) x += op.Width - advance;
      ink.translate(x, textBox.top() + m.ascent());
      clip = !ink.isEmpty() && !box.contains(ink);
    } else if (op.MultiLine) {
      // A multi-line text wraps at the box width and may run below it.
      QTextLayout layout(WrappedText(op.Text, qfont_, op.Width), qfont_);
      const double height = LayOutWrapped(layout, op.Width, ToQtAlign(op.Alignment));
      SetTextPen(op.ForeColor);
      p_.save();
      if (op.Clip && height > op.Height) p_.setClipRect(box, Qt::IntersectClip);
      layout.draw(&p_, box.topLeft());
      p_.restore();
      return;
    }
    // An unclipped box only anchors the text; the text may run past it.
    if (!clip) flags |= Qt::TextDontClip;
    SetFont(font);
    SetTextPen(op.ForeColor);
    if (clip) {
      p_.save();
      p_.setClipRect(box, Qt::IntersectClip);
      p_.drawText(textBox, flags, text);
      p_.restore();
    } else {
      p_.drawText(textBox, flags, text);
    }
  }

  void operator()(const LineOp& op) {
    if (pen_ != Pen::Line || penColor_ != op.color || penWidth_ != op.Width) {
      QPen pen(ToQColor(op.color));
      pen.setWidthF(op.Width);
      pen.setCapStyle(Qt::RoundCap);
      p_.setPen(pen);
      pen_ = Pen::Line;
      penColor_ = op.color;
      penWidth_ = op.Width;
    }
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
  enum class Pen { Unset, Text, Line };

  // A line of text in the report font at full size, from its characters:
  // the sum of their advances, which is the line's width (no kerning), and
  // their ink up and down from the baseline, which lies within that width
  // when no character's ink reaches outside its own advance. Each character
  // is measured once a font.
  struct Characters {
    double advance = 0;
    double top = 0, bottom = 0;  // y down
    bool inked = false;
  };
  // False when a character could make the line other than that (a mark, a
  // surrogate, a control character, ink outside its advance): the line is
  // then measured as laid out.
  bool Measure(const QString& text, Characters& out) {
    for (const QChar c : text) {
      auto it = glyphs_.find(c.unicode());
      if (it == glyphs_.end()) {
        // The character's ink as a line of it alone is measured, which is
        // its part of the ink of any line.
        Glyph g;
        const QRectF ink = metrics_->tightBoundingRect(QString(c));
        g.advance = metrics_->horizontalAdvance(c);
        g.top = ink.top();
        g.bottom = ink.bottom();
        g.inked = !ink.isEmpty();
        g.plain = !c.isSurrogate() && !c.isMark() && c.unicode() >= 0x20 &&
                  (!g.inked || (ink.left() >= 0 && ink.right() <= g.advance));
        it = glyphs_.emplace(c.unicode(), g).first;
      }
      const Glyph& g = it->second;
      if (!g.plain) return false;
      out.advance += g.advance;
      if (!g.inked) continue;
      out.top = out.inked ? std::min(out.top, g.top) : g.top;
      out.bottom = out.inked ? std::max(out.bottom, g.bottom) : g.bottom;
      out.inked = true;
    }
    return true;
  }

  // `font` is qfont_, perhaps at a smaller size.
  void SetFont(const QFont& font) {
    if (setGeneration_ == fontGeneration_ && font.pixelSize() == setPixels_) return;
    p_.setFont(font);
    setGeneration_ = fontGeneration_;
    setPixels_ = font.pixelSize();
  }

  void SetTextPen(Color color) {
    if (pen_ == Pen::Text && penColor_ == color) return;
    p_.setPen(ToQColor(color));
    pen_ = Pen::Text;
    penColor_ = color;
  }

  QPainter& p_;
  QRectF page_;
  double ownBlank_ = 0;
  double besideBlank_ = 0;
  // The report font of the last text, as Qt's font and its metrics.
  bool fontKnown_ = false;
  Font font_;
  QFont qfont_;
  std::optional<QFontMetricsF> metrics_;
  int fontGeneration_ = 0;
  struct Glyph {
    double advance = 0;
    double top = 0, bottom = 0;  // ink from the baseline, y down
    bool inked = false;
    bool plain = false;
  };
  std::unordered_map<char16_t, Glyph> glyphs_;
  // What the painter was last set to.
  int setGeneration_ = 0;  // 0: no font set yet
  int setPixels_ = 0;
  Pen pen_ = Pen::Unset;
  Color penColor_ = 0;
  double penWidth_ = 0;
};

}  // namespace

QFont ReportQtFont(const Font& font) {
  QFont f = JapaneseFont(font.Name, 9);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * kTwipsPerPoint))));
  f.setBold(font.Bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

double ReportTextWidth(const Font& font, const std::string& text) {
  return QFontMetricsF(ReportQtFont(font)).horizontalAdvance(QString::fromUtf8(text.c_str()));
}

double WrappedTextHeight(const Font& font, const std::string& text, double width) {
  const QFont f = ReportQtFont(font);
  QTextLayout layout(WrappedText(text, f, width), f);
  return LayOutWrapped(layout, width, Qt::AlignLeft);
}

double ReportTextBoxWidth(const Font& font, const std::string& text, double besideBlank) {
  const QFont f = ReportQtFont(font);
  const QFontMetricsF metrics(f);
  const QString t = QString::fromUtf8(text.c_str());
  return metrics.horizontalAdvance(t) +
         ClearRoom(f.pixelSize(), ClearEm(metrics, t, f.pixelSize()), kClearBlanks * besideBlank);
}

double FittedTextSize(const Font& font, const std::string& text, double width, double besideBlank) {
  const QFont f = ReportQtFont(font);
  const QFontMetricsF metrics(f);
  const QString t = QString::fromUtf8(text.c_str());
  double drop = 0, advance = 0;
  const QFont fitted = FittedFont(f, metrics, t, ClearEm(metrics, t, f.pixelSize()), kClearBlanks * besideBlank,
                                  width, drop, advance);
  return fitted.pixelSize() / kTwipsPerPoint;
}

double WidestBlank(const Font& font, const std::string& text) {
  return WidestInnerBlank(QFontMetricsF(ReportQtFont(font)), QString::fromUtf8(text.c_str()));
}

std::string MiddleElided(const Font& font, const std::string& text, double width) {
  if (text.empty() || FittedTextSize(font, text, width) >= font.Size) return text;
  const QFont f = ReportQtFont(font);
  const QFontMetricsF metrics(f);
  const QString t = QString::fromUtf8(text.c_str());
  // The room the painter keeps clear changes with the blanks left in; the
  // few steps cover it.
  for (double room = width - f.pixelSize() * ClearEm(metrics, t, f.pixelSize()); room > 0; room -= f.pixelSize() / 4.0) {
    const std::string shortened = metrics.elidedText(t, Qt::ElideMiddle, room).toStdString();
    if (FittedTextSize(font, shortened, width) >= font.Size) return shortened;
  }
  return {};
}

TextWidthMm CommentLineMeasure(double fontSize) {
  Font font;  // the report's gothic
  font.Size = fontSize;
  return [font](const std::string& text) { return ReportTextBoxWidth(font, text) / kTwipsPerMm; };
}

namespace {

// A text of a cell or label: one line, held in its box.
const TextOp* CellText(const PageOp& op) {
  const auto* text = std::get_if<TextOp>(&op);
  return text && text->Clip && !text->MultiLine && !text->Text.empty() ? text : nullptr;
}

// For each operation of a page, in twips (0 for others): the widest blank
// between the words of its own text, and that of the cell texts that begin
// beside its open end (the right end of a text aligned left, the left end of
// one aligned right, both of one centred). Such a cell lies on the same row
// at most a character away, its text aligned towards this one. Its text keeps
// more than that clear, so that a material name with a full-width blank
// beside one without still reads as two. A text beside it that is drawn
// smaller in its own box has its blanks narrower by as much: the text keeps
// clear of them as they are drawn, not at its full size.
struct CellBlanks {
  std::vector<double> own, beside;
};

CellBlanks NeighbourBlanks(const std::vector<PageOp>& ops) {
  CellBlanks blanks{std::vector<double>(ops.size(), 0), std::vector<double>(ops.size(), 0)};
  std::vector<double>& own = blanks.own;
  std::vector<double>& beside = blanks.beside;
  std::vector<double> drawn(ops.size(), 0);  // the widest blank as drawn
  std::vector<size_t> cells, withBlanks;
  for (size_t i = 0; i < ops.size(); ++i) {
    const TextOp* t = CellText(ops[i]);
    if (!t) continue;
    cells.push_back(i);
    const QString text = QString::fromUtf8(t->Text.c_str());
    if (std::any_of(text.begin(), text.end(), IsBlank)) {
      const QFont font = ReportQtFont(t->font);
      const QFontMetricsF metrics(font);
      own[i] = WidestInnerBlank(metrics, text);
      if (own[i] > 0) {
        double drop = 0, advance = 0;
        const QFont fitted =
            FittedFont(font, metrics, text, ClearEmOf(own[i], font.pixelSize()), 0, t->Width, drop, advance);
        drawn[i] = own[i] * fitted.pixelSize() / font.pixelSize();
        withBlanks.push_back(i);
      }
    }
  }
  if (withBlanks.empty()) return blanks;
  for (size_t i : cells) {
    const TextOp& a = *CellText(ops[i]);
    const double reach = std::max(1L, std::lround(a.font.Size * kTwipsPerPoint));  // an em
    for (size_t j : withBlanks) {
      if (j == i || drawn[j] <= beside[i]) continue;
      const TextOp& b = *CellText(ops[j]);
      if (b.Top >= a.Top + a.Height || a.Top >= b.Top + b.Height) continue;
      const double right = b.Left - (a.Left + a.Width);  // b beside a's right end
      const double left = a.Left - (b.Left + b.Width);   // b beside a's left end
      const bool besideRight =
          a.Alignment != Align::Right && b.Alignment == Align::Left && right > -1 && right <= reach;
      const bool besideLeft =
          a.Alignment != Align::Left && b.Alignment == Align::Right && left > -1 && left <= reach;
      if (besideRight || besideLeft) beside[i] = drawn[j];
    }
  }
  return blanks;
}

}  // namespace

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
  const std::vector<PageOp>& ops = report.Pages[index].Ops;
  const CellBlanks blanks = NeighbourBlanks(ops);
  for (size_t i = 0; i < ops.size(); ++i) {
    paint.SetBlanks(blanks.own[i], blanks.beside[i]);
    std::visit(paint, ops[i]);
  }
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
