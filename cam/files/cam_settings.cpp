#include "cam/files/cam_settings.h"

#include <array>

#include "cam/core/cam_calc.h"
#include "common/files.h"
#include "common/textio.h"
#include "frame/settings_lines.h"

namespace zel::cam {

namespace {

constexpr std::array<const char*, kLayerCount> kLayerNames{"CAM",   "ROLLER", "CUTTER",   "CAM_ETC",
                                                          "CHART", "STROKE", "CAM_CURVE"};
constexpr std::array<const char*, kLayerCount> kLayerColors{"1", "5", "3", "6", "7", "1", "5"};

// The report's look and the assistant's choices, R1 to R13.
constexpr std::array kCamReportLines{ReportLine::TemplateName, ReportLine::ImgScale, ReportLine::RowShading,
                                     ReportLine::ImgColor,     ReportLine::ImgPos,   ReportLine::Spacing,
                                     ReportLine::SunCadIndex,  ReportLine::SunRoundIndex};

}  // namespace

CamData NewCamData(int itemCount) {
  CamData d;
  d.ItemCount = itemCount;
  for (int i = 0; i < itemCount && i < kMaxItems; ++i) d.ItemText[static_cast<size_t>(i)] = "0";
  d.Rotation = 1;
  d.SegmentCount = 2;
  d.InitialDisp = "0";
  d.SameCurve = 1;
  for (auto* texts : {&d.SegStart, &d.SegEnd, &d.SegDisp}) texts->fill("0");
  return d;
}

bool TiesCutter(const CamData& d) {
  if (d.CutterTied) return *d.CutterTied;
  const size_t cutter = static_cast<size_t>(d.ItemCount - 1);
  return d.ItemCount > 1 && cutter < d.ItemText.size() && d.ItemText[1] == d.ItemText[cutter];
}

CamShownData ShownDataOf(const CamData& d) {
  CamShownData shown;
  for (int i = 0; i < d.ItemCount && i < kMaxItems; ++i) shown.ItemTexts.push_back(d.ItemText[static_cast<size_t>(i)]);
  shown.Rotation = d.Rotation;
  shown.SegmentCount = d.SegmentCount;
  shown.InitialDisp = d.InitialDisp;
  shown.SameCurve = d.SameCurve;
  for (size_t i = 0; i < kMaxSegments; ++i) {
    shown.Sang[i] = d.SegStart[i + 1];
    shown.Eang[i] = d.SegEnd[i + 1];
    shown.Dist[i] = d.SegDisp[i + 1];
    shown.Curve[i] = d.SegCurve[i + 1];
  }
  shown.CutterTied = d.CutterTied;
  return shown;
}

bool IsChartSize(double mm) { return mm > kChartSizeAbove; }

void CamSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

void SetCamLayerDefaults(StartUpState& st) {
  for (size_t j = 0; j < kLayerCount; ++j) {
    st.LayerNames[j] = kLayerNames[j];
    st.LayerColors[j] = kLayerColors[j];
  }
}

int SpareNumber(const std::optional<bool>& tied, int spare, int stepChoice) {
  int tie = tied ? (*tied ? 1 : 0) : spare;
  if (stepChoice < 0 || stepChoice >= kStepChoices || stepChoice == kDefaultStepChoice) return tie;
  if (tie < 0 || tie > 9) tie = 2;  // no digit: says no tie
  return tie + 10 * (stepChoice + 1);
}

void TakeSpareNumber(int number, CamSettings& s) {
  const int step = number / 10;
  if (number >= 10 && step <= kStepChoices) {
    s.SpareValue = number % 10;
    s.StepChoice = step - 1;
  } else {
    s.SpareValue = number;
    s.StepChoice = kDefaultStepChoice;
  }
}

std::string ComposeCamSettings(const CamSettings& s, const CamShownData& shown,
                               const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.WindowRect.Left).Single(s.WindowRect.Top);
  w.Single(s.WindowRect.Width).Single(s.WindowRect.Height);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  w.Whole(static_cast<int>(shown.ItemTexts.size()));
  for (const std::string& text : shown.ItemTexts) w.Text(text);
  w.Whole(shown.Rotation).Whole(shown.SegmentCount).Text(shown.InitialDisp).Whole(shown.SameCurve);
  for (int i = 0; i < shown.SegmentCount && i < kMaxSegments; ++i) {
    const size_t k = static_cast<size_t>(i);
    w.Text(shown.Sang[k]).Text(shown.Eang[k]).Text(shown.Dist[k]).Whole(shown.Curve[k]);
  }
  for (size_t j = 0; j < kLayerCount; ++j) w.Text(st.StartUp.LayerNames[j]).Text(st.StartUp.LayerColors[j]);
  w.Number(s.ChartWidth).Number(s.ChartHeight).Number(s.ChartTextHeight);
  for (int v : s.ChkOut) w.Whole(v);
  for (int v : s.ChkTxtOut) w.Whole(v);
  WriteReportLines(w, rs, s.SunCadIndex, s.SunRoundIndex, kCamReportLines);  // R1-R13
  const int spare = SpareNumber(shown.CutterTied, s.SpareValue, s.StepChoice);
  WriteReportTail(w, rs, {s.OutputFolder, spare}, s.OutputFileName);  // R14 on
  return w.Content();
}

