// Printing a finished report one, two or four pages a sheet: where each page
// goes, the progress lines, and the print loop shared by the preview's print
// button and direct printing, with its step numbers for the failure message.
#pragma once

#include <functional>
#include <string>

#include "report/printer.h"
#include "report/report_engine.h"

namespace zel::report {

// ReportSettings.PrintLayout values.
enum PrintLayoutValue : int {
  kLayoutOneUp = 0,
  kLayoutTwoUp = 1,
  kLayoutFourUpColumns = 2,  // down the left half, then down the right half
  kLayoutFourUpRows = 3,     // across the top, then across the bottom
};

struct SheetRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const SheetRect&) const = default;
};

// Places on a sheet: 1, 2 or 4; 0 for a layout outside 0..3.
int PagesPerSheet(int layout);
// Sheets needed for `pages` report pages.
int SheetCount(int layout, int pages);
// The rectangle of place `place` (0-based) on a sheet of W × H.
SheetRect PlaceRect(int layout, int place, double W, double H);
// The largest rectangle of the page's proportions inside `box`, centred in it.
SheetRect FitPage(const SheetRect& box, double pageWidth, double pageHeight);

// "現在 1 /  3 を準備中です。": each number with one leading blank.
std::string PreparingText(int pageCount);
// "現在 2 /  3 を印刷中です。" for page `page` (1-based) of `pageCount`.
std::string PrintingText(int page, int pageCount);
// "印刷に失敗しました.err= 7".
std::string PrintFailureText(int step);
inline constexpr const char* kPrintFailureTitle = "印刷実行 ";

// Said before anything is printed when the system has no printer.
inline constexpr const char* kNoPrinterText =
    "印刷できるプリンタがありません．\r\nプリンタを設定してから印刷して下さい．（プレビューとPDF出力はそのまま使えます．）";
// True when the system has a printer; otherwise shows kNoPrinterText under
// `title` (exclamation icon) and returns false.
bool PrinterInstalled(const std::string& title);

enum class PrintOutcome { Done, Cancelled, Failed };

struct PrintRun {
  const FinishedReport* report = nullptr;
  int layout = 0;
  std::string docName;
  // Each progress line (after it the caller lets pending events through).
  std::function<void(const std::string&)> progress;
  // Called once the sheet size is read, before the job begins.
  std::function<void()> sheetSizeRead;
};

// Prints the pages through the printer: W and H the sheet's size made whole
// (halves to even), one job, a sheet begun before the first page of its
// sheet and ended after its last place (or after the last page). `step` is
// the number of the last step reached; on failure the caller shows
// PrintFailureText(step). A job whose status turns to cancelled ends the
// loop without ending the job. A layout outside 0..3 prints nothing and
// drops the job.
PrintOutcome PrintSheets(PrinterObject& printer, const PrintRun& run, int& step);

}  // namespace zel::report
