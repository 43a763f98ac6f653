#include "power/files/power_settings.h"

#include <array>

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel::power {

namespace {

// The report's look, its template and the rounding choice, as the file keeps
// them (it keeps no CAD choice).
constexpr std::array kPowerReportLines{ReportLine::Spacing, ReportLine::RowShading, ReportLine::TemplateName,
                                       ReportLine::SunRoundIndex};

}  // namespace

void PowerSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string SafeTemplateName(const std::string& name, const std::string& templateExt) {
  // A name that could lead out of the template folder, or that a settings
  // line cannot carry back (a double quote), is not taken.
  if (name.find('"') != std::string::npos) return TemplateNameOrDefault({}, templateExt);
  return TemplateNameOrDefault(name, templateExt);
}

std::string ComposePowerSettings(const PowerSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(rs.PdfFolder).Text(s.CsvFolder).Text(s.HtmlFolder);
  const PowerInputs& in = s.Data.Inputs;
  w.Text("\"" + in.Title + "\"");
  w.Whole(s.Data.UnitSI).Whole(s.Data.ControlByTime);
  for (int r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    w.Text(UnquotedLineWriting(in.Name[i])).Text(in.Nrpm[i]).Text(in.GD2[i]).Text(in.Fuka[i]);
  }
  for (const std::string& t : in.Seigyo) w.Text(t);
  WriteReportLines(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kPowerReportLines);  // 70-78
  WriteReportTail(w, rs, s.Reserved);                                          // 79 on
  return w.Content();
}

bool SavePowerSettings(const PowerSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kPowerSettingsFile, ComposePowerSettings(s, st));
}

namespace {

void ReadPowerLines(SettingsLines& in, PowerSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  PowerInputs& d = s.Data.Inputs;
  in.DataSet([&] {
    in.Text(d.Title, UnquotedLine);
    in.Flag(s.Data.UnitSI);
    in.Flag(s.Data.ControlByTime);
    for (int r = 0; r < kRows; ++r) {
      const size_t i = static_cast<size_t>(r);
      in.Text(d.Name[i], UnquotedLine);
      in.NumberBox(d.Nrpm[i]);
      in.NumberBox(d.GD2[i]);
      in.NumberBox(d.Fuka[i]);
    }
    for (std::string& t : d.Seigyo) in.NumberBox(t);
  });
  int noCad = st.Assist.SunCadIndex;  // the file keeps no CAD choice
  ReadReportLines(in, rs, noCad, st.Assist.SunRoundIndex, kPowerReportLines, ItemValue);
  ReadReportTail(in, rs, s.Reserved, kPowerSettingsTailCap);
}

}  // namespace

SettingsNotes ApplyPowerSettings(const std::vector<std::string>& lines, PowerSettings& s, ProgramState& st,
                                 const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadPowerLines(in, s, st); }, badLines);
  st.Report.ReportSettings.TemplateName =
      SafeTemplateName(st.Report.ReportSettings.TemplateName, st.Report.TemplateExt);
  return notes;
}

bool ReadPowerSettings(PowerSettings& s, ProgramState& st) {
  return ReadSettingsFileWith(st.StartUp.WorkPath, kPowerSettingsFile,
                              [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                                return ApplyPowerSettings(lines, s, st, badLines);
                              });
}

}  // namespace zel::power
