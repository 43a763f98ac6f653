#include "common/table_fields.h"

#include <utility>

#include "common/text_helpers.h"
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

MissingRow RowLeftUnchosen(const TableNaming& naming, std::string table, std::string item, int stored) {
  std::string instead = NoneChosen(item);
  return {naming, std::move(table), std::move(item), RowNumberText(stored), std::move(instead)};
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

std::string TableBadLineText(const TableNaming& naming, std::string_view name, int line) {
  if (line <= 0) return {};
  return std::string(naming.FileKind) + "（" + std::string(name) + "）の" + std::to_string(line) +
         "行目に読めない文字があります．";
}

void SayTableBadLine(const TableNaming& naming, std::string_view name, int line) {
  if (line > 0) platform().MsgBox(TableBadLineText(naming, name, line), vbExclamation, naming.Title);
}

}  // namespace zel
