#include "fits/files/fit_settings.h"

#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel::fits {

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
  w.Text(s.SizeText).Text(s.ShaftClassText).Text(s.HoleClassText);                               // 13-15
  w.Single(rs.FontSize).Single(rs.MarginLeft).Single(rs.MarginRight);                           // 16-18
  w.Single(rs.MarginTop).Single(rs.MarginBottom).Single(rs.LineSpacing);                        // 19-21
  w.Whole(rs.RowShading).Whole(rs.ImgScale).Whole(rs.ImgPos);                                   // 22-24
  w.Whole(widths[1]).Whole(widths[2]).Whole(widths[3]);                                         // 25-27
  w.Whole(st.Assist.SunCadIndex).Whole(st.Assist.SunRoundIndex);                                // 28, 29
  w.Text(s.SpareText).Text(rs.HeadingFileName).Whole(rs.DateFlag);                              // 30-32
  w.Text(rs.Title);                                                                             // 33
  w.Text(rs.Comment);  // 34 on: its CR LF pairs make further lines; empty: one empty line
  return w.Content();
}

bool SaveSettings(const HameaiSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kSettingsFile, ComposeSettings(s, st));
}

namespace {

// An item of a line: its text up to the first comma, leading blanks dropped
// and enclosing double quotes removed.
std::string ItemOf(const std::string& line) {
  if (line.empty()) return {};
  TextReader in(line);
  return in.InputItem();
}

void ReadFitLines(SettingsLines& in, HameaiSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  // A number is due alone on its line.
  ReadSettingsHead(in, s, rs);
  in.DataSet([&] {
    in.Number(s.SizeText, +[](double size) -> std::optional<std::string> { return TrimBlanks(SingleItem(size)); });
    in.Text(s.ShaftClassText, ItemOf);
    in.Text(s.HoleClassText, ItemOf);
  });
  ReadReportSpacing(in, rs);
  in.Whole(rs.RowShading);
  in.Whole(rs.ImgScale);
  in.Whole(rs.ImgPos);
  auto& widths = st.Report.ReportSections.ColWidth[1];
  in.Whole(widths[1]);
  in.Whole(widths[2]);
  in.Whole(widths[3]);
  in.Whole(st.Assist.SunCadIndex);
  in.Whole(st.Assist.SunRoundIndex);
  in.Text(s.SpareText, ItemOf);
  in.Text(rs.HeadingFileName, ItemOf);
  in.Whole(rs.DateFlag);
  in.Text(rs.Title);
  // A file without a comment line keeps the comment.
  if (in.EndsHere()) return;
  in.Rest(rs.Comment);
}

}  // namespace

SettingsNotes ApplySettings(const std::vector<std::string>& lines, HameaiSettings& s, ProgramState& st,
                            const std::vector<int>& badLines) {
  return ApplySettingsLines(lines, [&](SettingsLines& in) { ReadFitLines(in, s, st); }, badLines);
}

bool ReadSettings(HameaiSettings& s, ProgramState& st) {
  return ReadSettingsFile(st.StartUp.WorkPath, kSettingsFile, [&](SettingsLines& in) { ReadFitLines(in, s, st); });
}

}  // namespace zel::fits
