#include "screw_bearing/core/thread_table.h"

#include <array>
#include <cmath>

#include "common/table_fields.h"
#include "common/textio.h"

namespace zel {

const char* ThreadFileName(int threadKind) { return threadKind == 1 ? "Neji_Hoso.CSV" : "Neji_Nami.CSV"; }

std::vector<ThreadRow> ParseThreadTable(const std::string& content) {
  std::vector<ThreadRow> rows;
  TextReader in(content);
  for (int i = 0; i < 2 && !in.Eof(); ++i) in.LineInput();
  try {
    while (!in.Eof() && static_cast<int>(rows.size()) < kThreadRowsMax) {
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
      // be told apart, so the file is another table.
      if (!thread) return {};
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

std::optional<std::vector<ThreadRow>> ReadThreadTable(const std::string& path, std::vector<int>* badLines) {
  const auto content = ReadTableFile(path, badLines);
  if (!content) return std::nullopt;
  return ParseThreadTable(*content);
}

bool ThreadRowUsable(const ThreadRow& row) {
  return std::isfinite(row.D) && std::isfinite(row.D1) && row.D > row.D1 && row.D * row.D - row.D1 * row.D1 > 0;
}

}  // namespace zel
