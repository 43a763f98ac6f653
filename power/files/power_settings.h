// The shaft power calculator's settings file ZEL8_Power.MNU in the work
// folder: window place, last folders, the last data set, the report
// settings and the assistant's rounding choice.
//
//   1-2    window Left, Top (twips)
//   3-6    ReportSettings.PreViewRect
//   7-10   LastDataFolder, ReportSettings.PdfFolder, LastCsvFolder,
//          LastHtmlFolder (whole lines)
//   11     the calculation title between double quotes
//   12-13  UnitSI, ControlByTime
//   14-65  rows 0..12: name, speed, GD², load
//   66-69  the four control boxes
//   70-78  FontSize, MarginLeft, MarginRight, MarginTop, MarginBottom,
//          LineSpacing, RowShading, TemplateName, SunRoundIndex
//   79-88  reserved text, HeadingFileName, reserved integer, FileFlag,
//          DateFlag, Delims(0..2), Title, the first comment line
//   89 on  further comment lines
// Lines 11 to 69 are the data set, taken whole or not at all; the title, the
// names, the number boxes and the template name are read as whole lines less
// one pair of enclosing quotes. Lines 79 on are kept (at most 100 of them)
// and taken only when there are at least 10.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "power/files/power_data_file.h"

namespace zel::power {

inline constexpr const char* kPowerSettingsFile = "ZEL8_Power.MNU";
inline constexpr int kPowerSettingsTailCap = 100;

struct PowerSettings {
  std::optional<double> Left, Top;  // twips; unset: centred
  std::string DataFolder, CsvFolder, HtmlFolder;
  PowerData Data;
  ReportTailReserved Reserved;  // lines 79 and 81, kept as read

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

// A template name taken from the settings file: a plain file name without
// double quotes, else "Default." & the template extension.
std::string SafeTemplateName(const std::string& name, const std::string& templateExt);

std::string ComposePowerSettings(const PowerSettings& s, const ProgramState& st);
bool SavePowerSettings(const PowerSettings& s, const ProgramState& st);
// Takes what the lines can give (SettingsLines); `badLines` held a byte
// that is no character.
SettingsNotes ApplyPowerSettings(const std::vector<std::string>& lines, PowerSettings& s, ProgramState& st,
                                 const std::vector<int>& badLines = {});
// Reads the work folder's settings file and names what it could not give.
// False when the work folder has none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadPowerSettings(PowerSettings& s, ProgramState& st);

}  // namespace zel::power
