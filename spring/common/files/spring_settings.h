// The settings file of a spring calculator (ZEL8_ZEVO2.MNU, ZEL8_BANE1.MNU):
// the window place, the report preview, the six folders, the material row,
// the option indexes, the box texts, the held values, three picture-option
// slots, the report settings and a tail of twelve lines or more (a carried
// text, the heading file, a reserved number, the file and date flags, the
// delimiters, the layer, the report title and comment). The springs differ
// only in the fields of their data set, given as SpringSettingsFields.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/program_state.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"
#include "spring/common/files/spring_data_file.h"

namespace zel {

// The number of tail lines that must all be there to be used.
inline constexpr int kSpringSettingsTailNeeded = 12;

// `Fields` tells one spring's settings file from another's, as static
// members: FileName (in the work folder), MaterialRow (member pointer), Options (the option indexes in file
// order), Held(data) (the held values), PictureSlots(settings) (three
// integers), ApplyUnits(data) (the unit system after the options) and
// Stale(data) (the results no longer shown).
//
// The whole content of the settings file (UTF-8, CR LF).
template <typename Settings, typename Data, typename Fields>
std::string ComposeSpringSettings(const Settings& s, const Data& d, const ProgramState& st, const Fields& f) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  SettingsWriter w;
  w.Single(s.Left.value_or(0)).Single(s.Top.value_or(0)).Single(s.Width).Single(s.Height);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(s.DataFolder).Text(s.BmpFolder).Text(rs.PdfFolder);
  w.Text(s.CsvFolder).Text(s.HtmlFolder).Text(s.DxfFolder);
  w.Whole(d.*f.MaterialRow);
  for (const auto& o : f.Options) w.Whole(d.*o.Field);
  for (const std::string& text : s.BoxTexts) w.Text(text);
  for (const double* v : f.Held(d)) w.Number(*v);
  for (const int* slot : f.PictureSlots(s)) w.Whole(*slot);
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

// Takes what it can of the lines of a settings file: a line that is missing
// or cannot be read leaves its value as it was; the tail is used only when
// it holds at least twelve lines, and its twelfth line on make the comment.
template <typename Settings, typename Data, typename Fields>
void ApplySpringSettings(const std::vector<std::string>& lines, Settings& s, Data& d, ProgramState& st,
                         const Fields& f) {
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
  d.*f.MaterialRow = s.MaterialRow;
  for (const auto& o : f.Options) whole(d.*o.Field, 0, o.Last);
  f.ApplyUnits(d);
  for (std::string& box : s.BoxTexts) {
    if (const auto line = in.Next()) box = OneField(*line);
  }
  for (double* v : f.Held(d)) real(*v);
  f.Stale(d);
  for (int* slot : f.PictureSlots(s)) whole(*slot);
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
  if (in.TailCount() < kSpringSettingsTailNeeded) return;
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

// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
template <typename Settings, typename Data, typename Fields>
bool SaveSpringSettings(const Settings& s, const Data& d, const ProgramState& st, const Fields& f) {
  return WriteSettingsFile(st.StartUp.WorkPath, f.FileName, ComposeSpringSettings(s, d, st, f));
}

// Reads the settings file of the work folder. False when there is none.
template <typename Settings, typename Data, typename Fields>
bool ReadSpringSettings(Settings& s, Data& d, ProgramState& st, const Fields& f) {
  const auto file = FindFile(st.StartUp.WorkPath, f.FileName);
  if (!file) return false;
  const auto lines = ReadTextLines(*file);
  if (!lines) return false;
  ApplySpringSettings(*lines, s, d, st, f);
  return true;
}

}  // namespace zel
