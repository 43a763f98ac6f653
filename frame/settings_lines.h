// The settings file of a calculator: one value a line in the work folder,
// holding the state of the last run.
//
// Writing composes every line in memory and writes the file whole, so that a
// value that cannot be given never shifts the lines after it; a failed write
// leaves the old file.
//
// Reading takes what it can. The head (window place, folders, the data set)
// is read in order; the lines after it, up to a cap, are the tail R1, R2 …,
// each converted by its own rule. A line the file does not have leaves its
// variable at the start value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_state.h"
#include "common/report_settings.h"
#include "common/textio.h"

namespace zel {

// A single-precision value as text: rounded to 7 significant digits, then in
// the one-item-a-line form.
std::string SingleItem(double value);

// Where the dialogs of a calculator open before its settings file names
// their last folders: the "Sample" folder of the work folder. Sets the
// folders `settings` keeps of DataFolder, BmpFolder, CsvFolder, HtmlFolder
// and DxfFolder, and the report's PdfFolder, to it and gives it back.
template <class Settings>
std::string SetSampleFolders(Settings& settings, ProgramState& st) {
  const std::string sample = st.StartUp.WorkPath + "Sample";
  if constexpr (requires { settings.DataFolder; }) settings.DataFolder = sample;
  if constexpr (requires { settings.BmpFolder; }) settings.BmpFolder = sample;
  if constexpr (requires { settings.CsvFolder; }) settings.CsvFolder = sample;
  if constexpr (requires { settings.HtmlFolder; }) settings.HtmlFolder = sample;
  if constexpr (requires { settings.DxfFolder; }) settings.DxfFolder = sample;
  st.Report.ReportSettings.PdfFolder = sample;
  return sample;
}

class SettingsWriter {
 public:
  SettingsWriter& Number(double v) { w_.Item(v); return *this; }
  SettingsWriter& Whole(int v) { w_.Item(static_cast<double>(v)); return *this; }
  SettingsWriter& Single(double v) { w_.Line(SingleItem(v)); return *this; }
  SettingsWriter& Text(const std::string& s) { w_.Line(s); return *this; }
  const std::string& Content() const { return w_.Content(); }

 private:
  TextWriter w_;
};

// Writes the settings file `fileName` into the work folder whole (the old
// file stays when it cannot). The suite alone reads a settings file back, so
// it is written in the suite's own form (FileForm::Own) and keeps every
// character of a title, a comment or a name as typed; CP932 would turn
// "PTFE®" into "PTFE?" at the next start. False when `workPath` is empty or
// the file could not be written.
bool WriteSettingsFile(const std::string& workPath, const std::string& fileName, std::string_view content);

// The conversion rules of one settings line.
namespace settings_rule {
// The line converted to a whole number as a whole: a text that is not a
// number (or out of the 16-bit range) gives nothing, so the variable keeps
// its value.
std::optional<int> StrictWhole(const std::string& line);
// The line's leading numeric value (0 when it has none), rounded half to even
// to a whole number; nothing when out of the 16-bit range.
std::optional<int> LeadingWhole(const std::string& line);
// The leading numeric value as a 32-bit whole number, for widths in twips.
std::optional<long> LeadingLong(const std::string& line);
double LeadingReal(const std::string& line);
// Rounded to single precision, given as the decimal of 7 significant digits
// that SingleItem writes for it (" .4 " reads back as 0.4).
double LeadingSingle(const std::string& line);
// The leading numeric value written back as text: "abc" becomes "0".
std::string NumberAsText(const std::string& line);
}  // namespace settings_rule

class SettingsReader {
 public:
  explicit SettingsReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // ---- head, read in order ----
  bool AtEnd() const { return pos_ >= lines_.size(); }
  size_t Position() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }
  // The next line as it stands; nothing past the end.
  std::optional<std::string> Next();

  // ---- tail ----
  // Takes the lines from here on, at most `cap` of them, as R1 … R`cap`.
  void StartTail(int cap);
  int TailCount() const { return static_cast<int>(tail_.size()); }
  // Line R`r`, or nothing when the file does not have it.
  const std::string* R(int r) const;

