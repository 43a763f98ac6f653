#include "gd2/core/gd2_table.h"

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/table_fields.h"
#include "common/textio.h"

namespace zel::gd2 {

std::array<double, 4> SumTotals(const PartsTable& table) {
  std::array<double, 4> sums{};
  for (const PartRow& row : table) {
    for (size_t k = 0; k < sums.size(); ++k) sums[k] += Val(row[kCellGD2 + k]);
  }
  return sums;
}

std::array<std::string, 4> TotalTexts(const std::array<double, 4>& sums, TotalsForm form) {
  std::array<std::string, 4> out;
  for (size_t k = 0; k < sums.size(); ++k) {
    out[k] = form == TotalsForm::Significant ? FormatSignificantWhole(sums[k]) : FormatTrimValue(sums[k], 9);
  }
  return out;
}

bool HasTotalResult(const std::string& totalGD2Text) { return Val(totalGD2Text) != 0; }

namespace {

// A material: a name and a density above 0, each line holding its
// materials whole.
const TableLayout& MaterialLayout() {
  static const TableLayout layout{.Headings = {{"材質,密度(g/cm^3)"}},
                                  .Fields = {TableField::Name(), TableField::Number(0)},
                                  .RecordsWholeOnLine = true};
  return layout;
}

}  // namespace

MaterialList ParseMaterialTable(const std::string& content, TableNotes* notes) {
  MaterialList out;
  for (const TableRow& r : TableRecords(content, MaterialLayout(), kAnyRowCount, notes)) {
    out.Names.push_back(r.Text(1));
    out.Densities.push_back(r.Text(2));
  }
  return out;
}

std::string PartMaterialNotice(const MaterialList& list, const std::string& material, const std::string& density) {
  if (material.empty() || material == kFreeMaterial) return {};
  if (const int i = NamedRow(list.Names, material); i >= 0) {
    const std::string& listed = list.Densities[static_cast<size_t>(i)];
    if (SameNumberText(density, listed)) return {};
    return DifferingValuesText(kMaterialTableNaming, kMaterialFile, "材質", material,
                               {{"密度", TrimBlanks(density), listed}}, "データの値を使います．");
  }
  return MissingRowsText({{kMaterialTableNaming, kMaterialFile, "材質", material,
                           NoneChosen("材質") + "密度はデータの値を使います．"}});
}

std::optional<MaterialList> ReadMaterialTable(const std::string& path, TableNotes* notes) {
  return ReadTableWith(path, notes, [](const std::string& content, TableNotes* n) { return ParseMaterialTable(content, n); });
}

}  // namespace zel::gd2
