#include "belt/outputs/belt_outputs.h"

#include <cmath>
#include <stdexcept>

#include "belt/core/belt_format.h"
#include "common/format.h"
#include "common/output_files.h"

namespace zel {

namespace {

constexpr const char* kForward = "正転";
constexpr const char* kReversed = "逆転";

double NumberOf(const std::string& text) {
  const double v = Val(text);
  return std::isfinite(v) ? v : 0.0;
}

// A box text with three decimals; an empty box stays empty.
std::string BoxThree(const std::string& text) { return text.empty() ? "" : FormatDecimals(NumberOf(text), 3); }
// A label read as a number and given three decimals.
std::string LabelThree(const std::string& text) { return FormatDecimals(NumberOf(text), 3); }

std::string SectionValueText(const BeltSectionRow& r) { return r.Number ? BeltNumberText(*r.Number) : r.Value; }

// The listed row's cells in the order of the headings: the boxes and the
// pitch and angle are numbers, the direction and the crossing words.
PasteRow RowPasteCells(const BeltListedRow& r, bool flat, bool teethColumn) {
  using N = PasteCell;
  PasteRow cells{N::Number(r.X), N::Number(r.Y)};
  if (teethColumn) cells.push_back(flat ? PasteCell("") : N::Number(r.Teeth));
  cells.push_back(N::Number(r.Diameter));
  cells.push_back(r.Rotation);
  cells.push_back(N::Number(r.Pitch));
  cells.push_back(N::Number(r.Angle));
  cells.push_back(r.Cross);
  return cells;
}
std::vector<std::string> RowCells(const BeltListedRow& r, bool flat, bool teethColumn) {
  return CellTexts(RowPasteCells(r, flat, teethColumn));
}

}  // namespace

std::vector<BeltSectionRow> BeltSection(const BeltOutputTexts& t) {
  std::vector<BeltSectionRow> rows{{"ベルト種類　　", t.KindName, std::nullopt, false}};
  if (t.Flat) {
    rows.push_back({"ベルト厚さ　　", t.Thickness, std::nullopt, true});
  } else {
    rows.push_back({"ベルトピッチ　", BeltNumberText(t.Pitch), t.Pitch, true});
    rows.push_back({"補正値　　　　", BeltNumberText(t.Corr), t.Corr, true});
  }
  rows.push_back({"ベルト長さ　　", FormatDecimals(NumberOf(t.LengthLabel), 3), std::nullopt, true});
  return rows;
}

std::vector<BeltListedRow> ListedRows(const BeltOutputTexts& t) {
  std::vector<BeltListedRow> rows;
  for (int r = 0; r < kBeltRows; ++r) {
    const BeltRowTexts& in = t.Rows[r];
    if (in.X.empty() || in.Y.empty()) continue;
    if (r > 0 && in.Rotation == kRotOff) continue;
    BeltListedRow row;
    row.Number = static_cast<int>(rows.size()) + 1;
    row.X = BoxThree(in.X);
    row.Y = BoxThree(in.Y);
    row.Teeth = t.Flat ? "" : in.Teeth;
    row.Diameter = BoxThree(in.Diameter);
    // Pulley 1 always turns forward, as its row in the window says.
    row.Rotation = r == 0 || in.Rotation == kRotForward ? kForward : kReversed;
    row.Pitch = LabelThree(in.Pitch);
    row.Angle = LabelThree(in.Angle);
    row.Cross = in.Cross;
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> PulleyHeadings(bool flat) {
  std::vector<std::string> h{"NO", "Ｘ座標", "Ｙ座標"};
  if (flat) {
    h.push_back("平ﾌﾟｰﾘｰ外径");
  } else {
    h.push_back("歯数");
    h.push_back("背面ﾌﾟｰﾘｰ外径");
  }
  for (const char* s : {"回転方向", "ﾋﾟｯﾁ径", "接触角", "交差"}) h.push_back(s);
  return h;
}

PasteRows BeltPasteRows(const BeltOutputTexts& t, const BeltOutputHeading& h) {
  PasteRows rows{{h.Caption}, {"出力タイトル", h.Title}, {"ファイル名，作成日付", h.FileDateText}};
  for (const BeltSectionRow& r : BeltSection(t)) {
    const std::string value = SectionValueText(r);
    rows.push_back({r.Label, PasteCell::Of(value, r.ValueIsNumber)});
  }
  const std::vector<std::string> headings = PulleyHeadings(t.Flat);
  rows.emplace_back(headings.begin(), headings.end());
  for (const BeltListedRow& r : ListedRows(t)) {
    PasteRow row{PasteCell::Number(std::to_string(r.Number))};
    for (PasteCell& c : RowPasteCells(r, t.Flat, !t.Flat)) row.push_back(std::move(c));
    rows.push_back(std::move(row));
  }
  rows.push_back({"出力コメント", h.Comment});
  return rows;
}

void WriteBeltCsv(TextWriter& out, const BeltOutputTexts& t, const BeltOutputHeading& h) {
  out.Line(CsvRecord({h.Caption}));
  out.Line(CsvRecord({"出力タイトル", h.Title}));
  out.Line(CsvRecord({"ファイル名，作成日付", h.FileDateText}));
  for (const BeltSectionRow& r : BeltSection(t))
    out.Line(CsvRecord({r.Label, r.Number ? CsvItem::Number(*r.Number) : CsvItem(r.Value)}));
  std::vector<CsvItem> heads;
  for (const std::string& s : PulleyHeadings(t.Flat)) heads.emplace_back(s);
  out.Line(CsvRecord(heads));
  for (const BeltListedRow& r : ListedRows(t)) {
    std::vector<CsvItem> items{CsvItem::Number(r.Number)};
    for (const std::string& c : RowCells(r, t.Flat, !t.Flat)) items.emplace_back(c);
    out.Line(CsvRecord(items));
  }
  out.Line(CsvRecord({"出力コメント", h.Comment}));
}

std::optional<std::vector<std::string>> BeltHtmlKeyword(const std::string& line, const BeltOutputTexts& t,
                                                        const std::string& comment, const HtmlTablePieces& pieces) {
  std::vector<std::string> out;
  if (line == "TABLE_ベルトデータ") {
    std::vector<HtmlRow> rows;
    for (const BeltSectionRow& r : BeltSection(t)) rows.push_back({r.Label, SectionValueText(r)});
    AppendHtmlTable(out, pieces, rows);
    return out;
  }
  if (line == "TABLE_プーリーデータ") {
    std::vector<HtmlRow> rows;
    HtmlRow heads;
    for (const std::string& s : PulleyHeadings(t.Flat)) heads.emplace_back(s);
    rows.push_back(heads);
    for (const BeltListedRow& r : ListedRows(t)) {
      HtmlRow row{std::to_string(r.Number)};
      BeltListedRow shown = r;
      if (shown.Diameter.empty()) shown.Diameter = "－";
      for (const std::string& c : RowCells(shown, t.Flat, !t.Flat)) row.emplace_back(c);
      rows.push_back(row);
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

std::vector<report::HandoffSection> BeltReportSections(const BeltOutputTexts& t) {
  report::HandoffSection base{"BASE_DATA", {}};
  for (const BeltSectionRow& r : BeltSection(t)) {
    base.Rows.push_back({r.Label, r.Number ? report::HandoffCell::Num(*r.Number) : report::HandoffCell(r.Value)});
  }
  report::HandoffSection pulleys{"RES_DATA", {}};
  report::HandoffRow heads{"NO", "Ｘ座標", "Ｙ座標", t.Flat ? "" : "歯数", t.Flat ? "平ﾌﾟｰﾘｰ外径" : "背面ﾌﾟｰﾘｰ外径",
                           "回転方向", "ﾋﾟｯﾁ径", "接触角", "交差"};
  pulleys.Rows.push_back(heads);
  for (const BeltListedRow& r : ListedRows(t)) {
    report::HandoffRow row{report::HandoffCell::Int(r.Number)};
    for (const std::string& c : RowCells(r, t.Flat, true)) row.emplace_back(c);
    pulleys.Rows.push_back(row);
  }
  return {base, pulleys};
}

EntityList BeltEntities(const BeltModel& m, double imgHalf) {
  EntityList list;
  list.Clear(3 * m.SpanCount + m.SpanCount);
  const double mark = 0.05 * imgHalf;
  for (int a = 0; a < m.SpanCount; ++a) {
    list.AddCircle(m.ActX[a], m.ActY[a], m.ActRadius[a]);
    list.AddLine(m.ActX[a] - mark, m.ActY[a], m.ActX[a] + mark, m.ActY[a]);
    list.AddLine(m.ActX[a], m.ActY[a] - mark, m.ActX[a], m.ActY[a] + mark);
  }
  for (int s = 0; s < m.SpanCount; ++s) list.AddLine(m.SpanStartX[s], m.SpanStartY[s], m.SpanEndX[s], m.SpanEndY[s]);
  return list;
}

void WriteBeltCadDrawing(TextWriter& out, const EntityList& list, const DrawLayer& layer) {
  WriteEntityCadDrawing(out, list, layer, layer, 0, false);
}

void WriteBeltDxf(TextWriter& out, const EntityList& list, const DrawLayer& layer) {
  const DxfStyle style{layer.name, layer.color};
  WriteEntityDxf(out, list, style, style, 0, false);
}

report::PictureFileWriter BeltPictureFile(const BeltReportSource& src) {
  const BeltModel& m = *src.Model;
  double xMin = 999999, yMin = 999999, xMax = -999999, yMax = -999999;
  for (int a = 0; a < m.SpanCount; ++a) {
    xMin = std::fmin(xMin, m.ActX[a] - 1.1 * m.ActRadius[a]);
    xMax = std::fmax(xMax, m.ActX[a] + 1.1 * m.ActRadius[a]);
    yMin = std::fmin(yMin, m.ActY[a] - 1.1 * m.ActRadius[a]);
    yMax = std::fmax(yMax, m.ActY[a] + 1.1 * m.ActRadius[a]);
  }
  report::PictureFileWriter pic({src.BaseCaption, src.PictureHeightTwips, src.PictureWidthTwips, xMin, xMax, yMin, yMax});
  pic.PenColor(7);
  pic.PenWidth(1);
  VisitEntities(BeltEntities(m, src.ImgHalf),
                {[&](double x1, double y1, double x2, double y2) { pic.Line(x1, y1, x2, y2); }, {},
                 [&](double cx, double cy, double r) { pic.Circle(cx, cy, r); }, {}});
  return pic;
}

int BeltCommentWidth(const ReportSettingsRecord& rs) {
  return static_cast<int>(std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight)));
}

void SaveBeltPreViewData(ReportState& report, const std::string& workPath, const BeltReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  report::Set_OutPut_FileDate(rs, src.WindowCaption, src.Date);
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  if (!BeltPictureFile(src).Commit(workPath + report::kPictureFileName)) {
    throw std::runtime_error(report::kPictureFileName);
  }
  const std::vector<std::string> comment =
      report::CutCommentLines(rs.Comment, BeltCommentWidth(rs), src.Measure(rs.FontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, BeltReportSections(*src.Texts), comment);
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

}  // namespace zel
