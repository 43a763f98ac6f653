#include "common/table_fields.h"

#include <limits>
#include <utility>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::optional<double> TableNumber(std::string_view field) { return ParseNumberText(field); }

std::optional<double> TableNumberOrZero(std::string_view field) {
  if (TrimBlanks(field).empty()) return 0.0;
  return ParseNumberText(field);
}

bool IsTableName(std::string_view field) { return !TrimBlanks(field).empty() && !ParseNumberText(field); }

std::string TableProblemText(const TableNaming& naming, std::string_view name, TableProblem problem) {
  const std::string file = std::string(naming.FileKind) + "（" + std::string(name) + "）";
  switch (problem) {
    case TableProblem::Missing:
      return file + "が見つかりません．";
    case TableProblem::Unreadable:
      return file + "が読み込めません．";
    case TableProblem::Empty:
      break;
  }
  return file + "に" + naming.RowKind + "がありません．";
}

std::string RowNumberText(int n) { return "番号 " + std::to_string(n); }

std::string InsteadChosen(std::string_view chosen) { return "代わりに" + std::string(chosen) + "を選びました．"; }

std::string NoneChosen(std::string_view item) { return std::string(item) + "を未選択にしました．"; }

std::optional<MissingRow> MaterialRowOrFirst(int& row, int count, const TableNaming& naming, std::string table,
                                             std::string item) {
  if (count <= 0 || (row >= 1 && row <= count)) return std::nullopt;
  const int stored = row;
  row = 1;
  return MissingRow{naming, std::move(table), std::move(item), RowNumberText(stored),
                    InsteadChosen(RowNumberText(1) + " の材料")};
}

MissingRow RowLeftUnchosen(const TableNaming& naming, std::string table, std::string item, int storedFromZero) {
  std::string instead = NoneChosen(item);
  const int number = storedFromZero < std::numeric_limits<int>::max() ? storedFromZero + 1 : storedFromZero;
  return {naming, std::move(table), std::move(item), RowNumberText(number), std::move(instead)};
}

std::string MissingRowsText(const std::vector<MissingRow>& rows) {
  std::string text;
  for (const MissingRow& row : rows) {
    if (!text.empty()) text += "\r\n";
    text += "データの" + row.Item + "（" + row.Stored + "）が" + row.Naming.FileKind + "（" + row.Table + "）にありません．" +
            row.Instead;
  }
  return text;
}

std::string DifferingValuesText(const TableNaming& naming, std::string_view table, std::string_view item,
                                std::string_view name, const std::vector<DifferingValue>& values,
                                std::string_view instead) {
  if (values.empty()) return {};
  std::string text = "データの" + std::string(item) + "（" + std::string(name) + "）の値が" + naming.FileKind + "（" +
                     std::string(table) + "）と異なります：";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += "，";
    text += values[i].Caption + " " + values[i].Data + "（" + naming.FileKind + " " + values[i].Table + "）";
  }
  return text + "．" + std::string(instead);
}

std::string TableBadLineText(const TableNaming& naming, std::string_view name, const std::vector<int>& lines) {
  if (lines.empty()) return {};
  std::string list;
  for (size_t i = 0; i < lines.size() && i < kBadLinesNamed; ++i) {
    if (i > 0) list += "，";
    list += std::to_string(lines[i]);
  }
  list += "行目";
  if (lines.size() > kBadLinesNamed) list += "ほか " + std::to_string(lines.size() - kBadLinesNamed) + " 行";
  return std::string(naming.FileKind) + "（" + std::string(name) + "）の" + list + "に読めない文字があります．";
}

void SayTableBadLines(const TableNaming& naming, std::string_view name, const std::vector<int>& lines) {
  if (!lines.empty()) platform().MsgBox(TableBadLineText(naming, name, lines), vbExclamation, naming.Title);
}

TableProblem EmptyTableProblem(const TableNotes& notes) {
  return notes.SpoiltLine > 0 || !notes.BadLines.empty() ? TableProblem::Unreadable : TableProblem::Empty;
}

namespace {

// The comma items of one line as an item reader takes them.
std::vector<std::string> LineItems(const std::string& line) {
  std::vector<std::string> items;
  TextReader in(line);
  while (!in.Eof()) items.push_back(in.InputItem());
  return items;
}

}  // namespace

void NoteRefusedRecord(std::string_view content, int first, size_t recordStart,
                       const std::function<bool(const std::vector<std::string>& items)>& isRow, TableNotes* notes) {
  if (!notes) return;
  const std::vector<std::string> lines = SplitLines(content);
  for (size_t i = static_cast<size_t>(std::max(first, 1)) - 1; i < lines.size(); ++i) {
    if (!IsBlankTableLine(lines[i]) && isRow(LineItems(lines[i]))) {
      notes->SpoiltLine = LineOfOffset(content, recordStart);
      return;
    }
  }
}

bool IsBlankTableLine(std::string_view line) { return line.find_first_not_of(" \t,") == std::string_view::npos; }

}  // namespace zel
