#include "chain/files/chain_settings.h"

#include "chain/core/chain_lists.h"
#include "chain/core/chain_tables.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

void ChainSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

namespace {

// The reserved text line of the tail says a last run kept without its
// tension with "1"; otherwise it holds what it held when read (empty in an
// older file), and the run is tensioned again.
constexpr const char* kUntensionedText = "1";

std::string UntensionedText(const ChainSettings& s) {
  if (s.Inputs.Untensioned) return kUntensionedText;
  return TrimBlanks(s.ReservedText) == kUntensionedText ? std::string() : s.ReservedText;
}

}  // namespace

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
  w.Text(in.SRMin).Whole(TableChoiceToWrite(in.Yobi, s.HeldYobi)).Whole(in.T2);                // 21-23
  w.Text(in.X2).Text(in.Y2);                                                                    // 24, 25
  w.Whole(in.KomaA).Whole(TableChoiceToWrite(in.Tension, s.HeldTension));                       // 26, 27
  w.Whole(s.DspKoma);                                                                           // 28
  w.Text(su.LayerNames[0]).Text(su.LayerColors[0]).Text(su.LayerNames[1]).Text(su.LayerColors[1]);
  WriteReportLook(w, rs);                                                                       // 33-42
  w.Whole(st.Report.ReportSections.ColWidth[1][1]).Whole(st.Report.ReportSections.ColWidth[1][2]);
  w.Whole(st.Assist.SunCadIndex).Whole(st.Assist.SunRoundIndex);                                // 45, 46
  WriteReportTail(w, rs, {UntensionedText(s), s.ReservedNumber});                               // 47 on
  return w.Content();
}

bool SaveChainSettings(const ChainSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kChainSettingsFile, ComposeChainSettings(s, st));
}

namespace {

void ReadChainLines(SettingsLines& in, ChainSettings& s, ProgramState& st, const ChainSettingsLists& lists) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  ReadSettingsHead(in, s, rs);
  in.DataSet([&] {
    // The indexes of the fixed lists within their lists (−1: none chosen);
    // the chain and the tensioning type name rows of the tables at hand.
    ChainInputs& d = s.Inputs;
    in.Whole(d.Kikai, -1, kKikaiEntries - 1);
    in.Whole(d.Joken, -1, kJokenEntries - 1);
    in.NumberBox(d.Power);
    in.NumberBox(d.Nrpm);
    const int t1 = in.Whole(d.T1, -1, kT1Entries - 1).value_or(-1);
    in.Whole(d.Retu, -1, kRetuEntries - 1);
    in.NumberBox(d.SRMin);
    in.TableChoice(d.Yobi, lists.Chains, s.HeldYobi);
    in.Whole(d.T2, -1, DrivenTeethListSize(t1) - 1);
    in.NumberBox(d.X2);
    in.NumberBox(d.Y2);
    in.Whole(d.KomaA, -1, kKomaAEntries - 1);
    in.TableChoice(d.Tension, lists.TensionTypes, s.HeldTension, kFixedTensionTypes);
  });
  in.Flag(s.DspKoma);
  in.Text(su.LayerNames[0]);
  in.Text(su.LayerColors[0]);
  in.Text(su.LayerNames[1]);
  in.Text(su.LayerColors[1]);
  ReadReportLook(in, rs);
  report_line::ColumnWidth(in, st.Report.ReportSections.ColWidth[1][1]);
  report_line::ColumnWidth(in, st.Report.ReportSections.ColWidth[1][2]);
  ReadReportLines(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex,
                  {ReportLine::SunCadIndex, ReportLine::SunRoundIndex});
  // Lines 47 on: taken only when at least ten of them are there.
  ReadReportTail(in, rs, s.ReservedText, s.ReservedNumber, kChainSettingsTailCap);
}

}  // namespace

ChainSettingsLists ChainSettingsListsAt(const std::string& workPath) {
  ChainSettingsLists lists;
  // A table refused for a line that reads as no row comes back without rows.
  const auto chains = ReadChainTable(workPath);
  if (chains && !chains->empty()) lists.Chains = static_cast<int>(chains->size());
  const auto tensioners = ReadTensionerTable(workPath);
  if (tensioners && !tensioners->empty()) {
    lists.TensionTypes = static_cast<int>(TensionTypeEntries(*tensioners).size());
  }
  return lists;
}

SettingsNotes ApplyChainSettings(const std::vector<std::string>& lines, ChainSettings& s, ProgramState& st,
                                 const ChainSettingsLists& lists, const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadChainLines(in, s, st, lists); }, badLines);
  s.LastRunWaits = notes.LastRunWaits;
  // Of a last run taken (or waiting for its table), from the tail as read.
  if (notes.LastRunKept || notes.LastRunWaits) s.Inputs.Untensioned = TrimBlanks(s.ReservedText) == kUntensionedText;
  return notes;
}

bool ReadChainSettings(ChainSettings& s, ProgramState& st) {
  const ChainSettingsLists lists = ChainSettingsListsAt(st.StartUp.WorkPath);
  return ReadSettingsFileWith(st.StartUp.WorkPath, kChainSettingsFile,
                              [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                                return ApplyChainSettings(lines, s, st, lists, badLines);
                              });
}

}  // namespace zel
