/*
 * Puts table rows out as tab-separated clipboard text or as an xlsx workbook written with
 * libxlsxwriter. For the workbook, PlacedCells first lays the rows out in a grid, splitting texts
 * at their tabs and line breaks. WriteWorkbook fills a temporary file beside the target and
 * replaces the target only once the library has closed the book without error. SpreadsheetOutput
 * then opens the file or reports the failure.
 */
#include "common/workbook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <unistd.h>

#include "common/open_written.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::vector<std::string> CellTexts(const PasteRow& row) {
  std::vector<std::string> texts;
  for (const PasteCell& cell : row) texts.push_back(cell.Text);
  return texts;
}

std::string PasteText(const PasteRows& rows) {
  std::string text;
  for (const PasteRow& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += '\t';
      text += row[i].Text;
    }
    text += "\r\n";
  }
  return text;
}

// Text cells are scanned byte by byte: a tab starts a new cell and a line break a new line. The
// row "a\tb", "c\nd" becomes the line a, b, c and the line d. An empty row still gives an empty
// line, so the rows below keep their distance.
std::vector<std::vector<PasteCell>> PlacedCells(const PasteRows& rows) {
  std::vector<std::vector<PasteCell>> placed;
  std::vector<PasteCell> line;
  auto endLine = [&] {
    placed.push_back(std::move(line));
    // A moved-from vector has no specified content; clearing it makes it reliably empty for the
    // next line.
    line.clear();
  };
  for (const PasteRow& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      line.emplace_back("");
      // A number cell is taken over whole, with its flag, and is not searched for separators.
      if (row[i].IsNumber) {
        line.back() = row[i];
        continue;
      }
      const std::string& text = row[i].Text;
      for (size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r' || c == '\n') {
          // CR LF counts as one break, so the LF is skipped; a lone CR or LF also ends the line.
          if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
          endLine();
          line.emplace_back("");
        } else if (c == '\t') {
          line.emplace_back("");
        } else {
          line.back().Text += c;
        }
      }
    }
    endLine();
  }
  return placed;
}

bool CellNumber(const std::string& cell, double& value) {
  // The sheet knows only E as the exponent letter: a "D" text stays a text.
  if (cell.find_first_of("Dd") != std::string::npos) return false;
  const auto v = ParseNumberText(cell);
  if (!v) return false;
  value = *v;
  return true;
}

// Keeps the decimals the text shows: "12.50" gives "0.00", "7" gives "0" and "1.5E+3" gives
// "0.0E+00", since counting stops at the first non-digit after the point.
std::string NumberCellFormat(std::string_view shown) {
  const size_t point = shown.find('.');
  const size_t exponent = shown.find_first_of("Ee");
  size_t decimals = 0;
  if (point != std::string_view::npos) {
    for (size_t i = point + 1; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i) ++decimals;
  }
  std::string format = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
  if (exponent != std::string_view::npos) format += "E+00";
  return format;
}

bool WriteWorkbook(const std::string& path, const PasteRows& rows) {
  // The library writes by name: it gets a name made for this write alone.
  std::string temp;
  const int fd = CreateTempFileBeside(path, temp);
  if (fd < 0) return false;
  ::close(fd);
  lxw_workbook* book = workbook_new(temp.c_str());
  if (!book) {
    std::remove(temp.c_str());
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  bool ok = sheet != nullptr;
  // One format per number form; the workbook owns them.
  std::map<std::string, lxw_format*> formats;
  auto formatOf = [&](const std::string& shown) {
    const std::string form = NumberCellFormat(shown);
    // A reference into the map: a new form starts as null and is filled in below, so later cells
    // of that form share the format.
    lxw_format*& format = formats[form];
    if (!format) {
      format = workbook_add_format(book);
      if (format) format_set_num_format(format, form.c_str());
    }
    return format;
  };
  const auto placed = PlacedCells(rows);
  for (size_t r = 0; ok && r < placed.size(); ++r) {
    for (size_t c = 0; ok && c < placed[r].size(); ++c) {
      const PasteCell& cell = placed[r][c];
      // Skipped without shifting its neighbours, whose column comes from the index.
      if (cell.Text.empty()) continue;
      double v = 0;
      const lxw_row_t row = static_cast<lxw_row_t>(r);
      const lxw_col_t col = static_cast<lxw_col_t>(c);
      // A cell marked as a number whose text CellNumber refuses, such as "1.5D+3", is written as a
      // string.
      const lxw_error err = cell.IsNumber && CellNumber(cell.Text, v)
                                ? worksheet_write_number(sheet, row, col, v, formatOf(cell.Text))
                                : worksheet_write_string(sheet, row, col, cell.Text.c_str(), nullptr);
      ok = err == LXW_NO_ERROR;
    }
  }
  // Closed even after a failed cell, because closing also frees the book with its sheet and
  // formats. It must come before the temporary file is removed or moved, as the library writes the
  // file here.
  const bool closed = workbook_close(book) == LXW_NO_ERROR;
  if (!ok || !closed) {
    std::remove(temp.c_str());
    return false;
  }
  return ReplaceFileWith(temp, path);
}

void CopyPasteRows(const PasteRows& rows) { platform().SetClipboardText(PasteText(rows)); }

bool SpreadsheetOutput(const std::string& workPath, const PasteRows& rows) {
  const std::string path = workPath + kWorkbookFileName;
  if (!WriteWorkbook(path, rows)) {
    platform().MsgBox("エクセルへの貼り付けに失敗しました.", vbExclamation, "エクセルへ貼り付け");
    return false;
  }
  return OpenWrittenFile(path, "エクセルへ貼り付け");
}

}  // namespace zel
