#include "gear/core/gear_materials.h"

#include <cmath>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "gear/core/gear_math.h"

namespace zel::gear {

std::string MaterialTable::Field(int row, int field) const {
  if (row < 1 || row > Count() || field < 1 || field > kMaterialFields) return {};
  return rows[static_cast<size_t>(row - 1)][static_cast<size_t>(field)];
}

namespace {

using MaterialFields = std::array<std::string, kMaterialFields + 1>;

MaterialFields FieldsOf(std::string_view line) {
  const std::vector<std::string> split = TableLineFields(line);
  MaterialFields fields;
  for (size_t f = 1; f <= kMaterialFields && f <= split.size(); ++f) fields[f] = split[f - 1];
  return fields;
}

// The rating's values of one line's fields; nothing when the line is no
// material.
std::optional<MaterialValues> ValuesOf(const MaterialFields& fields) {
  const auto f6 = ParseNumberText(fields[6]);
  const auto f7 = ParseNumberText(fields[7]);
  const auto f10 = ParseNumberText(fields[10]);
  const auto f11 = ParseNumberText(fields[11]);
  if (!f6 || !f7 || !f10 || !f11) return std::nullopt;
  // A row of another table (a number as its designation) is no material, and
  // the material constant needs a modulus above 0 and a Poisson's ratio
  // below 1 in magnitude, or the Hertz rating has no finite value.
  if (!IsTableName(fields[1]) || !(*f10 > 0) || !(std::fabs(*f11) < 1)) return std::nullopt;
  MaterialValues v;
  v.designation = fields[1];
  v.hardness = BoxNumber(fields[3]);
  v.sigmaFlim = *f6;
  v.sigmaHlim = *f7;
  v.gearKind = fields[9];
  v.youngE = *f10;
  v.poisson = *f11;
  return v;
}

// A material: a designation (searched for "浸炭"), the symbol, the hardness
// the life factor is classed by (0 when not given), the heat treatment and
// flank hardness, the allowable stresses, a remark, the gear kind that
// chooses the curve fits of the flank rating, a modulus above 0 and a
// Poisson's ratio within ±1 (the material constant has no finite value
// otherwise).
const TableLayout& MaterialLayout() {
  static const TableLayout layout{
      .Headings = {{"材質,記号,硬さ(HB),熱処理,歯面硬さ,許容曲げ応力σFlim(MPa),許容ヘルツ応力σHlim(MPa),備考,歯車種別,"
                    "縦弾性係数E(MPa),ポアソン比"}},
      .Fields = {TableField::Name().ComparedText(), TableField::Text(), TableField::NumberOrEmpty(), TableField::Text(),
                 TableField::Text(), TableField::Number(), TableField::Number(), TableField::Text(),
                 TableField::Choice({kThroughHardenedGear, kSurfaceHardenedGear}), TableField::Number(0),
                 TableField::Number(-1, 1)},
  };
  return layout;
}

}  // namespace

MaterialTable ParseMaterialTable(std::string_view content, TableNotes* notes) {
  MaterialTable table;
  const auto lines = SplitLines(content);
  for (const TableRow& r : TableRows(lines, MaterialLayout(), kAnyRowCount, notes)) {
    MaterialFields& fields = table.rows.emplace_back();
    for (size_t f = 1; f <= kMaterialFields; ++f) fields[f] = r.Text(f);
  }
  // Titles over no material would be another table's (the chain table's
  // "呼び番号", "ピッチ", …): the grid then stays without them.
  if (!lines.empty() && table.Count() > 0) table.titles = FieldsOf(lines[0]);
  table.titles[0] = "No";
  return table;
}

std::optional<MaterialTable> ReadMaterialTable(const std::string& folder, TableNotes* notes) {
  return ReadTableWith(FindFile(folder, kMaterialFileName), notes,
                       [](const std::string& content, TableNotes* n) { return ParseMaterialTable(content, n); });
}

int UsableMaterialRow(int row, const MaterialTable& table) {
  if (table.Count() == 0 || (row >= 1 && row <= table.Count())) return row;
  return 1;
}

std::optional<MaterialValues> MaterialValuesOf(const MaterialTable& table, int row) {
  if (row < 1 || row > table.Count()) return std::nullopt;
  return ValuesOf(table.rows[static_cast<size_t>(row - 1)]);
}

const std::vector<std::string> kKamiaiList = {"回数不詳", "１万回以下", "１０万回前後", "１００万回前後",
                                              "１０００万回以上"};
const std::vector<std::string> kKajuHokoList = {"一定", "両方向"};
const std::vector<std::string> kKafuka1List = {"均一負荷", "軽度の衝撃", "中程度の衝撃"};
const std::vector<std::string> kKafuka2List = {"均一負荷", "中程度の衝撃", "はげしい衝撃"};
const std::vector<std::string> kSeidoList = {"修正１",   "非修正１：修正２", "非修正２：修正３", "非修正３：修正４",
                                             "非修正４", "非修正５",         "非修正６"};
const std::vector<std::string> kDounendoList = {"20",  "40",  "60",  "80",  "100*", "120", "140", "160",
                                                "180", "200", "220", "240", "260",  "280", "300"};
const std::vector<std::string> kArasaList = {"1", "2", "3*", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
const std::vector<std::string> kSijiList = {"両側支持：両軸受に対称", "両側支持：非対称・軸こわさ大",
                                            "両側支持：非対称・軸こわさ小", "片持ち支持"};
const std::vector<std::string> kJunkatuNList = {"油潤滑", "無潤滑"};
const std::vector<std::string> kOndoNList = {"20", "40", "60", "80", "100", "120"};
const std::vector<std::string> kZurasiList = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5",  "0.6", "0.7",
                                              "0.8", "0.9", "1",   "1.25", "1.5", "1.75", "2"};

std::string ListText(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(index)];
}

}  // namespace zel::gear
