// Reading MAT_BANE.CSV and Senkei_Bane.CSV, and the texts of the material
// grid; see spring_tables.h.
#include "spring/common/spring_tables.h"

#include <algorithm>
#include <cmath>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "spring/common/spring_units.h"

namespace zel {

namespace {

// A material: its symbol and name (texts), a third text shown in the grid,
// and its values in fields 4 to 12. The two material tables share the
// layout, the torsion spring's holding E where the other holds G.
const TableLayout& MaterialLayout() {
  static const TableLayout layout{
      .Headings = {{"材料記号,材料名称,規格,G(kgf/mm2),比重(g/cm3),最小線径(mm),最大線径(mm),A4,A3,A2,A1,A0",
                    "材料記号,材料名称,規格,E(kgf/mm2),比重(g/cm3),最小線径(mm),最大線径(mm),A4,A3,A2,A1,A0"}},
      .Fields = FieldRuns({{TableField::Name(), 2}, {TableField::Text()}, {TableField::Number(), 9}}),
  };
  return layout;
}

// One diameter above 0 a line, each above the one before: the search and
// the lists take the sizes in this order.
const TableLayout& WireLayout() {
  static const TableLayout layout{.Headings = {{"線径(mm)"}}, .Fields = {TableField::Number(0)}, .AscendingField = 1};
  return layout;
}

// "材料（symbol  name）の" of material row `row`, nothing for a row the
// table lacks.
std::string MaterialOfRowText(const MaterialTable& table, int row) {
  if (row < 1 || row > table.MatCount) return {};
  const auto k = static_cast<size_t>(row);
  return "材料（" + table.MatTabText1[k] + "  " + table.MatTabText2[k] + "）の";
}

}  // namespace

MaterialTable ParseMaterialTable(const std::vector<std::string>& lines, TableNotes* notes) {
  MaterialTable t;
  t.Titles[0] = "No";
  if (!lines.empty()) {
    const std::vector<std::string> f = TableLineFields(lines[0]);
    for (size_t c = 1; c <= 12 && c <= f.size(); ++c) t.Titles[c] = f[c - 1];
  }
  for (const TableRow& m : TableRows(lines, MaterialLayout(), kMaxMaterials, notes)) {
    const int i = ++t.MatCount;
    t.MatTabText1[i] = m.Text(1);
    t.MatTabText2[i] = m.Text(2);
    t.MatTabText3[i] = m.Text(3);
    t.MatTabG[i] = m.Number(4);
    t.MatTabDensity[i] = m.Number(5);
    t.MatTabMinDia[i] = m.Number(6);
    t.MatTabMaxDia[i] = m.Number(7);
    t.MatTabCoef4[i] = m.Number(8);
    t.MatTabCoef3[i] = m.Number(9);
    t.MatTabCoef2[i] = m.Number(10);
    t.MatTabCoef1[i] = m.Number(11);
    t.MatTabCoef0[i] = m.Number(12);
  }
  return t;
}

std::optional<MaterialTable> ReadMaterialTable(const std::string& folder, TableNotes* notes) {
  return ReadMaterialTableFile(folder, kMaterialTableFile, notes);
}

std::optional<MaterialTable> ReadMaterialTableFile(const std::string& folder, const char* name, TableNotes* notes) {
  return ReadTableWith(FindFile(folder, name), notes, [](const std::vector<std::string>& lines, TableNotes* n) {
    return ParseMaterialTable(lines, n);
  });
}

SpringMessage MissingMaterialTableMessage() {
  return {kMaterialTableNaming.Title, TableProblemText(kMaterialTableNaming, kMaterialTableFile, TableProblem::Missing),
          vbCritical, -1};
}

SpringMessage MaterialTableWithoutRowsMessage(const std::string& name, const TableNotes& notes) {
  return {kMaterialTableNaming.Title, TableProblemText(kMaterialTableNaming, name, notes), vbCritical, -1};
}

WireDiameterList ParseWireList(const std::vector<std::string>& lines, TableNotes* notes) {
  WireDiameterList w;
  for (const TableRow& r : TableRows(lines, WireLayout(), kMaxWires, notes)) w.WireList[++w.WireCount] = r.Number(1);
  return w;
}

WireDiameterList ReadWireList(const std::string& folder, TableNotes* notes) {
  return ReadTableWith(FindFile(folder, kWireListFile), notes, ParseWireList).value_or(WireDiameterList{});
}

std::optional<SpringMessage> WireListProblem(const std::string& folder, const WireDiameterList& wires,
                                             const TableNotes& notes) {
  if (wires.WireCount > 0 || !FindFile(folder, kWireListFile)) return std::nullopt;
  return SpringMessage{kWireListNaming.Title, TableProblemText(kWireListNaming, kWireListFile, notes), vbExclamation,
                       -1};
}

std::string MaterialGridTitle(const MaterialTable& table, int col, int unitMode) {
  if (col < 0 || col >= kMaterialGridColumns) return {};
  if (col == 4) return SpringUnitSystemFor(unitMode).GColumnTitle;
  return table.Titles[col];
}

std::string MaterialGridText(const MaterialTable& table, int row, int col, int unitMode) {
  if (row < 1 || row > table.MatCount) return {};
  switch (col) {
    case 0: return NumberText(row);
    case 1: return table.MatTabText1[row];
    case 2: return table.MatTabText2[row];
    case 3: return table.MatTabText3[row];
    case 4: return GColumnText(table.MatTabG[row], unitMode);
    case 5: return ValueText(table.MatTabDensity[row]);
    case 6: return ValueText(table.MatTabMinDia[row]);
    case 7: return ValueText(table.MatTabMaxDia[row]);
    default: return {};
  }
}

std::vector<double> MaterialWireSizes(const MaterialTable& table, int row, const WireDiameterList& wires) {
  std::vector<double> sizes;
  if (row < 1 || row > table.MatCount) return sizes;
  const auto k = static_cast<size_t>(row);
  for (int i = 1; i <= wires.WireCount; ++i) {
    const double w = wires.WireList[static_cast<size_t>(i)];
    if (table.MatTabMinDia[k] <= w && w <= table.MatTabMaxDia[k]) sizes.push_back(w);
  }
  return sizes;
}

std::optional<double> HeldWireSize(std::string_view text) {
  const std::optional<double> size = ParseNumberText(text);
  if (!size || !(*size > 0)) return std::nullopt;
  return size;
}

int HeldWireEntry(const std::vector<double>& sizes, std::string_view held) {
  const std::optional<double> size = HeldWireSize(held);
  if (!size) return -1;
  // Both sides were read from decimal texts: a size written "2.60" is the
  // list's 2.6, and nothing nearer than rounding tells two sizes apart.
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (std::fabs(sizes[i] - *size) <= 1e-9 * std::max(1.0, *size)) return static_cast<int>(i);
  }
  return -1;
}

std::string UnlistedWireSizeText(const MaterialTable& table, int row, const WireDiameterList& wires,
                                 std::string_view held) {
  // Without a wire list (none shipped, or one that gave no size) there is
  // nothing to compare with: the start has said what it could not use.
  if (wires.WireCount <= 0 || table.MatCount <= 0) return {};
  if (!HeldWireSize(held) || HeldWireEntry(MaterialWireSizes(table, row, wires), held) >= 0) return {};
  return "データの線径（" + TrimBlanks(held) + "）が" + kWireListNaming.FileKind + "（" + kWireListFile + "）の" +
         MaterialOfRowText(table, row) + "線径にありません．データの線径をそのまま使います．";
}

std::string EmptyWireListText(const MaterialTable& table, int row) {
  std::string text = kWireListNaming.FileKind;
  text += "（";
  text += kWireListFile;
  text += "）に" + MaterialOfRowText(table, row) + "線径がありません．";
  return text;
}

}  // namespace zel
