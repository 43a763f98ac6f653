// The GD² settings file ZEL8_GD2.MNU in the work folder: window place,
// preview window rectangle, last folders, the calculation title and the
// whole parts table of the last run, the report settings and the template
// name, then a trailing part (taken only when it has at least ten lines) with
// two values carried unchanged, the heading's file name, the file-name and
// date options, the delimiters, the report title and the comment.
//
//   1, 2       window left, top (twips)
//   3 .. 6     preview rectangle left, top, width, height
//   7 .. 10    last data, PDF, CSV and HTML folders
//   11         the calculation title between double quotes
//   12 .. 291  the 20 × 14 table cells
//   292 .. 298 font size, margins left, right, top, bottom, line spacing, row shading
//   299        template name
//   300 .. 302 picture position, the assistant's CAD and rounding choices
//   303 ..     spare text, heading file name, spare number, file flag, date
//              flag, the three delimiters, report title, comment lines
//
// Lines 11 to 291 are the data set, taken whole or not at all; a table cell
// and the template name are their whole lines, so a part name or a file
// name with a comma comes back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "frame/settings_lines.h"
#include "gd2/core/gd2_table.h"

namespace zel::gd2 {

inline constexpr const char* kSettingsFileName = "ZEL8_GD2.MNU";
inline constexpr int kSettingsTailCap = 100;

struct Gd2Settings {
  double WindowLeft = 0, WindowTop = 0;  // twips
  bool HasWindowPlace = false;           // false: centre the window
  ReportRect PreViewRect;
  std::string LastDataFolder, PdfFolder, LastCsvFolder, LastHtmlFolder;
  std::string Title;  // the calculation title
  PartsTable Table;
  double FontSize = 0, MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0, LineSpacing = 0;
  int RowShading = 0;
  std::string TemplateName;
  int ImgPos = 0;
  int SunCadIndex = 2, SunRoundIndex = 2;
  std::string SpareText;
  std::string HeadingFileName;
  int SpareNumber = 2;
  int FileFlag = 1, DateFlag = 1;
  std::array<std::string, 3> Delims{"[", "]", "-"};
  std::string ReportTitle;
  std::string Comment;  // lines joined by CR LF
};

// The report's look the file keeps (the font size, the margins and the line
// spacing), taken from the report settings and given back to them.
void TakeReportLook(Gd2Settings& s, const ReportSettingsRecord& rs);
void PutReportLook(const Gd2Settings& s, ReportSettingsRecord& rs);

// The file's content (UTF-8, CR LF).
std::string ComposeGd2Settings(const Gd2Settings& s);
// Takes what the file's lines can give into `s` (SettingsLines); a value
// not taken keeps what `s` held (the caller's defaults). `badLines` held a
// byte that is no character.
SettingsNotes ReadGd2Settings(const std::vector<std::string>& lines, Gd2Settings& s,
                              const std::vector<int>& badLines = {});
// Reads the settings file of the work folder into `s` and names what it
// could not give; false when there is none or it gave no last run to continue (ReadSettingsFile).
bool ReadGd2SettingsFile(const std::string& workPath, Gd2Settings& s);

}  // namespace zel::gd2
