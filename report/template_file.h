// Report template files: which result sections a calculator's report leaves
// out and how wide each table column is.
//
// A template is a CP932 text file in the work folder's "Template/" folder,
// named "<name>.<TemplateExt>", one record a line, fixed fields joined by ","
// without quotes (a spreadsheet's quoted cell is read whole). Line 1: field 2 the title, field 4 the program identifier.
// The other lines hold a not-output flag in field 2 or column widths in fields
// 2 to ColCount + 1. Every cell no routine interprets is written back as read.
//
// Reading fills the calculator's template grid (lines from 1, fields 1 to 15)
// by one rule at every door into a template file (the start, the preview's
// template list, the template dialog's read): a flag or a width that is not
// what its box holds, a number too many after them or a line of the shape
// the file lacks refuses the file by its line, and nothing is laid out or
// written from it. Applying copies the title, flags and widths into the
// report settings and the section table by the calculator's template shape,
// which each calculator supplies in its report profile.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/report_settings.h"

namespace zel::report {

inline constexpr int kTemplateReadFields = 15;  // fields 1..15 of each line are read
inline constexpr int kTemplateMaxLines = 120;   // grid lines 1..120

// The shape of one calculator's template: how many lines and fields are
// written, and which line feeds which flag and which section's widths.
struct TemplateShape {
  int Lines = 0;          // lines written
  int Fields = 0;         // fields written per line
  int Sections = 0;       // sections with a width line, 1..Sections
  // WidthLine[k]: line of section k's widths (fields 2..ColCount(k)+1).
  std::array<int, 10> WidthLine{};
  // FlagLine[f]: line whose field 2 is ReportSections.Hidden(f); 0 = no flag.
  std::array<int, 10> FlagLine{};
  // Every line is written with exactly Fields fields, also when a later
  // cell of the grid is filled (the form whose readers keep only these).
  bool ExactFields = false;
};

// The shape of a calculator of the family that carries no flags: section k
// has its widths on line 2k + 1.
TemplateShape PlainTemplateShape(int lines, int fields, int sections);

// The whole number of a template cell: its leading number (empty or
// non-numeric text counts 0) rounded to the nearest integer, halves to even.
int TemplateWhole(std::string_view cell);

// The work folder's template folder ("<WorkPath>Template/").
std::string TemplateFolder(const std::string& workPath);

// The lines of a template file split into fields 1..15 by the CSV rule
// (element 0 of each line unused); at most 120 lines. Nothing when the file
// cannot be read.
using TemplateLine = std::array<std::string, TemplateCells::kFields>;
std::optional<std::vector<TemplateLine>> ReadTemplateLines(const std::string& path);

// Line 1 of a template file: field 2 the title, field 4 the program
// identifier. Nothing when the file cannot be read or has no first line.
struct TemplateHeader {
  std::string Title;
  std::string ProgramId;
};
std::optional<TemplateHeader> ReadTemplateHeader(const std::string& path);

// Where a template file is not what its shape holds: the line (from 1) and
// what its cell holds instead, a sentence without its full stop ("3番目の項目は
// 0から32767までの整数か空欄です（「99999」とあります）"), or the first line
// of the shape a file that ends early lacks (Missing). Line 0: the file
// could not be read at all.
struct TemplateFault {
  int Line = 0;
  std::string Why;
  bool Missing = false;
};

// Reads a template file into the grid by its shape, the one rule of every
// door into a template file: lines 1..n of a file of n lines, fields 1..15
// each, split by the CSV rule of the data tables (a quoted cell whole, a
// comma in it part of it); lines past n keep what they held. The cells the
// shape applies are read as their boxes in the template dialog hold them: a
// flag (field 2 of a flag line) 0 or 1, a width (fields 2 to ColCount + 1 of
// a section's width line, by `sections`) a whole number of
// report_look::kColumnWidthRange; a blank one 0. A number after a line's
// values (after its flag, after its section's widths) is an item too many,
// one a lost quote split off a value or one the report would not print;
// other text there is written back as read. False, with the grid unchanged
// and `fault` (when given) naming the first cell that is none of these, else
// the first line the shape reads that a file ending early lacks, or a fault
// without a line when the file cannot be read.
bool ReadTemplateFile(const std::string& path, const TemplateShape& shape, const ReportSectionTable& sections,
                      TemplateCells& grid, TemplateFault* fault = nullptr);

// The message of a template file `fileName` not read:
// "出力テンプレートファイル（<name>）の4行目が読み込めません．<why>．", for a file
// that ends early "出力テンプレートファイル（<name>）の4行目から後がありません．",
// or without a line "出力テンプレートファイル（<name>）が読み込めません．".
std::string TemplateFaultText(const std::string& fileName, const TemplateFault& fault);

// The report template a calculator starts with, read into `grid` by the
// calculator's shape and sections (ReadTemplateFile): `name` (the settings
// file's; empty: the default "Default." & `templateExt`) taken as a plain
// file name of the first of `folders` that holds it and can be read. A
// named template that is not there (removed since, or a name from a damaged
// settings file) is replaced by the default one, with a message naming both,
// so that the settings file never ends the program; one that is there but
// not read whole is replaced so too, the message naming its line; `name`
// becomes the default's. False, after the critical message naming the
// default in the first folder (or its line), when the default is not there
// or not read whole either: the program ends.
inline constexpr const char* kTemplateCheckTitle = "印刷テンプレートファイルチェック";
bool ReadStartTemplate(const std::vector<std::string>& folders, const std::string& templateExt, std::string& name,
                       const TemplateShape& shape, const ReportSectionTable& sections, TemplateCells& grid);

// Applies the grid: TemplateTitle = cell (1, 2); ReportSections.Hidden(f)
// from field 2 of each flag line; ReportSections.ColWidth(k, c) from field
// c + 1 of section k's width line, c = 1..ColCount(k).
void ApplyTemplateGrid(const TemplateCells& grid, const TemplateShape& shape,
                       ReportSettingsRecord& settings, ReportSectionTable& sections);

// The template files of a calculator, in name order: files of the folder
// whose extension is "." + templateExt (any case), whose first line's field
// 4 equals programId exactly. Files without a first line are skipped.
struct TemplateEntry {
  std::string FileName;  // with its extension, no folder
  std::string Title;     // line 1, field 2
};
std::vector<TemplateEntry> ListTemplateFiles(const std::string& workPath,
                                             const std::string& templateExt,
                                             const std::string& programId);
// The same for the running calculator (WorkPath, TemplateExt, ProgramId).
std::vector<TemplateEntry> ListTemplateFiles(const ReportContext& ctx);

// The template choice: reads "<WorkPath>Template/<fileName>" into
// TemplateGrid (ReadTemplateFile), sets ReportSettings.TemplateName to
// fileName and applies the grid by the calculator's shape. False, with
// nothing changed, when the name is not a plain file name; false after the
// message naming the file and its line (TemplateFaultText, under
// kTemplateChoiceTitle) when the file cannot be read whole.
inline constexpr const char* kTemplateChoiceTitle = "出力テンプレート";
bool ChooseTemplate(const ReportContext& ctx, const TemplateShape& shape, const std::string& fileName);

// The file content of the grid's first shape.Lines lines, fields
// 1..shape.Fields each (more when a later field of the line is filled, up to
// 15, unless the shape's fields are exact), joined by "," (UTF-8, CR LF line ends). A "," inside
// a cell is written as "，" and line breaks inside a cell are dropped, so a
// typed title cannot shift the fields after it; a cell holding a quote,
// which the CSV rule might read otherwise, is written in quotes with its
// quotes doubled.
std::string ComposeTemplateFile(const TemplateCells& grid, const TemplateShape& shape);
// Writes ComposeTemplateFile as CP932 when CP932 holds all of it, else as
// UTF-8 after the mark (FileForm::Own, which the template readers take as
// well), so that no character of a title is lost; whole or not at all. False when the
// file could not be written (the old file is then unchanged).
bool WriteTemplateFile(const std::string& path, const TemplateCells& grid,
                       const TemplateShape& shape);

}  // namespace zel::report
