// The torsion spring calculator's settings file ZEL8_BANE3.MNU in the work
// folder: the state of the last run, so that "前回終了時の続きからスタート"
// continues where the user stopped.
//
//   1-4    main window left, top, width, height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-14   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder
//   15     the material row      16-20 UnitIndex … WireFromList
//   21-27  the seven box texts   28-38 the eleven held values
//   39-41  three carried numbers, the second of which also holds the
//          winding (WindingSlot)
//   42-55  report picture colour, font, margins, line spacing, shading,
//          picture scale and place, the two column widths, assistant CAD and
//          rounding choices
//   56-66  a carried text, HeadingFileName, the reserved number, file and
//          date flags, the three delimiters, layer name and colour, title
//   67 on  the report comment, one line a line
// Lines 56 on are used only when there are at least twelve of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "spring/torsion/files/torsion_data_file.h"

namespace zel {

inline constexpr const char* kTorsionSettingsFile = "ZEL8_BANE3.MNU";

// What the settings file keeps beside the data set and the program-wide
// state. The values are those of a start without a file.
struct TorsionSettings {
  std::optional<double> Left, Top;
  double Width = 0, Height = 0;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  // The material row to select: 4 without a file or when the file does
  // not give the data set.
  int MaterialRow = 4;
  // The material row as line 15 named it while the material table could
  // not be read: written back in its place (ComposeSpringSettings).
  std::optional<int> HeldMaterialRow;
  TorsionBoxTexts BoxTexts;
  // Lines 39-41, written back as read; 40 holds the winding too.
  int CarriedNumber1 = 0, CarriedNumber2 = 0, CarriedNumber3 = 0;
  std::string CarriedText;  // line 56, written back as read
  int ReservedNumber = 2;   // line 58, written back as read
};

std::string ComposeTorsionSettings(const TorsionSettings& s, const TorsionSpringData& data, const ProgramState& st);
// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
bool SaveTorsionSettings(const TorsionSettings& s, const TorsionSpringData& data, const ProgramState& st);
// Takes what the lines can give (ApplySpringSettings): lines 15 to 38 are
// the data set, taken whole or not at all; it gets the file's unit factor
// (texts not converted).
SettingsNotes ApplyTorsionSettings(const std::vector<std::string>& lines, TorsionSettings& s, TorsionSpringData& data,
                                   ProgramState& st, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder. False when there is none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadTorsionSettings(TorsionSettings& s, TorsionSpringData& data, ProgramState& st);

}  // namespace zel
