// The spur gear calculator's data file (kind "Z8GR", previous version
// "GR1"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines, one item a line: the module, the
// two tooth numbers and the two shift coefficients, the texts of the face
// widths, flank reliefs and speed, the two material rows, the seven metal
// list indexes, the two safety factors, the two nylon list indexes and the
// drawing's centre-distance correction; then the five reserved lines (none
// in a "GR1" file): the support method (SupportLineValue); the module's and
// the two shifts' texts joined by ";" where their number lines would not
// give one of them back as its box holds it ("2.50", "0.000012", a blank),
// else "0"; the pins typed (PinsLine), else "0"; and two "0". Then the
// report title and the comment lines. Line 2 is "Z8GR" in every file written, also under a "GR1"
// name. A file that ends right after its body keeps the current title and
// comment.
//
// The text lines are taken whole, so that a value holding a comma comes
// back as it was typed. A list index outside its list makes the file one
// that is not understood: nothing changes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"

namespace zel {

inline constexpr const char* kGearCaption = "平歯車の計算";

// The tooth numbers as their boxes hold them: whole numbers of four digits
// at most; the boxes cut a longer number to the largest and a fraction to
// its whole part, so a file's are refused.
inline constexpr NumberRange kTeethRange{.Most = 9999, .Whole = true};

// The inputs of one gear pair as the window's boxes and lists hold them.
struct GearInputs {
  // DatTxt(0..4): m, z1, z2, x1, x2.
  std::array<std::string, 5> Pair{"2", "16", "32", "0", "0"};
  std::array<std::string, 2> Width{"20", "20"};   // TxtB
  std::array<std::string, 2> Relief{"0", "0"};    // TxtC
  std::string Speed = "1500";                    // TxtN
  std::array<int, 2> Mat{100, 100};              // MatIndex
  int Kamiai = 4, KajuHoko = 0, Kafuka1 = 0, Kafuka2 = 0, Seido = 4, Dounendo = 4, Arasa = 11;
  std::string SF = "1.2", SH = "1.15";
  int JunkatuN = 1, OndoN = 3;
  std::string DistHosei = "0";  // TxtDistHosei
  // ComboSiji "歯車の支持方法", its list index; none where a file read did
  // not say it.
  std::optional<int> Siji = 0;
  // TxtOverPin(0..1) where a pin diameter was typed in place of the ideal
  // ones the geometry writes; none while they hold what it wrote.
  std::optional<std::array<std::string, 2>> Pins = std::nullopt;
  bool operator==(const GearInputs&) const = default;
};

// The support method as the data file's first reserved line and the
// settings file's reserved text line keep it: its entry counted from 1, so
// that the 0 (or the empty line) of every file written before it was kept
// says none.
int SupportLineValue(const std::optional<int>& siji);
std::optional<int> SupportOfLineValue(int value);
// The pins typed as a data file's and the settings file's reserved line
// keep them: the two texts joined by ";", which no number box holds. Read
// back, nothing for a line of any other form.
std::string PinsLine(const std::array<std::string, 2>& pins);
std::optional<std::array<std::string, 2>> PinsOfLine(const std::string& line);

// What a read whose data do not say the support method tells: the support
// kept, `siji`, named.
std::string SupportKeptText(int siji);

// Caption, name check, tags and dialog types of the gear calculator.
DataFileKind GearDataKind();

// The material rows of read inputs that a table of `materialCount` rows does
// not hold become row 1, as the window shows a row it cannot find; what was
// missing is returned for the read's message. A table without rows changes
// nothing (the start has said so).
std::vector<MissingRow> TakeListedMaterials(GearInputs& inputs, int materialCount);

void WriteGearBody(TextWriter& w, const GearInputs& in, bool previousLayout);
// Parses the body into `data`; throws DataFileError when it is not understood.
BodyEnd ReadGearBody(LineCursor& in, GearInputs& data, bool previousLayout);

class GearDataFile {
 public:
  explicit GearDataFile(ReportSettingsRecord& report) : report_(report) {}

  std::function<GearInputs()> Inputs;
  // Puts read inputs into the window and recalculates.
  std::function<void(const GearInputs&)> Apply;
  // The rows of the material table at the time of a read.
  std::function<int()> MaterialCount;

  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                     FileForm form = FileForm::Exchange) const;
  // Parses folder & name whole; nothing, name emptied and the refusal shown,
  // when it is refused; nothing, with "データ読込に失敗しました．" shown and
  // the name left, when it is the gear's but not understood whole. A
  // material row the table lacks is taken as row 1 (TakeListedMaterials),
  // and data that do not say the support method keep the window's: the
  // prepared data say so in MissingRows.
  std::optional<PreparedData> Prepare(const std::string& folder, std::string& name);
  // Prepare and commit; a material row the table lacked is said.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  DataFileAccess Access();

 private:
  ReportSettingsRecord& report_;
  MissingRowsNotice notice_;
};

}  // namespace zel
