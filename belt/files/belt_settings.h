// The belt calculator's settings file Zel8_Belt.MNU in the work folder:
// window place, last folders, the whole belt calculation as its record,
// layer 0, the report settings and the input assistants' choices, then a
// tail of heading settings, title and comment.
//
//   1-4      window Left, Top, Width, Height (twips)
//   5-8      ReportSettings.PreViewRect
//   9-14     DataFolder, BmpFolder, ReportSettings.PdfFolder, CsvFolder,
//            HtmlFolder, DxfFolder (whole lines)
//   15-146   BeltRecord(0 … 131), one field each
//   147-148  LayerNames(0), LayerColors(0)
//   149-158  ImgColor, FontSize, MarginLeft, MarginRight, MarginTop,
//            MarginBottom, LineSpacing, RowShading, ImgScale, ImgPos
//   159      ReportSettings.TemplateName
//   160-161  SunCadIndex, SunRoundIndex
//   tail     reserved text (the boxes left with a text not taken,
//            LeftBoxesLine, empty for none), HeadingFileName, reserved
//            number, FileFlag,
//            DateFlag, Delims(0 … 2), Title, then the comment lines
// The record is the data set, taken whole or not at all; the tail is taken
// only when it has at least 10 lines, and then every line of it, so a long
// comment comes back whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "belt/core/belt_record.h"
#include "belt/files/belt_data_file.h"
#include "common/program_state.h"
#include "frame/settings_lines.h"

namespace zel {

inline constexpr const char* kBeltSettingsFile = "Zel8_Belt.MNU";

struct BeltSettings {
  std::optional<double> Left, Top, Width, Height;
  std::string DataFolder, BmpFolder, CsvFolder, HtmlFolder, DxfFolder;
  BeltRecord Record;  // empty texts when the file gives none
  // The tail's first and third lines: the first holds the boxes the last run
  // left with a text not taken (LeftBoxesLine), the third is kept as read.
  ReportTailReserved Reserved;
  // The last run read waits for BELT.CSV (SettingsNotes::LastRunWaits):
  // Record keeps it as read, and the end of the session writes it back so
  // (StoreLastRun).
  bool LastRunWaits = false;

  // The folders of a first start: the work folder & "Sample".
  void SetStartFolders(ProgramState& st);
};

std::string ComposeBeltSettings(const BeltSettings& s, const ProgramState& st);
bool SaveBeltSettings(const BeltSettings& s, const ProgramState& st);
// The toothed kinds the work folder's BELT.CSV gives now; nothing when it
// could not be read (missing, refused or without a kind).
std::optional<int> BeltKindCountAt(const std::string& workPath);
// Takes what the lines can give (SettingsLines), the kind one of the list
// of `kindCount` toothed kinds and the flat belt, or kept as written when
// the table could not be read (SettingsLines::WaitForTable); `badLines`
// held a byte that is no character.
SettingsNotes ApplyBeltSettings(const std::vector<std::string>& lines, BeltSettings& s, ProgramState& st,
                                std::optional<int> kindCount, const std::vector<int>& badLines = {});
// Reads the work folder's settings file, its kind one of the work folder's
// table at the time, and names what it could not give. False when the work
// folder has none.
bool ReadBeltSettings(BeltSettings& s, ProgramState& st);

}  // namespace zel
