// Reading MAT_JIKU.CSV into rows, and the text a material box shows for a
// table value in either unit system.
#include "shaft/files/shaft_material_table.h"

#include "common/files.h"
#include "common/format.h"
#include "common/switched_texts.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/units.h"
#include "frame/data_file_frame.h"

namespace zel {

namespace {

// A material: its name (the list's entry) and symbol, the moduli, Poisson's
// ratio (not used), the density and the three reference strengths; a value
// left empty reads as 0.
const TableLayout& MaterialLayout() {
  static const TableLayout layout{
      .Headings = {{"材質名,記号,縦弾性係数(N/mm2),横弾性係数(N/mm2),ポアソン比,密度(g/cm3),曲げ基準強さ(N/mm2),"
                    "せん断基準強さ(N/mm2),ねじり基準強さ(N/mm2)"}},
      .Fields = FieldRuns({{TableField::Name(), 2}, {TableField::NumberOrEmpty(), 7}}),
  };
  return layout;
}

}  // namespace

std::vector<ShaftMaterialRow> ParseShaftMaterialTable(const std::vector<std::string>& lines, TableNotes* notes) {
  std::vector<ShaftMaterialRow> rows;
  for (const TableRow& r : TableRows(lines, MaterialLayout(), kAnyRowCount, notes)) {
    rows.push_back({r.Text(1), r.Text(2), r.Number(3), r.Number(4), r.Number(6), r.Number(7), r.Number(8),
                    r.Number(9)});
  }
  return rows;
}

std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder, TableNotes* notes) {
  return ReadTableWith(FindFile(folder, kShaftMaterialFile), notes, ParseShaftMaterialTable);
}

std::string MaterialBoxText(double tableValue, bool engineering) {
  // The converted strength itself, not a whole number of it: the same shaft
  // gives the same results in either unit system.
  return engineering ? SwitchedNumberText(ConvertForceValue(tableValue, true)) : NumberText(tableValue);
}

bool IsMaterialBoxText(std::string_view text, double tableValue, bool engineering) {
  const auto number = ParseNumberText(TrimBlanks(text));
  if (!number) return false;
  if (*number == Val(MaterialBoxText(tableValue, engineering))) return true;
  return engineering && *number == Val(FormatTrimValue(ConvertForceValue(tableValue, true), 0));
}

}  // namespace zel
