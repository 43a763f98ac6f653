/*
 * Computes where report pages fall on a sheet and runs the loop that prints them. For each report
 * page PrintSheets takes a place from PlaceRect, scales the page into it with FitPage and hands
 * the rectangle to the printer, all within one job. The step number goes back by reference, so it
 * can still be read after an exception has become PrintOutcome::Failed. The layout functions keep
 * no state.
 */
#include "report/print_layout.h"

#include <cmath>

#include "platform/platform.h"

namespace zel::report {

namespace {

// A whole number with a blank in front (the place of a sign).
std::string Signed(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

struct Offsets {
  double x, y;  // in halves of the sheet
};

// Place offsets of the four-up layouts, in half sheets.
constexpr Offsets kColumnOrder[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// Place 1 is {1, 0} here: on a sheet with W = 200 its left edge is 1 * 200 / 2 = 100, the top
// right quarter.
constexpr Offsets kRowOrder[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

int PagesPerSheet(int layout) {
  switch (layout) {
    case kLayoutOneUp:
      return 1;
    case kLayoutTwoUp:
      return 2;
    case kLayoutFourUpColumns:
    case kLayoutFourUpRows:
      return 4;
    default:
      return 0;
  }
}

int SheetCount(int layout, int pages) {
  const int per = PagesPerSheet(layout);
  if (per == 0 || pages <= 0) return 0;
  // Rounds up: 5 pages at 4 a sheet give (5 + 3) / 4 = 2.
  return (pages + per - 1) / per;
}

SheetRect PlaceRect(int layout, int place, double W, double H) {
  switch (layout) {
    case kLayoutOneUp:
      return {0, 0, W, H};
    case kLayoutTwoUp:
      return {place == 0 ? 0 : W / 2, 0, W / 2, H};
    case kLayoutFourUpColumns:
    case kLayoutFourUpRows: {
      const Offsets o = (layout == kLayoutFourUpColumns ? kColumnOrder : kRowOrder)[place & 3];
      return {o.x * W / 2, o.y * H / 2, W / 2, H / 2};
    }
    default:
      return {};
  }
}

SheetRect FitPage(const SheetRect& box, double pageWidth, double pageHeight) {
  if (pageWidth <= 0 || pageHeight <= 0 || box.Width <= 0 || box.Height <= 0) return box;
  // The smaller ratio makes both sides fit: a 100 × 200 page in a 100 × 100 box gets k = 0.5, so
  // it is 50 × 100 with 25 left free on either side.
  const double k = std::min(box.Width / pageWidth, box.Height / pageHeight);
  const double w = pageWidth * k, h = pageHeight * k;
  return {box.Left + (box.Width - w) / 2, box.Top + (box.Height - h) / 2, w, h};
}

std::string PreparingText(int pageCount) {
  return "現在" + Signed(1) + " / " + Signed(pageCount) + " を準備中です。";
}

std::string PrintingText(int page, int pageCount) {
  return "現在" + Signed(page) + " / " + Signed(pageCount) + " を印刷中です。";
}

std::string PrintFailureText(int step) { return "印刷に失敗しました.err=" + Signed(step); }

bool PrinterInstalled(const std::string& title) {
  if (platform().DefaultPrinter().present) return true;
  platform().MsgBox(kNoPrinterText, vbExclamation, title);
  return false;
}

PrintOutcome PrintSheets(PrinterObject& printer, const PrintRun& run, int& step) {
  const FinishedReport& report = *run.report;
  const auto progress = [&](const std::string& text) {
    if (run.progress) run.progress(text);
  };
  try {
    step = 0;
    const double W = std::nearbyint(printer.PageWidth());
    const double H = std::nearbyint(printer.PageHeight());
    step = 1;
    if (run.sheetSizeRead) run.sheetSizeRead();
    step = 2;
    printer.StartJob(run.docName);
    step = 3;

    const int per = PagesPerSheet(run.layout);
    if (per == 0) {
      // The job is already open at this point, so it has to be dropped.
      printer.AbortJob();
      return PrintOutcome::Done;
    }
    if (per == 1) step = 4;
    int place = 0;
    for (int i = 0; i < report.PageCount(); ++i) {
      const int N = report.PageCount();
      if (per == 1) step = 5;
      else step = per == 2 ? 12 : 13;
      if (place == 0) printer.StartPage();
      if (per == 1) step = 6;
      progress(PrintingText(i + 1, N));
      // Read after the progress call, because pending events run there and may cancel the job.
      if (printer.Status() == kJobCancelled) return PrintOutcome::Cancelled;
      if (per == 1) step = 7;
      const SheetRect r = FitPage(PlaceRect(run.layout, place, W, H), report.PageWidth, report.PageHeight);
      printer.PrintPage(report, i, r.Left, r.Top, r.Width, r.Height);
      if (per == 1) step = 8;
      // `place` counts the places filled on the open sheet; back at 0, the next page starts a new
      // one.
      if (++place == per) {
        printer.EndPage();
        place = 0;
      }
    }
    if (per == 1) step = 9;
    // Five pages four-up leave place = 1 here, with the second sheet still open.
    if (place > 0) printer.EndPage();
    printer.EndJob();
    if (per == 1) {
      step = 10;
      step = 11;
    }
    return PrintOutcome::Done;
  } catch (const std::exception&) {
    return PrintOutcome::Failed;
  }
}

}  // namespace zel::report
