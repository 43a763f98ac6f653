#include "screw_bearing/files/calc_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"

namespace zel {

const CalcSettingsLayout& BoltSettingsLayout() {
  static const CalcSettingsLayout layout{"Zel8_BOLT.MNU", {2, 2, 2, 2}, 4};
  return layout;
}

const CalcSettingsLayout& BearingSettingsLayout() {
  static const CalcSettingsLayout layout{"ZEL8_BEARING.MNU", {2, 2, 3}, 3};
  return layout;
}

CalcSettings DefaultCalcSettings(const CalcSettingsLayout& layout) {
  CalcSettings s;
  s.Options.assign(layout.OptionChoices.size(), 0);
  s.Texts.assign(static_cast<size_t>(layout.TextLines), std::string());
  return s;
}

void ApplyCalcSettings(const CalcSettingsLayout& layout, const std::vector<std::string>& lines, CalcSettings& s,
                       ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReportSectionTable& sec = st.Report.ReportSections;
  s.Options.resize(layout.OptionChoices.size(), 0);
  s.Texts.resize(static_cast<size_t>(layout.TextLines));
  SettingsReader in(lines);
  auto single = [&](double& v) {
    const auto line = in.Next();
    if (line && ParseNumberText(*line)) v = settings_rule::LeadingSingle(*line);
  };
  auto whole = [&](int& v, int lo = -32768, int hi = 32767) {
    const auto line = in.Next();
    if (!line) return;
    const auto x = settings_rule::StrictWhole(*line);
    if (x && *x >= lo && *x <= hi) v = *x;
  };
  auto text = [&](std::string& v) {
    if (const auto line = in.Next()) v = *line;
  };

  single(s.Left);
  single(s.Top);
  single(rs.PreViewRect.Left);
  single(rs.PreViewRect.Top);
  single(rs.PreViewRect.Width);
  single(rs.PreViewRect.Height);
  text(rs.PdfFolder);
  text(s.CsvFolder);
  for (size_t i = 0; i < layout.OptionChoices.size(); ++i) whole(s.Options[i], 0, layout.OptionChoices[i] - 1);
  for (std::string& t : s.Texts) text(t);
  single(rs.FontSize);
  single(rs.MarginLeft);
  single(rs.MarginRight);
  single(rs.MarginTop);
  single(rs.MarginBottom);
  single(rs.LineSpacing);
  whole(rs.RowShading, 0, 2);
  whole(sec.ColWidth[1][1], 0);
  whole(sec.ColWidth[1][2], 0);
  whole(sec.ColWidth[2][1], 0);
  whole(sec.ColWidth[2][2], 0);
  whole(st.Assist.SunRoundIndex);

  // The tail, read to its end; a short one is a file of an older kind and
  // is passed over whole.
  in.StartTail(static_cast<int>(lines.size()));
  if (in.TailCount() < kSettingsTailNeeded) return;
  in.WholeLine(1, s.Spare1);
  in.WholeLine(2, s.Spare2);
  in.LeadingWhole(3, s.SpareNumber);
  in.LeadingWhole(4, rs.FileFlag);
  in.LeadingWhole(5, rs.DateFlag);
  for (int i = 0; i < 3; ++i) in.WholeLine(6 + i, rs.Delims[static_cast<size_t>(i)]);
  in.WholeLine(9, rs.Title);
  in.LinesFrom(10, rs.Comment);
}

std::string ComposeCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const ReportSectionTable& sec = st.Report.ReportSections;
  SettingsWriter w;
  w.Single(s.Left).Single(s.Top);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(rs.PdfFolder).Text(s.CsvFolder);
  for (size_t i = 0; i < layout.OptionChoices.size(); ++i) w.Whole(i < s.Options.size() ? s.Options[i] : 0);
  for (int i = 0; i < layout.TextLines; ++i) {
    w.Text(static_cast<size_t>(i) < s.Texts.size() ? s.Texts[static_cast<size_t>(i)] : std::string());
  }
  w.Single(rs.FontSize);
  w.Single(rs.MarginLeft).Single(rs.MarginRight).Single(rs.MarginTop).Single(rs.MarginBottom);
  w.Single(rs.LineSpacing).Whole(rs.RowShading);
  w.Whole(sec.ColWidth[1][1]).Whole(sec.ColWidth[1][2]).Whole(sec.ColWidth[2][1]).Whole(sec.ColWidth[2][2]);
  w.Whole(st.Assist.SunRoundIndex);
  WriteReportTail(w, rs, {s.Spare1, s.SpareNumber}, s.Spare2);
  return w.Content();
}

bool ReadCalcSettings(const CalcSettingsLayout& layout, CalcSettings& s, ProgramState& st) {
  const auto path = FindFile(st.StartUp.WorkPath, layout.FileName);
  if (!path) return false;
  const auto lines = ReadTextLines(*path);
  if (!lines) return false;
  ApplyCalcSettings(layout, *lines, s, st);
  return true;
}

bool SaveCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, layout.FileName, ComposeCalcSettings(layout, s, st));
}

}  // namespace zel
