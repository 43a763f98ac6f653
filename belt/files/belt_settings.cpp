#include "belt/files/belt_settings.h"

#include <limits>

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

namespace {

constexpr size_t kRecordLine = 15;

}  // namespace

void BeltSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeBeltSettings(const BeltSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  for (const std::string& item : s.Record) w.Text(ListFieldLine(item));                         // 15-146
  w.Text(ListFieldLine(st.StartUp.LayerNames[0])).Text(ListFieldLine(st.StartUp.LayerColors[0]));  // 147, 148
  WriteReportBlock(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);                      // 149-161
  WriteReportTail(w, rs, s.Reserved);
  return w.Content();
}

bool SaveBeltSettings(const BeltSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kBeltSettingsFile, ComposeBeltSettings(s, st));
}

void ApplyBeltSettings(const std::vector<std::string>& lines, BeltSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  const NumberedSettingsLines in(lines, FirstListField);
  in.Single(1, s.Left);
  in.Single(2, s.Top);
  in.Single(3, s.Width);
  in.Single(4, s.Height);
  in.PreviewRect(5, rs.PreViewRect);
  in.WholeLine(9, s.DataFolder);
  in.WholeLine(10, s.BmpFolder);
  in.WholeLine(11, rs.PdfFolder);
  in.WholeLine(12, s.CsvFolder);
  in.WholeLine(13, s.HtmlFolder);
  in.WholeLine(14, s.DxfFolder);
  for (size_t i = 0; i < s.Record.size(); ++i) in.Item(kRecordLine + i, s.Record[i]);
  in.Item(147, su.LayerNames[0]);
  in.Item(148, su.LayerColors[0]);

  // The template name is its whole line, as it is written.
  SettingsReader block(lines);
  block.Seek(148);
  ReadReportBlock(block, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, FirstListField, ItemWholeLine);
  // Every tail line is kept, so a comment of any length comes back whole.
  SettingsReader tail(lines);
  tail.Seek(161);
  ReadReportTail(tail, rs, s.Reserved, std::numeric_limits<int>::max());
}

bool ReadBeltSettings(BeltSettings& s, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kBeltSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyBeltSettings(*lines, s, st);
  return true;
}

}  // namespace zel
