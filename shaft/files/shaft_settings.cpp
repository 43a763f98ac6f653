#include "shaft/files/shaft_settings.h"

#include "common/files.h"
#include "frame/settings_lines.h"

namespace zel {

void ShaftSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

std::string ComposeShaftSettings(const ShaftSettings& s, const ShaftModel& m,
                                 const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.WindowRect.Left).Single(s.WindowRect.Top);
  w.Single(s.WindowRect.Width).Single(s.WindowRect.Height);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  w.Whole(m.UnitSystem).Whole(m.NodeCount);
  for (size_t i = 1; i <= static_cast<size_t>(m.NodeCount); ++i) {
    w.Number(m.NodeX[i]).Text(m.NodeSupport[i]).Number(m.DiaOut[i]).Number(m.DiaIn[i]);
    w.Number(m.LoadF[i]).Number(m.LoadD[i]).Number(m.LoadM[i]).Number(m.LoadT[i]);
    w.Number(m.LoadE[i]).Number(m.SecA[i]).Number(m.SecZ[i]).Number(m.SecZp[i]);
    w.Number(m.SecI[i]);
  }
  const ShaftShownTexts& b = s.MaterialBoxes;
  w.Text(b.Material).Text(b.Yang).Text(b.Yoko).Text(b.Mitudo).Text(b.Kigou);  // R1-R5
  w.Text(b.TuyosaM).Text(b.TuyosaS).Text(b.TuyosaT);                           // R6-R8
  w.Whole(m.AccuracyIndex).Text(m.AccuracyText).Whole(m.DivSetting);           // R9-R11
  w.Whole(s.GridMode).Number(s.GridPitch).Whole(s.SnapOn).Number(s.SnapPitch);  // R12-R15
  const ShaftImageSettings& im = s.ImageSettings;
  for (int v : {im.NodeNo, im.ElemNo, im.FontIndex, im.PointLoads, im.DistLoads, im.Deflection,
                im.DeflectionMax, im.Moment, im.MomentMax, im.Shear, im.Units, im.NodeX}) {
    w.Whole(v);  // R16-R27
  }
  w.Text(im.DeflectionRef).Text(im.MomentRef).Text(im.ShearRef).Text(im.ShaftRef);  // R28-R31
  w.Whole(m.SelfWeightOn).Text(m.GravityText);                                    // R32, R33
  for (long v : s.GridResWidths) w.Number(static_cast<double>(v));                // R34-R43
  for (long v : s.GridTrqWidths) w.Number(static_cast<double>(v));                // R44-R55
  w.Text(st.StartUp.LayerNames[0]).Text(st.StartUp.LayerColors[0]);               // R56, R57
  w.Text(st.StartUp.LayerNames[1]).Text(st.StartUp.LayerColors[1]);               // R58, R59
  w.Text(rs.TemplateName);                                                        // R60
  w.Whole(rs.RowShading).Whole(rs.ImgColor).Whole(rs.ImgPos);                     // R61-R63
  w.Single(rs.FontSize);                                                          // R64
  w.Single(rs.MarginLeft).Single(rs.MarginRight);                                 // R65, R66
  w.Single(rs.MarginTop).Single(rs.MarginBottom);                                 // R67, R68
  w.Single(rs.LineSpacing);                                                       // R69
  w.Whole(s.SunCadIndex).Whole(s.SunRoundIndex);                                  // R70, R71
  WriteReportTail(w, rs, {s.ReservedText, s.ReservedNumber}, s.CaptionFileName);  // R72 on
  return w.Content();
}

bool SaveSettings(const ShaftSettings& s, const ShaftModel& model, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kShaftSettingsFile, ComposeShaftSettings(s, model, st));
}

namespace {

// Lines 15 and 16 and the node block, understood whole or not at all.
bool ReadDataSet(SettingsReader& in, ShaftModel& model) {
  auto next = [&]() -> std::optional<std::string> { return in.Next(); };
  auto number = [&](double& v) {
    const auto line = next();
    const auto x = line ? ParseNumberText(*line) : std::nullopt;
    if (x) v = *x;
    return x.has_value();
  };
  auto whole = [&](int& v, int lo, int hi) {
    const auto line = next();
    const auto x = line ? ParseWholeText(*line) : std::nullopt;
    if (!x || *x < lo || *x > hi) return false;
    v = *x;
    return true;
  };
  ShaftModel data = model;
  if (!whole(data.UnitSystem, 0, 1) || !whole(data.NodeCount, 0, kShaftMaxNodes)) return false;
  for (size_t i = 1; i <= static_cast<size_t>(data.NodeCount); ++i) {
    if (!number(data.NodeX[i])) return false;
    const auto support = next();
    if (!support) return false;
    data.NodeSupport[i] = TrimBlanks(*support);
    for (double* v : {&data.DiaOut[i], &data.DiaIn[i], &data.LoadF[i], &data.LoadD[i],
                      &data.LoadM[i], &data.LoadT[i], &data.LoadE[i], &data.SecA[i],
                      &data.SecZ[i], &data.SecZp[i], &data.SecI[i]}) {
      if (!number(*v)) return false;
    }
  }
  // The values stand in the file's unit system; they are not converted.
  data.UnitFactor = UnitFactorFor(data.UnitSystem != 0);
  model = data;
  return true;
}

}  // namespace

