#include "chain/files/chain_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

void ChainSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeChainSettings(const ChainSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const StartUpState& su = st.StartUp;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  const ChainInputs& in = s.Inputs;
  w.Whole(in.Kikai).Whole(in.Joken).Text(in.Power).Text(in.Nrpm).Whole(in.T1).Whole(in.Retu);  // 15-20
  w.Text(in.SRMin).Whole(in.Yobi).Whole(in.T2).Text(in.X2).Text(in.Y2);                         // 21-25
  w.Whole(in.KomaA).Whole(in.Tension);                                                          // 26, 27
  w.Whole(s.DspKoma);                                                                           // 28
  w.Text(su.LayerNames[0]).Text(su.LayerColors[0]).Text(su.LayerNames[1]).Text(su.LayerColors[1]);
  w.Whole(rs.ImgColor).Single(rs.FontSize);                                                     // 33, 34
  w.Single(rs.MarginLeft).Single(rs.MarginRight).Single(rs.MarginTop).Single(rs.MarginBottom);  // 35-38
  w.Single(rs.LineSpacing).Whole(rs.RowShading).Whole(rs.ImgScale).Whole(rs.ImgPos);            // 39-42
  w.Whole(st.Report.ReportSections.ColWidth[1][1]).Whole(st.Report.ReportSections.ColWidth[1][2]);
  w.Whole(st.Assist.SunCadIndex).Whole(st.Assist.SunRoundIndex);                                // 45, 46
  WriteReportTail(w, rs, {s.ReservedText, s.ReservedNumber});                                   // 47 on
  return w.Content();
}

bool SaveChainSettings(const ChainSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kChainSettingsFile, ComposeChainSettings(s, st));
}

void ApplyChainSettings(const std::vector<std::string>& lines, ChainSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  // Lines 1 to 46, each on its own: what a line does not give keeps its value.
  const NumberedSettingsLines at(lines, ItemUpToComma);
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
  ChainInputs& in = s.Inputs;
  at.Whole(15, in.Kikai);
  at.Whole(16, in.Joken);
  at.Item(17, in.Power);
  at.Item(18, in.Nrpm);
  at.Whole(19, in.T1);
  at.Whole(20, in.Retu);
  at.Item(21, in.SRMin);
  at.Whole(22, in.Yobi);
  at.Whole(23, in.T2);
  at.Item(24, in.X2);
  at.Item(25, in.Y2);
  at.Whole(26, in.KomaA);
  at.Whole(27, in.Tension);
  at.Whole(28, s.DspKoma);
  at.WholeLine(29, su.LayerNames[0]);
  at.WholeLine(30, su.LayerColors[0]);
  at.WholeLine(31, su.LayerNames[1]);
  at.WholeLine(32, su.LayerColors[1]);
  at.Whole(33, rs.ImgColor);
  at.Single(34, rs.FontSize);
  at.Single(35, rs.MarginLeft);
  at.Single(36, rs.MarginRight);
  at.Single(37, rs.MarginTop);
  at.Single(38, rs.MarginBottom);
  at.Single(39, rs.LineSpacing);
  at.Whole(40, rs.RowShading);
  at.Whole(41, rs.ImgScale);
  at.Whole(42, rs.ImgPos);
  at.Whole(43, st.Report.ReportSections.ColWidth[1][1]);
  at.Whole(44, st.Report.ReportSections.ColWidth[1][2]);
  at.Whole(45, st.Assist.SunCadIndex);
  at.Whole(46, st.Assist.SunRoundIndex);

  // Lines 47 on: taken only when at least ten of them are there.
  SettingsReader tail(lines);
  tail.Seek(46);
  ReportTailReserved reserved{s.ReservedText, s.ReservedNumber};
  ReadReportTail(tail, rs, reserved, kChainSettingsTailCap);
  s.ReservedText = reserved.Text;
  s.ReservedNumber = reserved.Number;
}

bool ReadChainSettings(ChainSettings& s, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kChainSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyChainSettings(*lines, s, st);
  return true;
}

}  // namespace zel
