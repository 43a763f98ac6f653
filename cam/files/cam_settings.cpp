#include "cam/files/cam_settings.h"

#include <cmath>
#include <optional>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"

namespace zel::cam {

namespace {

constexpr std::array<const char*, kLayerCount> kLayerNames{"CAM",   "ROLLER", "CUTTER",   "CAM_ETC",
                                                          "CHART", "STROKE", "CAM_CURVE"};
constexpr std::array<const char*, kLayerCount> kLayerColors{"1", "5", "3", "6", "7", "1", "5"};

// A field of a line: the text up to its first comma, blanks around it dropped.
std::string Field(const std::string& line) {
  return TrimBlanks(line.substr(0, line.find(',')));
}

// The leading number of a field; a number beyond the range of a double
// cannot be read and leaves `old`.
double Number(const std::string& field, double old) {
  const double v = Val(field);
  return std::isfinite(v) ? v : old;
}

}  // namespace

CamData NewCamData(int itemCount) {
  CamData d;
  d.ItemCount = itemCount;
  for (int i = 0; i < itemCount && i < kMaxItems; ++i) d.ItemText[static_cast<size_t>(i)] = "0";
  d.Rotation = 1;
  d.SegmentCount = 2;
  d.InitialDisp = 0;
  d.SameCurve = 1;
  return d;
}

CamShownData ShownDataOf(const CamData& d) {
  CamShownData shown;
  for (int i = 0; i < d.ItemCount && i < kMaxItems; ++i) shown.ItemTexts.push_back(d.ItemText[static_cast<size_t>(i)]);
  shown.Rotation = d.Rotation;
  shown.SegmentCount = d.SegmentCount;
  shown.InitialDisp = d.InitialDisp;
  shown.SameCurve = d.SameCurve;
  for (size_t i = 0; i < kMaxSegments; ++i) {
    shown.Sang[i] = NumberText(d.SegStart[i + 1]);
    shown.Eang[i] = NumberText(d.SegEnd[i + 1]);
    shown.Dist[i] = NumberText(d.SegDisp[i + 1]);
    shown.Curve[i] = d.SegCurve[i + 1];
  }
  return shown;
}

void CamSettings::SetStartFolders(ProgramState& st) { SetSampleFolders(*this, st); }

void SetCamLayerDefaults(StartUpState& st) {
  for (size_t j = 0; j < kLayerCount; ++j) {
    st.LayerNames[j] = kLayerNames[j];
    st.LayerColors[j] = kLayerColors[j];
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
  w.Whole(shown.Rotation).Whole(shown.SegmentCount).Number(shown.InitialDisp).Whole(shown.SameCurve);
  for (int i = 0; i < shown.SegmentCount && i < kMaxSegments; ++i) {
    const size_t k = static_cast<size_t>(i);
    w.Text(shown.Sang[k]).Text(shown.Eang[k]).Text(shown.Dist[k]).Whole(shown.Curve[k]);
  }
  for (size_t j = 0; j < kLayerCount; ++j) w.Text(st.StartUp.LayerNames[j]).Text(st.StartUp.LayerColors[j]);
  w.Number(s.ChartWidth).Number(s.ChartHeight).Number(s.ChartTextHeight);
  for (int v : s.ChkOut) w.Whole(v);
  for (int v : s.ChkTxtOut) w.Whole(v);
  w.Text(rs.TemplateName);                                                      // R1
  w.Whole(rs.ImgScale).Whole(rs.RowShading).Whole(rs.ImgColor).Whole(rs.ImgPos);  // R2-R5
  w.Single(rs.FontSize);                                                        // R6
  w.Single(rs.MarginLeft).Single(rs.MarginRight);                               // R7, R8
  w.Single(rs.MarginTop).Single(rs.MarginBottom);                               // R9, R10
  w.Single(rs.LineSpacing);                                                     // R11
  w.Whole(s.SunCadIndex).Whole(s.SunRoundIndex);                                // R12, R13
  WriteReportTail(w, rs, {s.OutputFolder, s.SpareValue}, s.OutputFileName);   // R14 on
  return w.Content();
}

bool SaveCamSettings(const CamProgramProfile& profile, const CamSettings& s,
                     const CamShownData& shown, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, profile.SettingsFile, ComposeCamSettings(s, shown, st));
}

namespace {

// Lines 15 to the last segment line into `data`, whole or not at all: a
// count the model cannot hold, or a file that ends inside the block, leaves
// `data` as it was (a data set cut short would leave rows that the next
// writing could not place).
bool ReadDataBlock(SettingsReader& in, CamData& data) {
  CamData d = data;
  auto field = [&]() -> std::optional<std::string> {
    const auto line = in.Next();
    if (!line) return std::nullopt;
    return Field(*line);
  };
  auto count = [&](int& v, int lo, int hi) {
    const auto f = field();
    const auto x = f ? ParseWholeText(*f) : std::nullopt;
    if (!x || *x < lo || *x > hi) return false;
    v = *x;
    return true;
  };
  auto whole = [&](int& v) {
    const auto f = field();
    if (f) v = settings_rule::LeadingWhole(*f).value_or(v);
    return f.has_value();
  };
  auto number = [&](double& v) {
    const auto f = field();
    if (f) v = Number(*f, v);
    return f.has_value();
  };
  if (!count(d.ItemCount, 0, kMaxItems)) return false;
  for (int i = 0; i < d.ItemCount; ++i) {
    const auto f = field();
    if (!f) return false;
    d.ItemText[static_cast<size_t>(i)] = *f;
  }
  if (!whole(d.Rotation) || !count(d.SegmentCount, 2, kMaxSegments) || !number(d.InitialDisp) ||
      !whole(d.SameCurve)) {
    return false;
  }
  for (size_t i = 1; i <= static_cast<size_t>(d.SegmentCount); ++i) {
    if (!number(d.SegStart[i]) || !number(d.SegEnd[i]) || !number(d.SegDisp[i]) || !whole(d.SegCurve[i])) {
      return false;
    }
  }
  data = d;
  return true;
}

}  // namespace

void ApplyCamSettings(const std::vector<std::string>& lines, CamSettings& s, CamData& data,
                      ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsReader in(lines);
  // Lines 1 to 8: the window's and the preview's rectangles.
  std::array<double*, 8> rect{&s.WindowRect.Left,     &s.WindowRect.Top,    &s.WindowRect.Width,
                              &s.WindowRect.Height,   &rs.PreViewRect.Left, &rs.PreViewRect.Top,
                              &rs.PreViewRect.Width,  &rs.PreViewRect.Height};
  for (size_t k = 0; k < rect.size(); ++k) {
    const auto line = in.Next();
    if (!line) return;
    *rect[k] = settings_rule::LeadingSingle(Field(*line));
    if (k == 3) s.HasWindowRect = true;
  }
  for (std::string* folder : {&s.DataFolder, &s.BmpFolder, &rs.PdfFolder, &s.CsvFolder,
                              &s.HtmlFolder, &s.DxfFolder}) {
    const auto line = in.Next();
    if (!line) return;
    *folder = *line;
  }
  if (!ReadDataBlock(in, data)) return;

  for (size_t j = 0; j < kLayerCount; ++j) {
    for (std::string* v : {&st.StartUp.LayerNames[j], &st.StartUp.LayerColors[j]}) {
      if (const auto line = in.Next()) *v = TrimBlanks(*line);
    }
  }
  // The chart values and the options go through one buffer: past the end of
  // the file the buffer keeps the last value read (0 when none was).
  std::string buffer;
  auto buffered = [&]() {
    if (const auto line = in.Next()) buffer = Field(*line);
    return Number(buffer, 0);
  };
  for (double* v : {&s.ChartWidth, &s.ChartHeight, &s.ChartTextHeight}) *v = buffered();
  for (int& v : s.ChkOut) v = HeldSmallInt(buffered());
  for (int& v : s.ChkTxtOut) v = HeldSmallInt(buffered());

  // The report block, whole however long its comment.
  in.StartTail(static_cast<int>(lines.size()));
  if (in.TailCount() < kReportBlockMinLines) return;
  auto text = [&](int r, std::string& v) { v = in.R(r) ? *in.R(r) : std::string(); };
  text(1, rs.TemplateName);
  in.LeadingWhole(2, rs.ImgScale);
  in.LeadingWhole(3, rs.RowShading);
  in.LeadingWhole(4, rs.ImgColor);
  in.LeadingWhole(5, rs.ImgPos);
  in.LeadingSingle(6, rs.FontSize);
  in.LeadingSingle(7, rs.MarginLeft);
  in.LeadingSingle(8, rs.MarginRight);
  in.LeadingSingle(9, rs.MarginTop);
  in.LeadingSingle(10, rs.MarginBottom);
  in.LeadingSingle(11, rs.LineSpacing);
  in.LeadingWhole(12, s.SunCadIndex);
  in.LeadingWhole(13, s.SunRoundIndex);
  text(14, s.OutputFolder);
  text(15, s.OutputFileName);
  in.StrictWhole(16, s.SpareValue);
  in.StrictWhole(17, rs.FileFlag);
  in.StrictWhole(18, rs.DateFlag);
  text(19, rs.Delims[0]);
  text(20, rs.Delims[1]);
  text(21, rs.Delims[2]);
  text(22, rs.Title);
  rs.Comment.clear();
  in.LinesFrom(23, rs.Comment);
}

bool ReadCamSettings(const CamProgramProfile& profile, CamSettings& s, CamData& data,
                     ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, profile.SettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (lines) ApplyCamSettings(*lines, s, data, st);
  return true;
}

}  // namespace zel::cam
