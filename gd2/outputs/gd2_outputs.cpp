#include "gd2/outputs/gd2_outputs.h"

#include "common/output_files.h"
#include "common/textio.h"

namespace zel::gd2 {

namespace {

const std::vector<std::string> kTotalHeadings = {"総GD^2(kgf･m^2)", "総慣性ﾓｰﾒﾝﾄ I (kg・m^2)", "総容積(cm^3)",
                                                 "総質量(kg)"};
const std::vector<std::string> kPartHeadings = {"No", "部品名称", "形状タイプ", "Ｌ１", "Ｌ２",
                                                "Ｌ３", "Ｌ４", "Ｌ５", "個数"};
const std::vector<std::string> kMaterialHeadings = {"No",          "材質",       "密度(g/cm^3)", "GD^2(kgf・m^2)",
                                                    "I (kg・m^2)", "容積(cm^3)", "質量(kg)"};
const std::vector<std::string> kResultHeadings = {"GD^2(kgf・m^2)", "I (kg・m^2)", "容積(cm^3)", "質量(kg)"};
const std::vector<std::string> kShapeHeadings = {"部品名称", "形状タイプ", "Ｌ１", "Ｌ２", "Ｌ３", "Ｌ４", "Ｌ５"};
const std::vector<std::string> kMaterialLine = {"材質", "密度(g/cm^3)", "個数"};

using N = PasteCell;

// The cells of a row in the order of the parts table's outputs: the name,
// the shape and the material are words, the rest numbers.
PasteRow PartPasteCells(const PartRow& r) {
  return {r[kCellName], r[kCellType], N::Number(r[2]), N::Number(r[3]), N::Number(r[4]),
          N::Number(r[5]), N::Number(r[6]), N::Number(r[kCellCount])};
}
PasteRow MaterialPasteCells(const PartRow& r) {
  return {r[kCellMaterial], N::Number(r[kCellDensity]), N::Number(r[kCellGD2]), N::Number(r[kCellI]),
          N::Number(r[kCellVolume]), N::Number(r[kCellMass])};
}
std::vector<std::string> PartCells(const PartRow& r) { return CellTexts(PartPasteCells(r)); }
std::vector<std::string> MaterialCells(const PartRow& r) { return CellTexts(MaterialPasteCells(r)); }

PasteRow Numbers(const std::vector<std::string>& shown) {
  PasteRow cells;
  for (const std::string& s : shown) cells.push_back(N::Number(s));
  return cells;
}

// ---- CSV and clipboard: the same lines, two record styles ------------------------------

// A line of cells; `number` leads with a bare row number.
struct OutLine {
  PasteRow Cells;
  int Number = 0;  // > 0: a row number before the cells
};

std::string Csv(const std::vector<OutLine>& lines) {
  TextWriter w;
  for (const OutLine& l : lines) {
    std::vector<CsvItem> items;
    if (l.Number > 0) items.push_back(CsvItem::Number(l.Number));
    for (const PasteCell& c : l.Cells) items.emplace_back(c.Text);
    w.Line(CsvRecord(items));
  }
  return w.Content();
}

PasteRows Pasted(const std::vector<OutLine>& lines) {
  PasteRows rows;
  for (const OutLine& l : lines) {
    PasteRow row;
    if (l.Number > 0) row.push_back(N::Number(std::to_string(l.Number)));
    row.insert(row.end(), l.Cells.begin(), l.Cells.end());
    rows.push_back(std::move(row));
  }
  return rows;
}

PasteRow Texts(const std::vector<std::string>& texts) { return PasteRow(texts.begin(), texts.end()); }

std::vector<OutLine> MainLines(const MainOutput& out, const ReportSettingsRecord& rs) {
  std::vector<OutLine> lines = {{{kBaseCaption}},
                                {{"出力タイトル", rs.Title}},
                                {{"ファイル名，作成日付", rs.FileDateText}},
                                {{"計算タイトル", out.Title}},
                                {{"積算結果"}},
                                {Texts(kTotalHeadings)},
                                {Numbers({out.Totals.begin(), out.Totals.end()})},
                                {{"部品データ"}},
                                {Texts(kPartHeadings)}};
  for (int i = 0; i < kRows; ++i) lines.push_back({PartPasteCells((*out.Table)[static_cast<size_t>(i)]), i + 1});
  lines.push_back({Texts(kMaterialHeadings)});
  for (int i = 0; i < kRows; ++i) lines.push_back({MaterialPasteCells((*out.Table)[static_cast<size_t>(i)]), i + 1});
  lines.push_back({{"出力コメント", rs.Comment}});
  return lines;
}

std::vector<OutLine> PartLines(const PartOutput& p, const ReportSettingsRecord& rs) {
  const std::vector<std::string> results0(p.Result.begin(), p.Result.begin() + 4);
  const std::vector<std::string> results1(p.Result.begin() + 4, p.Result.end());
  return {{{PartHeading(p.Row)}},
          {{"出力タイトル", rs.Title}},
          {{"ファイル名，作成日付", rs.FileDateText}},
          {{"個別部品データ"}},
          {Texts(kShapeHeadings)},
          {{p.Name, p.ShapeType, N::Number(p.L[0]), N::Number(p.L[1]), N::Number(p.L[2]), N::Number(p.L[3]),
            N::Number(p.L[4])}},
          {Texts(kMaterialLine)},
          {{p.Material, N::Number(p.Density), N::Number(p.Count)}},
          {{"単体データ"}},
          {Texts(kResultHeadings)},
          {Numbers(results0)},
          {{"合算データ"}},
          {Texts(kResultHeadings)},
          {Numbers(results1)},
          {{"出力コメント", rs.Comment}}};
}

// ---- HTML ---------------------------------------------------------------------------------

// A value cell: an empty one shows the full-width blank.
HtmlCell Value(const std::string& text) { return HtmlCell(text.empty() ? std::string("　") : text); }

std::vector<std::string> Table(const HtmlTablePieces& pieces, const std::vector<HtmlRow>& rows) {
  std::vector<std::string> lines;
  AppendHtmlTable(lines, pieces, rows);
  return lines;
}

HtmlRow Headings(const std::vector<std::string>& headings) { return {headings.begin(), headings.end()}; }

std::vector<std::string> CommentTable(const HtmlTablePieces& pieces, const std::string& comment) {
  if (comment.empty()) return {"無し"};
  return Table(pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
}

}  // namespace

// ---- main window ---------------------------------------------------------------------------

std::string MainCsvContent(const MainOutput& out, const ReportSettingsRecord& rs) {
  return Csv(MainLines(out, rs));
}

PasteRows MainPasteRows(const MainOutput& out, const ReportSettingsRecord& rs) { return Pasted(MainLines(out, rs)); }

std::vector<std::string> MainHtmlPage(const HtmlTemplates& templates, const MainOutput& out,
                                      const ReportSettingsRecord& rs, const std::string& templateTitle) {
  HtmlPageContent c;
  c.FileDateText = rs.FileDateText;
  c.Title = rs.Title;
  c.FileDateNote = templateTitle;
  c.NoteNeedsFileDate = false;
  const HtmlTablePieces& pieces = templates.Table;
  c.Keyword = [&](const std::string& line) -> std::optional<std::vector<std::string>> {
    if (line == "計算タイトル") return std::vector<std::string>{HtmlEscape(out.Title)};
    if (line == "TABLE_積算結果データ") {
      HtmlRow totals;
      for (const std::string& t : out.Totals) totals.push_back(Value(t));
      return Table(pieces, {Headings(kTotalHeadings), totals});
    }
    if (line == "TABLE_部品データ") {
      std::vector<std::string> headings = kPartHeadings;
      headings.insert(headings.end(), kMaterialHeadings.begin() + 1, kMaterialHeadings.end());
      std::vector<HtmlRow> rows = {Headings(headings)};
      for (int i = 0; i < kRows; ++i) {
        const PartRow& r = (*out.Table)[static_cast<size_t>(i)];
        HtmlRow row = {HtmlCell(std::to_string(i + 1))};
        for (const std::string& cell : PartCells(r)) row.push_back(Value(cell));
        for (const std::string& cell : MaterialCells(r)) row.push_back(Value(cell));
        rows.push_back(std::move(row));
      }
      return Table(pieces, rows);
    }
    if (line == "TABLE_コメント") return CommentTable(pieces, rs.Comment);
    return std::nullopt;
  };
  return ComposeHtmlPage(templates, c);
}

std::vector<report::HandoffSection> MainReportSections(const MainOutput& out) {
  using report::HandoffCell;
  using report::HandoffRow;
  auto texts = [](const std::vector<std::string>& cells) { return HandoffRow(cells.begin(), cells.end()); };
  std::vector<report::HandoffSection> s(5);
  s[0].Key = "DATA1";
  s[0].Rows = {{"積算結果", "", "", ""},
               texts(kTotalHeadings),
               texts({out.Totals.begin(), out.Totals.end()}),
               {"", "", "", ""},
               {"部品データ", "", "", ""}};
  s[1].Key = "DATA2";
  s[1].Rows.push_back(texts(kPartHeadings));
  s[2].Key = "DATA3";
  s[2].Rows.push_back(texts(kMaterialHeadings));
  for (int i = 0; i < kRows; ++i) {
    const PartRow& r = (*out.Table)[static_cast<size_t>(i)];
    HandoffRow part = {HandoffCell::Int(i + 1)};
    for (const std::string& c : PartCells(r)) part.emplace_back(c);
    s[1].Rows.push_back(std::move(part));
    HandoffRow material = {HandoffCell::Int(i + 1)};
    for (const std::string& c : MaterialCells(r)) material.emplace_back(c);
    s[2].Rows.push_back(std::move(material));
  }
  s[3].Key = "DATA4";
  s[4].Key = "DATA5";
  return s;
}

std::string MainPictureCaption(const std::string& title) {
  return title.empty() ? std::string(kBaseCaption) : std::string(kBaseCaption) + "　　計算タイトル＝" + title;
}

// ---- part dialog ----------------------------------------------------------------------------

std::string PartHeading(int row) { return "ＧＤ＾２の計算：個別部品(No=" + std::to_string(row + 1) + ")"; }

std::string PartCsvContent(const PartOutput& out, const ReportSettingsRecord& rs) { return Csv(PartLines(out, rs)); }

PasteRows PartPasteRows(const PartOutput& out, const ReportSettingsRecord& rs) { return Pasted(PartLines(out, rs)); }

std::vector<std::string> PartHtmlPage(const HtmlTemplates& templates, const PartOutput& p,
                                      const ReportSettingsRecord& rs, const std::string& templateTitle,
                                      const std::string& pictureName) {
  HtmlPageContent c;
  c.FileDateText = rs.FileDateText;
  const std::string head = "個別部品(No=" + std::to_string(p.Row + 1) + ")";
  c.Title = rs.Title.empty() ? head : head + "  " + rs.Title;
  c.FileDateNote = templateTitle;
  c.NoteNeedsFileDate = true;
  c.PictureName = pictureName;
  const HtmlTablePieces& pieces = templates.Table;
  c.Keyword = [&](const std::string& line) -> std::optional<std::vector<std::string>> {
    if (line == "TABLE_個別部品データ") {
      std::vector<std::string> headings = kShapeHeadings;
      headings.insert(headings.end(), kMaterialLine.begin(), kMaterialLine.end());
      HtmlRow values;
      for (const std::string& v : {p.Name, p.ShapeType, p.L[0], p.L[1], p.L[2], p.L[3], p.L[4], p.Material,
                                   p.Density, p.Count}) {
        values.push_back(Value(v));
      }
      return Table(pieces, {Headings(headings), values});
    }
    if (line == "TABLE_単体データ" || line == "TABLE_合算データ") {
      const size_t from = line == "TABLE_単体データ" ? 0 : 4;
      HtmlRow values;
      for (size_t k = 0; k < 4; ++k) values.push_back(Value(p.Result[from + k]));
      return Table(pieces, {Headings(kResultHeadings), values});
    }
    if (line == "TABLE_コメント") return CommentTable(pieces, rs.Comment);
    return std::nullopt;
  };
  return ComposeHtmlPage(templates, c);
}

std::vector<report::HandoffSection> PartReportSections(const PartOutput& p) {
  using report::HandoffRow;
  auto texts = [](const std::vector<std::string>& cells) { return HandoffRow(cells.begin(), cells.end()); };
  std::vector<report::HandoffSection> s(5);
  for (int k = 0; k < 5; ++k) s[static_cast<size_t>(k)].Key = "DATA" + std::to_string(k + 1);
  s[3].Rows = {{"個別部品データ", "", "", "", "", "", ""},
               texts(kShapeHeadings),
               {p.Name, p.ShapeType, p.L[0], p.L[1], p.L[2], p.L[3], p.L[4]},
               {"", "", "", "", "", "", ""},
               {"材質", "密度(g/cm^3)", "個数", "", "", "", ""},
               {p.Material, p.Density, p.Count, "", "", "", ""}};
  const HandoffRow empty4 = {"", "", "", ""};
  s[4].Rows = {empty4,
               {"単体データ", "", "", ""},
               texts(kResultHeadings),
               {p.Result[0], p.Result[1], p.Result[2], p.Result[3]},
               empty4,
               {"合算データ", "", "", ""},
               texts(kResultHeadings),
               {p.Result[4], p.Result[5], p.Result[6], p.Result[7]}};
  return s;
}

std::string PictureHeaderContent(const std::string& caption, int heightTwips, int widthTwips) {
  TextWriter w;
  w.Line(caption).Item(static_cast<double>(heightTwips)).Item(static_cast<double>(widthTwips));
  return w.Content();
}

}  // namespace zel::gd2
