#include "shaft/files/shaft_settings.h"

#include <array>

#include "common/format.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"

namespace zel {

namespace {

// The report's look and the assistant's choices, R60 to R71.
constexpr std::array kShaftReportLines{ReportLine::TemplateName, ReportLine::RowShading, ReportLine::ImgColor,
                                       ReportLine::ImgPos,       ReportLine::Spacing,    ReportLine::SunCadIndex,
                                       ReportLine::SunRoundIndex};

}  // namespace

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
  WriteReportLines(w, rs, s.SunCadIndex, s.SunRoundIndex, kShaftReportLines);   // R60-R71
  WriteReportTail(w, rs, {s.ReservedText, s.ReservedNumber}, s.CaptionFileName);  // R72 on
  return w.Content();
}

bool SaveSettings(const ShaftSettings& s, const ShaftModel& model, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kShaftSettingsFile, ComposeShaftSettings(s, model, st));
}

namespace {

bool IsSupport(const std::string& text) {
  return text == kSupportFree || text == kSupportSimple || text == kSupportFixed;
}

// A reference value of the picture as its box held it ("0.50", "1."), which
// the picture reads as its number; a line no box could hold gives the
// number it begins with ("abc" gives "0"), as such a line always did.
std::string ReferenceText(const std::string& line) {
  const std::string item = ItemValue(line);
  if (!TrimBlanks(item).empty() && NumberBoxCouldHold(item)) return item;
  return settings_rule::NumberAsText(line);
}

void ReadShaftLines(SettingsLines& in, ShaftSettings& s, ShaftModel& m, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  // The data set: lines 15 and 16, the node block, the material and the
  // calculation settings R1 to R11. The values stand in the file's unit
  // system; they are not converted.
  ShaftShownTexts& b = s.MaterialBoxes;
  in.DataSet([&] {
    in.Whole(m.UnitSystem, 0, 1);
    const int nodes = in.Count(m.NodeCount, 0, kShaftMaxNodes).value_or(0);
    for (size_t i = 1; i <= static_cast<size_t>(nodes); ++i) {
      in.Real(m.NodeX[i]);
      in.KnownText(m.NodeSupport[i], IsSupport, ItemTrimmed);
      for (double* v : {&m.DiaOut[i], &m.DiaIn[i], &m.LoadF[i], &m.LoadD[i], &m.LoadM[i], &m.LoadT[i], &m.LoadE[i],
                        &m.SecA[i], &m.SecZ[i], &m.SecZp[i], &m.SecI[i]}) {
        in.Real(*v);
      }
    }
    in.Text(m.MatName);
    in.Take([&m, &b] { b.Material = m.MatName; });
    // The material's values are number boxes; its symbol is a name.
    for (std::string* box : {&b.Yang, &b.Yoko, &b.Mitudo}) in.NumberBox(*box);
    in.Text(b.Kigou);
    for (std::string* box : {&b.TuyosaM, &b.TuyosaS, &b.TuyosaT}) in.NumberBox(*box);
    in.Choice(m.AccuracyIndex, kShaftAccuracyChoices);
    in.Text(m.AccuracyText);
    in.Whole(m.DivSetting, kDivSettingRange);  // below 2 is raised to 2 where it is used
  });
  in.Choice(s.GridMode, kShaftGridModeChoices);
  in.Real(s.GridPitch);
  in.Flag(s.SnapOn);
  in.Real(s.SnapPitch);
  ShaftImageSettings& im = s.ImageSettings;
  for (int* v : {&im.NodeNo, &im.ElemNo, &im.PointLoads, &im.DistLoads, &im.Deflection, &im.DeflectionMax, &im.Moment,
                 &im.MomentMax, &im.Shear, &im.Units, &im.NodeX}) {
    in.Flag(*v);
    if (v == &im.ElemNo) in.Choice(im.FontIndex, kShaftFontChoices);
  }
  for (std::string* ref : {&im.DeflectionRef, &im.MomentRef, &im.ShearRef, &im.ShaftRef}) in.Text(*ref, ReferenceText);
  // The gravity the shaft's own weight is taken under, as its box holds
  // it: "abc" is no gravity, not one of 0 that drops the weight.
  in.Flag(m.SelfWeightOn);
  in.NumberBox(m.GravityText);
  for (long& v : s.GridResWidths) in.Width(v, 10);
  for (long& v : s.GridTrqWidths) in.Width(v, 10);
  in.Text(st.StartUp.LayerNames[0]);
  in.Text(st.StartUp.LayerColors[0]);
  in.Text(st.StartUp.LayerNames[1]);
  in.Text(st.StartUp.LayerColors[1]);
  ReadReportLines(in, rs, s.SunCadIndex, s.SunRoundIndex, kShaftReportLines);
  ReadReportHeading(in, rs, s.ReservedText, s.CaptionFileName, s.ReservedNumber);
  // At most kSettingsTailCap lines after the node block are kept.
  ReadTitleBlock(in, rs.Delims, rs.Title, rs.Comment, kSettingsTailCap - 80);
}

}  // namespace

SettingsNotes ApplyShaftSettings(const std::vector<std::string>& lines, ShaftSettings& s, ShaftModel& m,
                                 ProgramState& st, const std::vector<int>& badLines) {
  const SettingsNotes notes = ApplySettingsLines(lines, [&](SettingsLines& in) { ReadShaftLines(in, s, m, st); },
                                                 badLines);
  m.UnitFactor = UnitFactorFor(m.UnitSystem != 0);
  return notes;
}

bool ReadSettings(ShaftSettings& s, ShaftModel& model, ProgramState& st) {
  if (!ReadSettingsFileWith(st.StartUp.WorkPath, kShaftSettingsFile,
                            [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                              return ApplyShaftSettings(lines, s, model, st, badLines);
                            })) {
    return false;
  }
  if (st.Report.ReportSettings.TemplateName.empty()) st.Report.ReportSettings.TemplateName = "Default.ZSJ";
  return true;
}

}  // namespace zel
