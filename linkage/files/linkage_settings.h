// The linkage calculator's settings file ZEL8_LINK.MNU in the work folder:
//
//   1-4    window Left, Top, Width, Height (twips, singles)
//   5-8    ReportSettings.PreViewRect
//   9-15   DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//          HtmlFolder, DxfFolder (the last DXF output), ShapeDxfFolder
//   16     ShapeDxfName
//   then   the model's lines in the settings layout (model_lines.h)
//   then   StepLayerMode, StepLayerHead, the ChkLaySet value
//   then   the report block and, as the tail, the report tail of the
//          template-family settings files (frame/settings_lines.h)
//
// Written whole or not at all (a failed write keeps the old file, silently).
// Read through SettingsLines: the model's lines are the data set, read by
// the model's strict rules and taken whole or not at all; the tail is read
// up to 100 lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "frame/settings_lines.h"
#include "linkage/core/linkage_model.h"
#include "linkage/files/model_lines.h"

namespace zel::linkage {

inline constexpr const char* kLinkSettingsFile = "ZEL8_LINK.MNU";

// What the settings file keeps beside the model and the program-wide state.
// The values are those of a first start.
struct LinkageSettings {
  std::optional<double> Left, Top, Width, Height;  // what the file does not give stays unset
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  int StepLayerMode = 0;
  std::string StepLayerHead;
  int ChkLaySet = 1;
  ReportTailReserved Reserved;
  // The base nodes read, set aside for the start-up choice that continues
  // the previous run (rebuilding the elements chooses entry 0 of each list).
  std::array<int, kElementSlots - 1> BaseNodes{};

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st, LinkageModel& model);
};

std::string ComposeLinkageSettings(const LinkageSettings& s, const LinkageModel& model,
                                   const ControlTexts& controls, const ProgramState& st);
// Writes the settings file into the work folder whole; false when it could
// not be written.
bool SaveLinkageSettings(const LinkageSettings& s, const LinkageModel& model,
                         const ControlTexts& controls, const ProgramState& st);

// Takes what the lines of a settings file can give (SettingsLines);
// ImgScale ends at 100 whatever the file holds. `badLines` held a byte that
// is no character.
SettingsNotes ApplyLinkageSettings(const std::vector<std::string>& lines, LinkageSettings& s,
                                   LinkageModel& model, ProgramState& st, const std::vector<int>& badLines = {});
// Reads the settings file of the work folder and names what it could not
// give. False when there is none or it gave no last run to continue (ReadSettingsFile).
bool ReadLinkageSettings(LinkageSettings& s, LinkageModel& model, ProgramState& st);

}  // namespace zel::linkage
