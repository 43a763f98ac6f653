// The material table MAT_GEAR.CSV and the fixed lists of the strength page.
// The table is read once at start: a title line, then at most 300 material
// rows of comma-separated fields taken as they stand. The rating takes a
// row's σFlim, σHlim, E and ν strictly, so MaterialValues says whether a row
// can be rated at all.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::gear {

inline constexpr int kMaterialFields = 11;
inline constexpr int kMaxMaterialRows = 300;
inline constexpr const char* kMaterialFileName = "MAT_GEAR.CSV";

struct MaterialTable {
  // Element 0 is "No", 1..11 the fields of the title line.
  std::array<std::string, kMaterialFields + 1> titles;
  // rows[r - 1][f] is MatTable(r, f) for f 1..11 (element 0 unused).
  std::vector<std::array<std::string, kMaterialFields + 1>> rows;
  int Count() const { return static_cast<int>(rows.size()); }
  // The text of row `row` (1-based), field `field`; empty outside the table.
  std::string Field(int row, int field) const;
};

// Parses the decoded content of the table file.
MaterialTable ParseMaterialTable(std::string_view content);

// What the material grid says when the table holds its title line only (the
// rating then stops at StrengthStop::NoMaterials with its allowable stresses
// blank).
inline constexpr const char* kNoMaterialRows = "材料ファイルに材料がありません．";

// The row a stored material index selects: the index itself when the table
// has that row, else row 1 (the first start's row 100 with a shorter
// table); the index unchanged when the table has no rows at all.
int UsableMaterialRow(int row, const MaterialTable& table);

// The values the rating needs from one row.
struct MaterialValues {
  std::string designation;  // field 1
  double hardness = 0;      // field 3, its leading number
  double sigmaFlim = 0;     // field 6
  double sigmaHlim = 0;     // field 7
  std::string gearKind;     // field 9
  double youngE = 0;        // field 10
  double poisson = 0;       // field 11
};

// Nothing when the row lies outside the table or is no material: one of
// fields 6, 7, 10, 11 is not a number, the designation (field 1) is empty or
// a number (the row of another table), E is not above 0 or ν not within
// −1 < ν < 1.
std::optional<MaterialValues> MaterialValuesOf(const MaterialTable& table, int row);

// The lists of the strength page, index 0 first.
extern const std::vector<std::string> kKamiaiList;
extern const std::vector<std::string> kKajuHokoList;
extern const std::vector<std::string> kKafuka1List;
extern const std::vector<std::string> kKafuka2List;
extern const std::vector<std::string> kSeidoList;
extern const std::vector<std::string> kDounendoList;
extern const std::vector<std::string> kArasaList;
extern const std::vector<std::string> kSijiList;
extern const std::vector<std::string> kJunkatuNList;
extern const std::vector<std::string> kOndoNList;
extern const std::vector<std::string> kZurasiList;

// The list entry at `index`, empty outside the list.
std::string ListText(const std::vector<std::string>& list, int index);

}  // namespace zel::gear
