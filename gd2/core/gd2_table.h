// The GD² body: a table of 20 part rows of fourteen texts each, exactly as
// the part dialog formatted them (shape type, name, L1..L5, material,
// density, count, then GD², I, volume and mass of the part times its count),
// and its four column totals. A row whose shape type is empty is an empty
// row. The material list GD2_MAT.CSV gives the part dialog its materials.
//
// The state the main window and the part dialog share (the part record
// handed between them, the row being edited, the materials and the two undo
// switches) lives in Gd2Module, one per program.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/table_fields.h"

namespace zel::gd2 {

inline constexpr int kRows = 20;
inline constexpr int kCells = 14;
// Cells of a row (index = field − 1).
enum RowCell : int {
  kCellType = 0,
  kCellName = 1,
  kCellL1 = 2,  // L1..L5 at 2..6
  kCellMaterial = 7,
  kCellDensity = 8,
  kCellCount = 9,
  kCellGD2 = 10,
  kCellI = 11,
  kCellVolume = 12,
  kCellMass = 13,
};
// The cells the totals add up, fields 11..14: a row holding a part holds a
// number in each, as the part dialog confirms none without them.
constexpr bool IsSummedCell(size_t cell) { return cell >= kCellGD2; }
using PartRow = std::array<std::string, kCells>;
using PartsTable = std::array<PartRow, kRows>;

inline constexpr const char* kBaseCaption = "ＧＤ＾２の計算";
inline constexpr const char* kDataKindWord = "ＧＤ＾２";

// The sums of fields 11..14 over the rows: each cell's leading number, an
// empty cell counting 0.
std::array<double, 4> SumTotals(const PartsTable& table);
// How the totals are shown: after start-up and after a file was read with
// about seven significant digits; after a row change or an undo with up to
// nine decimals.
enum class TotalsForm { Significant, NineDecimals };
std::array<std::string, 4> TotalTexts(const std::array<double, 4>& sums, TotalsForm form);
// A valid result exists while the shown total GD² is not 0 (negative
// totals included).
bool HasTotalResult(const std::string& totalGD2Text);

// The material list: names and densities (g/cm³, kept as text) in file
// order. GD2_MAT.CSV: a title line, then records of two items read item by
// item, name and density, every one of them, each line holding its records
// whole. By the row rule (TableRecords), a file with a record that is no
// material (a name that is a number or empty, a density that is no number
// above 0, a line of another item count) leaves the list empty: `notes` then
// take the line that refused it as SpoiltLine when the file holds materials
// (a separator or a line end lost), else the file is another table.
inline constexpr const char* kMaterialFile = "GD2_MAT.CSV";
// How the calculator names the list in its messages.
inline constexpr TableNaming kMaterialTableNaming{"材質ファイル", "材質", "材質データ読込"};
struct MaterialList {
  std::vector<std::string> Names;
  std::vector<std::string> Densities;
  int Count() const { return static_cast<int>(Names.size()); }
};
MaterialList ParseMaterialTable(const std::string& content, TableNotes* notes = nullptr);
// Nothing when the file cannot be read. `notes`, when given, receive the
// lines DecodeTableText names and the line that refused the table.
std::optional<MaterialList> ReadMaterialTable(const std::string& path, TableNotes* notes = nullptr);

// The part dialog's material list ends in the free entry, whose density the
// user types.
inline constexpr const char* kFreeMaterial = "任意";
// What the part dialog says of the material and density a part row holds:
// a material the list lacks (a row of data made with another table), which
// the dialog leaves unchosen and keeps by its name with the row's density,
// or a listed one whose density differs from the list's, which the row
// keeps. Empty when the row holds no material, the free entry or the list's
// own density.
std::string PartMaterialNotice(const MaterialList& list, const std::string& material, const std::string& density);

// What the two windows share.
struct Gd2Module {
  PartRow PartRecord;  // handed to and from the part dialog
  PartRow PartBefore;  // the row before the dialog; field 1 also the title before a key
  int SelRow = 0;        // the row being edited, 0..19
  int PartOK = 0;        // 1 when the dialog confirmed or deleted the part
  MaterialList Materials;
  // Undo records only while both are not 0.
  int UndoReady = 0;
  int UndoNotReplaying = 0;
  int UndoGrow = 100;
  std::string LastDataFolder, LastCsvFolder, LastHtmlFolder;
  int PrevMaterialIndex = 0;  // the part dialog's last material, kept between openings
};

}  // namespace zel::gd2
