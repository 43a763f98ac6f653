// The settings file of a spring calculator (ZEL8_ZEVO2.MNU, ZEL8_BANE1.MNU):
// the window place, the report preview, the six folders, the material row,
// the option indexes, the box texts, the held values, three picture-option
// slots (the second holds the winding), the report settings and a tail of
// twelve lines or more (a carried text, the heading file, a reserved
// number, the file and date flags, the delimiters, the layer, the report
// title and comment). The springs differ only in the fields of their data
// set, given as SpringSettingsFields.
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
#include "spring/common/spring_tables.h"

namespace zel {

// The second of the three picture slots, which the program carried as it
// read it, holds the winding (ArcReverse): 1 for a left-hand spring. A
// right-hand one writes back what the slot held (0 in every file written
// before the winding was kept), but a 1, which would read as left: 0.
inline int WindingSlot(int held, int arcReverse) { return arcReverse == 1 ? 1 : (held == 1 ? 0 : held); }
inline int WindingOfSlot(int slot) { return slot == 1 ? 1 : 0; }

// `Fields` tells one spring's settings file from another's, as static
// members: FileName (in the work folder), MaterialRow (member pointer), Options (the option indexes in file
// order), Held(data) (the held values), PictureSlots(settings) (three
// integers, the second of which holds the winding too), ApplyUnits(data)
// (the unit system after the options) and Stale(data) (the results no
// longer shown).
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
  // A spring goes on only with its material table, so a row held while the
  // table could not be read is still the last run's.
  w.Whole(s.HeldMaterialRow.value_or(d.*f.MaterialRow));
  for (const auto& o : f.Options) w.Whole(d.*o.Field);
  for (const std::string& text : s.BoxTexts) w.Text(text);
  for (const double* v : f.Held(d)) w.Number(*v);
  const auto slots = f.PictureSlots(s);
  w.Whole(*slots[0]).Whole(WindingSlot(*slots[1], d.ArcReverse)).Whole(*slots[2]);
  WriteReportLook(w, rs);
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

// The rows of the spring's material table in `workPath` as it is now;
// nothing when it cannot be read (missing, refused or without a row: the
// window then says so and ends, so no row is checked). Without a work
// folder there is no table to check a row against: as many as one holds.
inline std::optional<int> SpringMaterialRowsAt(const std::string& workPath, const char* tableFile) {
  if (workPath.empty()) return kMaxMaterials;
  const auto table = ReadMaterialTableFile(workPath, tableFile);
  if (!table || table->MatCount == 0) return std::nullopt;
  return table->MatCount;
}

// Declares the settings file's lines on the reader: lines 15 on, from the
// material row to the held values, are the data set, taken whole or not at
// all; the material row is one of the work folder's table (0: none
// selected), kept as written while the table cannot be read (which the
// window says itself); the tail is used only when it holds at least twelve
// lines, and its twelfth line on make the comment.
template <typename Settings, typename Data, typename Fields>
void ReadSpringLines(SettingsLines& in, Settings& s, Data& d, ProgramState& st, const Fields& f) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReadSettingsHead(in, s, rs);
  const auto materialRows = SpringMaterialRowsAt(st.StartUp.WorkPath, f.MaterialFile);
  in.DataSet([&] {
    // Row 0 is the list's own (none selected), the rest the table's.
    const auto entries = materialRows ? std::optional<int>(*materialRows + 1) : std::nullopt;
    if (const auto row = in.TableChoice(s.MaterialRow, entries, s.HeldMaterialRow, 1, 0)) {
      in.Take([&d, &f, row = *row] { d.*f.MaterialRow = row; });
    }
    for (const auto& o : f.Options) in.Whole(d.*o.Field, 0, o.Last);
    for (std::string& box : s.BoxTexts) in.NumberBox(box);
    for (double* v : f.Held(d)) in.Real(*v);
  });
  // The picture's options and the values the file carries, the winding
  // among them (taken by ApplySpringSettings).
  for (int* slot : f.PictureSlots(s)) in.Whole(*slot, -32768, 32767);
  ReadReportLook(in, rs);
  report_line::ColumnWidth(in, st.Report.ReportSections.ColWidth[1][1]);
  report_line::ColumnWidth(in, st.Report.ReportSections.ColWidth[1][2]);
  ReadReportLines(in, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex,
                  {ReportLine::SunCadIndex, ReportLine::SunRoundIndex});
  // Lines 62 on, to the end of the file: used only when all twelve lines up
  // to the first comment line are there; a file may end before them.
  if (in.EndsHere()) return;
  in.AllOrNone([&] {
    ReadReportHeading(in, rs, s.CarriedText, rs.HeadingFileName, s.ReservedNumber);
    ReadTitleBlock(in, rs.Delims, rs.Title, rs.Comment, static_cast<size_t>(-1), [&] {
      in.Text(st.StartUp.LayerNames[0]);
      in.Text(st.StartUp.LayerColors[0]);
    });
  });
}

// Takes what the lines of a settings file can give (ReadSpringLines) and
// says what they could not: the data set gets the file's unit system and
// winding, and its results are no longer shown. The boxes keep the data
// set's texts when the file does not give them. `badLines` held a byte that
// is no character.
template <typename Settings, typename Data, typename Fields>
SettingsNotes ApplySpringSettings(const std::vector<std::string>& lines, Settings& s, Data& d, ProgramState& st,
                                  const Fields& f, const std::vector<int>& badLines = {}) {
  s.BoxTexts = BoxTextsOf(d);
  const SettingsNotes notes =
      ApplySettingsLines(lines, [&](SettingsLines& in) { ReadSpringLines(in, s, d, st, f); }, badLines);
  d.ArcReverse = WindingOfSlot(*f.PictureSlots(s)[1]);
  f.ApplyUnits(d);
  f.Stale(d);
  return notes;
}

// Writes the settings file into the work folder whole; false when it could
// not be written (the old file then stays).
template <typename Settings, typename Data, typename Fields>
bool SaveSpringSettings(const Settings& s, const Data& d, const ProgramState& st, const Fields& f) {
  return WriteSettingsFile(st.StartUp.WorkPath, f.FileName, ComposeSpringSettings(s, d, st, f));
}

// Reads the settings file of the work folder as ApplySpringSettings does
// and names what it could not give. False when there is none or it gave no last run to continue (ReadSettingsFile).
template <typename Settings, typename Data, typename Fields>
bool ReadSpringSettings(Settings& s, Data& d, ProgramState& st, const Fields& f) {
  // Without a file as well, the boxes show the data set's texts.
  s.BoxTexts = BoxTextsOf(d);
  return ReadSettingsFileWith(st.StartUp.WorkPath, f.FileName,
                              [&](const std::vector<std::string>& lines, const std::vector<int>& badLines) {
                                return ApplySpringSettings(lines, s, d, st, f, badLines);
                              });
}

}  // namespace zel
