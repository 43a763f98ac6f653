#include "common/workbook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <unistd.h>

#include "common/open_written.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::vector<std::vector<std::string>> PasteCells(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row(1);
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.push_back(std::move(row));
      row.assign(1, std::string());
      open = false;
    } else {
      open = true;
      if (c == '\t') row.emplace_back();
      else row.back() += c;
    }
  }
  if (open) rows.push_back(std::move(row));
  return rows;
}

bool CellNumber(const std::string& cell, double& value) {
  // The sheet knows only E as the exponent letter: a "D" text stays a text.
  if (cell.find_first_of("Dd") != std::string::npos) return false;
  const auto v = ParseNumberText(cell);
  if (!v) return false;
  value = *v;
  return true;
}

bool WriteWorkbook(const std::string& path, std::string_view text) {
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
  const auto rows = PasteCells(text);
  for (size_t r = 0; ok && r < rows.size(); ++r) {
    for (size_t c = 0; ok && c < rows[r].size(); ++c) {
      const std::string& cell = rows[r][c];
      if (cell.empty()) continue;
      double v = 0;
      const lxw_row_t row = static_cast<lxw_row_t>(r);
      const lxw_col_t col = static_cast<lxw_col_t>(c);
      const lxw_error err = CellNumber(cell, v) ? worksheet_write_number(sheet, row, col, v, nullptr)
                                                : worksheet_write_string(sheet, row, col, cell.c_str(), nullptr);
      ok = err == LXW_NO_ERROR;
    }
  }
  const bool closed = workbook_close(book) == LXW_NO_ERROR;
  if (!ok || !closed) {
    std::remove(temp.c_str());
    return false;
  }
  return ReplaceFileWith(temp, path);
}

bool SpreadsheetOutput(const std::string& workPath, std::string_view text) {
  const std::string path = workPath + kWorkbookFileName;
  if (!WriteWorkbook(path, text)) {
    platform().MsgBox("エクセルへの貼り付けに失敗しました.", vbExclamation, "エクセルへ貼り付け");
    return false;
  }
  return OpenWrittenFile(path, "エクセルへ貼り付け");
}

}  // namespace zel
