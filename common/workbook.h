// The spreadsheet output: the rows a calculator would paste into a new
// workbook become the first sheet of a new .xlsx in the work folder, which
// the desktop's program for it then opens. The same rows are the clipboard's
// text (items separated by tabs, rows by line ends).
//
// Which cell holds a number is declared by the composer of the rows, never
// guessed from the text: a title, a comment or a name the user typed stays
// the text it is ("0012", "1.50", "1E3"), and a number the program shows
// becomes a number cell showing the decimals the window gives it ("-0.020").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {

inline constexpr const char* kWorkbookFileName = "ZEL8BOOK.xlsx";

// One cell of the pasted rows. A text (a caption, a heading, a text the
// user typed, a name from a list or table) goes in as it stands. A number
// is one the program shows, a result or the value of a number box, in the
// form it shows it ("30.000", " 16384", "1E-05").
struct PasteCell {
  PasteCell(const char* text) : Text(text) {}
  PasteCell(std::string text) : Text(std::move(text)) {}
  static PasteCell Number(std::string shown) {
    PasteCell cell(std::move(shown));
    cell.IsNumber = true;
    return cell;
  }
  // A number when `number`, else a text: for rows that declare their kinds.
  static PasteCell Of(std::string text, bool number) {
    return number ? Number(std::move(text)) : PasteCell(std::move(text));
  }
  std::string Text;
  bool IsNumber = false;
  bool operator==(const PasteCell&) const = default;
};
using PasteRow = std::vector<PasteCell>;
using PasteRows = std::vector<PasteRow>;

// The texts of a row's cells, for the outputs that write texts alone (CSV,
// HTML, the report) from the same rows.
std::vector<std::string> CellTexts(const PasteRow& row);

// The clipboard's text of the rows: the cells separated by tabs, each row
// ended by CR LF, the texts as they stand (so a comment's line breaks start
// rows where it is pasted).
std::string PasteText(const PasteRows& rows);

// The rows and cells of the sheet as a paste of PasteText(rows) places them:
// a text is split at its tabs and line ends (CR LF, CR or LF), the cells
// after it going on from its last piece; a number stays one cell.
std::vector<std::vector<PasteCell>> PlacedCells(const PasteRows& rows);

// True when a number cell's text holds a number as a whole (blanks around
// it allowed, ".5", "-3", "1E-05"); `value` then holds it. A number cell
// whose text is none (a result shown as "*****" or left empty) is written
// as its text.
bool CellNumber(const std::string& cell, double& value);

// The number format that shows a number as `shown` shows it: as many
// decimals ("0.000" for "-0.020", "0" for " 16384"), in exponent form when
// it is ("0.0E+00" for "2.5E-07").
std::string NumberCellFormat(std::string_view shown);

// Writes the cells into the first sheet of a new workbook at `path`: a
// number cell as a number with its format, everything else as text. False
// when it cannot be written, as when a workbook at `path` may not be
// written by the user (a replaced workbook keeps its permission bits).
bool WriteWorkbook(const std::string& path, const PasteRows& rows);

// Puts PasteText(rows) on the clipboard.
void CopyPasteRows(const PasteRows& rows);

// The workbook written as kWorkbookFileName in `workPath` and opened with the
// desktop's program. When it cannot be written shows "エクセルへの貼り付けに失敗しました."
// titled "エクセルへ貼り付け"; when it cannot be opened, where it was written
// (OpenWrittenFile). False in both cases.
bool SpreadsheetOutput(const std::string& workPath, const PasteRows& rows);

}  // namespace zel
