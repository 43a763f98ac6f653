// The chain calculator's settings file ZEL8_CHAIN.MNU in the work folder:
// window place, last folders, the last inputs, the link-shape box, the
// layers, the report settings and the input assistants' choices.
//
//   1-4    window Left, Top, Width, Height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-14   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder (whole lines)
//   15-27  the 13 inputs in the order of the data file
//   28     ChkDspKoma
//   29-32  LayerNames(0), LayerColors(0), LayerNames(1), LayerColors(1)
//   33-42  ImgColor, FontSize, MarginLeft, MarginRight, MarginTop,
//          MarginBottom, LineSpacing, RowShading, ImgScale, ImgPos
//   43-46  ColWidth(1, 1), ColWidth(1, 2), SunCadIndex, SunRoundIndex
//   47-56  reserved text ("1": the last run kept without its tension,
//          Inputs.Untensioned; else as read), HeadingFileName, reserved
//          integer, FileFlag, DateFlag, Delims(0..2), Title, the first
//          comment line
//   57 on  further comment lines
// Lines 15 to 27 are the data set, taken whole or not at all. Lines 47 on
// are kept (at most 100 of them) and taken only when there are at least 10;
// a file may end before them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chain/files/chain_data_file.h"
#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel {

inline constexpr const char* kChainSettingsFile = "ZEL8_CHAIN.MNU";
inline constexpr int kChainSettingsTailCap = 100;

// Window state the settings file keeps beside the program-wide state. The
// values are those of a first start.
struct ChainSettings {
  // Window place in twips; what the file does not give stays unset.
  std::optional<double> Left, Top, Width, Height;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  // The inputs of a first start (nothing chosen, every box empty), which
  // a file that cannot give its own leaves.
  ChainInputs Inputs;
  int DspKoma = 0;
  // The chain and the tensioning type as lines 22 and 27 named them while
  // their table could not be read: written back in their place as long as
  // nothing is chosen, so that the last run is whole once the table reads.
  std::optional<int> HeldYobi, HeldTension;
  // The last run read waits for a table (SettingsNotes::LastRunWaits):
  // Inputs keep it as read, and the end of the session writes it back so
  // (StoreLastRun).
  bool LastRunWaits = false;
  std::string ReservedText;  // line 47 as read; it says Inputs.Untensioned
  int ReservedNumber = 2;    // line 49, kept as read

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

// The whole content of the settings file (UTF-8, CR LF).
std::string ComposeChainSettings(const ChainSettings& s, const ProgramState& st);
// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
bool SaveChainSettings(const ChainSettings& s, const ProgramState& st);

// The entries the chain and tensioning-type lists hold with the tables of
// the work folder as they are now; nothing for a list whose table could not
// be read (missing, refused or without a row), which cannot check a choice.
struct ChainSettingsLists {
  std::optional<int> Chains;
  std::optional<int> TensionTypes;
};
ChainSettingsLists ChainSettingsListsAt(const std::string& workPath);
// Takes what the lines of a settings file can give (SettingsLines) and
// says what they could not; the chain and the tensioning type choose among
// `lists`' entries. `badLines` are the lines that held a byte that is no
// character.
SettingsNotes ApplyChainSettings(const std::vector<std::string>& lines, ChainSettings& s, ProgramState& st,
                                 const ChainSettingsLists& lists, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder (its name compared without
// regard to case), its lists' rows those of the work folder's tables at the
// time, and names what it could not give. False when there is none or it gave no last run to continue
// (ReadSettingsFile).
bool ReadChainSettings(ChainSettings& s, ProgramState& st);

}  // namespace zel
