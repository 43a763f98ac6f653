#include "report/report_parts.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "report/handoff_data.h"
#include "report/page_paint.h"
#include "report/template_report.h"

namespace zel::report {

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
// The tables begin 2 mm below the picture.
constexpr double kGapBelowPicture = 113.4;

// Whole twips as the canvas takes them: to the nearest, halves to even.
double Whole(double v) { return std::nearbyint(v); }

// A value made a 16-bit whole number (halves to even), held to its range.
int Whole16(double v) {
  const double r = std::nearbyint(v);
  if (std::isnan(r)) return 0;
  return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}

// Where the drawing goes: page point of a drawing point is
// ((x − dx) × K × 56.7 + mx, (dy − y) × K × 56.7 + my).
struct DrawingPlace {
  double K = 0, mx = 0, my = 0, dx = 0, dy = 0;
};

void DrawPictureRecord(PageCanvas& canvas, const PictureRecord& rec, const DrawingPlace& at,
                       const ReportSettingsRecord& settings) {
  using Kind = PictureRecord::Kind;
  const std::vector<double>& v = rec.values;
  auto X = [&](double x) { return (x - at.dx) * at.K * kTwipsPerMm + at.mx; };
  auto Y = [&](double y) { return (at.dy - y) * at.K * kTwipsPerMm + at.my; };
  auto line = [&](double xa, double ya, double xb, double yb) {
    canvas.DrawLine(Whole(xa), Whole(ya), Whole(xb), Whole(yb));
  };
  switch (rec.kind) {
    case Kind::PenColor:
      canvas.PenColor = PenColorFromNumber(Whole16(v[0]), settings);
      break;
    case Kind::RgbColor: {
      auto whole = [](double x) {
        return static_cast<long>(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
      };
      canvas.PenColor = PenColorFromRgb(whole(v[0]), whole(v[1]), whole(v[2]), settings);
      break;
    }
    case Kind::PenWidth:
      canvas.PenWidth = v[0] > 1 ? Whole16((v[0] - 1) * 3) : 1;
      break;
    case Kind::FontSize:
      if (v[0] > 0) canvas.font.Size = v[0];
      break;
    case Kind::Line:
      line(X(v[0]), Y(v[1]), X(v[2]), Y(v[3]));
      break;
    case Kind::Circle: {
      const double cx = X(v[0]), cy = Y(v[1]), R = at.K * kTwipsPerMm * v[2];
      for (int i = 0; i <= 360; ++i) {
        line(cx + R * SinDeg(i), cy + R * CosDeg(i), cx + R * SinDeg(i + 1),
             cy + R * CosDeg(i + 1));
      }
      break;
    }
    case Kind::Arc: {
      const double cx = X(v[0]), cy = Y(v[1]), R = at.K * kTwipsPerMm * v[2];
      const double a1 = v[3];
      double a2 = v[4];
      if (a2 < a1) a2 += 360;
      // No arc goes round more than once: a damaged file's huge angles would
      // otherwise cost tens of thousands of chords a record.
      const double sweep = std::min(a2 - a1, 360.0);
      const int n = std::clamp(Whole16(std::floor(sweep)) + 1, 1, 361);
      const double step = sweep / n;
      for (int j = 0; j < n; ++j) {
        const double t = a1 + j * step;
        line(cx + R * CosDeg(t), cy - R * SinDeg(t), cx + R * CosDeg(t + step),
             cy - R * SinDeg(t + step));
      }
      break;
    }
    case Kind::Text: {
      const double s = std::nearbyint(canvas.font.Size * 10000) / 10000;
      long chars = 0;  // characters, not bytes
      for (unsigned char c : rec.text) chars += (c & 0xC0) != 0x80;
      canvas.DrawText(rec.text, Whole(X(v[0])), Whole(Y(v[1])), Whole(chars * s * kTwipsPerMm),
                      Whole(s * kTwipsPerMm));
      break;
    }
  }
}

}  // namespace

// ---- master report ----------------------------------------------------------------

void AddHeadingAndFooter(Report& report) {
  auto place = [](auto& c, double l, double t, double w, double h) {
    c.Left = l;
    c.Top = t;
    c.Width = w;
    c.Height = h;
  };
  Band& header = report.ReportHeader;
  TextControl& title = header.AddLabel("LblTitle");
  place(title, 0, 0, 8646, 283);
  title.Caption = "Title";
  title.font = {kGothic, 12, true};
  TextControl& date = header.AddLabel("LblDate");
  place(date, 5386, 0, 4960, 283);
  date.Caption = "Date";
  date.font = {kGothic, 9, false};
  date.Alignment = Align::Right;
  TextControl& kind = header.AddLabel("LblDspKind");
  place(kind, 0, 283, 10346, 284);
  kind.font = {kGothic, 9, false};
  ImageControl& image = header.AddImage("Image1");
  place(image, 0, 567, 5953, 142);

  Band& footer = report.PageFooter;
  TextControl& page = footer.AddField("Txt1");
  place(page, 1559, 0, 425, 283);
  page.summary = TextControl::Summary::PageNumber;
  page.Alignment = Align::Right;
  TextControl& slash = footer.AddLabel("LblPage");
  place(slash, 2409, 0, 284, 283);
  slash.Caption = "/";
  slash.Alignment = Align::Center;
  TextControl& count = footer.AddField("Txt2");
  place(count, 3118, 0, 425, 283);
  count.summary = TextControl::Summary::PageCount;
  for (TextControl* c : {&page, &slash, &count}) c->font = {kGothic, 9, false};
}

void ReadHeading(Report& report, const std::string& workPath) {
  TextReader in = OpenHandOff(workPath + kDataFileName);
  in.InputItem();  // "計算タイトル"
  report.ReportHeader.Text("LblTitle").Caption = in.InputItem();
  in.InputItem();  // "ファイル名，作成日付"
  report.ReportHeader.Text("LblDate").Caption = in.InputItem();
  KeepTitleClearOfDate(report);
}

namespace {

// A heading label whose box would hold its text on one line only smaller
// than `size` is wrapped at that size instead, growing downwards: a text
// drawn smaller still would no longer be read at a glance.
void WrapWhenSmallerThan(TextControl& label, double size) {
  if (label.Caption.empty() || FittedTextSize(label.font, label.Caption, label.Width) >= size) return;
  label.font.Size = size;
  label.MultiLine = true;
  label.Height = std::max(label.Height, std::ceil(WrappedTextHeight(label.font, label.Caption, label.Width)));
}

// Moves every label and picture of the report header that starts at or
// below `below` down by `grow` (up where it is negative), and the header's
// end with them.
void MoveHeaderDown(Band& header, double below, double grow) {
  if (grow == 0) return;
  for (TextControl& c : header.Texts()) {
    if (c.Top >= below) c.Top += grow;
  }
  for (ImageControl& c : header.Images()) {
    if (c.Top >= below) c.Top += grow;
  }
  header.Height += grow;  // a design with a picture sets it anew below it
}

// True when `shown`, the file-name and date line with its middle left out,
// still holds what the line is read for: the start of the name, and all
// after its last point (the extension, the closing delimiter and the date).
// A line without a point is held only whole.
bool KeepsNameEnds(const std::string& shown, const std::string& line) {
  if (shown == line) return true;
  const size_t point = line.rfind('.');
  const size_t cut = shown.find("…");
  if (point == std::string::npos || point == 0 || cut == std::string::npos) return false;
  const std::string tail = line.substr(point);
  long before = 0;  // characters before the ellipsis
  for (size_t i = 0; i < cut; ++i) before += (static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80;
  return before >= 2 && shown.size() >= cut + 3 + tail.size() && shown.ends_with(tail);
}

// The size of the wrapped heading labels below which they are no longer
// made smaller to keep the report header on its first page (nor below the
// least size of the report's text), and the height of a heading row, which
// none of them is made lower than.
constexpr double kLeastHeadingSize = 4;
constexpr double kHeadingRow = 283;

}  // namespace

void KeepTitleClearOfDate(Report& report) {
  Band& header = report.ReportHeader;
  TextControl& title = header.Text("LblTitle");
  TextControl& date = header.Text("LblDate");
  const double right = date.Left + date.Width;  // the right margin
  const double rowBottom = std::max(title.Top + title.Height, date.Top + date.Height);
  const double wholeRow = std::clamp(right - title.Left, 0.0, title.Width);
  // A long data-file name would make the whole line too small to read: the
  // line keeps its size and leaves out the middle of what it cannot hold,
  // keeping the name's start, its extension and the date. Where the room
  // holds not even those, the line is kept whole on rows of its own below
  // the title, wrapped at its size.
  const std::string line = date.Caption;
  date.Caption = MiddleElided(date.font, line, date.Width);
  const bool wrapLine = !KeepsNameEnds(date.Caption, line);
  if (wrapLine) {
    date.Caption = line;
    date.Width = wholeRow;
    date.MultiLine = true;
    date.Height = std::max(date.Height, std::ceil(WrappedTextHeight(date.font, line, date.Width)));
  } else {
    date.Width =
        date.Caption.empty() ? 0 : std::min(date.Width, std::ceil(ReportTextBoxWidth(date.font, date.Caption)));
  }
  date.Left = right - date.Width;
  title.Width = wrapLine ? wholeRow : std::clamp(date.Left - title.Left, 0.0, title.Width);
  if (!wrapLine &&
      (title.Caption.empty() || FittedTextSize(title.font, title.Caption, title.Width) >= date.font.Size)) {
    return;
  }
  // Between wide margins the line would leave the title a few characters a
  // line, or no room at all: the line gives way to a row of its own below
  // the title, which takes the whole row.
  const bool lineBelow = wrapLine || (title.Width < wholeRow / 2 && !date.Caption.empty());
  if (lineBelow) title.Width = wholeRow;
  WrapWhenSmallerThan(title, date.font.Size);
  const double titleBottom = title.Top + title.Height;
  MoveHeaderDown(header, rowBottom,
                 (lineBelow ? titleBottom + date.Height : std::max(titleBottom, date.Top + date.Height)) - rowBottom);
  if (lineBelow) date.Top = titleBottom;
}

double FirstPageBody(const Report& report) {
  auto extent = [](const Band& band) {
    double bottom = band.Height;
    for (const TextControl& c : band.Texts()) {
      if (c.Visible) bottom = std::max(bottom, c.Top + c.Height);
    }
    return bottom;
  };
  const PageMargins& m = report.Margins;
  return std::max(0.0, report.Printer.PageHeight() - m.Top - m.Bottom - extent(report.PageHeader) -
                           extent(report.PageFooter));
}

void KeepHeaderOnFirstPage(Report& report, double below, double fontSize) {
  const double leastSize = std::max(kLeastHeadingSize, fontSize * kLeastTableScale);
  Band& header = report.ReportHeader;
  TextControl& kind = header.Text("LblDspKind");
  const double room = FirstPageBody(report);
  std::vector<TextControl*> wrapped;
  for (const char* name : {"LblTitle", "LblDate", "LblDspKind"}) {
    TextControl& label = header.Text(name);
    if (label.MultiLine && !label.Caption.empty()) wrapped.push_back(&label);
  }
  // The largest of them a step smaller at a time, each wrapped anew at its
  // width and what stands below it moved up by the height it gave back.
  while (kind.Top + kind.Height + below > room) {
    TextControl* largest = nullptr;
    for (TextControl* label : wrapped) {
      if (label->font.Size > leastSize && (!largest || label->font.Size > largest->font.Size)) largest = label;
    }
    if (!largest) return;
    const double bottom = largest->Top + largest->Height;
    largest->font.Size = std::max(leastSize, largest->font.Size - 0.5);
    largest->Height =
        std::max(kHeadingRow, std::ceil(WrappedTextHeight(largest->font, largest->Caption, largest->Width)));
    MoveHeaderDown(header, bottom, largest->Top + largest->Height - bottom);
  }
}

void KeepCaptionWhole(Report& report) {
  TextControl& kind = report.ReportHeader.Text("LblDspKind");
  const double bottom = kind.Top + kind.Height;
  WrapWhenSmallerThan(kind, kind.font.Size);
  MoveHeaderDown(report.ReportHeader, bottom, kind.Top + kind.Height - bottom);
}

void StartMasterReport(Report& report, const ReportSettingsRecord& settings,
                       ReportSectionTable& sections) {
  // Always A4 portrait; another paper is reached by scaling whole pages.
  report.Printer.PaperSize = kPaperA4;
  report.Printer.Orientation = kPortrait;
  sections.PageWidth = report.Printer.PageWidth();
  sections.PageHeight = report.Printer.PageHeight();
  sections.PrintableWidth =
      sections.PageWidth - settings.MarginLeft * kTwipsPerMm - settings.MarginRight * kTwipsPerMm;
  PageMargins& m = report.Margins;
  m.Bottom = settings.MarginBottom * kTwipsPerMm;
  m.Top = settings.MarginTop * kTwipsPerMm;
  m.Left = settings.MarginLeft * kTwipsPerMm;
  m.Right = settings.MarginRight * kTwipsPerMm;

  // The file-name and date line and the page number end at the right margin.
  // Between wide margins the heading's lines are narrowed to the printable
  // width: at their designed widths they would start left of the left margin
  // or run past the right one.
  const double P = sections.PageWidth - m.Left - m.Right;
  TextControl& date = report.ReportHeader.Text("LblDate");
  TextControl& kind = report.ReportHeader.Text("LblDspKind");
  TextControl& txt1 = report.PageFooter.Text("Txt1");
  TextControl& slash = report.PageFooter.Text("LblPage");
  TextControl& txt2 = report.PageFooter.Text("Txt2");
  date.Width = std::clamp(P, 0.0, date.Width);
  kind.Width = std::clamp(P - kind.Left, 0.0, kind.Width);
  // The page number, "/" and the page count share what there is when the
  // printable width is narrower than their boxes.
  const double footer = txt1.Width + slash.Width + txt2.Width;
  if (P < footer) {
    const double f = std::max(0.0, P) / footer;
    for (TextControl* c : {&txt1, &slash, &txt2}) c->Width *= f;
  }
  date.Left = P - date.Width;
  txt1.Left = P - txt1.Width - slash.Width - txt2.Width;
  slash.Left = P - slash.Width - txt2.Width;
  txt2.Left = P - txt2.Width;
}

void FormatHeaderPicture(Report& report, const std::string& workPath,
                         const ReportSettingsRecord& settings, const ReportSectionTable& sections,
                         const PictureRules& rules) {
  PageCanvas& canvas = report.Canvas;
  canvas.SetDrawRect(0, 0, canvas.Width, canvas.Height);
  canvas.BeginDraw();
  TextReader in = OpenHandOff(workPath + kPictureFileName, kDrawingFileLimit);
  const PictureHeader head = ReadPictureHeader(in, rules.Extents);

  Band& header = report.ReportHeader;
  TextControl& kind = header.Text("LblDspKind");
  ImageControl& image = header.Image("Image1");
  const PageMargins& m = report.Margins;
  const double x0 = m.Left;
  const double x1 = x0 + sections.PageWidth - m.Left - m.Right;
  // The picture starts below the caption line, which may wrap onto more
  // lines (KeepCaptionWhole).
  auto pictureTop = [&] { return m.Top + kind.Top + kind.Height; };
  double y0 = pictureTop();
  double y1 = y0;
  DrawingPlace at;

  // The picture and the 2 mm below it end above the page footer: the
  // heading leaves it at least its own height, or a quarter of the page.
  const double body = FirstPageBody(report);
  const double pictureBottom = m.Top + body - kGapBelowPicture;
  auto leaveRoomFor = [&](double height) {
    KeepHeaderOnFirstPage(report, std::min(height, body / 4) + kGapBelowPicture, settings.FontSize);
  };

  if (settings.ImgColor == 0) {
    kind.Caption = head.Caption;
    KeepCaptionWhole(report);
    double pw = head.WidthTwips / 100 * settings.ImgScale;
    double ph = head.HeightTwips / 100 * settings.ImgScale;
    // A bitmap wider than the printable width is narrowed to it in every
    // design: at its full width it would run past the margins, between wide
    // ones (or at the left margin) off the sheet.
    if (x1 - x0 < pw) {
      pw = x1 - x0;
      ph = pw / head.WidthTwips * head.HeightTwips;
    }
    leaveRoomFor(ph);
    y0 = pictureTop();
    // Taller than the room left above the page footer, it is made smaller.
    if (ph > 0 && y0 + ph > pictureBottom) {
      const double fitted = std::max(0.0, pictureBottom - y0);
      pw *= fitted / ph;
      ph = fitted;
    }
    const double cx = settings.ImgPos == 0 ? (x0 + x1) / 2 : x0 + pw / 2;
    y1 = y0 + ph;
    image.Height = ph;
    image.Width = pw;
    image.Left = cx - pw / 2 - m.Left;
    const std::string bmp = workPath + kPictureBitmapName;
    if (!image.Picture.load(QString::fromUtf8(bmp.c_str()))) {
      throw ReportError("cannot read " + bmp);
    }
  } else {
    image.Visible = false;
    // The caption names the scale the drawing is fitted to, and the drawing
    // fits below the caption: a caption that wraps onto another line leaves
    // the drawing less room, so it is fitted again.
    for (int pass = 0; pass < 4; ++pass) {
      double K = settings.ImgScale / 100.0;
      const double dw = std::fabs(head.XMin - head.XMax) * kTwipsPerMm * K * rules.DrawingEnlarge;
      const double dh = std::fabs(head.YMin - head.YMax) * kTwipsPerMm * K * rules.DrawingEnlarge;
      leaveRoomFor(dh);
      y0 = pictureTop();
      // The rest of the first page, above its footer.
      y1 = std::max(y0, pictureBottom);
      double aw = x1 - x0;
      double ah = y1 - y0;
      if (dw <= aw && dh <= ah) {
        aw = dw;
        ah = dh;
      } else if (dw <= aw) {
        K = ah * K / dh;
      } else if (dh <= ah) {
        K = K * aw / dw;
        ah = aw * dh / dw;
      } else if (aw / dw > ah / dh) {
        K = ah * K / dh;
      } else {
        K = K * aw / dw;
        ah = aw * dh / dw;
      }
      K = std::floor(K * 100 + 0.001) / 100;
      const double cx = settings.ImgPos == 0 ? (x0 + x1) / 2 : x0 + aw / 2;
      const double left = cx - aw / 2, right = cx + aw / 2;
      y1 = y0 + ah;
      at = {K, (left + right) / 2, (y0 + y1) / 2, (head.XMin + head.XMax) / 2,
            (head.YMin + head.YMax) / 2};
      std::string scale = ScaleText(K);
      if (rules.Style == ScaleStyle::NoLeadingZero && scale.rfind("0.", 0) == 0) scale.erase(0, 1);
      const bool noScale = !rules.NoScaleWord.empty() && head.Caption.find(rules.NoScaleWord) != std::string::npos;
      kind.Caption = noScale ? head.Caption : head.Caption + "  倍率=" + scale;
      const double height = kind.Height;
      KeepCaptionWhole(report);
      if (kind.Height == height) break;
    }
  }

  header.Height = y1 - m.Top + kGapBelowPicture;

  canvas.PenWidth = 1;
  canvas.PenColor = kRed;
  canvas.font.Name = kGothic;
  canvas.SetDrawRect(Whole(m.Left), Whole(y0), Whole(sections.PageWidth - m.Left - m.Right),
                     Whole(y1 - y0));

  if (settings.ImgColor != 0) {
    PictureRecord rec;
    while (ReadPictureRecord(in, rec)) DrawPictureRecord(canvas, rec, at, settings);
  }
  canvas.PenColor = kBlack;
  canvas.EndDraw();
}

// ---- section subreports --------------------------------------------------------------

double RowHeight(const ReportSettingsRecord& settings) {
  return (settings.LineSpacing + settings.FontSize) * kMmPerPoint * kTwipsPerMm;
}

Color ShadingColor(int rowShading) {
  return rowShading == 1 ? Rgb(240, 240, 240) : rowShading == 2 ? Rgb(220, 220, 220) : kWhite;
}

std::string WideSideMarginsMessage(double marginLeft, double marginRight) {
  const long paper = std::lround(kA4WidthTwips / kTwipsPerMm);  // 210 mm
  const long least = std::lround(kLeastPrintableWidthMm);
  if (paper - (marginLeft + marginRight) >= least) return {};
  return "左右の余白が広すぎます．印刷幅（用紙の幅 " + std::to_string(paper) +
         " mm から左右の余白を引いた幅）が " + std::to_string(least) +
         " mm 以上になるように，左右の余白の合計を " + std::to_string(paper - least) + " mm 以下にしてください．";
}

RowPlaces PlaceRowFields(const ColumnWidths& widthsMm, int columns, ColumnScale scale, double printableWidth,
                         double pageWidth, const std::vector<double>& leastWidths,
                         const std::vector<double>& fullWidths) {
  constexpr double kEps = 1e-6;
  const int n = std::clamp(columns, 0, ReportSectionTable::kColumns - 1);
  const double room = std::max(0.0, printableWidth);
  std::vector<double> w(static_cast<size_t>(n));
  double table = 0;
  for (int k = 0; k < n; ++k) {
    w[static_cast<size_t>(k)] = std::max(0, widthsMm[static_cast<size_t>(k) + 1]) * kTwipsPerMm;
    table += w[static_cast<size_t>(k)];
  }
  double s = scale == ColumnScale::PaperLine && pageWidth > 0 ? room / pageWidth : 1.0;
  if (table * s > room) s = room / table;
  const bool narrowed = s < kLeastTableScale && table > 0;
  if (narrowed) s = kLeastTableScale;

  // Each column at the scale, widened to what its texts need, no wider
  // than a line.
  std::vector<double> c(w.size());
  double total = 0;
  for (size_t k = 0; k < w.size(); ++k) {
    const double least = k < leastWidths.size() ? leastWidths[k] : 0;
    c[k] = std::min(std::max(w[k] * s, least), room);
    total += c[k];
  }

  RowPlaces row;
  if (total <= room + kEps) {
    // The width the line has to spare goes to the columns whose texts need
    // more to stand at the font's size, alike as far as it goes: a heading
    // a little too wide for its column would otherwise draw the column's
    // values smaller too.
    double need = 0;
    for (size_t k = 0; k < c.size() && k < fullWidths.size(); ++k) need += std::max(0.0, fullWidths[k] - c[k]);
    if (need > 0 && room - total > kEps) {
      const double share = std::min(1.0, (room - total) / need);
      for (size_t k = 0; k < c.size() && k < fullWidths.size(); ++k) c[k] += std::max(0.0, fullWidths[k] - c[k]) * share;
    }
    double x = 0;
    for (double width : c) {
      row.Columns.push_back({x, width, 0});
      x += width;
    }
    // A table wider than the paper line leaves its filler no width.
    const double end = scale == ColumnScale::PaperLine && !narrowed ? 210 * kTwipsPerMm * s : room;
    row.Fillers.push_back({x, std::max(0.0, end - x), 0});
    return row;
  }
  int line = 0;
  double x = 0;
  for (double cw : c) {
    if (x > 0 && x + cw > room + kEps) {
      row.Fillers.push_back({x, std::max(0.0, room - x), line});
      ++line;
      x = 0;
    }
    row.Columns.push_back({x, cw, line});
    x += cw;
  }
  row.Fillers.push_back({x, std::max(0.0, room - x), line});
  row.Lines = line + 1;
  return row;
}

std::string SectionEndKey(const ReportSectionTable& sections, int s) {
  return sections.EndKeys[s].empty() ? sections.Keys[s] + "_END" : sections.EndKeys[s];
}

std::vector<std::vector<std::string>> PeekRows(TextReader in, int columns, const std::string& endKey) {
  std::vector<std::vector<std::string>> rows;
  try {
    while (!in.Eof()) {
      std::vector<std::string> row;
      for (int a = 0; a < columns; ++a) {
        std::string item = in.InputItem();
        if (item == endKey) {
          if (!row.empty()) rows.push_back(std::move(row));
          return rows;
        }
        row.push_back(std::move(item));
      }
      rows.push_back(std::move(row));
    }
  } catch (const TextReadError&) {
    // A file cut short: FetchRow says so; the rows read so far are sized.
  }
  return rows;
}

void AddRowFields(Report& sub, const ColumnWidths& widthsMm, int columns, ColumnScale scale, double printableWidth,
                  double pageWidth, double rowHeight, double fontSize,
                  const std::vector<std::vector<std::string>>& rows) {
  const int n = std::clamp(columns, 0, ReportSectionTable::kColumns - 1);
  const Font full{kGothic, fontSize, false};
  const Font least{kGothic, fontSize * kLeastTableScale, false};
  // A text keeps clear of the blanks of the texts beside it (PaintReportPage):
  // each column counts with the widest blank of either neighbour.
  std::vector<double> blanks(static_cast<size_t>(n), 0);
  for (const std::vector<std::string>& r : rows) {
    for (size_t k = 0; k < r.size() && k < blanks.size(); ++k) blanks[k] = std::max(blanks[k], WidestBlank(full, r[k]));
  }
  auto beside = [&](size_t k) {
    return std::max(k > 0 ? blanks[k - 1] : 0.0, k + 1 < blanks.size() ? blanks[k + 1] : 0.0);
  };
  // The width each column needs to hold its widest text at the least size
  // and at the font's size, with a little to spare for the rounding of the
  // sizes.
  std::vector<double> leastWidths(static_cast<size_t>(n), 0), fullWidths(static_cast<size_t>(n), 0);
  for (const std::vector<std::string>& r : rows) {
    for (size_t k = 0; k < r.size() && k < leastWidths.size(); ++k) {
      if (r[k].empty()) continue;
      leastWidths[k] = std::max(leastWidths[k], std::ceil(ReportTextBoxWidth(least, r[k], beside(k)) * 1.01) + 1);
      fullWidths[k] = std::max(fullWidths[k], std::ceil(ReportTextBoxWidth(full, r[k], beside(k)) * 1.01) + 1);
    }
  }
  const RowPlaces row = PlaceRowFields(widthsMm, n, scale, printableWidth, pageWidth, leastWidths, fullWidths);
  auto add = [&](const std::string& name, const FieldPlace& at, int tag) -> TextControl& {
    TextControl& field = sub.Detail.AddField(name);
    field.Top = rowHeight * at.Line;
    field.Left = at.Left;
    field.Width = at.Width;
    field.Height = rowHeight;
    field.font = full;
    field.CanGrow = false;
    field.Tag = tag;
    field.Opaque = true;
    field.BackColor = kWhite;
    field.MultiLine = false;
    sub.Fields[field.Name] = "";
    return field;
  };
  for (int k = 0; k < n; ++k) {
    TextControl& field = add("Field" + std::to_string(k), row.Columns[static_cast<size_t>(k)], k);
    // One size for the whole column: that of its widest text.
    double size = fontSize;
    for (const std::vector<std::string>& r : rows) {
      if (static_cast<size_t>(k) < r.size() && !r[static_cast<size_t>(k)].empty()) {
        size = std::min(size, FittedTextSize(full, r[static_cast<size_t>(k)], field.Width, beside(static_cast<size_t>(k))));
      }
    }
    if (size < least.Size) {
      field.font = least;
      field.MultiLine = true;
      field.CanGrow = true;
    } else {
      field.font.Size = size;
    }
  }
  // Every filler carries the tag of the column after the last, which the
  // row delivery shades.
  for (size_t i = 0; i + 1 < row.Fillers.size(); ++i) add("Filler" + std::to_string(i), row.Fillers[i], n);
  add("Field" + std::to_string(n), row.Fillers.back(), n);
}

void AddCommentLabels(Report& sub, int lines, double top, double width, double rowHeight,
                      double fontSize, Band* band) {
  Band& into = band ? *band : sub.GroupFooter;
  for (int i = 0; i < lines; ++i) {
    TextControl& label = into.AddLabel("Label" + std::to_string(i));
    label.Left = 0;
    label.Top = rowHeight * i + top;
    label.Width = width;
    label.Height = rowHeight;
    label.font = {kGothic, fontSize, false};
    label.Tag = i;
    label.MultiLine = false;
  }
}

TextReader OpenHandOff(const std::string& path, size_t limit) {
  std::optional<TextReader> in = TextReader::Open(path, limit);
  if (!in) throw ReportError("cannot read " + path);
  in->ReadDoubledQuotes();
  return std::move(*in);
}

bool SeekItem(TextReader& in, const std::string& key) {
  while (!in.Eof()) {
    if (in.InputItem() == key) return true;
  }
  return false;
}

void ReadCommentLines(TextReader& in, Report& sub, int lines, Band* band) {
  Band& from = band ? *band : sub.GroupFooter;
  for (int i = 0; i < lines && !in.Eof(); ++i) {
    // The writer puts the comment line between double quotes.
    from.Text("Label" + std::to_string(i)).Caption = HandoffUnquoteLine(in.LineInput());
  }
}

bool FetchRow(TextReader& in, Report& sub, int columns, const std::string& endKey,
              RowShade& shade, bool (*startsShading)(const std::string& firstItem)) {
  auto paint = [&](TextControl& field) {
    if (shade.Phase == 0) field.BackColor = shade.Shade;
    if (shade.Phase == 1) field.BackColor = kWhite;
  };
  bool ended = false;
  int a = 0;
  for (; a < columns; ++a) {
    std::string item = in.InputItem();
    if (item == endKey) {
      ended = true;
      break;
    }
    TextControl& field = sub.Detail.Text("Field" + std::to_string(a));
    field.ForeColor = kBlack;
    if (shade.On) {
      if (a == 0 && shade.Phase == -1 && startsShading(item)) shade.Phase = 0;
      paint(field);
    }
    sub.Fields[field.Name] = std::move(item);
  }
  if (shade.On) {
    // The fields after the last one filled: after a full row, the fillers
    // of each of its lines.
    for (TextControl& field : sub.Detail.Texts()) {
      if (field.Tag >= a) paint(field);
    }
    if (shade.Phase == 0) {
      shade.Phase = 1;
    } else if (shade.Phase == 1) {
      shade.Phase = 0;
    }
  }
  return ended;
}

}  // namespace zel::report
