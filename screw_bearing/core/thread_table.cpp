#include "screw_bearing/core/thread_table.h"

#include <algorithm>
#include <cmath>

#include "common/table_fields.h"
#include "common/textio.h"

namespace zel {

const char* ThreadFileName(int threadKind) { return threadKind == 1 ? "Neji_Hoso.CSV" : "Neji_Nami.CSV"; }

namespace {

// A thread record standing whole on its line: a designation and three
// dimensions above 0.
bool IsThreadRecord(const std::vector<std::string>& items) {
  if (items.size() != 4 || !IsTableName(items[0])) return false;
  return std::all_of(items.begin() + 1, items.end(), [](const std::string& item) {
    const std::optional<double> v = TableNumber(item);
    return v && *v > 0;
  });
}

}  // namespace

std::vector<ThreadRow> ParseThreadTable(const std::string& content, TableNotes* notes) {
  std::vector<ThreadRow> rows;
  TextReader in(content);
  for (int i = 0; i < 2 && !in.Eof(); ++i) in.LineInput();
  try {
    while (!in.Eof() && static_cast<int>(rows.size()) < kThreadRowsMax) {
      const size_t start = in.Offset();
      std::vector<std::string> items;
      for (int i = 0; i < 4; ++i) items.push_back(in.InputItem());
      // Records run on item by item: after one that is no thread (a text
      // where a dimension belongs, a number as the designation) nothing can
      // be told apart, so the file is another table, or a table of threads
      // spoilt at that record.
      if (!IsThreadRecord(items)) {
        NoteRefusedRecord(content, 3, start, IsThreadRecord, notes);
        return {};
      }
      rows.push_back({items[0], *TableNumber(items[1]), *TableNumber(items[2]), *TableNumber(items[3])});
    }
  } catch (const TextReadError&) {
    // The file ended inside a record: the record is incomplete and dropped.
  }
  return rows;
}

std::optional<std::vector<ThreadRow>> ReadThreadTable(const std::string& path, TableNotes* notes) {
  return ReadTableWith(path, notes, [](const std::string& content, TableNotes* n) { return ParseThreadTable(content, n); });
}

bool ThreadRowUsable(const ThreadRow& row) {
  return std::isfinite(row.D) && std::isfinite(row.D1) && row.D > row.D1 && row.D * row.D - row.D1 * row.D1 > 0;
}

}  // namespace zel
