// Reading MAT_JIKU.CSV into rows, and the text a material box shows for a
// table value in either unit system.
#include "shaft/files/shaft_material_table.h"

#include "common/files.h"
#include "common/format.h"
#include "common/textio.h"
#include "common/units.h"
#include "frame/data_file_frame.h"

namespace zel {

std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder) {
  const auto file = FindFile(folder, kShaftMaterialFile);
  const auto lines = file ? ReadTextLines(*file) : std::nullopt;
  if (!lines) return std::nullopt;
  std::vector<ShaftMaterialRow> rows;
  for (size_t l = 1; l < lines->size() && static_cast<int>(rows.size()) < kShaftMaterialRows; ++l) {
    std::string line = (*lines)[l];
    if (TrimBlanks(line).empty()) continue;
    const std::vector<std::string> f = SplitFields(line, ",", 15);
    rows.push_back({f[1], f[2], Val(f[3]), Val(f[4]), Val(f[6]), Val(f[7]), Val(f[8]), Val(f[9])});
  }
  return rows;
}

std::string MaterialBoxText(double tableValue, bool engineering) {
  return engineering ? FormatTrimValue(ConvertForceValue(tableValue, true), 0) : NumberText(tableValue);
}

}  // namespace zel