void ApplyShaftSettings(const std::vector<std::string>& lines, ShaftSettings& s, ShaftModel& m,
                        ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsReader in(lines);
  // Lines 1 to 8: the two window rectangles.
  std::array<double, 8> rect{s.WindowRect.Left,     s.WindowRect.Top,    s.WindowRect.Width,
                             s.WindowRect.Height,   rs.PreViewRect.Left, rs.PreViewRect.Top,
                             rs.PreViewRect.Width,  rs.PreViewRect.Height};
  size_t got = 0;
  for (; got < rect.size(); ++got) {
    const auto line = in.Next();
    if (!line) break;
    rect[got] = settings_rule::LeadingSingle(*line);
  }
  if (got >= 4) {
    s.HasWindowRect = true;
    s.WindowRect = {rect[0], rect[1], rect[2], rect[3]};
  }
  if (got == 8) rs.PreViewRect = {rect[4], rect[5], rect[6], rect[7]};
  if (got < 8) return;
  // Lines 9 to 14: the folders, whole lines.
  for (std::string* folder : {&s.DataFolder, &s.BmpFolder, &rs.PdfFolder, &s.CsvFolder,
                              &s.HtmlFolder, &s.DxfFolder}) {
    const auto line = in.Next();
    if (!line) return;
    *folder = *line;
  }
  // Where the data set is not understood, the lines after it cannot be placed.
  if (!ReadDataSet(in, m)) return;

  in.StartTail(kSettingsTailCap);
  in.WholeLine(1, m.MatName);
  ShaftShownTexts& b = s.MaterialBoxes;
  in.WholeLine(1, b.Material);
  in.WholeLine(2, b.Yang);
  in.WholeLine(3, b.Yoko);
  in.WholeLine(4, b.Mitudo);
  in.WholeLine(5, b.Kigou);
  in.WholeLine(6, b.TuyosaM);
  in.WholeLine(7, b.TuyosaS);
  in.WholeLine(8, b.TuyosaT);
  in.StrictWhole(9, m.AccuracyIndex);
  in.WholeLine(10, m.AccuracyText);
  in.StrictWhole(11, m.DivSetting);
  in.LeadingWhole(12, s.GridMode);
  in.LeadingReal(13, s.GridPitch);
  in.LeadingWhole(14, s.SnapOn);
  in.LeadingReal(15, s.SnapPitch);
  ShaftImageSettings& im = s.ImageSettings;
  int r = 16;
  for (int* v : {&im.NodeNo, &im.ElemNo, &im.FontIndex, &im.PointLoads, &im.DistLoads,
                 &im.Deflection, &im.DeflectionMax, &im.Moment, &im.MomentMax, &im.Shear,
                 &im.Units, &im.NodeX}) {
    in.LeadingWhole(r++, *v);
  }
  in.NumberAsText(28, im.DeflectionRef);
  in.NumberAsText(29, im.MomentRef);
  in.NumberAsText(30, im.ShearRef);
  in.NumberAsText(31, im.ShaftRef);
  in.LeadingWhole(32, m.SelfWeightOn);
  in.NumberAsText(33, m.GravityText);
  r = 34;
  for (long& v : s.GridResWidths) in.Width(r++, v, 10);
  for (long& v : s.GridTrqWidths) in.Width(r++, v, 10);
  in.WholeLine(56, st.StartUp.LayerNames[0]);
  in.WholeLine(57, st.StartUp.LayerColors[0]);
  in.WholeLine(58, st.StartUp.LayerNames[1]);
  in.WholeLine(59, st.StartUp.LayerColors[1]);
  in.WholeLine(60, rs.TemplateName);
  in.LeadingWhole(61, rs.RowShading);
  in.LeadingWhole(62, rs.ImgColor);
  in.LeadingWhole(63, rs.ImgPos);
  in.LeadingSingle(64, rs.FontSize);
  in.LeadingSingle(65, rs.MarginLeft);
  in.LeadingSingle(66, rs.MarginRight);
  in.LeadingSingle(67, rs.MarginTop);
  in.LeadingSingle(68, rs.MarginBottom);
  in.LeadingSingle(69, rs.LineSpacing);
  in.LeadingWhole(70, s.SunCadIndex);
  in.LeadingWhole(71, s.SunRoundIndex);
  in.WholeLine(72, s.ReservedText);
  in.WholeLine(73, s.CaptionFileName);
  in.StrictWhole(74, s.ReservedNumber);
  in.StrictWhole(75, rs.FileFlag);
  in.StrictWhole(76, rs.DateFlag);
  in.WholeLine(77, rs.Delims[0]);
  in.WholeLine(78, rs.Delims[1]);
  in.WholeLine(79, rs.Delims[2]);
  in.WholeLine(80, rs.Title);
  in.LinesFrom(81, rs.Comment);
}

bool ReadSettings(ShaftSettings& s, ShaftModel& model, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kShaftSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyShaftSettings(*lines, s, model, st);
  if (st.Report.ReportSettings.TemplateName.empty()) st.Report.ReportSettings.TemplateName = "Default.ZSJ";
  return true;
}

}  // namespace zel
