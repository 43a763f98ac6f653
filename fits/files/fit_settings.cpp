#include "fits/files/fit_settings.h"

#include <algorithm>
#include <array>

#include "common/text_helpers.h"
#include "fits/core/fit_tables.h"
#include "frame/settings_lines.h"

namespace zel::fits {

namespace {

// The report's look before the column widths, and the input assistant's
// choices after them, as the file keeps them.
constexpr std::array kFitLookLines{ReportLine::Spacing, ReportLine::RowShading, ReportLine::ImgScale,
                                   ReportLine::ImgPos};
constexpr std::array kFitAssistLines{ReportLine::SunCadIndex, ReportLine::SunRoundIndex};

}  // namespace

void HameaiSettings::SetStartValues(ProgramState& st) {
  SetSampleFolders(*this, st);
  st.Assist.SunCadIndex = 2;
  st.Assist.SunRoundIndex = 2;
  st.Report.ReportSettings.DateFlag = 1;
}

std::string ComposeSettings(const HameaiSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const auto& widths = st.Report.ReportSections.ColWidth[1];
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder).Text(s.HtmlFolder);                  // 9-12
  w.Text(s.SizeText).Text(ListFieldLine(s.ShaftClassText)).Text(ListFieldLine(s.HoleClassText));  // 13-15
  WriteReportLines(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kFitLookLines);       // 16-24
  w.Whole(widths[1]).Whole(widths[2]).Whole(widths[3]);                                         // 25-27
  WriteReportLines(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kFitAssistLines);     // 28, 29
  w.Text(s.SpareText).Text(rs.HeadingFileName).Whole(rs.DateFlag);                              // 30-32
  w.Text(rs.Title);                                                                             // 33
  w.Text(rs.Comment);  // 34 on: its CR LF pairs make further lines; empty: one empty line
  return w.Content();
}

bool SaveSettings(const HameaiSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kSettingsFile, ComposeSettings(s, st));
}

namespace {

// A class line holds a class of its table, with the blank its list shows
// before it.
std::function<bool(const std::string&)> KnownClass(const std::optional<std::vector<std::string>>& names) {
  return [&names](const std::string& text) { return !names || NamedRow(*names, text) >= 0; };
}

void ReadFitLines(SettingsLines& in, HameaiSettings& s, ProgramState& st, const FitClassNames& classes) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  // A number is due alone on its line.
  ReadSettingsHead(in, s, rs);
  in.DataSet([&] {
    // The size box's text as the box held it: a blank or a point alone,
    // which the box may be left with, comes back as it was left.
    in.NumberBox(s.SizeText);
    // A class is the one field of its line, quoted when a table's class
    // holds a comma or a quote.
    in.ListField(s.ShaftClassText, KnownClass(classes.Shaft));
    in.ListField(s.HoleClassText, KnownClass(classes.Hole));
  });
  ReadReportLines(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kFitLookLines);
  auto& widths = st.Report.ReportSections.ColWidth[1];
  for (size_t i = 1; i <= 3; ++i) report_line::ColumnWidth(in, widths[i]);
  ReadReportLines(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kFitAssistLines);
  // Texts as the writer wrote them: a file name may hold a comma.
  in.Text(s.SpareText);
  in.Text(rs.HeadingFileName);
  in.Flag(rs.DateFlag);
  in.Text(rs.Title);
  // A file without a comment line keeps the comment.
  if (in.EndsHere()) return;
  in.Rest(rs.Comment);
}

}  // namespace

FitClassNames FitClassNamesAt(const std::string& workPath) {
  auto names = [&workPath](const char* file) -> std::optional<std::vector<std::string>> {
    const TableLoad load = LoadToleranceTable(workPath, file);
    if (!load.Table) return std::nullopt;
    std::vector<std::string> list;
    for (const ToleranceClass& c : load.Table->Classes) list.push_back(TrimBlanks(c.ClassName));
    return list;
  };
  return {names(kShaftTableFile), names(kHoleTableFile)};
}

SettingsNotes ApplySettings(const std::vector<std::string>& lines, HameaiSettings& s, ProgramState& st,
                            const FitClassNames& classes, const std::vector<int>& badLines) {
  return ApplySettingsLines(lines, [&](SettingsLines& in) { ReadFitLines(in, s, st, classes); }, badLines);
}

bool ReadSettings(HameaiSettings& s, ProgramState& st) {
  const FitClassNames classes = FitClassNamesAt(st.StartUp.WorkPath);
  return ReadSettingsFile(st.StartUp.WorkPath, kSettingsFile,
                          [&](SettingsLines& in) { ReadFitLines(in, s, st, classes); });
}

}  // namespace zel::fits
