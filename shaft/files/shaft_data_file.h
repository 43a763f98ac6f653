// The shaft calculator's data file (kind "Z8JK", previous version "JK1"),
// also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines:
//   UnitSystem, NodeCount n,
//   12 lines a node: NodeX, NodeSupport, DiaOut, DiaIn, LoadF, LoadD, LoadM,
//                    LoadT, SecA, SecZ, SecZp, SecI,
//   material name, Young's modulus, shear modulus, density (texts),
//   SelfWeightOn, GravityText,
//   "V5_DATA", LoadE of nodes 1..n, symbol and the three strengths (texts),
//   AccuracyIndex, AccuracyText, DivSetting.
// A current file has 25 + 13n + c lines (c comment lines), a "JK1" file
// 20 + 13n + c. Older files without the "V5_DATA" block, or ending right
// after the material name, are still read; what they lack keeps its value,
// but for the element loads: their elements carry none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"
#include "shaft/core/shaft_model.h"
#include "shaft/files/shaft_material_table.h"

namespace zel {

// Caption, name check, tags and dialog types of the shaft calculator.
DataFileKind ShaftDataKind();

// What the window's material controls show; the file stores these rather
// than the model's copies.
struct ShaftShownTexts {
  std::string Material;  // ComboZai
  std::string Yang;      // TxtYang
  std::string Yoko;      // TxtYoko
  std::string Mitudo;    // TxtMitudo
  std::string Kigou;     // TxtKigou
  std::string TuyosaM;   // TxtTuyosaM
  std::string TuyosaS;   // TxtTuyosaS
  std::string TuyosaT;   // TxtTuyosaT
};
// The model's own material texts, for use without a window.
ShaftShownTexts ShownTextsOf(const ShaftModel& model);
// The model's material record from the texts a window showed (ShownTextsOf
// the other way round), as the settings file keeps the last run's material.
void TakeShownMaterial(ShaftModel& model, const ShaftShownTexts& shown);

// The window's material list: its entries in order ("任意" last) and the
// one it shows (empty when none), and the table rows behind the entries
// (entry k shows row k).
struct ShaftMaterialList {
  std::vector<std::string> Entries;
  std::string Shown;
  std::vector<ShaftMaterialRow> Rows = {};
};
// The entry `name` names (NamedRow: the blanks at their ends apart, as a
// CP932 data file keeps them); -1 for none.
int MaterialEntry(const std::string& name, const std::vector<std::string>& entries);
// True when an entry is `name` so (MaterialEntry).
bool MaterialListed(const std::string& name, const std::vector<std::string>& entries);
// True when read data hold a material of their own that the list lacks: a
// name no entry holds, with the data's values (a file that ends after the
// name has none). The window then shows "任意" with those values and keeps
// the name for the save and the outputs.
bool KeepsUnlistedMaterial(const ShaftModel& data, const std::vector<std::string>& entries);
// The material of read data that the list lacks, as the read says it: kept
// under "任意" with the data's values, or, for data holding the name alone,
// replaced by the entry the list shows (its first when none).
std::vector<MissingRow> UnlistedMaterial(const ShaftModel& data, const ShaftMaterialList& list);

// The values of read data whose material the list holds that differ from
// its row, as the boxes of the data's unit system show them; none when the data hold no values (MatE empty) or the list has no
// row behind the entry. `withStrengths`: the data hold the symbol and the
// reference strengths too (a file of the oldest layouts ends before them).
std::vector<DifferingValue> DifferingMaterialValues(const ShaftModel& data, const ShaftMaterialList& list,
                                                    bool withStrengths = true);
// "データの材質（<name>）の値が材質ファイル（MAT_JIKU.CSV）と異なります：
// 縦弾性係数 210000（材質ファイル 205000），…．「任意」を選び、データの値を使
// います．"; empty for no values. The window keeps such values as it keeps
// those of a material the list lacks.
std::string DifferingMaterialText(const ShaftModel& data, const std::vector<DifferingValue>& values);

void WriteShaftBody(TextWriter& w, const ShaftModel& model, const ShaftShownTexts& shown);
// Parses the body into `data`, a copy of the current model whose node and
// element slots are empty (Prepare empties them). Throws
// DataFileError when the body is not understood. `strengthsRead`, when
// given, is set when the file held the symbol and the reference strengths.
BodyEnd ReadShaftBody(LineCursor& in, ShaftModel& data, bool* strengthsRead = nullptr);

// SecIp of element i from its diameters, as the reader computes it.
double ReadBackSecIp(double diaOut, double diaIn);

class ShaftDataFile {
 public:
  ShaftDataFile(ShaftModel& model, ReportSettingsRecord& report) : model_(model), report_(report) {}

  // The window's material controls; unset: the model's texts.
  std::function<ShaftShownTexts()> ShownTexts;
  // The window's refresh after data were read (busy flags released,
  // ShowData, DrawShaftImage). The model then holds the file's unit system:
  // the window sets its unit labels for it without converting.
  std::function<void()> AfterRead;
  // The window's material list at the time of a read; unset: no list.
  std::function<ShaftMaterialList()> MaterialList;

  // Writes folder & name; the comment goes on line 3. A name ending in
  // "JK1" gets the previous layout. Empty folder or name: nothing written,
  // name emptied, true. False when the file could not be written.
  bool WriteDataFile(const std::string& folder, std::string& name,
                     const std::string& comment, FileForm form = FileForm::Exchange) const;

  // Parses folder & name whole. Nothing, name emptied, when it is refused
  // (message "選択したファイルは軸の応力計算のデータではありません。" shown)
  // or folder or name is empty; nothing, name kept, when a shaft file cannot
  // be read whole ("データ読込に失敗しました．" and the line it could not
  // read shown). A material the list lacks, or values of a
  // listed one that differ from its row, are said in the prepared data's
  // MissingRows (UnlistedMaterial, DifferingMaterialText).
  std::optional<PreparedData> Prepare(const std::string& folder, std::string& name);
  // True after a read whose material keeps the data's own values under
  // "任意": one the list lacks, or one whose values differ from its row.
  bool OwnMaterialRead() const { return ownMaterialRead_; }

  // The material of data that came in without a read (the last run's, at
  // the continue start), taken as a read takes it: OwnMaterialRead() is set
  // as a read sets it, `show` (the window's refresh) runs, and then the
  // read's message says what the list lacks or holds otherwise.
  void TakeMaterialAsRead(const std::function<void()>& show);

  // Prepare and commit: the model, the report title and comment replaced,
  // line 3 returned in `comment`, a material the list lacked said. False
  // and nothing changed when the file is not taken (name as Prepare leaves it).
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);

  // The file operations for undo snapshots and memory slots.
  DataFileAccess Access();

  std::string Compose(const std::string& fileName, const std::string& comment) const;

 private:
  ShaftShownTexts Shown() const { return ShownTexts ? ShownTexts() : ShownTextsOf(model_); }
  // What a read says of the material of `data` and whether it keeps the
  // data's own values under "任意".
  struct MaterialOfData {
    std::string Said;
    bool Own = false;
  };
  MaterialOfData MaterialOf(const ShaftModel& data, bool strengthsRead) const;
  ShaftModel& model_;
  ReportSettingsRecord& report_;
  MissingRowsNotice notice_;
  bool ownMaterialRead_ = false;
};

}  // namespace zel