bool SaveCamSettings(const CamProgramProfile& profile, const CamSettings& s,
                     const CamShownData& shown, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, profile.SettingsFile, ComposeCamSettings(s, shown, st));
}

namespace {

void ReadCamLines(SettingsLines& in, const CamProgramProfile& profile, CamSettings& s, CamData& data,
                  ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  // Lines 15 to the last segment line: the counts place the lines after
  // them, so a count the model cannot hold ends the reading. The item count
  // is the program's own: another cam's file (copied under this name) holds
  // the items of another follower, which this window's boxes would show as
  // its own, one place off.
  in.DataSet([&] {
    const int items = in.Count(data.ItemCount, profile.ItemCount(), profile.ItemCount()).value_or(0);
    for (int i = 0; i < items; ++i) in.NumberBox(data.ItemText[static_cast<size_t>(i)]);
    in.Flag(data.Rotation);
    const int segments = in.Count(data.SegmentCount, 2, kMaxSegments).value_or(0);
    in.NumberBox(data.InitialDisp, kInitialDispRange);
    in.Flag(data.SameCurve);
    for (size_t k = 1; k <= static_cast<size_t>(segments); ++k) {
      in.NumberBox(data.SegStart[k]);
      in.NumberBox(data.SegEnd[k]);
      in.NumberBox(data.SegDisp[k]);
      // None chosen, or a row of the curve list; the window names a row its
      // list does not hold.
      in.Whole(data.SegCurve[k], -1, 32767);
    }
  });
  for (size_t j = 0; j < kLayerCount; ++j) {
    in.Text(st.StartUp.LayerNames[j], ItemTrimmed);
    in.Text(st.StartUp.LayerColors[j], ItemTrimmed);
  }
  for (double* v : {&s.ChartWidth, &s.ChartHeight, &s.ChartTextHeight}) in.Real(*v, IsChartSize);
  for (int& v : s.ChkOut) in.Flag(v);
  for (int& v : s.ChkTxtOut) in.Flag(v);

  // The report block, taken when it has at least 20 lines; a file that
  // ends there is an older one's and leaves the third delimiter, the title
  // and the comment empty. Any further line begins the title block, which
  // is then read whole.
  if (in.EndsHere()) return;
  in.AllOrNone([&] {
    ReadReportLines(in, rs, s.SunCadIndex, s.SunRoundIndex, kCamReportLines);
    in.Text(s.OutputFolder);
    in.Text(s.OutputFileName);
    in.Whole(s.SpareValue, -32768, 32767);  // split by TakeSpareNumber
    in.Flag(rs.FileFlag);
    in.Flag(rs.DateFlag);
    in.Text(rs.Delims[0]);
    in.Text(rs.Delims[1]);
  });
  if (in.Reading() && in.AtEnd()) {
    in.Take([&rs] {
      rs.Delims[2].clear();
      rs.Title.clear();
      rs.Comment.clear();
    });
  }
  if (in.EndsHere()) return;
  in.AllOrNone([&] {
    in.Text(rs.Delims[2]);
    in.Text(rs.Title);
    in.Rest(rs.Comment);
  });
}

}  // namespace

namespace {

// The output interval, and the cutter tie of a last run taken, from the
// spare number as the report block gave it.
void TakeSpareNumberAndTie(CamSettings& s, CamData& data, bool lastRunKept) {
  TakeSpareNumber(s.SpareValue, s);
  if (lastRunKept && (s.SpareValue == 0 || s.SpareValue == 1)) data.CutterTied = s.SpareValue == 1;
}

}  // namespace

SettingsNotes ApplyCamSettings(const std::vector<std::string>& lines, const CamProgramProfile& profile,
                               CamSettings& s, CamData& data, ProgramState& st, const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadCamLines(in, profile, s, data, st); }, badLines);
  TakeSpareNumberAndTie(s, data, notes.LastRunKept);
  return notes;
}

bool ReadCamSettings(const CamProgramProfile& profile, CamSettings& s, CamData& data, ProgramState& st) {
  const bool lastRun = ReadSettingsFile(st.StartUp.WorkPath, profile.SettingsFile,
                                        [&](SettingsLines& in) { ReadCamLines(in, profile, s, data, st); });
  TakeSpareNumberAndTie(s, data, lastRun);
  return lastRun;
}

}  // namespace zel::cam
