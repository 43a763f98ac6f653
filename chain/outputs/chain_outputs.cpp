#include "chain/outputs/chain_outputs.h"

#include <cmath>
#include <stdexcept>

#include "common/output_files.h"

namespace zel {

report::PictureFileWriter ChainPictureFile(const ChainLayout& l, const std::string& caption, double heightTwips,
                                           double widthTwips) {
  report::PictureFileWriter pic({caption, heightTwips, widthTwips, l.ImgXMin, l.ImgXMax, l.ImgYMin, l.ImgYMax});
  pic.PenColor(7);
  pic.PenWidth(1);
  VisitEntities(l.List, {[&](double x1, double y1, double x2, double y2) { pic.Line(x1, y1, x2, y2); },
                         [&](double sx, double sy, double cx, double cy, double ex, double ey) {
                           pic.Arc(sx, sy, cx, cy, ex, ey, false);
                         },
                         [&](double cx, double cy, double r) { pic.Circle(cx, cy, r); }});
  return pic;
}

std::vector<report::HandoffSection> ChainReportSections(const ChainResultRows& names, const ChainResultRows& values) {
  report::HandoffSection list{"RES1_DATA", {}};
  for (int i = 1; i <= kResultRows; ++i) list.Rows.push_back({names[i], values[i]});
  return {list, {"RES2_DATA", {}}};
}

int ChainCommentWidth(const ReportSettingsRecord& rs) {
  return static_cast<int>(std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight)));
}

void SaveChainPreViewData(ReportState& report, const std::string& workPath, const ChainReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  report::Set_OutPut_FileDate(rs, src.WindowCaption, src.Date);
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  const report::PictureFileWriter picture =
      ChainPictureFile(*src.Layout, src.BaseCaption, src.PictureHeightTwips, src.PictureWidthTwips);
  if (!picture.Commit(workPath + report::kPictureFileName)) throw std::runtime_error(report::kPictureFileName);
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, ChainCommentWidth(rs), src.Measure(rs.FontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, ChainReportSections(*src.Names, *src.Values), comment);
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

namespace {

// The lines every text output carries after the caption: the heading, the
// rows with a name (item and value), the comment.
PasteRows HeadingAndRows(const ChainResultRows& names, const ChainResultRows& values,
                         const ChainResultNumbers& numbers, const ChainOutputHeading& h) {
  PasteRows lines{{"出力タイトル", h.Title}, {"ファイル名，作成日付", h.FileDateText}};
  for (int i = 1; i <= kResultRows; ++i) {
    const auto k = static_cast<size_t>(i);
    if (!names[k].empty()) lines.push_back({names[k], PasteCell::Of(values[k], numbers[k])});
  }
  lines.push_back({"出力コメント", h.Comment});
  return lines;
}

}  // namespace

PasteRows ChainPasteRows(const ChainResultRows& names, const ChainResultRows& values,
                         const ChainResultNumbers& numbers, const ChainOutputHeading& heading) {
  PasteRows rows{{heading.Caption}};
  for (PasteRow& row : HeadingAndRows(names, values, numbers, heading)) rows.push_back(std::move(row));
  return rows;
}

void WriteChainCsv(TextWriter& out, const ChainResultRows& names, const ChainResultRows& values,
                   const ChainOutputHeading& heading) {
  out.Line(CsvRecord({heading.Caption}));
  for (const PasteRow& row : HeadingAndRows(names, values, {}, heading)) {
    const std::vector<std::string> texts = CellTexts(row);
    out.Line(CsvRecord(std::vector<CsvItem>(texts.begin(), texts.end())));
  }
}

std::optional<std::vector<std::string>> ChainHtmlKeyword(const std::string& line, const ChainResultRows& names,
                                                         const ChainResultRows& values, const std::string& comment,
                                                         const HtmlTablePieces& pieces) {
  struct Table {
    const char* keyword;
    int first, last;
  };
  static const Table kTables[] = {{"TABLE_伝動条件データ", 2, 12},
                                  {"TABLE_チェーン仕様データ", 15, 22},
                                  {"TABLE_従動側条件データ", 25, 27},
                                  {"TABLE_基本諸元データ", 30, 40}};
  std::vector<std::string> out;
  for (const Table& t : kTables) {
    if (line != t.keyword) continue;
    std::vector<HtmlRow> rows;
    for (int i = t.first; i <= t.last; ++i) {
      if (!names[i].empty()) rows.push_back({names[i], values[i]});
    }
    AppendHtmlTable(out, pieces, rows);
    return out;
  }
  if (line == "TABLE_コメント") {
    if (comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
    return out;
  }
  return std::nullopt;
}

void WriteChainCadDrawing(TextWriter& out, const EntityList& list, const ChainLayers& layers) {
  WriteEntityCadDrawing(out, list, {layers.Names[0], layers.Colors[0]}, {layers.Names[1], layers.Colors[1]},
                        kLinkLayerEntry, false);
}

void WriteChainDxf(TextWriter& out, const EntityList& list, const ChainLayers& layers, DxfStyle* last) {
  WriteEntityDxf(out, list, {layers.Names[0], layers.Colors[0]}, {layers.Names[1], layers.Colors[1]}, kLinkLayerEntry,
                 false, last);
}

}  // namespace zel
