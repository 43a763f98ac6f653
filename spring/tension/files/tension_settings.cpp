#include "spring/tension/files/tension_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

namespace {

// The number of tail lines (62 on) that must all be there to be used.
constexpr int kTailLinesNeeded = 12;

}  // namespace

void TensionSettings::SetStartFolders(ProgramState& st) {
  const std::string sample = st.StartUp.WorkPath + "Sample";
  DataFolder = BmpFolder = CsvFolder = HtmlFolder = DxfFolder = sample;
  st.Report.ReportSettings.PdfFolder = sample;
}

std::string ComposeTensionSettings(const TensionSettings& s, const TensionSpringData& d, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width).Single(s.Height);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  w.Whole(d.MatIndex);
  for (const TensionOptionField& o : kTensionOptions) w.Whole(d.*o.Field);
  for (const std::string& text : s.BoxTexts) w.Text(text);
  for (const double* v : HeldValues(d)) w.Number(*v);
  w.Whole(s.RotChecked).Whole(s.CarriedNumber).Whole(s.HookChecked);
  w.Whole(rs.ImgColor).Single(rs.FontSize);
  w.Single(rs.MarginLeft).Single(rs.MarginRight).Single(rs.MarginTop).Single(rs.MarginBottom);
  w.Single(rs.LineSpacing).Whole(rs.RowShading).Whole(rs.ImgScale).Whole(rs.ImgPos);
  w.Whole(st.Report.ReportSections.ColWidth[1][1]).Whole(st.Report.ReportSections.ColWidth[1][2]);
  w.Whole(st.Assist.SunCadIndex).Whole(st.Assist.SunRoundIndex);
  w.Text(s.CarriedText).Text(rs.HeadingFileName).Whole(s.ReservedNumber);
  w.Whole(rs.FileFlag).Whole(rs.DateFlag);
  w.Text(rs.Delims[0]).Text(rs.Delims[1]).Text(rs.Delims[2]);
  w.Text(st.StartUp.LayerNames[0]).Text(st.StartUp.LayerColors[0]);
  w.Text(rs.Title);
  w.Text(rs.Comment);  // its CR LF pairs make further lines
  return w.Content();
}

bool SaveTensionSettings(const TensionSettings& s, const TensionSpringData& d, const ProgramState& st) {
  if (st.StartUp.WorkPath.empty()) return false;
  return WriteFileAtomic(ResolveFile(st.StartUp.WorkPath, kTensionSettingsFile),
                         Utf8ToCp932(ComposeTensionSettings(s, d, st)));
}

void ApplyTensionSettings(const std::vector<std::string>& lines, TensionSettings& s, TensionSpringData& d,
                          ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsReader in(lines);
  // Lines 1 to 61, item by item: a line that is missing or not of its type
  // leaves its value.
  auto single = [&](double& v) {
    const auto line = in.Next();
    if (line && ParseNumberText(*line)) v = settings_rule::LeadingSingle(*line);
  };
  auto real = [&](double& v) {
    const auto line = in.Next();
    if (!line) return;
    if (const auto x = ParseNumberText(*line)) v = *x;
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

  auto place = [&](std::optional<double>& v) {
    const auto line = in.Next();
    if (line && ParseNumberText(*line)) v = settings_rule::LeadingSingle(*line);
  };
  place(s.Left);
  place(s.Top);
  single(s.Width);
  single(s.Height);
  single(rs.PreViewRect.Left);
  single(rs.PreViewRect.Top);
  single(rs.PreViewRect.Width);
  single(rs.PreViewRect.Height);
  for (std::string* folder : {&s.DataFolder, &s.BmpFolder, &rs.PdfFolder, &s.CsvFolder, &s.HtmlFolder, &s.DxfFolder}) {
    text(*folder);
  }
  // A file that ends before the material row selects row 0.
  s.MaterialRow = 0;
  whole(s.MaterialRow, 0);
  d.MatIndex = s.MaterialRow;
  for (const TensionOptionField& o : kTensionOptions) whole(d.*o.Field, 0, o.Last);
  ApplyTensionUnitSystem(d, d.UnitMode);
  for (std::string& box : s.BoxTexts) {
    if (const auto line = in.Next()) box = OneField(*line);
  }
  for (double* v : HeldValues(d)) real(*v);
  d.ResultsValid = 0;
  whole(s.RotChecked);
  whole(s.CarriedNumber);
  whole(s.HookChecked);
  whole(rs.ImgColor);
  single(rs.FontSize);
  single(rs.MarginLeft);
  single(rs.MarginRight);
  single(rs.MarginTop);
  single(rs.MarginBottom);
  single(rs.LineSpacing);
  whole(rs.RowShading);
  whole(rs.ImgScale);
  whole(rs.ImgPos);
  whole(st.Report.ReportSections.ColWidth[1][1]);
  whole(st.Report.ReportSections.ColWidth[1][2]);
  whole(st.Assist.SunCadIndex);
  whole(st.Assist.SunRoundIndex);

  // Lines 62 on, to the end of the file: used only when all twelve lines
  // up to the first comment line are there.
  in.StartTail(static_cast<int>(lines.size()));
  if (in.TailCount() < kTailLinesNeeded) return;
  in.WholeLine(1, s.CarriedText);
  in.WholeLine(2, rs.HeadingFileName);
  in.StrictWhole(3, s.ReservedNumber);
  in.StrictWhole(4, rs.FileFlag);
  in.StrictWhole(5, rs.DateFlag);
  in.WholeLine(6, rs.Delims[0]);
  in.WholeLine(7, rs.Delims[1]);
  in.WholeLine(8, rs.Delims[2]);
  in.WholeLine(9, st.StartUp.LayerNames[0]);
  in.WholeLine(10, st.StartUp.LayerColors[0]);
  in.WholeLine(11, rs.Title);
  in.LinesFrom(12, rs.Comment);
}

bool ReadTensionSettings(TensionSettings& s, TensionSpringData& d, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kTensionSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyTensionSettings(*lines, s, d, st);
  return true;
}

}  // namespace zel
