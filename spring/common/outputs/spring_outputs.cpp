#include "spring/common/outputs/spring_outputs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/output_files.h"

namespace zel {

using report::HandoffRow;
using report::HandoffSection;

namespace {
constexpr double kPageWidthMm = 210;
}  // namespace

void VisitSpringPrimitives(const SpringPrimitiveList& list, const SpringPrimitiveVisitor& visit) {
  VisitEntities(list, visit);
}

void WriteSpringDxf(TextWriter& out, const SpringPrimitiveList& list, const DxfStyle& style, int arcReverse) {
  WriteEntityDxf(out, list, style, style, 0, arcReverse != 0);
}

void WriteSpringCadDrawing(TextWriter& out, const SpringPrimitiveList& list, const std::string& layerName,
                           const std::string& layerColor, int arcReverse) {
  WriteEntityCadDrawing(out, list, {layerName, layerColor}, {}, 0, arcReverse != 0);
}

report::PictureFileWriter SpringPictureFile(const SpringPicture& picture, const std::string& caption,
                                            double heightTwips, double widthTwips, int arcReverse) {
  const SpringView& v = picture.View;
  report::PictureFileWriter pic({caption, heightTwips, widthTwips, v.ViewMinX, v.ViewMaxX, v.ViewMinY, v.ViewMaxY});
  pic.PenColor(7);
  pic.PenWidth(1);
  const bool reverse = arcReverse != 0;
  VisitSpringPrimitives(picture.List,
                        {[&](double x1, double y1, double x2, double y2) { pic.Line(x1, y1, x2, y2); },
                         [&](double sx, double sy, double cx, double cy, double ex, double ey) {
                           pic.Arc(sx, sy, cx, cy, ex, ey, reverse);
                         },
                         [&](double cx, double cy, double r) { pic.Circle(cx, cy, r); }});
  return pic;
}

int PrintWidthOf(const ReportSettingsRecord& rs) {
  return static_cast<int>(std::nearbyint(kPageWidthMm - rs.MarginLeft - rs.MarginRight));
}

int TextColumnWidthOf(const ReportSectionTable& sections, int printWidth) {
  return std::min(sections.ColWidth[1][1] + sections.ColWidth[1][2], printWidth);
}

std::vector<HandoffSection> SpringReportSections(const SpringResults& r, double textWidthMm,
                                                 const report::TextWidthMm& measure) {
  HandoffSection list{"RES1_DATA", {}};
  for (int i = 1; i <= r.ResultRows; ++i) {
    const auto k = static_cast<size_t>(i);
    list.Rows.push_back({r.ResultItem[k], r.ResultValue[k]});
  }
  HandoffSection text{"RES2_DATA", {}};
  if (r.CommentCount > 0) text.Rows.push_back({""});
  for (int i = 1; i <= r.CommentCount; ++i) {
    for (const std::string& line : report::CutCommentLines(r.CommentText[static_cast<size_t>(i)], textWidthMm, measure)) {
      text.Rows.push_back({line});
    }
  }
  return {list, text};
}

void SavePreViewData(ReportState& report, const std::string& workPath, const SpringReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  ReportSectionTable& sections = report.ReportSections;
  report::Set_OutPut_FileDate(rs, src.WindowCaption, src.Date);
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  const report::PictureFileWriter picture = SpringPictureFile(*src.Picture, src.BaseCaption, src.PictureHeightTwips,
                                                              src.PictureWidthTwips, src.ArcReverse);
  if (!picture.Commit(workPath + report::kPictureFileName)) throw std::runtime_error(report::kPictureFileName);

  const report::TextWidthMm measure = src.Measure(rs.FontSize);
  const int printWidth = PrintWidthOf(rs);
  sections.ColWidth[2][1] = TextColumnWidthOf(sections, printWidth);
  const std::vector<std::string> comment = report::CutCommentLines(rs.Comment, printWidth, measure);
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText,
                           SpringReportSections(*src.Results, sections.ColWidth[2][1], measure), comment);
  sections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

PasteRows SpringPasteRows(const SpringResults& r, const SpringOutputHeading& heading) {
  PasteRows rows{{"ばねの種類", heading.Caption},
                 {"出力タイトル", heading.Title},
                 {"ファイル名，作成日付", heading.FileDateText}};
  for (int i = 2; i <= r.ResultRows; ++i) {
    const auto k = static_cast<size_t>(i);
    rows.push_back({r.ResultItem[k], PasteCell::Of(r.ResultValue[k], r.ResultIsNumber[k])});
  }
  for (int i = 1; i <= r.CommentCount; ++i) rows.push_back({r.CommentText[static_cast<size_t>(i)]});
  rows.push_back({"出力コメント", heading.Comment});
  return rows;
}

void WriteSpringCsvList(TextWriter& out, const SpringResults& r, const SpringOutputHeading& heading) {
  out.Line(CsvRecord({"ばねの種類", heading.Caption}));
  out.Line(CsvRecord({"出力タイトル", heading.Title}));
  out.Line(CsvRecord({"ファイル名，作成日付", heading.FileDateText}));
  for (int i = 2; i <= r.ResultRows; ++i) {
    const auto k = static_cast<size_t>(i);
    out.Line(CsvRecord({r.ResultItem[k], r.ResultValue[k]}));
  }
  for (int i = 1; i <= r.CommentCount; ++i) out.Line(CsvRecord({r.CommentText[static_cast<size_t>(i)]}));
  out.Line(CsvRecord({"出力コメント", heading.Comment}));
}

void WriteSpringDataSheetCsv(TextWriter& out, const std::vector<SpringCsvField>& fields) {
  std::vector<CsvItem> names, values;
  for (const SpringCsvField& f : fields) {
    names.emplace_back(f.Name);
    values.emplace_back(f.Value);
  }
  out.Line(CsvRecord(names));
  out.Line(CsvRecord(values));
}

void WriteSpringKeyValueCsv(TextWriter& out, const std::vector<SpringCsvField>& fields) {
  for (const SpringCsvField& f : fields) out.Line(CsvRecord({f.Name, f.Value}));
}

std::optional<std::vector<std::string>> SpringHtmlKeyword(const std::string& line, const SpringResults& r,
                                                          const std::string& comment,
                                                          const HtmlTablePieces& pieces) {
  std::vector<std::string> out;
  if (line == "TABLE_ばねデータ") {
    std::vector<HtmlRow> rows;
    for (int i = 1; i <= r.ResultRows; ++i) {
      const auto k = static_cast<size_t>(i);
      rows.push_back({r.ResultItem[k], r.ResultValue[k]});
    }
    AppendHtmlTable(out, pieces, rows);
  } else if (line == "TABLE_解説データ") {
    std::vector<HtmlRow> rows;
    for (int i = 1; i <= r.CommentCount; ++i) rows.push_back({r.CommentText[static_cast<size_t>(i)]});
    AppendHtmlTable(out, pieces, rows);
  } else if (line == "TABLE_コメント") {
    if (comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
  } else {
    return std::nullopt;
  }
  return out;
}

SpringOutputButtonState SpringOutputButtons(int changeGuard0, int changeGuard1, int resultsValid,
                                            const std::string& cadName, const std::string& cadProgram) {
  SpringOutputButtonState s;
  if (changeGuard0 == 0 || changeGuard1 == 0) return s;
  s.Acts = true;
  s.Results = resultsValid != 0;
  s.Cad = s.Results && !cadName.empty() && !cadProgram.empty();
  return s;
}

}  // namespace zel
