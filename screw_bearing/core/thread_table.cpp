#include "screw_bearing/core/thread_table.h"

#include <algorithm>
#include <array>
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
      const int line = in.LineNumber();
      ThreadRow row;
      row.Name = in.InputItem();
      std::array<double, 3> v{};
      bool thread = IsTableName(row.Name);
      for (double& x : v) {
        const std::optional<double> n = TableNumber(in.InputItem());
        thread = thread && n && *n > 0;
        x = n.value_or(0);
      }
      // Records run on item by item: after one that is no thread (a text
      // where a dimension belongs, a number as the designation) nothing can
      // be told apart, so the file is another table, or a table of threads
      // spoilt at that record.
      if (!thread) {
        NoteRefusedRecord(content, 3, line, IsThreadRecord, notes);
        return {};
      }
      row.P = v[0];
      row.D = v[1];
      row.D1 = v[2];
      rows.push_back(std::move(row));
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
