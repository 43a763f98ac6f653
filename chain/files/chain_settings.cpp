#include "chain/files/chain_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

void ChainSettings::SetStartFolders(ProgramState& st) {
  const std::string sample = st.StartUp.WorkPath + "Sample";
  DataFolder = BmpFolder = CsvFolder = HtmlFolder = DxfFolder = sample;
  st.Report.ReportSettings.PdfFolder = sample;
}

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
  w.Text(s.ReservedText).Text(rs.HeadingFileName).Whole(s.ReservedNumber);                      // 47-49
  w.Whole(rs.FileFlag).Whole(rs.DateFlag);                                                      // 50, 51
  w.Text(rs.Delims[0]).Text(rs.Delims[1]).Text(rs.Delims[2]);                                   // 52-54
  w.Text(rs.Title);                                                                             // 55
  w.Text(rs.Comment);  // 56 on: its CR LF pairs make further lines
  return w.Content();
}

bool SaveChainSettings(const ChainSettings& s, const ProgramState& st) {
  if (st.StartUp.WorkPath.empty()) return false;
  return WriteFileAtomic(ResolveFile(st.StartUp.WorkPath, kChainSettingsFile),
                         Utf8ToCp932(ComposeChainSettings(s, st)));
}

namespace {

// An item of a line: up to a comma, blanks at its ends removed.
std::string ItemOf(const std::string& line) { return TrimBlanks(line.substr(0, line.find(','))); }

}  // namespace

void ApplyChainSettings(const std::vector<std::string>& lines, ChainSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  StartUpState& su = st.StartUp;
  // Lines 1 to 46, each on its own: what a line does not give keeps its value.
  auto line = [&](size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  auto single = [&](size_t n, double& v) {
    if (const std::string* l = line(n); l && ParseNumberText(ItemOf(*l))) v = settings_rule::LeadingSingle(*l);
  };
  auto whole = [&](size_t n, int& v) {
    if (const std::string* l = line(n)) {
      if (const auto x = ParseWholeText(ItemOf(*l))) v = *x;
    }
  };
  auto item = [&](size_t n, std::string& v) {
    if (const std::string* l = line(n)) v = ItemOf(*l);
  };
  auto wholeLine = [&](size_t n, std::string& v) {
    if (const std::string* l = line(n)) v = *l;
  };
  std::optional<double>* window[] = {&s.Left, &s.Top, &s.Width, &s.Height};
  for (size_t n = 1; n <= 4; ++n) {
    if (const std::string* l = line(n); l && ParseNumberText(ItemOf(*l))) {
      *window[n - 1] = settings_rule::LeadingSingle(*l);
    }
  }
  single(5, rs.PreViewRect.Left);
  single(6, rs.PreViewRect.Top);
  single(7, rs.PreViewRect.Width);
  single(8, rs.PreViewRect.Height);
  wholeLine(9, s.DataFolder);
  wholeLine(10, s.BmpFolder);
  wholeLine(11, rs.PdfFolder);
  wholeLine(12, s.CsvFolder);
  wholeLine(13, s.HtmlFolder);
  wholeLine(14, s.DxfFolder);
  ChainInputs& in = s.Inputs;
  whole(15, in.Kikai);
  whole(16, in.Joken);
  item(17, in.Power);
  item(18, in.Nrpm);
  whole(19, in.T1);
  whole(20, in.Retu);
  item(21, in.SRMin);
  whole(22, in.Yobi);
  whole(23, in.T2);
  item(24, in.X2);
  item(25, in.Y2);
  whole(26, in.KomaA);
  whole(27, in.Tension);
  whole(28, s.DspKoma);
  wholeLine(29, su.LayerNames[0]);
  wholeLine(30, su.LayerColors[0]);
  wholeLine(31, su.LayerNames[1]);
  wholeLine(32, su.LayerColors[1]);
  whole(33, rs.ImgColor);
  single(34, rs.FontSize);
  single(35, rs.MarginLeft);
  single(36, rs.MarginRight);
  single(37, rs.MarginTop);
  single(38, rs.MarginBottom);
  single(39, rs.LineSpacing);
  whole(40, rs.RowShading);
  whole(41, rs.ImgScale);
  whole(42, rs.ImgPos);
  whole(43, st.Report.ReportSections.ColWidth[1][1]);
  whole(44, st.Report.ReportSections.ColWidth[1][2]);
  whole(45, st.Assist.SunCadIndex);
  whole(46, st.Assist.SunRoundIndex);

  // Lines 47 on: taken only when at least ten of them are there.
  SettingsReader tail(lines);
  tail.Seek(46);
  tail.StartTail(kChainSettingsTailCap);
  if (tail.TailCount() < kChainSettingsTailMinimum) return;
  tail.WholeLine(1, s.ReservedText);
  tail.WholeLine(2, rs.HeadingFileName);
  tail.StrictWhole(3, s.ReservedNumber);
  tail.StrictWhole(4, rs.FileFlag);
  tail.StrictWhole(5, rs.DateFlag);
  tail.WholeLine(6, rs.Delims[0]);
  tail.WholeLine(7, rs.Delims[1]);
  tail.WholeLine(8, rs.Delims[2]);
  tail.WholeLine(9, rs.Title);
  tail.LinesFrom(10, rs.Comment);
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
