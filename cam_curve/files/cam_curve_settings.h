// The settings file Zel8_CamCurve.MNU of the free cam curve editor in the
// work folder: the window place, the report window's place, the four output
// folders, a spare text, the heading's file-name part, a spare number, the
// heading flags and delimiters, the report title and its comment.
//
//   1-2    window Left, Top (twips)
//   3-6    ReportSettings.PreViewRect
//   7-10   BmpFolder, ReportSettings.PdfFolder, CsvFolder, HtmlFolder (whole lines)
//   11     a spare text, 12 the heading's file-name part, 13 a spare number
//   14-15  FileFlag, DateFlag
//   16-18  the three heading delimiters
//   19     the report title (whole line)
//   20 on  the report comment, one line a line
// Lines 11 on are taken only when the file holds at least ten lines after
// line 10; a file may end after line 10.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel::cam_curve {

inline constexpr const char* kSettingsFile = "Zel8_CamCurve.MNU";

struct CamCurveSettings {
  std::optional<double> Left, Top;  // twips; unset: centred
  std::string BmpFolder, CsvFolder, HtmlFolder;
  std::string SpareText;
  int SpareNumber = 2;

  // The first start's folders (the work folder & "Sample") and the report
  // heading's defaults.
  void SetStartValues(ProgramState& st);
};

std::string ComposeSettings(const CamCurveSettings& s, const ProgramState& st);
// Writes the file whole; false when it could not be written (the old file stays).
bool SaveSettings(const CamCurveSettings& s, const ProgramState& st);

// Takes what the lines can give (SettingsLines); `badLines` held a byte
// that is no character.
SettingsNotes ApplySettings(const std::vector<std::string>& lines, CamCurveSettings& s, ProgramState& st,
                            const std::vector<int>& badLines = {});
// Reads the work folder's file when there is one and names what it could
// not give; false when there is none or it gave no last run to continue (ReadSettingsFile).
bool ReadSettings(CamCurveSettings& s, ProgramState& st);

}  // namespace zel::cam_curve
