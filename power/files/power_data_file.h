// The shaft power calculator's data file (kind "Z8PW", previous version
// "PW1"), also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines, one item a line: the calculation
// title between double quotes, UnitSI, ControlByTime, then rows 0..12 four
// lines a row (name, speed, GD², load), the four control boxes, the five "0"
// lines (none in a "PW1" file), the report title and the comment lines. The
// texts are those of the boxes as typed, in the unit system of the file.
//
// The title and the names are read as whole lines less one pair of
// enclosing double quotes, so that a comma or a quote in them comes back as
// written. The number boxes' lines hold what a number box could hold and
// the two switches 0 or 1 (LineCursor); any other line is named and the
// file is not taken. A file that ends right after the control boxes (or the five
// lines) keeps the current report title and comment.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/report_settings.h"
#include "frame/data_file_frame.h"
#include "power/core/power_calc.h"

namespace zel::power {

inline constexpr const char* kPowerCaption = "軸の動力計算";

// What a data file holds: the two switches and the boxes' texts.
struct PowerData {
  int UnitSI = 0;
  int ControlByTime = 0;
  PowerInputs Inputs;
  bool operator==(const PowerData&) const = default;
};

DataFileKind PowerDataKind();


void WritePowerBody(TextWriter& w, const PowerData& d, bool previousLayout);
// Throws DataFileError when the body is not understood.
BodyEnd ReadPowerBody(LineCursor& in, PowerData& d, bool previousLayout);

class PowerDataFile {
 public:
  explicit PowerDataFile(ReportSettingsRecord& report) : report_(report) {}

  // The window's data, written by WriteDataFile.
  std::function<PowerData()> Current;
  // Puts read data into the window: switches first, then the texts.
  std::function<void(const PowerData&)> Apply;

  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                     FileForm form = FileForm::Exchange) const;
  // The file parsed whole; its status tells a refused file from one that
  // could not be read whole. Nothing is shown.
  struct Prepared {
    DataFileStatus Status = DataFileStatus::NoName;
    std::optional<PreparedData> Data;
    DataFileFault Fault;  // the line not understood
  };
  Prepared Prepare(const std::string& folder, const std::string& name);
  // Reads folder & name into the window. A file not taken is told as every
  // calculator tells it (ShowDataFileFailure: a refused file by the refusal,
  // one that cannot be read or is not understood whole by
  // "データ読込に失敗しました．" and why); then nothing changed and `name`
  // is emptied.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& memo);
  DataFileAccess Access();

 private:
  ReportSettingsRecord& report_;
};

}  // namespace zel::power
