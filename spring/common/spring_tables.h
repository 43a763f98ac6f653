// The two data tables of the spring calculators in the work folder: the
// material table MAT_BANE.CSV (one header line of column titles, then one
// material a line: symbol, name, a third text, shear modulus G in kgf/mm²,
// density in g/cm³, smallest and largest wire diameter in mm and the
// coefficients A4..A0 of the allowable torsional stress in kgf/mm² over the
// wire diameter d in mm) and the wire-diameter list Senkei_Bane.CSV (one
// header line, then one diameter in mm a line, in ascending order).
//
// The tension and compression springs read both at start; the material grid
// shows the first eight columns of the material table. Reading needs no
// window, so that a table can be checked on its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_units.h"

namespace zel {

inline constexpr const char* kMaterialTableFile = "MAT_BANE.CSV";
inline constexpr const char* kWireListFile = "Senkei_Bane.CSV";

// The tables hold at most this many rows; the rest of a longer file is not read.
inline constexpr int kMaxMaterials = 100;
inline constexpr int kMaxWires = 200;

// The material table as parallel arrays indexed 1..MatCount (element 0 is
// never filled). Titles holds the column titles 0..12 of the header line,
// column 0 being "No".
struct MaterialTable {
  template <typename T>
  using PerRow = std::array<T, kMaxMaterials + 1>;

