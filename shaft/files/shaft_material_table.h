// The shaft calculator's material table, MAT_JIKU.CSV in the work folder: a
// heading line, then one material a line with the fields name, symbol,
// Young's modulus and shear modulus (N/mm²), Poisson's ratio (not used),
// density (g/cm³) and the bending, shear and torsional reference strengths
// (N/mm²). The window's material list shows the rows; reading them needs no
// window, so that the table can be checked on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_fields.h"

namespace zel {

inline constexpr const char* kShaftMaterialFile = "MAT_JIKU.CSV";
// The list's last entry: a material whose values the user types.
inline constexpr const char* kShaftFreeMaterial = "任意";

// One row of the table, in the table's own units (N/mm², g/cm³).
struct ShaftMaterialRow {
  std::string Name;  // the material list's entry
  std::string Symbol;
  double E = 0;
  double G = 0;
  double Density = 0;
  double StrengthM = 0;  // bending
  double StrengthS = 0;  // shear
  double StrengthT = 0;  // torsion
};

// How the calculator names the table in its messages: "材質ファイル
// （MAT_JIKU.CSV）が見つかりません．" and, for a table without a material row
// (another table under its name), "…に材質がありません．".
inline constexpr TableNaming kShaftMaterialTableNaming{"材質ファイル", "材質", "材質ファイルチェック"};

// The rows of the table's lines in file order by the row rule (TableRows),
// after the heading line, every one of them. A material is
// nine fields; a value left empty reads as 0. A blank line is passed over;
// any other line that is no material (its name or symbol a number or empty,
// a text where a value belongs, a field missing or one more: a table of
// another layout, a separator lost) refuses the table.
std::vector<ShaftMaterialRow> ParseShaftMaterialTable(const std::vector<std::string>& lines,
                                                      TableNotes* notes = nullptr);
// The rows of the table in `folder`; nothing when the file is missing or
// cannot be read. `notes`, when given, receives what the read told.
std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder,
                                                                    TableNotes* notes = nullptr);

// A modulus or strength of the table as its material box shows it: the
// table's value under SI units, under engineering units its value in kgf/mm²
// with the digits that hold it (SwitchedNumberText).
std::string MaterialBoxText(double tableValue, bool engineering);
// Whether `text` is the table value `tableValue` as a material box shows it
// (MaterialBoxText) or, under engineering units, as earlier versions and the
// files they wrote hold it: a whole number of kgf/mm².
bool IsMaterialBoxText(std::string_view text, double tableValue, bool engineering);

}  // namespace zel
