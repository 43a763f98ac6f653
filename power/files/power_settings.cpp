#include "power/files/power_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel::power {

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
    w.Text(in.Name[i]).Text(in.Nrpm[i]).Text(in.GD2[i]).Text(in.Fuka[i]);
  }
  for (const std::string& t : in.Seigyo) w.Text(t);
  w.Single(rs.FontSize).Single(rs.MarginLeft).Single(rs.MarginRight);      // 70-72
  w.Single(rs.MarginTop).Single(rs.MarginBottom).Single(rs.LineSpacing);   // 73-75
  w.Whole(rs.RowShading).Text(rs.TemplateName).Whole(st.Assist.SunRoundIndex);  // 76-78
  WriteReportTail(w, rs, s.Reserved);                                          // 79 on
  return w.Content();
}

bool SavePowerSettings(const PowerSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kPowerSettingsFile, ComposePowerSettings(s, st));
}

void ApplyPowerSettings(const std::vector<std::string>& lines, PowerSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  const NumberedSettingsLines at(lines, ItemText);
  auto box = [&](size_t n, std::string& v) {
    if (const std::string* l = at.Line(n)) v = BoxLineText(*l);
  };
  auto text = [&](size_t n, std::string& v) {
    if (const std::string* l = at.Line(n)) v = QuotedLineText(*l);
  };
  at.Single(1, s.Left);
  at.Single(2, s.Top);
  at.PreviewRect(3, rs.PreViewRect);
  at.WholeLine(7, s.DataFolder);
  at.WholeLine(8, rs.PdfFolder);
  at.WholeLine(9, s.CsvFolder);
  at.WholeLine(10, s.HtmlFolder);
  PowerInputs& in = s.Data.Inputs;
  text(11, in.Title);
  at.Whole(12, s.Data.UnitSI);
  at.Whole(13, s.Data.ControlByTime);
  for (int r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    const size_t n = 14 + 4 * i;
    text(n, in.Name[i]);
    box(n + 1, in.Nrpm[i]);
    box(n + 2, in.GD2[i]);
    box(n + 3, in.Fuka[i]);
  }
  for (size_t k = 0; k < 4; ++k) box(66 + k, in.Seigyo[k]);
  at.Single(70, rs.FontSize);
  at.Single(71, rs.MarginLeft);
  at.Single(72, rs.MarginRight);
  at.Single(73, rs.MarginTop);
  at.Single(74, rs.MarginBottom);
  at.Single(75, rs.LineSpacing);
  at.Whole(76, rs.RowShading);
  box(77, rs.TemplateName);
  rs.TemplateName = SafeTemplateName(rs.TemplateName, st.Report.TemplateExt);
  at.Whole(78, st.Assist.SunRoundIndex);

  SettingsReader tail(lines);
  tail.Seek(78);
  ReadReportTail(tail, rs, s.Reserved, kPowerSettingsTailCap);
}

bool ReadPowerSettings(PowerSettings& s, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kPowerSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyPowerSettings(*lines, s, st);
  return true;
}

}  // namespace zel::power
