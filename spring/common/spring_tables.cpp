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

MaterialTable ParseMaterialTable(const std::vector<std::string>& lines, const std::vector<int>& badLines) {
  MaterialTable t;
  t.Titles[0] = "No";
  if (!lines.empty()) {
    std::string header = lines[0];
    const std::vector<std::string> f = SplitFields(header, ",", 15);
    for (int c = 1; c <= 12; ++c) t.Titles[c] = f[c];
  }
  for (size_t l = 1; l < lines.size() && t.MatCount < kMaxMaterials; ++l) {
    std::string line = lines[l];
    const std::vector<std::string> f = SplitFields(line, ",", 15);
    // A material has a symbol and a name (texts), and its values in fields 4
    // to 12: a line without them, or with a text or nothing where a value
    // belongs, is no material.
    std::array<double, 13> v{};
    bool material = IsTableName(f[1]) && IsTableName(f[2]);
    for (size_t k = 4; k <= 12 && material; ++k) {
      const std::optional<double> n = TableNumber(f[k]);
      material = n.has_value();
      v[k] = n.value_or(0);
    }
    if (!material) {
      if (!IsBadLine(badLines, l)) continue;
      t.MatCount = 0;  // a data file names its material by its row
      break;
    }
    const int i = ++t.MatCount;
    t.MatTabText1[i] = f[1];
    t.MatTabText2[i] = f[2];
    t.MatTabText3[i] = f[3];
    t.MatTabG[i] = v[4];
    t.MatTabDensity[i] = v[5];
    t.MatTabMinDia[i] = v[6];
    t.MatTabMaxDia[i] = v[7];
    t.MatTabCoef4[i] = v[8];
    t.MatTabCoef3[i] = v[9];
    t.MatTabCoef2[i] = v[10];
    t.MatTabCoef1[i] = v[11];
    t.MatTabCoef0[i] = v[12];
  }
  return t;
}

std::optional<MaterialTable> ReadMaterialTable(const std::string& folder, std::vector<int>* badLines) {
  return ReadMaterialTableFile(folder, kMaterialTableFile, badLines);
}

std::optional<MaterialTable> ReadMaterialTableFile(const std::string& folder, const char* name,
                                                   std::vector<int>* badLines) {
  const auto file = FindFile(folder, name);
  std::vector<int> bad;
  const auto lines = file ? ReadTableLines(*file, &bad) : std::nullopt;
  if (badLines) *badLines = bad;
  if (!lines) return std::nullopt;
  return ParseMaterialTable(*lines, bad);
}

SpringMessage MissingMaterialTableMessage() {
  return {kMaterialTableNaming.Title, TableProblemText(kMaterialTableNaming, kMaterialTableFile, TableProblem::Missing),
          vbCritical, -1};
}

SpringMessage MaterialTableWithoutRowsMessage(const std::string& name, const std::vector<int>& badLines) {
  return {kMaterialTableNaming.Title, TableProblemText(kMaterialTableNaming, name, EmptyTableProblem(badLines)),
          vbCritical, -1};
}

WireDiameterList ParseWireList(const std::vector<std::string>& lines, const std::vector<int>& badLines) {
  WireDiameterList w;
  for (size_t l = 1; l < lines.size() && w.WireCount < kMaxWires; ++l) {
    // A number alone a line: a line of several fields belongs to another
    // table, and one without a diameter above 0 (blank, a text, a size with
    // its mark such as "13T" or "30φ") is no wire.
    std::string line = lines[l];
    const std::vector<std::string> f = SplitFields(line, ",", 1);
    const std::optional<double> d = TableNumber(f[1]);
    if (line.find_first_not_of(", \t") != std::string::npos || !d || !(*d > 0)) {
      if (!IsBadLine(badLines, l)) continue;
      return {};  // a data file names its wire by its place in the list
    }
    w.WireList[++w.WireCount] = *d;
  }
  return w;
}

WireDiameterList ReadWireList(const std::string& folder, std::vector<int>* badLines) {
  const auto file = FindFile(folder, kWireListFile);
  std::vector<int> bad;
  const auto lines = file ? ReadTableLines(*file, &bad) : std::nullopt;
  if (badLines) *badLines = bad;
  return lines ? ParseWireList(*lines, bad) : WireDiameterList{};
}

std::optional<SpringMessage> WireListProblem(const std::string& folder, const WireDiameterList& wires,
                                             const std::vector<int>& badLines) {
  if (wires.WireCount > 0 || !FindFile(folder, kWireListFile)) return std::nullopt;
  return SpringMessage{kWireListNaming.Title,
                       TableProblemText(kWireListNaming, kWireListFile, EmptyTableProblem(badLines)), vbExclamation,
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
  std::string material;
  if (row >= 1 && row <= table.MatCount) {
    const auto k = static_cast<size_t>(row);
    material = "材料（" + table.MatTabText1[k] + "  " + table.MatTabText2[k] + "）の";
  }
  return "データの線径（" + TrimBlanks(held) + "）が" + kWireListNaming.FileKind + "（" + kWireListFile + "）の" +
         material + "線径にありません．データの線径をそのまま使います．";
}

}  // namespace zel
