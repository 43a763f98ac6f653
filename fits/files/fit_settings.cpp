#include "fits/files/fit_settings.h"

#include "common/files.h"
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

}  // namespace

void ApplySettings(const std::vector<std::string>& lines, HameaiSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  // A number is due alone on its line.
  const NumberedSettingsLines at(lines, ItemWholeLine);
  auto item = [&](size_t n, std::string& v) {
    if (const std::string* l = at.Line(n)) v = ItemOf(*l);
  };
  at.Single(1, s.Left);
  at.Single(2, s.Top);
  at.Single(3, s.Width);
  at.Single(4, s.Height);
  at.PreviewRect(5, rs.PreViewRect);
  at.WholeLine(9, s.BmpFolder);
  at.WholeLine(10, rs.PdfFolder);
  at.WholeLine(11, s.CsvFolder);
  at.WholeLine(12, s.HtmlFolder);
  if (const std::string* l = at.Line(13); l && ParseNumberText(*l)) {
    s.SizeText = TrimBlanks(SingleItem(settings_rule::LeadingSingle(*l)));
  }
  item(14, s.ShaftClassText);
  item(15, s.HoleClassText);
  at.Single(16, rs.FontSize);
  at.Single(17, rs.MarginLeft);
  at.Single(18, rs.MarginRight);
  at.Single(19, rs.MarginTop);
  at.Single(20, rs.MarginBottom);
  at.Single(21, rs.LineSpacing);
  at.Whole(22, rs.RowShading);
  at.Whole(23, rs.ImgScale);
  at.Whole(24, rs.ImgPos);
  auto& widths = st.Report.ReportSections.ColWidth[1];
  at.Whole(25, widths[1]);
  at.Whole(26, widths[2]);
  at.Whole(27, widths[3]);
  at.Whole(28, st.Assist.SunCadIndex);
  at.Whole(29, st.Assist.SunRoundIndex);
  item(30, s.SpareText);
  item(31, rs.HeadingFileName);
  at.Whole(32, rs.DateFlag);
  at.WholeLine(33, rs.Title);
  if (lines.size() >= 34) {
    std::string comment = lines[33];
    for (size_t n = 34; n < lines.size(); ++n) comment += "\r\n" + lines[n];
    rs.Comment = comment;
  }
}

bool ReadSettings(HameaiSettings& s, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplySettings(*lines, s, st);
  return true;
}

}  // namespace zel::fits
