// Reading MAT_JIKU.CSV into rows, and the text a material box shows for a
// table value in either unit system.
#include "shaft/files/shaft_material_table.h"

#include <array>

#include "common/files.h"
#include "common/format.h"
#include "common/table_fields.h"
#include "common/textio.h"
#include "common/units.h"
#include "frame/data_file_frame.h"

namespace zel {

namespace {

// The material of one line. A row of another table (a number or nothing as
// the name or symbol, a text where a value belongs) is no material.
std::optional<ShaftMaterialRow> ShaftMaterialOf(std::string line) {
  const std::vector<std::string> f = SplitFields(line, ",", 15);
  std::array<double, 10> v{};
  for (const size_t k : {3, 4, 6, 7, 8, 9}) {
    const std::optional<double> n = TableNumberOrZero(f[k]);
    if (!n) return std::nullopt;
    v[k] = *n;
  }
  if (!IsTableName(f[1]) || !IsTableName(f[2])) return std::nullopt;
  return ShaftMaterialRow{f[1], f[2], v[3], v[4], v[6], v[7], v[8], v[9]};
}

}  // namespace

std::vector<ShaftMaterialRow> ParseShaftMaterialTable(const std::vector<std::string>& lines, TableNotes* notes) {
  return TableRows(lines, 1, kShaftMaterialRows, ShaftMaterialOf, notes);
}

std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder, TableNotes* notes) {
  return ReadTableWith(FindFile(folder, kShaftMaterialFile), notes, ParseShaftMaterialTable);
}

std::string MaterialBoxText(double tableValue, bool engineering) {
  return engineering ? FormatTrimValue(ConvertForceValue(tableValue, true), 0) : NumberText(tableValue);
}

}  // namespace zel
