// The shaft calculator's material table, MAT_JIKU.CSV in the work folder: a
// heading line, then one material a line with the fields name, symbol,
// Young's modulus and shear modulus (N/mm²), Poisson's ratio (not used),
// density (g/cm³) and the bending, shear and torsional reference strengths
// (N/mm²). The window's material list shows the rows; reading them needs no
// window, so that the table can be checked on its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel {

inline constexpr const char* kShaftMaterialFile = "MAT_JIKU.CSV";
// The material list holds at most this many table rows (then "任意").
inline constexpr int kShaftMaterialRows = 101;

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

// The rows of the table in `folder` in file order, the first
// kShaftMaterialRows only; a missing number reads as 0. A line that is no
// material is passed over: a blank line, one whose name or symbol is a number
// or empty, one with a text where a value belongs (a table of another layout).
// Nothing when the file is missing or cannot be read.
std::optional<std::vector<ShaftMaterialRow>> ReadShaftMaterialTable(const std::string& folder);

// A modulus or strength of the table as its material box shows it: the
// table's value under SI units, whole kgf/mm² under engineering units.
std::string MaterialBoxText(double tableValue, bool engineering);

}  // namespace zel
