// The spur gear calculator's settings file ZEL8_GEAR.MNU in the work folder:
// window place, last folders, the last gear pair and strength inputs, the
// drawing options, the layers, the report settings, the input assistants'
// choices, and in its tail the heading settings, title and comment.
//
//   1-4    window Left, Top, Width, Height (twips)
//   5-8    ReportSettings.PreViewRect
//   9-14   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder (whole lines)
//   15-19  m, z1, z2, x1, x2 (the module and the shifts as their boxes
//          hold them, a blank, a sign or a point alone too)
//   20     GearView
//   21-25  TxtB(0), TxtB(1), TxtC(0), TxtC(1), TxtN (whole lines)
//   26-27  MatIndex(0), MatIndex(1): rows of MAT_GEAR.CSV
//   28-34  the metal list indexes, then TxtSF, TxtSH at 35-36 (whole lines)
//   37-38  the nylon list indexes; 39 TxtDistHosei (whole line)
//   40-42  DrawMode, ChkHasaki, ChkPitch
//   43-48  LayerNames / LayerColors 0 to 2 (whole lines)
//   49-58  ImgColor, FontSize, the four margins, LineSpacing, RowShading,
//          ImgScale, ImgPos
//   59     ReportSettings.TemplateName (whole line)
//   60-61  SunCadIndex, SunRoundIndex
//   62 on  the tail: reserved text, which holds the support method
//          (SupportLineValue; empty in an older file) and after a ";" the
//          pins typed (PinsLine), HeadingFileName,
//          reserved number, FileFlag, DateFlag, Delims(0..2), Title, the
//          comment lines
// Lines 15 to 39 are the data set, taken whole or not at all. Lines 49 to
// 61 and the tail are the frame's report block and tail
// (frame/settings_lines.h); the tail is read to the end of the file and
// taken only when it holds at least 10 lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "gear/core/gear_materials.h"
#include "gear/files/gear_data_file.h"

namespace zel {

inline constexpr const char* kGearSettingsFile = "ZEL8_GEAR.MNU";

struct GearSettings {
  std::optional<double> Left, Top, Width, Height;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  // Without a settings file the pair boxes start as 2, 0, 0, 0, 0.
  GearInputs Inputs{{"2", "0", "0", "0", "0"}};
  int GearView = 0, DrawMode = 0, Hasaki = 0, Pitch = 0;
  // GearView: 両歯車 and each gear alone; DrawMode: the three drawings.
  static constexpr int kGearViewChoices = 3;
  static constexpr int kGearDrawModeChoices = 3;
  ReportTailReserved Reserved;  // lines 62 and 64: 62 the support method and the pins typed, 64 kept as read

  void SetStartFolders(ProgramState& st);
};

std::string ComposeGearSettings(const GearSettings& s, const ProgramState& st);
bool SaveGearSettings(const GearSettings& s, const ProgramState& st);
// The rows of a material table read; nothing when it could not be read or
// holds no material.
std::optional<int> GearMaterialRows(const std::optional<gear::MaterialTable>& table);
// The same of the work folder's material table MAT_GEAR.CSV as it is now.
std::optional<int> GearMaterialRowsAt(const std::string& workPath);
// Takes what the lines can give (SettingsLines), a material row one of the
// table's `materialRows` (any 16-bit number without them); `badLines` held
// a byte that is no character.
SettingsNotes ApplyGearSettings(const std::vector<std::string>& lines, GearSettings& s, ProgramState& st,
                                std::optional<int> materialRows = std::nullopt, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder and names what it could not
// give; false when there is none or it gave no last run to continue
// (ReadSettingsFile). The material rows are those of the table the caller
// read (`materialRows`), or of the work folder's table as it is now.
bool ReadGearSettings(GearSettings& s, ProgramState& st, std::optional<int> materialRows);
bool ReadGearSettings(GearSettings& s, ProgramState& st);

}  // namespace zel
