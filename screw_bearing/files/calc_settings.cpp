/*
 * Reads and writes the settings of the two calculators through one routine each way, steered by a
 * CalcSettingsLayout. ReadCalcLines takes the values in the order in which ComposeCalcSettings
 * writes them, and since a value is known only by its line, a change to one must be made in the
 * other. The values go partly into CalcSettings and partly into the report settings, column widths
 * and rounding choice of the program state.
 */
#include "screw_bearing/files/calc_settings.h"

#include <array>
#include <limits>

#include "common/files.h"
#include "common/text_helpers.h"
#include "frame/settings_lines.h"
#include "screw_bearing/core/thread_table.h"

namespace zel {

const CalcSettingsLayout& BoltSettingsLayout() {
  static const CalcSettingsLayout layout{
      "Zel8_BOLT.MNU", {2, 2, 2, 2}, 4, 1,
      [](const std::string& workPath, const std::vector<int>& options,
         const std::string& text) -> std::optional<bool> {
        // Option 1 is the thread kind, whose table the window lists.
        const auto path = FindFile(workPath, ThreadFileName(options[1]));
        // A missing, unreadable or empty table gives no answer, which differs from the answer
        // false for a designation the table lacks.
        const auto rows = path ? ReadThreadTable(*path) : std::nullopt;
        if (!rows || rows->empty()) return std::nullopt;
        return TrimBlanks(text).empty() || ThreadRowNamed(*rows, text) >= 0;
      }};
  return layout;
}

const CalcSettingsLayout& BearingSettingsLayout() {
  static const CalcSettingsLayout layout{"ZEL8_BEARING.MNU", {2, 2, 3}, 3, 0, nullptr};
  return layout;
}

CalcSettings DefaultCalcSettings(const CalcSettingsLayout& layout) {
  CalcSettings s;
  // One entry for each option line and each text line, so that the reader can index both without a
  // check.
  s.Options.assign(layout.OptionChoices.size(), 0);
  s.Texts.assign(static_cast<size_t>(layout.TextLines), std::string());
  return s;
}

namespace {

// The report's look before the column widths and the rounding choice after
// them (the file keeps no CAD choice).
constexpr std::array kCalcLookLines{ReportLine::Spacing, ReportLine::RowShading};
constexpr std::array kCalcAssistLines{ReportLine::SunRoundIndex};

void ReadCalcLines(const CalcSettingsLayout& layout, SettingsLines& in, CalcSettings& s, ProgramState& st) {
  ReportSettingsRecord& rs = st.Report.ReportSettings;
  ReportSectionTable& sec = st.Report.ReportSections;
  ReadSettingsHead(in, s, rs);
  in.DataSet([&] {
    // The options as read, for the table a list's text names a row of.
    std::vector<int> options(layout.OptionChoices.size(), 0);
    // The highest value allowed is one below the number of choices: 3 choices allow 0 to 2. An
    // option that cannot be read counts as 0 for the table lookup.
    for (size_t i = 0; i < layout.OptionChoices.size(); ++i) {
      options[i] = in.Whole(s.Options[i], 0, layout.OptionChoices[i] - 1).value_or(0);
    }
    for (size_t i = 0; i < s.Texts.size(); ++i) {
      if (static_cast<int>(i) < layout.FirstBoxText && layout.ListNames) {
        // The options must have been read by now, since they choose the table the text is looked
        // up in. Without an answer the text is accepted, so an absent table does not discard the
        // saved designation.
        in.KnownText(s.Texts[i], [&](const std::string& text) {
          return layout.ListNames(st.StartUp.WorkPath, options, text).value_or(true);
        });
      } else if (static_cast<int>(i) < layout.FirstBoxText) {
        in.Text(s.Texts[i]);
      } else {
        in.NumberBox(s.Texts[i]);
      }
    }
  });
  // A copy, so that reading the report lines cannot change the program's own CAD choice.
  int noCad = st.Assist.SunCadIndex;  // the file keeps no CAD choice
  ReadReportLines(in, rs, noCad, st.Assist.SunRoundIndex, kCalcLookLines);
  // The same four widths, in the same order, as ComposeCalcSettings writes them.
  for (int* width : {&sec.ColWidth[1][1], &sec.ColWidth[1][2], &sec.ColWidth[2][1], &sec.ColWidth[2][2]}) {
    report_line::ColumnWidth(in, *width);
  }
  ReadReportLines(in, rs, noCad, st.Assist.SunRoundIndex, kCalcAssistLines);
  // The tail, read to its end; a file without it is of an older kind.
  ReadReportTail(in, rs, s.Spare1, s.SpareNumber, s.Spare2, std::numeric_limits<int>::max());
}

}  // namespace

SettingsNotes ApplyCalcSettings(const CalcSettingsLayout& layout, const std::vector<std::string>& lines,
                                CalcSettings& s, ProgramState& st, const std::vector<int>& badLines) {
  // Brings both lists to the layout's size while keeping the values already there; ReadCalcLines
  // indexes them by the layout.
  s.Options.resize(layout.OptionChoices.size(), 0);
  s.Texts.resize(static_cast<size_t>(layout.TextLines));
  return ApplySettingsLines(lines, [&](SettingsLines& in) { ReadCalcLines(layout, in, s, st); }, badLines);
}

std::string ComposeCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st) {
  const ReportSettingsRecord& rs = st.Report.ReportSettings;
  const ReportSectionTable& sec = st.Report.ReportSections;
  SettingsWriter w;
  w.Single(s.Left).Single(s.Top);
  w.Single(rs.PreViewRect.Left).Single(rs.PreViewRect.Top);
  w.Single(rs.PreViewRect.Width).Single(rs.PreViewRect.Height);
  w.Text(rs.PdfFolder).Text(s.CsvFolder);
  // Options and texts missing from `s` are written as 0 and as empty lines, since a line left out
  // would shift all the values after it.
  for (size_t i = 0; i < layout.OptionChoices.size(); ++i) w.Whole(i < s.Options.size() ? s.Options[i] : 0);
  for (int i = 0; i < layout.TextLines; ++i) {
    w.Text(static_cast<size_t>(i) < s.Texts.size() ? s.Texts[static_cast<size_t>(i)] : std::string());
  }
  WriteReportLines(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kCalcLookLines);
  w.Whole(sec.ColWidth[1][1]).Whole(sec.ColWidth[1][2]).Whole(sec.ColWidth[2][1]).Whole(sec.ColWidth[2][2]);
  WriteReportLines(w, rs, st.Assist.SunCadIndex, st.Assist.SunRoundIndex, kCalcAssistLines);
  WriteReportTail(w, rs, {s.Spare1, s.SpareNumber}, s.Spare2);
  return w.Content();
}

bool ReadCalcSettings(const CalcSettingsLayout& layout, CalcSettings& s, ProgramState& st) {
  s.Options.resize(layout.OptionChoices.size(), 0);
  s.Texts.resize(static_cast<size_t>(layout.TextLines));
  return ReadSettingsFile(st.StartUp.WorkPath, layout.FileName,
                          [&](SettingsLines& in) { ReadCalcLines(layout, in, s, st); });
}

bool SaveCalcSettings(const CalcSettingsLayout& layout, const CalcSettings& s, const ProgramState& st) {
  return WriteSettingsFile(st.StartUp.WorkPath, layout.FileName, ComposeCalcSettings(layout, s, st));
}

}  // namespace zel
