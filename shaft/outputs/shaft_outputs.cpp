/*
 * Turns the shaft model and the texts the window shows into the content of each output.
 * BuildSections makes the tables; the report takes them as keyed sections, while the clipboard and
 * CSV writers walk them through VisitRows and so share one order. The HTML page builds its own
 * tables, one keyword at a time, from the same source. ShaftOutline is the common geometry behind
 * the drawing file, the DXF file and the report picture. The source's Model pointer must be set
 * before a table function is called, since they read through it straight away.
 */
#include "shaft/outputs/shaft_outputs.h"

#include <functional>
#include <string>

#include "common/drawfile.h"
#include "common/format.h"
#include "common/output_files.h"

namespace zel {

using report::HandoffCell;
using report::HandoffRow;
using report::HandoffSection;

namespace {

std::string NodeCountText(int n) { return "節点数= " + std::to_string(n); }

// Returns exactly `columns` cells, with empty text where the grid has no such row or column. The
// HTML tables index the result by column and rely on this width even when the grid is empty.
HandoffRow GridRow(const ShaftGrid& grid, size_t r, size_t columns) {
  HandoffRow row;
  for (size_t c = 0; c < columns; ++c) {
    row.emplace_back(r < grid.size() && c < grid[r].size() ? grid[r][c] : std::string());
  }
  return row;
}

struct Sections {
  HandoffRow base;
  std::vector<HandoffRow> node;  // header first
  std::vector<HandoffRow> mat;
  std::vector<HandoffRow> elem;  // header and units first
  std::vector<HandoffRow> max;
  std::vector<HandoffRow> res1;
  HandoffRow min;
  std::vector<HandoffRow> res2;
};

// Model arrays count from 1, so node loops run to NodeCount and element loops to NodeCount - 1.
// Int and Num cells carry a numeric value, whereas FormatSignificant results and grid texts become
// text cells; the paste and CSV writers treat the two kinds differently.
Sections BuildSections(const ShaftOutputSource& s) {
  const ShaftModel& m = *s.Model;
  const ShaftResultLabels& l = s.Labels;
  Sections t;
  const bool weight = ShaftSelfWeightCounted(m);
  // Five cells in either case: without self-weight the gravity cell is empty rather than left out,
  // so the accuracy stays in the fifth column of BASE_DATA.
  t.base = {NodeCountText(m.NodeCount), "質量(kg)= " + FormatSignificantWhole(m.TotalWeight),
            weight ? "軸の自重：考慮する" : "軸の自重：考慮しない", weight ? "重力加速度(G)= " + m.GravityText : "",
            "計算精度=" + s.AccuracyName + "(" + std::to_string(s.Subdivisions) + ")"};
  t.node.push_back({"節点No", "位置(mm)", "支持の種類", "集中荷重値" + s.LoadTan, "分布荷重値" + s.DistTan,
                    "曲げﾓｰﾒﾝﾄ荷重値" + s.MMTan, "ねじりﾓｰﾒﾝﾄ荷重値" + s.MMTan});
  for (int i = 1; i <= m.NodeCount; ++i) {
    t.node.push_back({HandoffCell::Int(i), HandoffCell::Num(m.NodeX[i]), m.NodeSupport[i],
                      HandoffCell::Num(m.LoadF[i]), HandoffCell::Num(m.LoadD[i]), HandoffCell::Num(m.LoadM[i]),
                      HandoffCell::Num(m.LoadT[i])});
  }
  const std::string& u = s.YangTan;
  t.mat.push_back({"材質：" + m.MatName, "記号：" + s.TxtKigou, "縦弾性係数(" + u + ")= " + s.TxtYang,
                   "横弾性係数(" + u + ")= " + s.TxtYoko, "密度(g/cm^3)= " + s.TxtMitudo});
  t.mat.push_back({"", "", "曲げ基準強さ(" + u + ")=" + s.TxtTuyosaM, "せん断基準強さ(" + u + ")=" + s.TxtTuyosaS,
                   "ねじり基準強さ(" + u + ")=" + s.TxtTuyosaT});
  t.elem.push_back({"要素No", "軸外径", "軸内径", "節点間分布荷重値", "断面積", "断面２次ﾓｰﾒﾝﾄ", "断面係数",
                    "断面２次極ﾓｰﾒﾝﾄ", "ねじりの断面係数"});
  t.elem.push_back({"", "(mm)", "(mm)", s.DistTan, "(mm2)", "(mm4)", "(mm3)", "(mm4)", "(mm3)"});
  for (int i = 1; i <= m.NodeCount - 1; ++i) {
    t.elem.push_back({HandoffCell::Int(i), HandoffCell::Num(m.DiaOut[i]), HandoffCell::Num(m.DiaIn[i]),
                      FormatSignificant(m.LoadE[i]), FormatSignificant(m.SecA[i]), FormatSignificant(m.SecI[i]),
                      FormatSignificant(m.SecZ[i]), FormatSignificant(m.SecIp[i]), FormatSignificant(m.SecZp[i])});
  }
  t.max.push_back({"最大たわみ(mm)=" + l.LblYMax, "発生位置(mm)=" + l.LblYMaxPos,
                   "最大曲げﾓｰﾒﾝﾄ" + s.MMTan + "=" + l.LblMMax, "発生位置(mm)=" + l.LblMMaxPos});
  t.max.push_back({"最大曲げ応力" + s.MOTan + "=" + l.LblMOMax, "発生位置(mm)=" + l.LblMOMaxPos,
                   "曲げ応力最小安全率=" + l.LblMSafeMin, "発生位置(mm)=" + l.LblMSafeMinPos});
  t.res1.push_back({"節点", "たわみ", "たわみ角", "支持点反力", "曲げﾓｰﾒﾝﾄ", "曲げ応力", "曲げ応力", "せん断力",
                    "せん断応力", "せん断応力"});
  t.res1.push_back({"", s.YTan, s.YaTan, s.FTan, s.MMTan, s.MOTan, "安全率", s.FTan, s.MOTan, "安全率"});
  // One row per model node, blank where the grid is shorter; the torsion table below follows the
  // grid's own row count instead.
  for (int r = 1; r <= m.NodeCount; ++r) t.res1.push_back(GridRow(s.GridRes, r, kGridResColumns));
  t.min = {"相当ねじり応力最小安全率=" + l.LblSTSafeMin, "発生位置(mm)=" + l.LblSTSafeMinPos,
           "相当曲げ応力最小安全率=" + l.LblSMSafeMin, "発生位置(mm)=" + l.LblSMSafeMinPos};
  t.res2.push_back({"要素", "節点", "ねじりﾓｰﾒﾝﾄ", "ねじり角", "ねじり応力", "曲げﾓｰﾒﾝﾄ", "相当ねじりﾓｰﾒﾝﾄ",
                    "相当ねじり応力", "相当ねじり", "相当曲げﾓｰﾒﾝﾄ", "相当曲げ応力", "相当曲げ"});
  t.res2.push_back({"", "", s.MMTan, s.YaTan, s.MOTan, s.MMTan, s.MMTan, s.MOTan, "応力安全率", s.MMTan, s.MOTan,
                    "応力安全率"});
  for (size_t r = 1; r < s.GridTrq.size(); ++r) t.res2.push_back(GridRow(s.GridTrq, r, kGridTrqColumns));
  return t;
}

// Visits the rows of all sections in file order, without keys.
// `shownNumbers` is true for the rows below the heading and unit rows of the
// element table and the two result grids, whose texts are values the window
// shows; every other text (a support, a line of the material or the maxima)
// is a text.
void VisitRows(const Sections& t, const std::function<void(const HandoffRow& row, bool shownNumbers)>& visit) {
  // Rows 0 and 1 are the heading and the units, hence r >= 2. The node table is passed with false
  // because its numeric cells already carry their kind and its support names must stay text.
  auto table = [&visit](const std::vector<HandoffRow>& rows, bool numbers) {
    for (size_t r = 0; r < rows.size(); ++r) visit(rows[r], numbers && r >= 2);
  };
  visit(t.base, false);
  table(t.node, false);
  table(t.mat, false);
  table(t.elem, true);
  table(t.max, false);
  table(t.res1, true);
  visit(t.min, false);
  table(t.res2, true);
}

}  // namespace

bool ShaftSelfWeightCounted(const ShaftModel& model) {
  return Val(model.GravityText) > 0 && model.SelfWeightOn == 1;
}

std::vector<HandoffSection> ShaftReportSections(const ShaftOutputSource& src) {
  Sections t = BuildSections(src);
  // Rows meet their keys by position only, so this order must follow kShaftReportSections;
  // swapping two entries would put a table under another one's key.
  const std::array<std::vector<HandoffRow>, 8> rows{{{t.base}, t.node, t.mat, t.elem, t.max, t.res1, {t.min}, t.res2}};
  std::vector<HandoffSection> sections;
  for (size_t k = 0; k < rows.size(); ++k) sections.push_back({kShaftReportSections[k].Key, rows[k]});
  return sections;
}

PasteRows ShaftPasteRows(const ShaftOutputSource& src, const ShaftOutputHeading& heading) {
  PasteRows rows{{heading.Caption}, {"出力タイトル", heading.Title}, {"ファイル名，作成日付", heading.FileDateText}};
  VisitRows(BuildSections(src), [&rows](const HandoffRow& row, bool shownNumbers) {
    PasteRow cells;
    for (const HandoffCell& c : row) {
      // A typed cell is a number in any section, a text cell only in rows VisitRows flags. A
      // formatted section area is therefore pasted as a number, a support name as text.
      const bool number = c.kind != HandoffCell::Kind::Text || shownNumbers;
      cells.push_back(PasteCell::Of(c.text, number));
    }
    rows.push_back(std::move(cells));
  });
  rows.push_back({"出力コメント", heading.Comment});
  return rows;
}

void WriteShaftCsv(TextWriter& out, const ShaftOutputSource& src, const ShaftOutputHeading& heading) {
  out.Line(CsvRecord({heading.Caption}));
  out.Line(CsvRecord({"出力タイトル", heading.Title}));
  out.Line(CsvRecord({"ファイル名，作成日付", heading.FileDateText}));
  // The flag is ignored here and the cell's kind alone decides: shown values held as text become
  // text items, and typed cells give their numeric value instead of their text.
  VisitRows(BuildSections(src), [&out](const HandoffRow& row, bool) {
    std::vector<CsvItem> items;
    for (const HandoffCell& cell : row) {
      if (cell.kind == HandoffCell::Kind::Text) items.emplace_back(cell.text);
      else items.push_back(CsvItem::Number(cell.value));
    }
    out.Line(CsvRecord(items));
  });
  out.Line(CsvRecord({"出力コメント", heading.Comment}));
}

// Compares the whole line, so a keyword with extra blanks gives nullopt, which tells the caller
// that the line is not a table keyword. A new table needs both a branch here and an entry in
// kShaftHtmlKeywords.
std::optional<std::vector<std::string>> ShaftHtmlKeyword(const std::string& line, const ShaftOutputSource& s,
                                                         const std::string& comment,
                                                         const HtmlTablePieces& pieces) {
  const ShaftModel& m = *s.Model;
  const ShaftResultLabels& l = s.Labels;
  std::vector<std::string> out;
  auto table = [&](const std::vector<HtmlRow>& rows) { AppendHtmlTable(out, pieces, rows); };
  if (line == "TABLE_軸データ") {
    // Unlike the report's fixed five cells, the gravity column is dropped here together with its
    // heading, which keeps both rows equally long.
    if (ShaftSelfWeightCounted(m)) {
      table({{"質量(kg)", "軸の自重", "重力加速度(G)"}, {FormatSignificantWhole(m.TotalWeight), "考慮する", m.GravityText}});
    } else {
      table({{"質量(kg)", "軸の自重"}, {FormatSignificantWhole(m.TotalWeight), "考慮しない"}});
    }
  } else if (line == "TABLE_節点データ") {
    std::vector<HtmlRow> rows{{"節点No", "位置(mm)", "支持の種類", "集中荷重値" + s.LoadTan, "分布荷重値" + s.DistTan,
                               "曲げﾓｰﾒﾝﾄ荷重値" + s.MMTan, "ねじりﾓｰﾒﾝﾄ荷重値" + s.MMTan}};
    for (int i = 1; i <= m.NodeCount; ++i) {
      rows.push_back({std::to_string(i), NumberText(m.NodeX[i]), m.NodeSupport[i], FormatSignificant(m.LoadF[i]),
                      FormatSignificant(m.LoadD[i]), FormatSignificant(m.LoadM[i]), FormatSignificant(m.LoadT[i])});
    }
    table(rows);
  } else if (line == "TABLE_材料データ") {
    const std::string& u = s.YangTan;
    table({{"材質", "記号", "縦弾性係数(" + u + ")", "横弾性係数(" + u + ")", "密度(g/cm3)", "曲げ基準強さ(" + u + ")",
            "せん断基準強さ(" + u + ")", "ねじり基準強さ(" + u + ")"},
           {s.ComboZai, s.TxtKigou, s.TxtYang, s.TxtYoko, s.TxtMitudo, s.TxtTuyosaM, s.TxtTuyosaS, s.TxtTuyosaT}});
  } else if (line == "TABLE_要素データ") {
    std::vector<HtmlRow> rows{{"要素No", "軸外径(mm)", "軸内径(mm)", "節点間分布荷重値" + s.DistTan, "断面積(mm2)",
                               "断面２次ﾓｰﾒﾝﾄ(mm4)", "断面係数(mm3)", "断面２次極ﾓｰﾒﾝﾄ(mm4)", "ねじりの断面係数(mm3)"}};
    for (int i = 1; i <= m.NodeCount - 1; ++i) {
      rows.push_back({std::to_string(i), NumberText(m.DiaOut[i]), NumberText(m.DiaIn[i]), NumberText(m.LoadE[i]),
                      FormatSignificant(m.SecA[i]), FormatSignificant(m.SecI[i]), FormatSignificant(m.SecZ[i]),
                      FormatSignificant(m.SecIp[i]), FormatSignificant(m.SecZp[i])});
    }
    table(rows);
  } else if (line == "TABLE_各種最大値データ") {
    table({{"最大たわみ(mm)", "発生位置(mm)", "最大曲げモーメント" + s.MMTan, "発生位置(mm)"},
           {l.LblYMax, l.LblYMaxPos, l.LblMMax, l.LblMMaxPos}});
    table({{"最大曲げ応力" + s.MOTan, "発生位置(mm)", "曲げ応力最小安全率", "発生位置(mm)"},
           {l.LblMOMax, l.LblMOMaxPos, l.LblMSafeMin, l.LblMSafeMinPos}});
  } else if (line == "TABLE_たわみ・曲げ関係データ") {
    // Only the first heading is fixed; the others come from the grid's row 0, padded by GridRow so
    // that [c] exists even for an empty grid.
    std::vector<HtmlRow> rows(1, HtmlRow{"節点No"});
    for (int c = 1; c < kGridResColumns; ++c) rows[0].emplace_back(GridRow(s.GridRes, 0, kGridResColumns)[c].text);
    for (size_t r = 1; r < s.GridRes.size(); ++r) {
      HtmlRow row;
      for (const HandoffCell& cell : GridRow(s.GridRes, r, kGridResColumns)) row.emplace_back(cell.text);
      rows.push_back(row);
    }
    table(rows);
  } else if (line == "TABLE_ねじり関係データ") {
    table({{"相当ねじり応力最小安全率", "発生位置(mm)", "相当曲げ応力最小安全率", "発生位置(mm)"},
           {l.LblSTSafeMin, l.LblSTSafeMinPos, l.LblSMSafeMin, l.LblSMSafeMinPos}});
    std::vector<HtmlRow> rows(1, HtmlRow{"要素No", "節点No"});
    for (int c = 2; c < kGridTrqColumns; ++c) rows[0].emplace_back(GridRow(s.GridTrq, 0, kGridTrqColumns)[c].text);
    for (size_t r = 1; r < s.GridTrq.size(); ++r) {
      HtmlRow row;
      for (const HandoffCell& cell : GridRow(s.GridTrq, r, kGridTrqColumns)) row.emplace_back(cell.text);
      rows.push_back(row);
    }
    table(rows);
  } else if (line == "TABLE_コメント") {
    if (comment.empty()) out.push_back("無し");
    else table({{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
  } else {
    return std::nullopt;
  }
  return out;
}

// Gives the mirrored edges of the drawn elements, the end lines and the steps between diameters,
// about y = 0. Nodes at 0, 100 and 250 with outer diameters 40 and 30 give seven segments: edges
// at ±20, the end at 0, the step at 100 from 20 to -20, edges at ±15 and the end at 250. Fewer
// than two nodes give none.
std::vector<OutlineSegment> ShaftOutline(const ShaftModel& m, OutlineGroup group) {
  const auto& d = group == OutlineGroup::Outer ? m.DiaOut : m.DiaIn;
  std::vector<OutlineSegment> seg;
  const int last = m.NodeCount - 1;  // the last element
  for (int i = 1; i <= last; ++i) {
    if (group == OutlineGroup::Bore && !(d[i] > 0)) continue;
    const double x1 = m.NodeX[i], x2 = m.NodeX[i + 1];
    // Skips elements without a positive length, such as 50 to 50, and those starting at or left of
    // 0 unless they are the first.
    if (!((x1 > 0 || i == 1) && x2 > x1)) continue;
    const double r = d[i] / 2;
    seg.push_back({x1, r, x2, r});
    seg.push_back({x1, -r, x2, -r});
    if (i == 1) {
      seg.push_back({x1, r, x1, -r});
      // With two nodes the first element is also the last, and the i == last branch below is not
      // reached, so the right end is closed here.
      if (m.NodeCount == 2) seg.push_back({x2, r, x2, -r});
    } else if (i == last) {
      seg.push_back({x2, r, x2, -r});
    }
    if (i < last) {
      // The step line takes the larger of the two radii so that it spans the whole face: 40 to 30
      // and 30 to 40 both give 20 to -20. Equal diameters need no line.
      if (d[i] > d[i + 1]) {
        seg.push_back({x2, r, x2, -r});
      } else if (d[i] < d[i + 1]) {
        const double rn = d[i + 1] / 2;
        seg.push_back({x2, rn, x2, -rn});
      }
    }
  }
  return seg;
}

void WriteShaftCadDrawing(TextWriter& out, const ShaftModel& model, const std::array<std::string, 11>& layerNames,
                          const std::array<std::string, 11>& layerColors) {
  int row = 0;
  for (OutlineGroup g : {OutlineGroup::Outer, OutlineGroup::Bore}) {
    // Row 0 of the layer tables serves the outer contour and row 1 the bore; the other nine are
    // not read. The layer is written even when the bore has no segments.
    WriteDrawLayer(out, layerNames[row], layerColors[row]);
    for (const OutlineSegment& s : ShaftOutline(model, g)) WriteDrawLine(out, s.x1, s.y1, s.x2, s.y2);
    ++row;
  }
}

void WriteShaftDxf(TextWriter& out, const ShaftModel& model, const std::array<std::string, 11>& layerNames,
                   const std::array<std::string, 11>& layerColors, DxfStyle& style) {
  BeginDxfEntities(out);
  int row = 0;
  for (OutlineGroup g : {OutlineGroup::Outer, OutlineGroup::Bore}) {
    // Set before the lines, which are written with this style. Outer must come before Bore,
    // because the caller's style keeps the last value assigned.
    style = {layerNames[row], layerColors[row]};
    for (const OutlineSegment& s : ShaftOutline(model, g)) WriteDxfLine(out, style, s.x1, s.y1, s.x2, s.y2);
    ++row;
  }
  EndDxfEntities(out);
}

report::PictureFileWriter ShaftPictureFile(const ShaftModel& model, const std::string& caption, double heightTwips,
                                           double widthTwips, double maxDiameter) {
  // The vertical extents come from the caller's maxDiameter, not from the outline: 40 gives -20 to
  // 20. A value below the model's largest diameter would leave lines outside them.
  report::PictureFileWriter pic(
      {caption, heightTwips, widthTwips, 0, ShaftLengthOf(model), -maxDiameter / 2, maxDiameter / 2});
  pic.PenColor(7);
  pic.PenWidth(1);
  for (const OutlineSegment& s : ShaftOutline(model, OutlineGroup::Outer)) pic.Line(s.x1, s.y1, s.x2, s.y2);
  pic.RgbColor(200, 200, 200);
  for (const OutlineSegment& s : ShaftOutline(model, OutlineGroup::Bore)) pic.Line(s.x1, s.y1, s.x2, s.y2);
  return pic;
}

}  // namespace zel
