// The shaft calculator's settings file ZEL8_JIKU.MNU in the work folder:
// window place, last folders, the whole last data set, the picture, grid and
// report settings of the last run.
//
//   1-4   main window Left, Top, Width, Height (twips)
//   5-8   ReportSettings.PreViewRect
//   9-14  DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//         HtmlFolder, DxfFolder
//   15    UnitSystem   16 NodeCount n
//   13 a node: NodeX, NodeSupport, DiaOut, DiaIn, LoadF, LoadD, LoadM, LoadT,
//              LoadE, SecA, SecZ, SecZp, SecI
//   R1 …  the tail (see ShaftSettings and the reader); R81 on the comment.
// A file of n nodes and a one-line comment has 97 + 13n lines. The reader
// keeps at most 300 tail lines.
#pragma once

#include <array>
#include <string>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "shaft/core/shaft_model.h"
#include "shaft/files/shaft_data_file.h"

namespace zel {

inline constexpr const char* kShaftSettingsFile = "ZEL8_JIKU.MNU";
inline constexpr int kSettingsTailCap = 300;
// The choices of the settings lines: the calculation's accuracy (low,
// standard, high, free), the grid (none, on the first tab, always) and the
// picture's number size (12, 10, 8 pt).
inline constexpr int kShaftAccuracyChoices = 4;
inline constexpr int kShaftGridModeChoices = 3;
inline constexpr int kShaftFontChoices = 3;

// The picture's display settings of the shaft window.
struct ShaftImageSettings {
  int NodeNo = 1, ElemNo = 0, FontIndex = 0, PointLoads = 1, DistLoads = 1, Deflection = 1,
      DeflectionMax = 1, Moment = 1, MomentMax = 1, Shear = 1, Units = 0, NodeX = 0;
  std::string DeflectionRef = "10", MomentRef = "10", ShearRef = "10", ShaftRef = "3";
};

// Window state the settings file keeps beside the model and the program-wide
// state. The values are those of a first start.
struct ShaftSettings {
  // Main window place in twips; the window centres itself when the file
  // gives none.
  bool HasWindowRect = false;
  ReportRect WindowRect;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  // The material controls: written from them, read back into them.
  ShaftShownTexts MaterialBoxes;
  int GridMode = 1;
  double GridPitch = 100;  // mm
  int SnapOn = 0;
  double SnapPitch = 0;    // mm
  ShaftImageSettings ImageSettings;
  // The deflection column holds a small deflection whole ("-0.0179123").
  std::array<long, 10> GridResWidths{500, 1200, 1250, 1450, 1650, 1650, 1500, 2000, 1750, 1650};
  std::array<long, 12> GridTrqWidths{500,  500,  1815, 1305, 1830, 1700,
                                     2200, 2200, 1900, 2000, 2000, 1700};
  int SunCadIndex = 2;
  int SunRoundIndex = 2;
  std::string ReservedText;     // R72, kept as read
  std::string CaptionFileName;  // R73, the file name last shown in the caption
  int ReservedNumber = 2;       // R74, kept as read

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

// The whole content of the settings file (UTF-8, CR LF).
std::string ComposeShaftSettings(const ShaftSettings& s, const ShaftModel& model,
                                 const ProgramState& st);

// Writes the settings file into st.WorkPath whole; false when it could not be
// written (the old file then stays). Callers ignore the failure.
bool SaveSettings(const ShaftSettings& s, const ShaftModel& model, const ProgramState& st);

// Takes what the lines of a settings file can give (SettingsLines): lines 15
// to R11 (the model, the material and the calculation settings) are the data
// set, taken whole or not at all. The model's values are in the file's unit
// system (not converted). `badLines` held a byte that is no character.
SettingsNotes ApplyShaftSettings(const std::vector<std::string>& lines, ShaftSettings& s, ShaftModel& model,
                                 ProgramState& st, const std::vector<int>& badLines = {});

// Reads the settings file of st.WorkPath (name compared without regard to
// case) and names what it could not give. False when there is none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadSettings(ShaftSettings& s, ShaftModel& model, ProgramState& st);

}  // namespace zel
