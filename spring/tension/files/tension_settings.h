// The tension spring calculator's settings file ZEL8_ZEVO2.MNU in the work
// folder: the state of the last run, so that "前回終了時の続きからスタート"
// continues where the user stopped.
//
//   1-4    main window left, top, width, height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-14   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder
//   15     the material row      16-23 UnitMode … WireFromList
//   24-30  the seven box texts   31-44 the fourteen held values
//   45-47  ChkRot, a carried number that also holds the winding
//          (WindingSlot), ChkHook
//   48-61  report picture colour, font, margins, line spacing, shading,
//          picture scale and place, the two column widths, assistant CAD and
//          rounding choices
//   62-72  a carried text, HeadingFileName, the reserved number, file and
//          date flags, the three delimiters, layer name and colour, title
//   73 on  the report comment, one line a line
// Lines 62 on are used only when there are at least twelve of them; the
// comment is read to the end of the file, however long.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "spring/tension/core/tension_data.h"
#include "spring/tension/files/tension_data_file.h"

namespace zel {

inline constexpr const char* kTensionSettingsFile = "ZEL8_ZEVO2.MNU";

// What the settings file keeps beside the data set and the program-wide
// state. The values are those of a start without a file.
struct TensionSettings {
  // Main window place in twips; the window centres itself without them.
  std::optional<double> Left, Top;
  double Width = 0, Height = 0;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  // The material row to select: 4 without a file or when the file does
  // not give the data set.
  int MaterialRow = 4;
  // The material row as line 15 named it while the material table could
  // not be read: written back in its place (ComposeSpringSettings).
  std::optional<int> HeldMaterialRow;
  // The boxes' texts: written from the boxes, put back into them at start.
  TensionBoxTexts BoxTexts;
  int RotChecked = 0;       // line 45, written, not applied at start
  int CarriedNumber = 0;    // line 46, written back as read; it holds the winding too
  int HookChecked = 0;      // line 47, written, not applied at start
  std::string CarriedText;  // line 62, written back as read
  int ReservedNumber = 2;   // line 64, written back as read

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

// The whole content of the settings file (UTF-8, CR LF).
std::string ComposeTensionSettings(const TensionSettings& s, const TensionSpringData& data,
                                   const ProgramState& st);

// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays). Callers report nothing.
bool SaveTensionSettings(const TensionSettings& s, const TensionSpringData& data, const ProgramState& st);

// Takes what the lines of a settings file can give (ApplySpringSettings):
// lines 15 to 44 are the data set, taken whole or not at all. The data set
// gets the file's unit system (its texts are not converted) and
// ResultsValid stays 0.
SettingsNotes ApplyTensionSettings(const std::vector<std::string>& lines, TensionSettings& s, TensionSpringData& data,
                                   ProgramState& st, const std::vector<int>& badLines = {});

// Reads the settings file of the work folder. False when there is none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadTensionSettings(TensionSettings& s, TensionSpringData& data, ProgramState& st);

}  // namespace zel