  // Rule appliers: each leaves `v` as it was when line R`r` is missing.
  void StrictWhole(int r, int& v) const;
  void LeadingWhole(int r, int& v) const;
  void LeadingReal(int r, double& v) const;
  void LeadingSingle(int r, double& v) const;
  void NumberAsText(int r, std::string& v) const;
  void WholeLine(int r, std::string& v) const;
  // A width: below `minimum` is taken as `minimum`.
  void Width(int r, long& v, long minimum) const;
  // R`r` and every later tail line, joined by CR LF.
  void LinesFrom(int r, std::string& v) const;

 private:
  std::vector<std::string> lines_;
  size_t pos_ = 0;
  std::vector<std::string> tail_;
};

// ---- a head read by line number ----
// Several calculators read the head of their settings file by line number,
// line 1 first: each value from its own line, a line that is missing or does
// not hold what is due keeps the value. Where a number is due, the line's
// item must be a number (the single itself is then the line's leading value).
// What the item of a line is differs between files, so it is the caller's
// rule: up to a comma with blanks trimmed (`ItemUpToComma`), or that less
// enclosing quotes, or the whole line.
using SettingsItemRule = std::string (*)(const std::string& line);
std::string ItemUpToComma(const std::string& line);
std::string ItemWholeLine(const std::string& line);

class NumberedSettingsLines {
 public:
  NumberedSettingsLines(const std::vector<std::string>& lines, SettingsItemRule item)
      : lines_(lines), item_(item) {}

  // Line `n` (from 1), or nothing when the file does not have it.
  const std::string* Line(size_t n) const;
  void Single(size_t n, double& v) const;
  void Single(size_t n, std::optional<double>& v) const;
  void Whole(size_t n, int& v) const;
  void Item(size_t n, std::string& v) const;
  void WholeLine(size_t n, std::string& v) const;
  // Lines `first` to `first + 3`: the preview window's place and size.
  void PreviewRect(size_t first, ReportRect& r) const;

 private:
  const std::vector<std::string>& lines_;
  SettingsItemRule item_;
};

// ---- the report block and tail of the template-family settings files ----
// The linkage, gear and belt calculators end their settings files alike, and
// the chain and shaft power files end with the same tail. The block: ReportSettings.ImgColor, FontSize, MarginLeft, MarginRight,
// MarginTop, MarginBottom, LineSpacing (singles), RowShading, ImgScale,
// ImgPos, TemplateName, then the input assistant's SunCadIndex and
// SunRoundIndex. The tail: a reserved text, HeadingFileName, a reserved
// number, FileFlag, DateFlag, Delims(0..2), Title and the comment, one line
// per comment line.
inline constexpr int kReportBlockLines = 13;
inline constexpr int kReportTailCap = 100;
inline constexpr int kReportTailMinimum = 10;

// The two reserved tail lines, written back as they were read.
struct ReportTailReserved {
  std::string Text;
  int Number = 2;
};

void WriteReportBlock(SettingsWriter& w, const ReportSettingsRecord& rs, int sunCadIndex,
                      int sunRoundIndex);
// Reads the block's lines from the reader's position, each on its own: a
// line that is missing or not a number where one is due keeps its value.
// The template name is read as a whole line unless `templateName` says
// otherwise; `item` is the rule of a number line's item.
void ReadReportBlock(SettingsReader& in, ReportSettingsRecord& rs, int& sunCadIndex,
                     int& sunRoundIndex, SettingsItemRule item = ItemUpToComma,
                     SettingsItemRule templateName = ItemWholeLine);

void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs,
                     const ReportTailReserved& reserved);
// The same tail where the file keeps a value of its own on the heading
// file's line (the shaft's caption file name, the cam's output file name).
void WriteReportTail(SettingsWriter& w, const ReportSettingsRecord& rs, const ReportTailReserved& reserved,
                     const std::string& secondLine);
// Takes the tail from the reader's position, at most `cap` lines (the
// linkage's kReportTailCap unless given; the gear reads to the end of the
// file, so that a comment of any length comes back whole); with fewer than
// kReportTailMinimum none of its fields is taken.
void ReadReportTail(SettingsReader& in, ReportSettingsRecord& rs, ReportTailReserved& reserved,
                    int cap = kReportTailCap);

}  // namespace zel
