#include "gd2/files/gd2_settings.h"

#include "common/text_helpers.h"
#include "frame/settings_lines.h"
#include "gd2/core/gd2_part.h"
#include "gd2/files/gd2_data_file.h"

namespace zel::gd2 {

void TakeReportLook(Gd2Settings& s, const ReportSettingsRecord& rs) {
  s.FontSize = rs.FontSize;
  s.MarginLeft = rs.MarginLeft;
  s.MarginRight = rs.MarginRight;
  s.MarginTop = rs.MarginTop;
  s.MarginBottom = rs.MarginBottom;
  s.LineSpacing = rs.LineSpacing;
}

void PutReportLook(const Gd2Settings& s, ReportSettingsRecord& rs) {
  rs.FontSize = s.FontSize;
  rs.MarginLeft = s.MarginLeft;
  rs.MarginRight = s.MarginRight;
  rs.MarginTop = s.MarginTop;
  rs.MarginBottom = s.MarginBottom;
  rs.LineSpacing = s.LineSpacing;
}

std::string ComposeGd2Settings(const Gd2Settings& s) {
  SettingsWriter w;
  w.Number(s.WindowLeft).Number(s.WindowTop);
  w.Number(s.PreViewRect.Left).Number(s.PreViewRect.Top).Number(s.PreViewRect.Width).Number(s.PreViewRect.Height);
  w.Text(s.LastDataFolder).Text(s.PdfFolder).Text(s.LastCsvFolder).Text(s.LastHtmlFolder);
  w.Text("\"" + s.Title + "\"");
  for (const PartRow& row : s.Table) {
    for (const std::string& cell : row) w.Text(cell);
  }
  w.Number(s.FontSize).Number(s.MarginLeft).Number(s.MarginRight).Number(s.MarginTop).Number(s.MarginBottom);
  w.Number(s.LineSpacing).Whole(s.RowShading);
  w.Text(s.TemplateName);
  w.Whole(s.ImgPos).Whole(s.SunCadIndex).Whole(s.SunRoundIndex);
  w.Text(s.SpareText).Text(s.HeadingFileName).Whole(s.SpareNumber).Whole(s.FileFlag).Whole(s.DateFlag);
  for (const std::string& d : s.Delims) w.Text(d);
  w.Text(s.ReportTitle);
  w.Text(s.Comment);  // its CR LF line breaks make it several lines
  return w.Content();
}

namespace {

void ReadGd2Lines(SettingsLines& in, Gd2Settings& s) {
  in.Real(s.WindowLeft);
  in.Real(s.WindowTop);
  in.Take([&s] { s.HasWindowPlace = true; });
  in.Real(s.PreViewRect.Left);
  in.Real(s.PreViewRect.Top);
  in.Real(s.PreViewRect.Width);
  in.Real(s.PreViewRect.Height);
  in.Text(s.LastDataFolder);
  in.Text(s.PdfFolder);
  in.Text(s.LastCsvFolder);
  in.Text(s.LastHtmlFolder);
  in.DataSet([&] {
    in.Text(s.Title, UnquotedLine);
    // As the data file reads a row: the shape type one of the shapes (none
    // in an empty row), the name and the material the user's texts, every
    // other cell a number as the part dialog formatted it (the lengths, the
    // density, the count and the results the totals add up, which a row
    // holding a part cannot be without), kept as NumberCellText keeps it.
    for (PartRow& row : s.Table) {
      bool part = false;
      for (size_t k = 0; k < row.size(); ++k) {
        if (k == kCellType) {
          in.KnownText(
              row[k],
              [&part](const std::string& type) {
                part = !type.empty();
                return type.empty() || ShapeOfCaption(type) > 0;
              },
              ItemTrimmed);
        } else if (k == kCellName || k == kCellMaterial) {
          in.Text(row[k]);
        } else if (part && IsSummedCell(k)) {
          in.FilledNumberBox(row[k], NumberCellText);
        } else {
          in.NumberBox(row[k], NumberCellText);
        }
      }
    }
  });
  // The report's look, kept in full precision.
  using report_line::Precision;
  report_line::FontSize(in, s.FontSize, Precision::Double);
  for (double* v : {&s.MarginLeft, &s.MarginRight, &s.MarginTop, &s.MarginBottom}) {
    report_line::Margin(in, *v, Precision::Double);
  }
  report_line::LineSpacing(in, s.LineSpacing, Precision::Double);
  report_line::RowShading(in, s.RowShading);
  // The template name is a file name and may hold a comma: the whole line,
  // as the writer put it.
  in.Text(s.TemplateName);
  report_line::ImgPos(in, s.ImgPos);
  report_line::SunCadIndex(in, s.SunCadIndex);
  report_line::SunRoundIndex(in, s.SunRoundIndex);
  // The trailing part, taken only when it has at least ten lines.
  if (in.EndsHere()) return;
  in.AllOrNone([&] {
    in.Text(s.SpareText);
    in.Text(s.HeadingFileName);
    in.Whole(s.SpareNumber, -32768, 32767);  // kept as read
    in.Flag(s.FileFlag);
    in.Flag(s.DateFlag);
    ReadTitleBlock(in, s.Delims, s.ReportTitle, s.Comment, kSettingsTailCap - 9);
  });
}

}  // namespace

SettingsNotes ReadGd2Settings(const std::vector<std::string>& lines, Gd2Settings& s, const std::vector<int>& badLines) {
  return ApplySettingsLines(lines, [&](SettingsLines& in) { ReadGd2Lines(in, s); }, badLines);
}

bool ReadGd2SettingsFile(const std::string& workPath, Gd2Settings& s) {
  return ReadSettingsFile(workPath, kSettingsFileName, [&](SettingsLines& in) { ReadGd2Lines(in, s); });
}

}  // namespace zel::gd2
