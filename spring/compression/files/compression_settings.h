// The compression spring calculator's settings file ZEL8_BANE1.MNU in the
// work folder: the state of the last run, so that "前回終了時の続きからスタート"
// continues where the user stopped.
//
//   1-4    main window left, top, width, height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-14   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder
//   15     the material row      16-23 UnitMode … WireFromList
//   24-31  the eight box texts   32-45 the fourteen held values
//   46-48  ChkRot and two carried numbers, the first of which also holds
//          the winding (WindingSlot)
//   49-62  report picture colour, font, margins, line spacing, shading,
//          picture scale and place, the two column widths, assistant CAD and
//          rounding choices
//   63-73  a carried text, HeadingFileName, the reserved number, file and
//          date flags, the three delimiters, layer name and colour, title
//   74 on  the report comment, one line a line
// Lines 63 on are used only when there are at least twelve of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "spring/compression/files/compression_data_file.h"

namespace zel {

inline constexpr const char* kCompressionSettingsFile = "ZEL8_BANE1.MNU";

// What the settings file keeps beside the data set and the program-wide
// state. The values are those of a start without a file.
struct CompressionSettings {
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
  CompressionBoxTexts BoxTexts;
  int RotChecked = 0;       // line 46, written, not applied at start
  int CarriedNumber1 = 0;   // lines 47-48, written back as read; 47 holds the winding too
  int CarriedNumber2 = 0;
  std::string CarriedText;  // line 63, written back as read
  int ReservedNumber = 2;   // line 65, written back as read
};

std::string ComposeCompressionSettings(const CompressionSettings& s, const CompressionSpringData& data,
                                       const ProgramState& st);
// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
bool SaveCompressionSettings(const CompressionSettings& s, const CompressionSpringData& data, const ProgramState& st);
// Takes what the lines can give (ApplySpringSettings): lines 15 to 45 are
// the data set, taken whole or not at all; it gets the file's unit system
// (texts not converted).
SettingsNotes ApplyCompressionSettings(const std::vector<std::string>& lines, CompressionSettings& s, CompressionSpringData& data,
                                   ProgramState& st, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder. False when there is none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadCompressionSettings(CompressionSettings& s, CompressionSpringData& data, ProgramState& st);

}  // namespace zel
