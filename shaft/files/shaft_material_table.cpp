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

std::vector<ShaftMaterialRow> ParseShaftMaterialTable(const std::vector<std::string>& lines,
                                                      const std::vector<int>& badLines) {
  std::vector<ShaftMaterialRow> rows;
  for (size_t l = 1; l < lines.size() && static_cast<int>(rows.size()) < kShaftMaterialRows; ++l) {
    std::string line = lines[l];
    if (TrimBlanks(line).empty()) continue;
    const std::vector<std::string> f = SplitFields(line, ",", 15);
    // A row of another table (a number or nothing as the name or symbol, a
    // text where a value belongs) is no material.
    std::array<double, 10> v{};
    bool numbers = IsTableName(f[1]) && IsTableName(f[2]);
    for (const size_t k : {3, 4, 6, 7, 8, 9}) {
      const std::optional<double> n = TableNumberOrZero(f[k]);
      numbers = numbers && n.has_value();
      v[k] = n.value_or(0);
    }
    if (!numbers) {
      if (IsBadLine(badLines, l)) return {};
      continue;
    }
    rows.push_back({f[1], f[2], v[3], v[4], v[6], v[7], v[8], v[9]});
  }
  return rows;
}

std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder,
                                                                    std::vector<int>* badLines) {
  const auto file = FindFile(folder, kShaftMaterialFile);
  std::vector<int> bad;
  const auto lines = file ? ReadTableLines(*file, &bad) : std::nullopt;
  if (badLines) *badLines = bad;
  if (!lines) return std::nullopt;
  return ParseShaftMaterialTable(*lines, bad);
}

std::string MaterialBoxText(double tableValue, bool engineering) {
  return engineering ? FormatTrimValue(ConvertForceValue(tableValue, true), 0) : NumberText(tableValue);
}

}  // namespace zel
