#include "gear/files/gear_settings.h"

#include <cmath>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"
#include "gear/core/gear_math.h"

namespace zel {

void GearSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeGearSettings(const GearSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const StartUpState& su = st.StartUp;
  const GearInputs& in = s.Inputs;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top).Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  w.Number(gear::BoxNumber(in.Pair[0]));
  w.Number(std::floor(gear::BoxNumber(in.Pair[1]))).Number(std::floor(gear::BoxNumber(in.Pair[2])));
  w.Number(gear::BoxNumber(in.Pair[3])).Number(gear::BoxNumber(in.Pair[4]));
  w.Whole(s.GearView);
  w.Text(in.Width[0]).Text(in.Width[1]).Text(in.Relief[0]).Text(in.Relief[1]).Text(in.Speed);
  w.Whole(in.Mat[0]).Whole(in.Mat[1]);
  w.Whole(in.Kamiai).Whole(in.KajuHoko).Whole(in.Kafuka1).Whole(in.Kafuka2).Whole(in.Seido);
  w.Whole(in.Dounendo).Whole(in.Arasa);
  w.Text(in.SF).Text(in.SH);
  w.Whole(in.JunkatuN).Whole(in.OndoN);
  w.Text(in.DistHosei);
  w.Whole(s.DrawMode).Whole(s.Hasaki).Whole(s.Pitch);
  for (size_t i = 0; i < 3; ++i) w.Text(su.LayerNames[i]).Text(su.LayerColors[i]);
  WriteReportBlock(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  WriteReportTail(w, rs, s.Reserved);
  return w.Content();
}

bool SaveGearSettings(const GearSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kGearSettingsFile, ComposeGearSettings(s, st));
}

void ApplyGearSettings(const std::vector<std::string>& lines, GearSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  GearInputs& in = s.Inputs;
  const NumberedSettingsLines at(lines, ItemUpToComma);
  auto number = [&](size_t n) -> std::optional<double> {
    const std::string* l = at.Line(n);
    return l ? ParseNumberText(ItemUpToComma(*l)) : std::nullopt;
  };
  at.Single(1, s.Left);
  at.Single(2, s.Top);
  at.Single(3, s.Width);
  at.Single(4, s.Height);
  at.PreviewRect(5, rs.PreViewRect);
  at.WholeLine(9, s.DataFolder);
  at.WholeLine(10, s.BmpFolder);
  at.WholeLine(11, rs.PdfFolder);
  at.WholeLine(12, s.CsvFolder);
  at.WholeLine(13, s.HtmlFolder);
  at.WholeLine(14, s.DxfFolder);
  if (const auto m = number(15)) in.Pair[0] = DisplayNumberText(*m);
  for (size_t i = 1; i <= 2; ++i) {
    // A tooth number goes into a 16-bit whole number.
    if (const auto z = number(15 + i); z && std::fabs(*z) <= 32767) in.Pair[i] = DisplayNumberText(std::nearbyint(*z));
  }
  for (size_t i = 3; i <= 4; ++i) {
    if (const auto x = number(15 + i)) in.Pair[i] = DisplayNumberText(*x);
  }
  at.Whole(20, s.GearView);
  at.WholeLine(21, in.Width[0]);
  at.WholeLine(22, in.Width[1]);
  at.WholeLine(23, in.Relief[0]);
  at.WholeLine(24, in.Relief[1]);
  at.WholeLine(25, in.Speed);
  at.Whole(26, in.Mat[0]);
  at.Whole(27, in.Mat[1]);
  at.Whole(28, in.Kamiai);
  at.Whole(29, in.KajuHoko);
  at.Whole(30, in.Kafuka1);
  at.Whole(31, in.Kafuka2);
  at.Whole(32, in.Seido);
  at.Whole(33, in.Dounendo);
  at.Whole(34, in.Arasa);
  at.WholeLine(35, in.SF);
  at.WholeLine(36, in.SH);
  at.Whole(37, in.JunkatuN);
  at.Whole(38, in.OndoN);
  at.WholeLine(39, in.DistHosei);
  at.Whole(40, s.DrawMode);
  at.Whole(41, s.Hasaki);
  at.Whole(42, s.Pitch);
  for (size_t i = 0; i < 3; ++i) {
    at.WholeLine(43 + 2 * i, su.LayerNames[i]);
    at.WholeLine(44 + 2 * i, su.LayerColors[i]);
  }

  SettingsReader block(lines);
  block.Seek(48);
  ReadReportBlock(block, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  // The whole tail is read, so that a comment of any length comes back whole.
  SettingsReader tail(lines);
  tail.Seek(61);
  ReadReportTail(tail, rs, s.Reserved, static_cast<int>(lines.size()));
}

bool ReadGearSettings(GearSettings& s, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kGearSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyGearSettings(*lines, s, st);
  return true;
}

}  // namespace zel
