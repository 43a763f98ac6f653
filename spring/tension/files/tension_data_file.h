// The tension spring calculator's data file (kind "Z8S2", previous version
// "SP2"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines:
//   MatIndex, UnitMode, LoadKind, DiaBasis, RateBasis, WireBasis, HookKind,
//   TurnsRounding,
//   WireFromList and the five reserved "0" lines (not in an "SP2" file),
//   the seven box texts TxtDia … TxtHook as they stand in the boxes,
//   the fourteen held values InnerDia … InitTension (kgf, kgf/mm, kgf/mm²).
// Title and comment follow; a file that ends after the fourteen values keeps
// the title and comment as they were. The name alone decides the layout:
// line 2 is "Z8S2" in both and is not compared.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/report_settings.h"
#include "frame/data_file_frame.h"
#include "spring/tension/core/tension_data.h"

namespace zel {

// Caption, name check, kind tag "Z8S2", previous extension "SP2", reserved
// lines inside the body.
DataFileKind TensionDataKind();

// The seven input boxes in file order: TxtDia, TxtStress, TxtBaneK,
// TxtSetLen, TxtLoad, TxtLoadLen, TxtHook.
inline constexpr size_t kTensionBoxCount = 7;
using TensionBoxTexts = std::array<std::string, kTensionBoxCount>;
TensionBoxTexts BoxTextsOf(const TensionSpringData& data);
void SetBoxTexts(TensionSpringData& data, const TensionBoxTexts& texts);

// The option indexes in the order of both files, with the last index of
// each set; the wire-list choice, last, is not in a previous version's file.
struct TensionOptionField {
  int TensionSpringData::*Field;
  int Last;
};
inline constexpr TensionOptionField kTensionOptions[] = {
    {&TensionSpringData::UnitMode, 1},      {&TensionSpringData::LoadKind, 1},  {&TensionSpringData::DiaBasis, 2},
    {&TensionSpringData::RateBasis, 4},     {&TensionSpringData::WireBasis, 2}, {&TensionSpringData::HookKind, 5},
    {&TensionSpringData::TurnsRounding, 1}, {&TensionSpringData::WireFromList, 1},
};

// The fourteen held values in the order of the data file and the settings
// file: InnerDia, OuterDia, MeanDia, WireDia, SpringRate, TotalTurns, SetLen,
// UseLen, SetLoad, UseLoad, UseStress, AllowStress, FreeLen, InitTension.
template <typename Data>
auto HeldValues(Data& d) -> std::array<decltype(&d.InnerDia), 14> {
  return {&d.InnerDia, &d.OuterDia, &d.MeanDia,   &d.WireDia,    &d.SpringRate, &d.TotalTurns, &d.SetLen,
          &d.UseLen,   &d.SetLoad,  &d.UseLoad,   &d.UseStress,  &d.AllowStress, &d.FreeLen,   &d.InitTension};
}

// A box text as the file gives it back: the line up to its first comma, a
// text in double quotes without them, blanks at both ends removed; a quoted
// field is cut at a comma too, so that the text reads back as written.
std::string OneField(const std::string& line);

void WriteTensionBody(TextWriter& w, const TensionSpringData& data, const TensionBoxTexts& boxes,
                      bool previousLayout);
// Parses the body into `data`, a copy of the current data set: the option
// indexes (the file's unit system applied, its texts not converted), the box
// texts into the Txt fields and the fourteen values; ResultsValid 0. Throws
// DataFileError when the body is not understood.
BodyEnd ReadTensionBody(LineCursor& in, TensionSpringData& data, bool previousLayout);

class TensionDataFile {
 public:
  TensionDataFile(TensionSpringData& data, ReportSettingsRecord& report) : data_(data), report_(report) {}

  // The boxes as they stand; unset: the data set's texts.
  std::function<TensionBoxTexts()> BoxTexts;
  // Puts the data just read into the window's controls (with both change
  // guards off); the data set already holds them.
  std::function<void()> AfterRead;

  // Writes folder & name whole with `comment` on line 3. Empty folder or
  // name: nothing written, name emptied, true. False when not written.
  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment) const;

  // Parses folder & name whole, without a message. The prepared data
  // replace the data set, the report title and comment (when the file has
  // them) and run AfterRead when committed.
  struct Prepared {
    DataFileStatus Status = DataFileStatus::NoName;
    std::optional<PreparedData> Data;
  };
  Prepared Prepare(const std::string& folder, const std::string& name);

  // The open command's and the command line's read: the data replaced and
  // line 3 in `comment`, true. A refused file shows the refusal and empties
  // `name`; a file of this kind that cannot be read whole shows
  // "データ読込に失敗しました．" and keeps `name`; an empty folder or name
  // empties `name` silently. Nothing changes in any of these.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);

  // The file operations of the undo snapshots and memory slots: a refused
  // file shows the refusal, any other failure passes silently.
  DataFileAccess Access();

  std::string Compose(const std::string& fileName, const std::string& comment) const;

 private:
  TensionBoxTexts Boxes() const { return BoxTexts ? BoxTexts() : BoxTextsOf(data_); }
  TensionSpringData& data_;
  ReportSettingsRecord& report_;
};

}  // namespace zel
