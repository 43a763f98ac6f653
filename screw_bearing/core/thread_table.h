// The thread tables of the screw tension calculator: "Neji_Nami.CSV" (metric
// coarse) and "Neji_Hoso.CSV" (metric fine) in the work folder. Two title
// lines, then records of four items (designation, pitch P, major diameter d,
// minor diameter d1, in mm) read item by item, each line holding its records
// whole. The records stand in ascending size, since the load search takes
// the first thread that carries the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_fields.h"

namespace zel {

struct ThreadRow {
  std::string Name;  // designation, quotes removed
  double P = 0;      // pitch (mm)
  double D = 0;      // major diameter d (mm)
  double D1 = 0;     // minor diameter d1 (mm)
  bool operator==(const ThreadRow&) const = default;
};

// The file of thread kind 0 (coarse) or 1 (fine).
const char* ThreadFileName(int threadKind);
// How the screw calculator names the tables in its messages.
inline constexpr TableNaming kThreadTableNaming{"ねじデータファイル", "ねじ", "ねじデータファイルチェック"};

// The records of a decoded table file, by the row rule (TableRecords). A
// record that is no thread (a designation that is a number or empty, a
// dimension that is no number above 0, a record cut short) leaves no
// records: `notes` then take the line that refused the table as SpoiltLine
// when the file holds threads (a separator or a line end lost, a line of
// another item count), else the file is another table.
std::vector<ThreadRow> ParseThreadTable(const std::string& content, TableNotes* notes = nullptr);

// The table file read from disk; nothing when it cannot be read. `notes`,
// when given, receive the lines DecodeTableText names and the line that
// refused the table.
std::optional<std::vector<ThreadRow>> ReadThreadTable(const std::string& path, TableNotes* notes = nullptr);

// The row (from 0) whose designation `designation`, read from a data or
// settings file, names (NamedRow); -1 for none.
int ThreadRowNamed(const std::vector<ThreadRow>& rows, std::string_view designation);

// True when the row can carry a load: its major diameter lies above its
// minor diameter, so that the flank area of the engaged threads is positive.
bool ThreadRowUsable(const ThreadRow& row);

// The message naming a row of the table `fileName` that the calculation
// cannot use: "ねじデータファイル（Neji_Nami.CSV）のねじ M14 は外径 d が谷の径
// d1 以下のため計算できません．", under kThreadTableNaming's title.
std::string UnusableThreadText(const std::string& fileName, const ThreadRow& row);

}  // namespace zel
