// The report engine: report designs made of bands and controls, run to a
// finished report of A4 portrait pages, each a list of drawing operations in
// twips (origin at the paper's top left corner, y downwards).
//
// A design derives from Report, builds its bands and controls in its
// constructor and overrides the event handlers it needs. Run() then calls
//   ReportStart, DataInitialize, PageStart (each page),
//   ReportHeaderFormat, and FetchData once per detail row,
// and lays the bands out:
//   report header (first page), page header (each page), group header,
//   detail (once per row), group footer (also when no row came), report
//   footer, page footer (foot of each page).
// A subreport control runs its report to its end where the control stands,
// its bands flowing over page breaks; subreports of one band run in the
// order of their tops. A band that does not fit on the rest of a page goes
// to the next page whole; one taller than a whole page breaks between its
// controls, so that nothing runs into the page footer. Page number and page
// count fields are filled in when the last page is known.
#pragma once

#include <QImage>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "report/page_units.h"

namespace zel::report {

// A colour value: red + 256 × green + 65536 × blue.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
inline constexpr Color kBlack = 0;
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);

// A font by its classic name ("ＭＳ ゴシック"); painting maps it to an IPA font.
struct Font {
  std::string Name = "ＭＳ ゴシック";
  double Size = 9;  // points
  bool Bold = false;
};

enum class Align { Left, Center, Right };

// ---- the finished report ------------------------------------------------

// Text in a box. Opaque boxes are filled with BackColor first. Clipped text
// is cut at the box; multi-line text wraps at the box width.
struct TextOp {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text;
  Font font;
  Align Alignment = Align::Left;
  Color ForeColor = kBlack;
  bool Opaque = false;
  Color BackColor = kWhite;
  bool MultiLine = false;
  bool Clip = true;
};

// A straight solid line; Width is the pen width in twips.
struct LineOp {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Color color = kBlack;
  double Width = 15;
};

// A picture stretched into a box.
struct ImageOp {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  QImage Picture;
};

// From here on drawing is confined to the box (On), or no longer (not On).
struct ClipOp {
  bool On = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

using PageOp = std::variant<TextOp, LineOp, ImageOp, ClipOp>;

struct ReportPage {
  std::vector<PageOp> Ops;  // in painting order
};

struct FinishedReport {
  double PageWidth = kA4WidthTwips;  // twips
  double PageHeight = kA4HeightTwips;
  std::vector<ReportPage> Pages;
  int PageCount() const { return static_cast<int>(Pages.size()); }
};

// A failure of a report run (a missing hand-off file, a file cut short).
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- designs --------------------------------------------------------------

// A label or a text field. A field bound to a data field (DataField) shows
// that field's value; a page-number field shows the page number or count.
struct TextControl {
  enum class Summary { None, PageNumber, PageCount };
  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // twips within the band
  std::string Caption;
  std::string DataField;
  Summary summary = Summary::None;
  Font font;
  Align Alignment = Align::Left;
  Color ForeColor = kBlack;
  bool Opaque = false;  // BackStyle 1
  Color BackColor = kWhite;
  bool MultiLine = false;
  bool CanGrow = false;  // the height grows to the text at the control's width
  int Tag = 0;
  bool Visible = true;
};

struct ImageControl {
  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  QImage Picture;
  bool Visible = true;
};

class Report;

struct SubReportControl {
  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::unique_ptr<Report> report;
};

class Band {
 public:
  double Height = 0;  // twips; the band grows to the bottom of its controls

  TextControl& AddLabel(const std::string& name);
  TextControl& AddField(const std::string& name);
  ImageControl& AddImage(const std::string& name);
  SubReportControl& AddSubReport(const std::string& name);

  // By name; throws ReportError when there is none.
  TextControl& Text(const std::string& name);
  ImageControl& Image(const std::string& name);
  SubReportControl& SubReport(const std::string& name);

  std::deque<TextControl>& Texts() { return texts_; }
  std::deque<ImageControl>& Images() { return images_; }
  std::deque<SubReportControl>& SubReports() { return subReports_; }
  const std::deque<TextControl>& Texts() const { return texts_; }
  const std::deque<SubReportControl>& SubReports() const { return subReports_; }

 private:
  std::deque<TextControl> texts_;
  std::deque<ImageControl> images_;
  std::deque<SubReportControl> subReports_;
};

struct PageMargins {
  double Top = 1440, Bottom = 1440, Left = 1440, Right = 1440;  // twips
};

// The report's printer: the paper the report is laid out on. The engine
// lays out A4 only; the orientation chooses portrait (1) or landscape (2).
struct ReportPrinter {
  int PaperSize = kPaperA4;
  int Orientation = kPortrait;
  double PageWidth() const { return Orientation == 2 ? kA4HeightTwips : kA4WidthTwips; }
  double PageHeight() const { return Orientation == 2 ? kA4WidthTwips : kA4HeightTwips; }
};

class PageBuilder;

// The canvas of the page being laid out, in page twips. Lines and texts are
// drawn in the pen colour; a pen width of 1 is 15 twips (one screen pixel).
class PageCanvas {
 public:
  double Width = kA4WidthTwips, Height = kA4HeightTwips;
  Color PenColor = kBlack;
  int PenWidth = 1;
  Font font;

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawText(const std::string& text, double left, double top, double width, double height);
  // Confines what is drawn from now on to the rectangle.
  void SetDrawRect(double left, double top, double width, double height);
  // Start and end of a drawing on the canvas; the end lifts the confinement.
  void BeginDraw();
  void EndDraw();

 private:
  friend class Report;
  void Emit(PageOp op);
  PageBuilder* builder_ = nullptr;
};

class Report {
 public:
  Report();
  virtual ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  Band ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter;
  ReportPrinter Printer;
  PageMargins Margins;
  PageCanvas Canvas;
  // Data fields by name; a control bound by DataField shows the value.
  std::map<std::string, std::string> Fields;

  // Runs the report to its end. Throws ReportError (also for a hand-off file
  // that ends too early).
  void Run();
  // The pages of the last run.
  const FinishedReport& Document() const { return document_; }
  FinishedReport TakeDocument() { return std::move(document_); }

 protected:
  virtual void ReportStart() {}
  virtual void DataInitialize() {}
  virtual void PageStart() {}
  virtual void ReportHeaderFormat() {}
  // Moves to the next detail row; true when there is none. A report without
  // a data source of its own prints its detail once.
  virtual bool FetchData();

 private:
  friend class PageBuilder;
  friend struct Layout;
  int fetches_ = 0;
  FinishedReport document_;
};

}  // namespace zel::report
