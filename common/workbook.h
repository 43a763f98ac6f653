// The spreadsheet output: the text a calculator would paste into a new
// workbook (items separated by tabs, rows by line ends) becomes the first
// sheet of a new .xlsx in the work folder, which the desktop's program for
// it then opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline constexpr const char* kWorkbookFileName = "ZEL8BOOK.xlsx";

// The rows and cells of a pasted text: split at line ends (CR LF, CR or LF)
// and tabs; a final line end adds no row.
std::vector<std::vector<std::string>> PasteCells(std::string_view text);

// True when a cell holds a number as a whole (blanks around it allowed,
// ".5", "-3", "1E-05"); `value` then holds it.
bool CellNumber(const std::string& cell, double& value);

// Writes the cells into the first sheet of a new workbook at `path`, numbers
// as numbers and everything else as text. False when it cannot be written,
// as when a workbook at `path` may not be written by the user (a replaced
// workbook keeps its permission bits).
bool WriteWorkbook(const std::string& path, std::string_view text);

// The workbook written as kWorkbookFileName in `workPath` and opened with the
// desktop's program. When it cannot be written shows "エクセルへの貼り付けに失敗しました."
// titled "エクセルへ貼り付け"; when it cannot be opened, where it was written
// (OpenWrittenFile). False in both cases.
bool SpreadsheetOutput(const std::string& workPath, std::string_view text);

}  // namespace zel
