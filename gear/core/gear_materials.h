// The material table MAT_GEAR.CSV and the fixed lists of the strength page.
// The table is read once at start: a title line, then material rows (as
// many as it holds) of eleven comma-separated fields taken as they stand. Only a line the
// rating can take is a material: a designation that is a text, the hardness
// a number or nothing, σFlim, σHlim, E and ν numbers (E above 0, ν within
// ±1) and the gear kind one of the two the flank rating knows. A blank line
// is passed over; any other line (a text where a number belongs, a field
// missing or one more, another gear kind, the row of another table) refuses
// the table, as a data file names its materials by their row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_fields.h"

namespace zel::gear {

inline constexpr int kMaterialFields = 11;
inline constexpr const char* kMaterialFileName = "MAT_GEAR.CSV";
// The gear kinds of field 9: through-hardened flanks (and cast iron) take
// one set of the flank rating's curve fits, surface-hardened ones the other.
inline constexpr const char* kThroughHardenedGear = "調質歯車";
inline constexpr const char* kSurfaceHardenedGear = "表面硬化歯車";

struct MaterialTable {
  // Element 0 is "No", 1..11 the fields of the title line.
  std::array<std::string, kMaterialFields + 1> titles;
  // rows[r - 1][f] is MatTable(r, f) for f 1..11 (element 0 unused).
  std::vector<std::array<std::string, kMaterialFields + 1>> rows;
  int Count() const { return static_cast<int>(rows.size()); }
  // The text of row `row` (1-based), field `field`; empty outside the table.
  std::string Field(int row, int field) const;
};

// Parses the decoded content of the table file by the row rule (TableRows: a
// line that is no material refuses the table). A table without a material
// keeps no titles either.
MaterialTable ParseMaterialTable(std::string_view content, TableNotes* notes = nullptr);
// MAT_GEAR.CSV of `folder`, its name compared without regard to case;
// nothing when the file is missing or cannot be read. `notes`, when given,
// receives what the read told (TableNotes).
std::optional<MaterialTable> ReadMaterialTable(const std::string& folder, TableNotes* notes = nullptr);

// What the material grid says when the table holds no material (the rating
// then stops at StrengthStop::NoMaterials with its allowable stresses
// blank), and how the start-up names the table then.
inline constexpr const char* kNoMaterialRows = "材料ファイルに材料がありません．";
inline constexpr TableNaming kMaterialTableNaming{"材料ファイル", "材料", "材料ファイルチェック"};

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

// Nothing when the row lies outside the table, or is no material (in a
// table put together otherwise than by the parser).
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
