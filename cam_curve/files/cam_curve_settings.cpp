// The free cam curve editor's settings file (cam_curve_settings.h).
#include "cam_curve/files/cam_curve_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel::cam_curve {

void CamCurveSettings::SetStartValues(ProgramState& st) {
  SetSampleFolders(*this, st);
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  rs.DateFlag = 1;
  rs.FileFlag = 1;
  rs.Delims = {"[", "]", "-"};
  SpareNumber = 2;
}

std::string ComposeSettings(const CamCurveSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder).Text(s.HtmlFolder);  // 7-10
  WriteReportTail(w, rs, {s.SpareText, s.SpareNumber});  // 11 on
  return w.Content();
}

bool SaveSettings(const CamCurveSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kSettingsFile, ComposeSettings(s, st));
}

void ApplySettings(const std::vector<std::string>& lines, CamCurveSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  auto line = [&](size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  auto single = [&](size_t n, double& v) {
    if (const std::string* l = line(n); l && ParseNumberText(*l)) v = settings_rule::LeadingSingle(*l);
  };
  auto whole = [&](size_t n, int& v) {
    if (const std::string* l = line(n)) {
      if (const auto x = ParseWholeText(*l)) v = *x;
    }
  };
  auto wholeLine = [&](size_t n, std::string& v) {
    if (const std::string* l = line(n)) v = *l;
  };
  if (const std::string* l = line(1); l && ParseNumberText(*l)) s.Left = settings_rule::LeadingSingle(*l);
  if (const std::string* l = line(2); l && ParseNumberText(*l)) s.Top = settings_rule::LeadingSingle(*l);
  single(3, rs.PreViewRect.Left);
  single(4, rs.PreViewRect.Top);
  single(5, rs.PreViewRect.Width);
  single(6, rs.PreViewRect.Height);
  wholeLine(7, s.BmpFolder);
  wholeLine(8, rs.PdfFolder);
  wholeLine(9, s.CsvFolder);
  wholeLine(10, s.HtmlFolder);
  // The rest only from a file that holds it whole.
  if (lines.size() < 20) return;
  wholeLine(11, s.SpareText);
  wholeLine(12, rs.HeadingFileName);
  whole(13, s.SpareNumber);
  whole(14, rs.FileFlag);
  whole(15, rs.DateFlag);
  wholeLine(16, rs.Delims[0]);
  wholeLine(17, rs.Delims[1]);
  wholeLine(18, rs.Delims[2]);
  wholeLine(19, rs.Title);
  // Every further line belongs to the comment, however many there are.
  std::string comment = lines[19];
  for (size_t i = 20; i < lines.size(); ++i) comment += "\r\n" + lines[i];
  rs.Comment = comment;
}

bool ReadSettings(CamCurveSettings& s, ProgramState& st) {
  const auto path = FindFile(st.StartUp.WorkPath, kSettingsFile);
  if (!path) return false;
  const auto lines = ReadTextLines(*path);
  if (!lines) return false;
  ApplySettings(*lines, s, st);
  return true;
}

}  // namespace zel::cam_curve
