#include "linkage/files/linkage_settings.h"

#include "common/files.h"
#include "common/text_helpers.h"

namespace zel::linkage {

void LinkageSettings::SetStartFolders(ProgramState& st, LinkageModel& model) {
  model.ShapeDxfFolder = SetSampleFolders(*this, st);
}

std::string ComposeLinkageSettings(const LinkageSettings& s, const LinkageModel& model,
                                   const ControlTexts& controls, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0));
  w.Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder);
  w.Text(s.HtmlFolder).Text(s.DxfFolder).Text(model.ShapeDxfFolder).Text(model.ShapeDxfName);
  TextWriter body;
  WriteModelLines(body, model, controls, ModelLayout::Settings);
  for (const std::string& line : SplitLines(body.Content())) w.Text(line);
  w.Whole(s.StepLayerMode).Text(s.StepLayerHead).Whole(s.ChkLaySet);
  WriteReportBlock(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  WriteReportTail(w, rs, s.Reserved);
  return w.Content();
}

bool SaveLinkageSettings(const LinkageSettings& s, const LinkageModel& model,
                         const ControlTexts& controls, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, kLinkSettingsFile, ComposeLinkageSettings(s, model, controls, st));
}

void ApplyLinkageSettings(const std::vector<std::string>& lines, LinkageSettings& s,
                          LinkageModel& model, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsReader in(lines);
  auto item = [](const std::string& line) { return TrimBlanks(line.substr(0, line.find(','))); };
  auto single = [&](double& v) {
    if (const auto line = in.Next(); line && ParseNumberText(item(*line)))
      v = settings_rule::LeadingSingle(*line);
  };
  auto place = [&](std::optional<double>& v) {
    double x = 0;
    bool read = false;
    if (const auto line = in.Next(); line && ParseNumberText(item(*line))) {
      x = settings_rule::LeadingSingle(*line);
      read = true;
    }
    if (read) v = x;
  };
  auto wholeLine = [&](std::string& v) {
    if (const auto line = in.Next()) v = *line;
  };
  auto whole = [&](int& v) {
    if (const auto line = in.Next()) {
      if (const auto x = ParseWholeText(item(*line))) v = *x;
    }
  };
  place(s.Left);
  place(s.Top);
  place(s.Width);
  place(s.Height);
  single(rs.PreViewRect.Left);
  single(rs.PreViewRect.Top);
  single(rs.PreViewRect.Width);
  single(rs.PreViewRect.Height);
  for (std::string* v : {&s.DataFolder, &s.BmpFolder, &rs.PdfFolder, &s.CsvFolder, &s.HtmlFolder,
                         &s.DxfFolder, &model.ShapeDxfFolder, &model.ShapeDxfName})
    wholeLine(*v);
  const NextLine next = [&in]() { return in.Next(); };
  const ModelLinesRead read = ReadModelLines(next, model, ModelLayout::Settings, true);
  s.BaseNodes = read.BaseNodes;
  for (int slot = 2; slot <= kElementSlots; ++slot)
    model.Layer(slot).MoveBaseNode = read.BaseNodes[slot - 2];
  whole(s.StepLayerMode);
  wholeLine(s.StepLayerHead);
  if (const auto line = in.Next()) {
    // Read as text and set as its number.
    if (const auto x = settings_rule::LeadingWhole(*line)) s.ChkLaySet = *x;
  }
  ReadReportBlock(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  ReadReportTail(in, rs, s.Reserved);
  rs.ImgScale = 100;
}

bool ReadLinkageSettings(LinkageSettings& s, LinkageModel& model, ProgramState& st) {
  const auto file = FindFile(st.StartUp.WorkPath, kLinkSettingsFile);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplyLinkageSettings(*lines, s, model, st);
  return true;
}

}  // namespace zel::linkage
