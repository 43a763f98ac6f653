// The free cam curve editor's settings file (cam_curve_settings.h).
#include "cam_curve/files/cam_curve_settings.h"

#include <limits>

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

namespace {

void ReadCamCurveLines(SettingsLines& in, CamCurveSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  // The rest only from a file that holds it whole; every further line
  // belongs to the comment, however many there are.
  ReadReportTail(in, rs, s.SpareText, s.SpareNumber, std::numeric_limits<int>::max());
}

}  // namespace

SettingsNotes ApplySettings(const std::vector<std::string>& lines, CamCurveSettings& s, ProgramState& st,
                            const std::vector<int>& badLines) {
  return ApplySettingsLines(lines, [&](SettingsLines& in) { ReadCamCurveLines(in, s, st); }, badLines);
}

bool ReadSettings(CamCurveSettings& s, ProgramState& st) {
  return ReadSettingsFile(st.StartUp.WorkPath, kSettingsFile, [&](SettingsLines& in) { ReadCamCurveLines(in, s, st); });
}

}  // namespace zel::cam_curve
