/*
 * Turns the linkage calculator's settings, model and report options into one ordered list of lines
 * and takes such a list back. The lines carry no names, so composing and reading rest on the same
 * order: a line added on one side needs its partner at the same place on the other. Saving
 * composes the whole text before it writes; reading hands the file's lines to the apply step,
 * which can also be called with lines already at hand.
 */
#include "linkage/files/linkage_settings.h"

#include "frame/data_file_frame.h"

namespace zel::linkage {

// The shape DXF folder belongs to the model, not to these settings, so the folder SetSampleFolders
// returns is stored there.
void LinkageSettings::SetStartFolders(ProgramState& st, LinkageModel& model) {
  model.ShapeDxfFolder = SetSampleFolders(*this, st);
}

std::string ComposeLinkageSettings(const LinkageSettings& s, const LinkageModel& model,
                                   const ControlTexts& controls, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  // An unset window value is written as 0; leaving its line out would move every later line up one
  // place.
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0));
  w.Single(s.Width.value_or(0)).Single(s.Height.value_or(0));
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder).Text(s.CsvFolder);
  w.Text(s.HtmlFolder).Text(s.DxfFolder).Text(model.ShapeDxfFolder).Text(model.ShapeDxfName);
  // The model's lines come from the writer the data file shares, then are split and added one by
  // one as texts.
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

namespace {

void ReadLinkageLines(SettingsLines& in, LinkageSettings& s, LinkageModel& model, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  in.Text(model.ShapeDxfFolder);
  in.Text(model.ShapeDxfName);
  // The model's lines, read by the model's own rules into a copy.
  in.DataSet([&] {
    if (!in.Reading()) return;
    // A line refused halfway must not leave a mixed model, so the lines go into a copy and the
    // live model changes only in the step handed to Take.
    LinkageModel read = model;
    LineCursor cursor([&in]() { return in.Next(); });
    try {
      const ModelLinesRead lines = ReadModelLines(cursor, read, ModelLayout::Settings);
      // The array starts at slot 2, hence the shift: slot 2 takes entry 0, slot 3 entry 1.
      for (int slot = 2; slot <= kElementSlots; ++slot)
        read.Layer(slot).MoveBaseNode = lines.BaseNodes[static_cast<size_t>(slot - 2)];
      in.Take([&s, &model, read, baseNodes = lines.BaseNodes]() mutable {
        // The two lines before the model are the model's too.
        read.ShapeDxfFolder = model.ShapeDxfFolder;
        read.ShapeDxfName = model.ShapeDxfName;
        model = std::move(read);
        s.BaseNodes = baseNodes;
      });
    } catch (const DataFileError&) {
      // A line missing has ended the reading; any other is not what its
      // place holds.
      if (in.Reading()) in.Refuse();
    }
  });
  in.Flag(s.StepLayerMode);
  in.Text(s.StepLayerHead);
  in.Flag(s.ChkLaySet);
  ReadReportBlock(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex);
  ReadReportTail(in, rs, s.Reserved);
}

}  // namespace

SettingsNotes ApplyLinkageSettings(const std::vector<std::string>& lines, LinkageSettings& s,
                                   LinkageModel& model, ProgramState& st, const std::vector<int>& badLines) {
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadLinkageLines(in, s, model, st); }, badLines);
  // Set after the lines are applied, so a scale read from them cannot outlast it.
  st.Report.ReportSettings.ImgScale = 100;
  return notes;
}

bool ReadLinkageSettings(LinkageSettings& s, LinkageModel& model, ProgramState& st) {
  return ReadSettingsFileWith(st.StartUp.WorkPath, kLinkSettingsFile,
                              [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                                return ApplyLinkageSettings(lines, s, model, st, badLines);
                              });
}

}  // namespace zel::linkage
