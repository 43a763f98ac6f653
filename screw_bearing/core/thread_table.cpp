/*
 * Reads a thread table into rows by way of the shared table reader, and answers which row a
 * designation names and whether a row can be calculated with. ThreadLayout describes titles and
 * columns to the reader, and ParseThreadTable maps the columns to ThreadRow by position.
 */
#include "screw_bearing/core/thread_table.h"

#include <cmath>

#include "common/table_fields.h"

namespace zel {

const char* ThreadFileName(int threadKind) { return threadKind == 1 ? "Neji_Hoso.CSV" : "Neji_Nami.CSV"; }

namespace {

// A thread: its designation and three dimensions above 0, each line
// holding its threads whole. Both tables share the layout; their first
// title lines name their thread series.
const TableLayout& ThreadLayout() {
  static const TableLayout layout{
      .Headings = {{"メートル並目ねじ（ISO 261 / ISO 724）", "メートル細目ねじ（ISO 261 / ISO 724）"},
                   {"呼び,ピッチ P,外径 d,谷の径 d1"}},
      .Fields = FieldRuns({{TableField::Name()}, {TableField::Number(0), 3}}),
      .RecordsWholeOnLine = true,
  };
  return layout;
}

}  // namespace

std::vector<ThreadRow> ParseThreadTable(const std::string& content, TableNotes* notes) {
  std::vector<ThreadRow> rows;
  for (const TableRow& r : TableRecords(content, ThreadLayout(), kAnyRowCount, notes)) {
    // Items count from 1, and the order P, D, D1 must follow both the columns of the file and the
    // fields of ThreadRow.
    rows.push_back({r.Text(1), r.Number(2), r.Number(3), r.Number(4)});
  }
  return rows;
}

std::optional<std::vector<ThreadRow>> ReadThreadTable(const std::string& path, TableNotes* notes) {
  return ReadTableWith(path, notes, [](const std::string& content, TableNotes* n) { return ParseThreadTable(content, n); });
}

int ThreadRowNamed(const std::vector<ThreadRow>& rows, std::string_view designation) {
  std::vector<std::string> names;
  for (const ThreadRow& row : rows) names.push_back(row.Name);
  return NamedRow(names, designation);
}

bool ThreadRowUsable(const ThreadRow& row) {
  // The squares are compared too: very large finite diameters overflow to infinity, whose
  // difference is no number, and nearly equal ones can round to the same square.
  return std::isfinite(row.D) && std::isfinite(row.D1) && row.D > row.D1 && row.D * row.D - row.D1 * row.D1 > 0;
}

std::string UnusableThreadText(const std::string& fileName, const ThreadRow& row) {
  return std::string(kThreadTableNaming.FileKind) + "（" + fileName + "）の" + kThreadTableNaming.RowKind + " " + row.Name +
         " は外径 d が谷の径 d1 以下のため計算できません．";
}

}  // namespace zel
