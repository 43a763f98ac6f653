#include "belt/files/belt_settings.h"

#include <limits>
#include <string_view>

#include "belt/core/belt_kinds.h"
#include "belt/core/belt_model.h"
#include "common/format.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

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

namespace {

void ReadBeltLines(SettingsLines& in, BeltSettings& s, ProgramState& st, std::optional<int> kindCount) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  ReadSettingsHead(in, s, rs);
  // Every item of the record is read by what it holds (BeltItemHolds), as
  // the data file reads it, its one field the whole line; the kind must
  // name a kind of the list the table gives. A table that could not be read
  // cannot check it: it is kept as written, and the last run waits for the
  // table.
  in.DataSet([&] {
    // A session that held no last run writes its record blank: read back,
    // it is no last run again, and nothing to continue.
    if (in.BlankLinesAhead(s.Record.size())) {
      for (std::string& item : s.Record) in.Text(item, ItemValue);
      in.HoldsNoLastRun();
      return;
    }
    bool namesKind = false;
    in.KnownText(
        s.Record[0],
        [kindCount, &namesKind](const std::string& item) {
          const auto stored = WrittenWhole(item);
          if (!kindCount) {
            namesKind = stored && *stored >= 0;
            return TrimBlanks(item).empty() || (stored && *stored >= -1);
          }
          return TrimBlanks(item).empty() || (stored && ListKindIndex(*stored, *kindCount).has_value());
        },
        ItemValue);
    if (namesKind) in.WaitForTable();
    for (size_t i = 1; i < s.Record.size(); ++i) {
      std::string& item = s.Record[i];
      switch (BeltItemHolds(i)) {
        case BeltItemKind::Direction:
          in.WholeText(item, kRotForward, kRotReversed);
          break;
        case BeltItemKind::MoveTab:
          in.WholeText(item, 0, 1);
          break;
        case BeltItemKind::Number:
          in.Number(item, +[](double x) -> std::optional<std::string> { return NumberText(x); });
          break;
        case BeltItemKind::KindIndex:
        case BeltItemKind::BoxText:
          in.NumberBox(item);
          break;
      }
    }
  });
  in.ListField(su.LayerNames[0]);
  in.ListField(su.LayerColors[0]);
  // The template name is its whole line, as it is written.
  ReadReportBlock(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, ItemWholeLine);
  // Every tail line is kept, so a comment of any length comes back whole.
  ReadReportTail(in, rs, s.Reserved, std::numeric_limits<int>::max());
}

}  // namespace

std::optional<int> BeltKindCountAt(const std::string& workPath) {
  BeltModel m;
  if (!ReadBeltKinds(workPath, m)) return std::nullopt;
  return m.BeltKindCount;
}

SettingsNotes ApplyBeltSettings(const std::vector<std::string>& lines, BeltSettings& s, ProgramState& st,
                                std::optional<int> kindCount, const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadBeltLines(in, s, st, kindCount); }, badLines);
  s.LastRunWaits = notes.LastRunWaits;
  return notes;
}

bool ReadBeltSettings(BeltSettings& s, ProgramState& st) {
  const std::optional<int> kindCount = BeltKindCountAt(st.StartUp.WorkPath);
  return ReadSettingsFileWith(st.StartUp.WorkPath, kBeltSettingsFile,
                              [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                                return ApplyBeltSettings(lines, s, st, kindCount, badLines);
                              });
}

}  // namespace zel