  int MatCount = 0;
  std::array<std::string, 13> Titles;
  PerRow<std::string> MatTabText1;  // material symbol, report item "材料記号"
  PerRow<std::string> MatTabText2;  // material name, report item "材料名称"
  PerRow<std::string> MatTabText3;  // shown in the material grid only
  PerRow<double> MatTabG{};         // kgf/mm²
  PerRow<double> MatTabDensity{};   // g/cm³
  PerRow<double> MatTabMinDia{};    // mm
  PerRow<double> MatTabMaxDia{};    // mm
  PerRow<double> MatTabCoef4{};     // coefficients of d⁴ .. 1 of the allowable
  PerRow<double> MatTabCoef3{};     // stress in kgf/mm²
  PerRow<double> MatTabCoef2{};
  PerRow<double> MatTabCoef1{};
  PerRow<double> MatTabCoef0{};
};

// The wire-diameter list, diameters in mm at 1..WireCount in file order.
struct WireDiameterList {
  int WireCount = 0;
  std::array<double, kMaxWires + 1> WireList{};
};

// The lines of a material table (line 1 the header) read into a table by
// the row rule (TableRows), texts as they stand. A material is twelve
// fields: its symbol and name texts (not empty, not numbers), a third text,
// and fields 4 to 12 numbers. A blank line is passed over; any other line (a
// field missing or one more, a text where a value belongs, the row of
// another table) refuses the table (no material), as a data file names its
// material by its row.
MaterialTable ParseMaterialTable(const std::vector<std::string>& lines, TableNotes* notes = nullptr);

// MAT_BANE.CSV of `folder`, its name compared without regard to case.
// Nothing when the file is missing or cannot be read: the caller shows
// MissingMaterialTableMessage and ends the program. `notes`, when given,
// receives what the read told (TableNotes).
std::optional<MaterialTable> ReadMaterialTable(const std::string& folder, TableNotes* notes = nullptr);
// The same for the material table `name` of `folder`.
std::optional<MaterialTable> ReadMaterialTableFile(const std::string& folder, const char* name,
                                                   TableNotes* notes = nullptr);
SpringMessage MissingMaterialTableMessage();

// How the spring calculators name their tables in a message: the material
// tables (MAT_BANE.CSV, MAT_BANE3.CSV) and the wire list.
inline constexpr TableNaming kMaterialTableNaming{"材料ファイル", "材料", "材料ファイルチェック"};
inline constexpr TableNaming kWireListNaming{"線径ファイル", "線径", "線径ファイルチェック"};

// The message of a material table `name` that holds no material (or was
// refused, EmptyTableProblem of the read's `notes`): the program cannot go
// on without one and ends, as for a missing table.
SpringMessage MaterialTableWithoutRowsMessage(const std::string& name, const TableNotes& notes = {});

// The lines of a wire list by the row rule (TableRows; line 1 the header):
// every further line a number above 0 alone (blanks around it allowed),
// each above the one before. A blank line is passed over; any other line (a
// text, a number with a mark such as "1.0mm" or "13T", several fields: the
// row of another table; two sizes run together) refuses the list (no
// diameter).
WireDiameterList ParseWireList(const std::vector<std::string>& lines, TableNotes* notes = nullptr);

// Senkei_Bane.CSV of `folder`, its name compared without regard to case; an
// empty list when the file is missing or cannot be read (no message).
// `notes` as for ReadMaterialTable.
WireDiameterList ReadWireList(const std::string& folder, TableNotes* notes = nullptr);

// The warning of a wire list that is there but gives no diameter (another
// table under its name, a header alone): the calculators go on without the
// list, as when it is missing, but say which file they could not use.
// Nothing when the file is missing or gave diameters. `notes` as read: a
// list refused is said unreadable.
std::optional<SpringMessage> WireListProblem(const std::string& folder, const WireDiameterList& wires,
                                             const TableNotes& notes = {});

// ---- the wire-size list of a material ----------------------------------------

// The sizes of the wire list that material row `row` (1..MatCount) allows,
// both ends of its range included, in list order; none for a row the table
// lacks.
std::vector<double> MaterialWireSizes(const MaterialTable& table, int row, const WireDiameterList& wires);

// The size a wire-size text holds: a number above 0, nothing for any other
// text (a blank, a mark).
std::optional<double> HeldWireSize(std::string_view text);

// The entry of `sizes` that the wire-size text `held` names; -1 when it
// names none or holds no size.
int HeldWireEntry(const std::vector<double>& sizes, std::string_view held);

// The line of a read's message for a wire size `held` of data that take the
// wire from the list, when the list of material row `row` lacks it: the data
// keep their size. Empty when the list has it, the text holds no size, or
// there is no wire list or material table to compare with.
std::string UnlistedWireSizeText(const MaterialTable& table, int row, const WireDiameterList& wires,
                                 std::string_view held);

// The wire basis every spring numbers "the wire diameter given".
inline constexpr int kWireGivenBasis = 2;

// Whether the data of a spring take the given wire diameter from the wire
// list (ChkSenkei ticked): the list's text is then the wire, and TxtStress,
// hidden, holds the same size.
template <typename Data>
bool WireGivenFromList(const Data& d) {
  return d.WireBasis == kWireGivenBasis && d.WireFromList == 1;
}

// The text a given wire diameter is read from: the list's or TxtStress.
template <typename Data>
const std::string& GivenWireText(const Data& d) {
  return WireGivenFromList(d) ? d.ComboSenkeiText : d.TxtStress;
}

// The refusal of a wire given from the list when the list shows no size,
// as it does for a material whose range holds no size of the wire list:
// names the list and material row `row`.
std::string EmptyWireListText(const MaterialTable& table, int row);

// The input check of TxtStress, or of the list in its place: empty when it
// holds what the calculation takes; else EmptyWireListText for a list that
// shows no entry, as one that offers none does, or "`caption`を入力して
// ください．" for a box that holds no number above 0.
template <typename Data>
std::string WireBoxCheckText(const Data& d, int row, const std::string& caption) {
  if (WireGivenFromList(d)) {
    return TrimBlanks(d.ComboSenkeiText).empty() ? EmptyWireListText(d.Materials, row) : std::string();
  }
  return Val(d.TxtStress) > 0 ? std::string() : caption + "を入力してください．";
}

// ---- the material grid GridZai ---------------------------------------------
// Columns 0..7 are shown: row number, the three texts, G, density, smallest
// and largest diameter. Column 4 (G) follows the unit system.
inline constexpr int kMaterialGridColumns = 8;
// Widths of columns 0..7 in twips.
inline constexpr std::array<int, kMaterialGridColumns> kMaterialGridWidths = {
    500, 900, 2700, 2000, 1500, 1500, 1500, 1500};

// The title of column `col` (0..7) in the unit system `unitMode`
// (0 SI, 1 engineering): the header's titles, column 4 "G(N/mm2)" or
// "G(kgf/mm2)".
std::string MaterialGridTitle(const MaterialTable& table, int col, int unitMode);

// The text of row `row` (1..MatCount), column `col` (0..7) of the grid.
std::string MaterialGridText(const MaterialTable& table, int row, int col, int unitMode);

}  // namespace zel
