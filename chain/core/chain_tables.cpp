#include "chain/core/chain_tables.h"

#include <limits>

#include "common/files.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"

namespace zel {

namespace {

// CHAIN.CSV: a chain number (compared with the single-strand chain's), the
// pitch above 0, 14 dimensions and the breaking load, the fatigue limit and
// the largest speed (0 when not given), and the ISO designation, shown
// nowhere.
const TableLayout& ChainLayout() {
  static const TableLayout layout{
      .Headings = {{"呼び番号,ピッチ,ローラ外径,内リンク内幅,内リンク外幅,外リンク内幅,ピン径,ピン長さ,多列ピッチ,予備,"
                    "プレート高さ,中間プレート高さ,オフセットリンク寸法,予備,予備,予備,破断荷重,疲れ限度,"
                    "最大動力伝達回転数,ISO呼び番号"},
                   {"ISO,p(mm),d1(mm),b1(mm),b2(mm),b3(mm),d2(mm),b4(mm),pt(mm),,h2(mm),h3(mm),(mm),,,,Fb(kN),Ft(kN),"
                    "Nmax(rpm),"}},
      .Fields = FieldRuns({{TableField::Label().ComparedText()},
                           {TableField::Number(0)},
                           {TableField::Number(), 15},
                           {TableField::NumberOrEmpty(), 2},
                           {TableField::Text()}}),
  };
  return layout;
}

// CHAIN_T.CSV: one tensioner a line, its name the size the tensioning reads
// from it: a sprocket's count of teeth and "T" (a count the tensioning holds
// as a 16-bit whole number), or an idler's outside diameter and "φ".
const TableLayout& TensionerLayout() {
  static const TableLayout layout{.Headings = {{"張りタイプ名称（末尾Tはスプロケット歯数、その他はアイドラ外径）"}},
                                  .Fields = {TensionerNameField()}};
  return layout;
}

ChainRow ChainRowOf(const TableRow& r) {
  ChainRow row;
  row.Name = r.Text(1);
  row.Pitch = r.Number(2);
  for (size_t d = 1; d <= kChainDimCount; ++d) row.Dims[d] = r.Number(d + 2);
  row.BreakLoad = r.Number(17);
  row.FatigueLimit = r.Number(18);
  // The speed is a 16-bit whole number: a field beyond its range reads 0.
  row.MaxSpeed = ParseWholeText(r.Text(19)).value_or(0);
  return row;
}

}  // namespace

const TableField& TensionerNameField() {
  static const TableField field =
      TableField::Marked({{"T", true, 32768}, {"φ", false, std::numeric_limits<double>::infinity()}}, 0);
  return field;
}

ChainTable ParseChainTable(const std::vector<std::string>& lines, TableNotes* notes) {
  ChainTable table;
  for (const TableRow& r : TableRows(lines, ChainLayout(), kAnyRowCount, notes)) table.push_back(ChainRowOf(r));
  return table;
}

TensionerTable ParseTensionerTable(const std::vector<std::string>& lines, TableNotes* notes) {
  TensionerTable table;
  for (const TableRow& r : TableRows(lines, TensionerLayout(), kAnyRowCount, notes)) table.push_back(r.Text(1));
  return table;
}

namespace {

// The table `name` of the work folder; none without a work folder.
std::optional<std::string> TablePath(const std::string& workPath, const char* name) {
  return workPath.empty() ? std::nullopt : FindFile(workPath, name);
}

}  // namespace

std::optional<ChainTable> ReadChainTable(const std::string& workPath, TableNotes* notes) {
  return ReadTableWith(TablePath(workPath, kChainTableFile), notes, ParseChainTable);
}

std::optional<TensionerTable> ReadTensionerTable(const std::string& workPath, TableNotes* notes) {
  return ReadTableWith(TablePath(workPath, kTensionerTableFile), notes, ParseTensionerTable);
}

}  // namespace zel
