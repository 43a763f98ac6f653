#include "gear/outputs/gear_results.h"

#include "common/message_style.h"
#include "common/output_files.h"

namespace zel::gear {

namespace {

constexpr const char* kFullWidthSpace = "　";

// Where each row's cells come from: an input box (D), an over-pin box (P),
// a result caption (R) or nothing (-1). Every value is a number but those
// of the rows that say yes or no.
struct RowSource {
  int pinion, gear, common;  // indexes into the kind below
  char kind;                 // 'D' DatTxt, 'R' RLbl0, 'P' TxtOverPin
  bool words = false;
};

// Rows 0..32: -1 leaves the cell unassigned. Row 0's common cell and rows 1
// and 2 come from the pair boxes, row 26 from the over-pin boxes.
constexpr std::array<RowSource, kResultRows> kSources{{
    {-1, -1, 0, 'D'},  {1, 2, -1, 'D'},   {3, 4, -1, 'D'},   {-1, -1, 4, 'R'},  {-1, -1, 5, 'R'},
    {-1, -1, 6, 'R'},  {-1, -1, 7, 'R'},  {-1, -1, 8, 'R'},  {-1, -1, 9, 'R'},  {12, 13, -1, 'R'},
    {14, 15, -1, 'R'}, {16, 17, -1, 'R'}, {18, 19, -1, 'R'}, {-1, -1, 20, 'R'}, {21, 22, -1, 'R'},
    {23, 24, -1, 'R'}, {25, 26, -1, 'R'}, {27, 28, -1, 'R'}, {29, 30, -1, 'R'}, {31, 32, -1, 'R'},
    {-1, -1, 33, 'R'}, {-1, -1, 34, 'R'}, {-1, -1, 35, 'R'}, {36, 37, -1, 'R'}, {38, 39, -1, 'R'},
    {40, 41, -1, 'R'}, {0, 1, -1, 'P'},   {44, 45, -1, 'R'}, {46, 47, -1, 'R'}, {-1, -1, 11, 'R'},
    {48, 49, -1, 'R', true}, {50, 51, -1, 'R', true}, {52, 53, -1, 'R'},
}};

using N = PasteCell;

// The material fields the calculation reads as numbers: the hardness, the
// two allowable stresses, Young's modulus and Poisson's ratio.
bool MaterialFieldIsNumber(size_t field) {
  return field == 3 || field == 6 || field == 7 || field == 10 || field == 11;
}

// A metal result's value: the eight lists' entries are words, the safety
// factors and the powers numbers.
PasteCell MetalValue(const GearStrengthTexts& s, size_t i) {
  return PasteCell::Of(s.MetalValues[i], i >= 8);
}

void AddStrengthBlock(TextRows& rows, const GearStrengthTexts& s) {
  // S1 and S2: the data rows without the empty row of the report.
  for (const auto& r : StrengthDataRows(s)) {
    if (r[0].Text.empty() && r[1].Text.empty() && r[2].Text.empty()) continue;
    rows.push_back(r);
  }
  if (s.Metal) {
    rows.push_back({"強度計算結果（材質：金属）"});
    for (size_t i = 0; i < 12; ++i) rows.push_back({s.LblKyoudoM[i], MetalValue(s, i)});
    rows.push_back({"歯元曲げ強度計算詳細データ"});
    for (const auto& g : s.GridKeisuuF) rows.push_back({g[0], N::Number(g[1])});
    rows.push_back({"歯面強度計算詳細データ"});
    for (const auto& g : s.GridKeisuuH) rows.push_back({g[0], N::Number(g[1])});
  } else {
    rows.push_back({"強度計算結果（ナイロン）"});
    const TextRows rn = StrengthResultRows(s);
    rows.insert(rows.end(), rn.begin() + 1, rn.end());
  }
}

}  // namespace

const std::array<std::string, 6>& HeadTexts() {
  static const std::array<std::string, 6> texts{"平歯車の計算", "項目", "記号", "小歯車", "大歯車", "共通"};
  return texts;
}

const std::array<std::string, kResultRows>& ItemNames() {
  static const std::array<std::string, kResultRows> names{
      "モジュール(mm)",        "歯数",
      "転位係数",              "中心距離(mm)",
      "中心距離増加係数",      "圧力角(゜)",
      "インボリュートα",       "かみあい圧力角(゜)",
      "インボリュートαｗ",     "基準ピッチ円直径(mm)",
      "基準円直径(mm)",        "かみあいピッチ円直径(mm)",
      "歯末のたけ(mm)",        "全歯たけ(mm)",
      "歯先円直径(mm)",        "歯底円直径(mm)",
      "円弧歯厚(mm)",          "ピッチ円歯厚角の1/2(゜)",
      "弦歯厚(mm)",            "キャリパ歯たけ(mm)",
      "法線ピッチ(mm)",        "かみあい長さ(mm)",
      "かみあい率",            "歯先円弧歯厚(mm)",
      "またぎ歯数",            "またぎ歯厚(mm)",
      "オーバーピン径(mm)",    "オーバーピン寸法(mm)",
      "切下げ限界転位係数",    "頂げき(mm)",
      "切下げの有無",          "歯先尖りの有無",
      "転位量(mm)"};
  return names;
}

const std::array<std::string, kResultRows>& ItemSymbols() {
  static const std::array<std::string, kResultRows> symbols{
      "m",       "z1,z2",   "x1,x2",   "a",       "y",       "α",       "invα",    "αw",      "invαｗ",
      "d1,d2",   "db1,db2", "dw1,dw2", "ha1,ha2", "h",       "da1,da2", "df1,df2", "s1,s2",   "θ1,θ2",
      "sB1,sB2", "hB1,hB2", "pb",      "ga",      "ε",       "sa1,sa2", "zm1,zm2", "sm1,sm2", "dp1,dp2",
      "dm1,dm2", "xu1,xu2", "c",       "",        "",        "xm1,xm2"};
  return symbols;
}

GearResultTable FormatGearResults(const GearShownTexts& shown) {
  GearResultTable t;
  auto text = [&](char kind, int i) -> const std::string& {
    if (kind == 'D') return shown.DatTxt[static_cast<size_t>(i)];
    if (kind == 'P') return shown.TxtOverPin[static_cast<size_t>(i)];
    return shown.RLbl0[static_cast<size_t>(i)];
  };
  for (size_t r = 0; r < kSources.size(); ++r) {
    const RowSource& s = kSources[r];
    if (s.pinion >= 0) t.Pinion[r] = text(s.kind, s.pinion);
    if (s.gear >= 0) t.Gear[r] = text(s.kind, s.gear);
    if (s.common >= 0) t.Common[r] = text(s.kind, s.common);
    t.Words[r] = s.words;
  }
  return t;
}

TextRows StrengthDataRows(const GearStrengthTexts& s) {
  TextRows rows{
      {"強度計算データ", HeadTexts()[3], HeadTexts()[4]},
      {"歯幅(mm)", N::Number(s.TxtB[0]), N::Number(s.TxtB[1])},
      {"歯面逃がし(片側：mm)", N::Number(s.TxtC[0]), N::Number(s.TxtC[1])},
      {"回転数(rpm)", N::Number(s.TxtN), N::Number(s.LblNrpm2)},
  };
  if (!s.Metal) return rows;
  rows.push_back({"", "", ""});
  for (size_t f = 1; f <= 11; ++f) {
    PasteRow row{s.MatTitles[f]};
    for (size_t g = 0; g < 2; ++g) {
      const std::string& field = s.MatFields[g][f];
      row.push_back(PasteCell::Of(field, MaterialFieldIsNumber(f)));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

TextRows StrengthResultRows(const GearStrengthTexts& s) {
  TextRows rows;
  if (s.Metal) {
    rows.push_back({"強度計算結果（材質：金属）", ""});
    for (size_t i = 0; i < 12; ++i) rows.push_back({s.LblKyoudoM[i], MetalValue(s, i)});
    rows.push_back({"", ""});
    rows.push_back({"歯元曲げ強度計算詳細データ", ""});
    for (const auto& g : s.GridKeisuuF) rows.push_back({g[0], N::Number(g[1])});
    rows.push_back({"", ""});
    rows.push_back({"歯面強度計算詳細データ", ""});
    for (const auto& g : s.GridKeisuuH) rows.push_back({g[0], N::Number(g[1])});
    return rows;
  }
  static const std::array<const char*, 6> kLabelsN{"小歯車有効歯幅ｂ0(mm)",   "大歯車有効歯幅ｂ1(mm)",
                                                   "小歯車歯形係数ｙ0",       "大歯車歯形係数ｙ1",
                                                   "小歯車許容円周力Ｆt0(N)", "大歯車許容円周力Ｆt1(N)"};
  rows.push_back({"強度計算結果（ナイロン）", ""});
  rows.push_back({s.LblKyoudoN[0], s.NylonLists[0]});
  rows.push_back({s.LblKyoudoN[1], s.NylonLists[1]});
  for (size_t i = 0; i < 3; ++i) rows.push_back({s.LblKyoudoN[i + 2], N::Number(s.LblKeisuuN[i])});
  for (size_t i = 0; i < 6; ++i) rows.push_back({kLabelsN[i], N::Number(s.LblKeisuuN[i + 3])});
  rows.push_back({s.LblKyoudoN[5], N::Number(s.NylonPower)});
  return rows;
}

namespace {

// The heading row and the 33 rows of the result table.
TextRows GearTableRows(const GearResultTable& t) {
  TextRows rows{{HeadTexts()[1], HeadTexts()[2], HeadTexts()[3], HeadTexts()[4], HeadTexts()[5]}};
  for (size_t i = 0; i < kResultRows; ++i) {
    PasteRow row{ItemNames()[i], ItemSymbols()[i]};
    for (const std::string* value : {&t.Pinion[i], &t.Gear[i], &t.Common[i]}) {
      row.push_back(PasteCell::Of(*value, !t.Words[i]));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

TextRows GearOutputRows(const GearHeading& h, const GearResultTable& t, const GearStrengthTexts* strength) {
  TextRows rows{{h.BaseCaption}, {"出力タイトル", h.Title}, {"ファイル名，作成日付", h.FileDateText}};
  for (PasteRow& row : GearTableRows(t)) rows.push_back(std::move(row));
  if (strength) AddStrengthBlock(rows, *strength);
  rows.push_back({"出力コメント", h.Comment});
  return rows;
}

void WriteGearCsv(TextWriter& out, const TextRows& rows) {
  for (const auto& r : rows) {
    const std::vector<std::string> texts = CellTexts(r);
    out.Line(CsvRecord(std::vector<CsvItem>(texts.begin(), texts.end())));
  }
}

std::vector<report::HandoffSection> GearReportSections(const GearResultTable& t, const GearStrengthTexts* strength) {
  auto section = [](const char* key, const TextRows& rows) {
    report::HandoffSection s{key, {}};
    for (const auto& r : rows) {
      const std::vector<std::string> texts = CellTexts(r);
      s.Rows.push_back(report::HandoffRow(texts.begin(), texts.end()));
    }
    return s;
  };
  const TextRows base = GearTableRows(t);
  return {section("BASE_DATA", base), section("KYODO_DATA", strength ? StrengthDataRows(*strength) : TextRows{}),
          section("RES_DATA", strength ? StrengthResultRows(*strength) : TextRows{})};
}

bool WriteGearPicture(report::PictureFileWriter& out, const GearDrawing& d,
                      const std::array<std::string, 3>& layerColors) {
  class Sink : public GearShapeSink {
   public:
    Sink(report::PictureFileWriter& out, const std::array<std::string, 3>& colors) : out_(out), colors_(colors) {}
    void Layer(GearLayer layer) override {
      out_.PenColor(static_cast<int>(Val(colors_[static_cast<size_t>(layer)])));
    }
    void Line(GearLayer, double x1, double y1, double x2, double y2) override { out_.Line(x1, y1, x2, y2); }
    void Circle(GearLayer, double cx, double cy, double r) override { out_.Circle(cx, cy, r); }

   private:
    report::PictureFileWriter& out_;
    const std::array<std::string, 3>& colors_;
  } sink(out, layerColors);
  return GenerateGearOutput(d, sink);
}

std::optional<std::vector<std::string>> GearHtmlKeyword(const std::string& line, const GearResultTable& t,
                                                         const GearStrengthTexts* strength,
                                                         const std::string& comment, const HtmlTablePieces& pieces) {
  std::vector<std::string> lines;
  if (line == "TABLE_コメント") {
    if (comment.empty()) return std::vector<std::string>{"無し"};
    AppendHtmlTable(lines, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
    return lines;
  }
  if (line != "TABLE_歯車データ") return std::nullopt;
  auto filled = [](const std::string& s) { return s.empty() ? std::string(kFullWidthSpace) : s; };
  auto table = [&](const TextRows& rows) {
    std::vector<HtmlRow> html;
    for (const auto& r : rows) {
      HtmlRow row;
      for (const PasteCell& c : r) row.emplace_back(filled(c.Text));
      html.push_back(std::move(row));
    }
    AppendHtmlTable(lines, pieces, html);
  };
  table(GearTableRows(t));
  if (!strength) return lines;
  const GearStrengthTexts& s = *strength;
  TextRows data = StrengthDataRows(s);
  data[0][0] = PasteCell(kFullWidthSpace);
  if (s.Metal) data.erase(data.begin() + 4);  // the report's empty row
  lines.push_back("<P>");
  lines.push_back("強度計算データ");
  table(data);
  auto titled = [&](const char* title, TextRows rows) {
    lines.push_back("<P>");
    lines.push_back(title);
    table(rows);
  };
  const TextRows res = StrengthResultRows(s);
  if (s.Metal) {
    titled("強度計算結果（材質：金属）", TextRows(res.begin() + 1, res.begin() + 13));
    titled("歯元曲げ強度計算詳細データ", TextRows(res.begin() + 15, res.begin() + 31));
    titled("歯面強度計算詳細データ", TextRows(res.begin() + 33, res.end()));
  } else {
    titled("強度計算結果（ナイロン）", TextRows(res.begin() + 1, res.end()));
  }
  return lines;
}

StrengthAnswer AskStrength(bool strengthPageShown, bool metal, const std::string& title,
                           const std::function<int(const std::string& text, const std::string& title)>& ask) {
  if (!strengthPageShown) return StrengthAnswer::Leave;
  const int answer = ask(metal ? "強度計算結果（材質：金属）も出力します．よろしいですか？"
                               : "強度計算結果（ナイロン）も出力します．よろしいですか？",
                         title);
  if (answer == vbYes) return StrengthAnswer::Add;
  if (answer == vbNo) return StrengthAnswer::Leave;
  return StrengthAnswer::Cancel;
}

}  // namespace zel::gear
