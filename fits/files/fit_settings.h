// The fit calculator's settings file ZEL8_HAMEAI.MNU in the work folder: the
// window place, the last output folders, the nominal size and both classes,
// the report settings and the input assistant's choices. It alone carries
// the last inputs from one run to the next.
//
//   1-4    window Left, Top, Width, Height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-12   BmpFolder, ReportSettings.PdfFolder, CsvFolder, HtmlFolder (whole lines)
//   13     the text of the size box, as the box held it
//   14-15  the shaft and hole class texts (items, with their leading blank)
//   16-21  FontSize, MarginLeft, MarginRight, MarginTop, MarginBottom, LineSpacing
//   22-24  RowShading, ImgScale, ImgPos
//   25-27  widths of the item, shaft and hole columns of the result table
//   28-29  SunCadIndex, SunRoundIndex
//   30-32  a spare text, the heading's file-name part, DateFlag
//   33     the report title (whole line, so a comma stays in the title)
//   34 on  the report comment, one line a line
// Lines 13 to 15 are the data set, taken whole or not at all; a file may
// end before the comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel::fits {

inline constexpr const char* kSettingsFile = "ZEL8_HAMEAI.MNU";

// Window state the settings file keeps beside the program-wide state; the
// values are those of a first start.
struct HameaiSettings {
  // Window place in twips; what the file does not give stays unset.
  std::optional<double> Left, Top, Width, Height;
  std::string BmpFolder, CsvFolder, HtmlFolder;
  std::string SizeText = "30";  // the text of TxtKei, read back as it was written
  std::string ShaftClassText = " f6";
  std::string HoleClassText = " H7";
  std::string SpareText;

  // The first start's folders (the work folder & "Sample"), assistant
  // choices and date flag.
  void SetStartValues(ProgramState& st);
};

std::string ComposeSettings(const HameaiSettings& s, const ProgramState& st);
// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
bool SaveSettings(const HameaiSettings& s, const ProgramState& st);

// The classes the shaft's and the hole's tolerance tables hold; a table
// that cannot be read gives nothing, and its class line is then taken as it
// stands (the window refuses the table itself).
struct FitClassNames {
  std::optional<std::vector<std::string>> Shaft, Hole;
};
// The classes of the work folder's tables as they are now.
FitClassNames FitClassNamesAt(const std::string& workPath);

// Takes what the lines can give (SettingsLines), each class one of
// `classes`; `badLines` held a byte that is no character.
SettingsNotes ApplySettings(const std::vector<std::string>& lines, HameaiSettings& s, ProgramState& st,
                            const FitClassNames& classes, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder when there is one, its classes
// those of the work folder's tables at the time, and names what it could
// not give; false when there is none or it cannot be read or it gave no last run to continue (ReadSettingsFile).
bool ReadSettings(HameaiSettings& s, ProgramState& st);

}  // namespace zel::fits
