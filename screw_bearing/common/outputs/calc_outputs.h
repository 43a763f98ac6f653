// The outputs of the screw tension and bearing life calculators: every output
// lists the same rows, built by the window from its shown captions and texts
// (leading and trailing blanks kept), so that units and mode read as on the
// screen. One row model, one writer per format: the clipboard and the
// spreadsheet, the CSV file and the report hand-off files
// ZEL8IMG.TMP and ZEL8DATA.TMP.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/workbook.h"
#include "report/handoff_data.h"

namespace zel {

struct OutputRow {
  std::string Item;
  std::string Value;
  // The value is a number the window shows (a result, a number box), which
  // the spreadsheet keeps as a number; else a text, kept as typed.
  bool ValueIsNumber = false;
};

struct CalcOutputRows {
  std::string Caption;  // the window caption as loaded: the first line of every output
  OutputRow Kind;       // "ねじの種類" / "軸受の種類" and its value
  std::array<OutputRow, 3> Inputs;
  std::vector<OutputRow> Results;    // under "計算結果"
  std::vector<OutputRow> Reference;  // under "参考データ"; none in the bearing calculator
};

struct CalcOutputHeading {
  std::string Title;
  std::string FileDateText;
  std::string Comment;  // lines joined by CR LF
};

// The heading of these calculators: the date alone ("2024/5/7") when the date
// flag is 1, else empty; never a file name.
std::string DateOnlyHeading(int dateFlag, const report::HeadingDate& date);

// The item and value lines of the clipboard and the spreadsheet; the comment
// keeps its breaks.
PasteRows CalcPasteRows(const CalcOutputRows& rows, const CalcOutputHeading& heading);

// The CSV file's content (UTF-8, CR LF): the same lines as comma-separated
// quoted texts, an embedded double quote doubled.
std::string CalcCsvContent(const CalcOutputRows& rows, const CalcOutputHeading& heading);

// The content of ZEL8DATA.TMP: the title line, the caption, title and date
// lines, the sections "INP_DATA" and "RES_DATA" of item and value, then
// "COM_DATA" and the comment lines.
std::string CalcHandoffContent(const CalcOutputRows& rows, const CalcOutputHeading& heading,
                               const std::vector<std::string>& commentLines);

// SavePreViewData: the heading from the date flag, ZEL8IMG.TMP (the caption
// alone) and ZEL8DATA.TMP in `workPath`, the comment cut at the width it
// prints in (`measure` at the report's font size); ReportSections.
// CommentLines takes the number of comment lines. Throws std::runtime_error
// naming the file that could not be written.
void SaveCalcPreViewData(ReportState& report, const std::string& workPath, const CalcOutputRows& rows,
                         const report::TextWidthMm& measure, const report::HeadingDate& date);

}  // namespace zel
