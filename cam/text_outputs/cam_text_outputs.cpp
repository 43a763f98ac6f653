#include "cam/text_outputs/cam_text_outputs.h"

#include "common/format.h"
#include "common/output_files.h"
#include "common/textio.h"

namespace zel::cam {

namespace {

constexpr const char* kRotationTexts[] = {"時計まわり", "反時計まわり"};
constexpr const char* kNoConcaveMark = "凹部なし";

const char* RotationText(int rotation) { return kRotationTexts[rotation == 0 ? 0 : 1]; }

// The coordinate table's heading row.
std::vector<std::string> CoordinateHeads(const CamTextModel& m) {
  return {"θ",      m.DispHeading, "カム輪郭距離Ｒ", "角度β",       "ローラ中心軌跡距離Ｒｒ", "角度βｒ",
          "カッタ中心軌跡Ｒｃ", "角度βｃ",  "圧力角",         "カム輪郭曲率", "ローラ中心曲率"};
}

// The ten result arrays of a coordinate row, in the table's order.
std::array<const std::vector<double>*, 10> CoordinateArrays(const CamTables& t) {
  return {&t.CamDisp,     &t.ContourR,      &t.ContourAng, &t.RollerPathR,  &t.RollerPathAng,
          &t.CutterPathR, &t.CutterPathAng, &t.PressAngle, &t.ContourCurv, &t.RollerPathCurv};
}

// Walks the coordinate rows: the cam angle in tenths of a degree and the ten
// cells of FormatSignificant.
template <typename Visit>
void ForEachCoordinateRow(const CamTextModel& m, Visit visit) {
  if (m.Tables == nullptr || m.Step <= 0) return;
  const auto arrays = CoordinateArrays(*m.Tables);
  for (int c = 0; c <= 3600; c += m.Step) {
    std::array<std::string, 10> cells;
    for (size_t k = 0; k < arrays.size(); ++k) {
      const std::vector<double>& a = *arrays[k];
      cells[k] = static_cast<size_t>(c) < a.size() ? FormatSignificant(a[static_cast<size_t>(c)]) : std::string();
    }
    visit(c, cells);
  }
}

// The evaluation's (caption, value label) pairs of the clipboard and CSV rows.
std::vector<std::pair<std::string, std::string>> EvaluationPairs(const CamTextModel& m) {
  const std::array<const std::array<std::string, 3>*, 3> values{&m.LblPress, &m.LblTotu, &m.LblOu};
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t row = 0; row < 3; ++row) {
    if (row == 2 && m.NoConcave()) break;
    const std::array<std::string, 3>& v = *values[row];
    pairs.emplace_back(kEvaluationCaptions[row], v[0]);
    pairs.emplace_back(kTimingCaption, v[1]);
    pairs.emplace_back(kPositionCaption, v[2]);
  }
  return pairs;
}

}  // namespace

bool CamTextModel::NoConcave() const { return LblOu[0].find(kNoConcaveMark) != std::string::npos; }

CamTextCell CamTextCell::Number(double v) {
  CamTextCell cell(DisplayNumberText(v));
  cell.number = true;
  cell.quoted = false;
  return cell;
}

CamTextCell CamTextCell::Shown(const std::string& shown) {
  CamTextCell cell(shown);
  cell.number = true;
  return cell;
}

std::vector<CamTextRow> CamTextRows(const CamTextModel& m) {
  using Cell = CamTextCell;
  std::vector<CamTextRow> rows;
  rows.push_back({"カムの種類", m.BaseCaption});
  rows.push_back({"出力タイトル", m.Title});
  rows.push_back({"ファイル名，作成日付", m.FileDateText});
  if (m.Chosen[kCamDataSection]) {
    rows.push_back({"カムデータ"});
    for (size_t i = 0; i < m.ItemCaptions.size(); ++i) {
      rows.push_back({m.ItemCaptions[i], Cell::Number(Val(i < m.ItemTexts.size() ? m.ItemTexts[i] : ""))});
    }
    rows.push_back({"カム回転方向", RotationText(m.Rotation)});
  }
  if (m.Chosen[kSegmentSection]) {
    rows.push_back({"行程データ"});
    rows.push_back({"行程数", Cell::Number(static_cast<double>(m.Segments.size())), "初期変位",
                    Cell::Number(Val(m.InitText))});
    rows.push_back({"行程No", "開始角度", "終了角度", "相対変位", "カム曲線"});
    for (size_t k = 0; k < m.Segments.size(); ++k) {
      const CamTextSegment& s = m.Segments[k];
      rows.push_back({Cell::Number(static_cast<double>(k + 1)), Cell::Number(s.Start), Cell::Number(s.End),
                      Cell::Number(s.Disp), s.Curve});
    }
  }
  if (m.Chosen[kEvaluationSection]) {
    rows.push_back({"評価データ"});
    for (const auto& [caption, value] : EvaluationPairs(m)) rows.push_back({caption, Cell::Number(Val(value))});
    // Without a concave part the label's own text stands in the row.
    if (m.NoConcave()) rows.push_back({kEvaluationCaptions[2], m.LblOu[0]});
  }
  if (m.Chosen[kCoordinateSection]) {
    rows.push_back({"座標データ"});
    CamTextRow heads;
    for (const std::string& h : CoordinateHeads(m)) heads.emplace_back(h);
    rows.push_back(heads);
    ForEachCoordinateRow(m, [&](int c, const std::array<std::string, 10>& cells) {
      CamTextRow row{Cell::Number(c / 10.0)};
      for (const std::string& cell : cells) row.push_back(Cell::Shown(cell));
      rows.push_back(std::move(row));
    });
  }
  if (m.Chosen[kCommentSection]) rows.push_back({"出力コメント", m.Comment});
  return rows;
}

PasteRows CamPasteRows(const CamTextModel& m) {
  PasteRows rows;
  for (const CamTextRow& row : CamTextRows(m)) {
    PasteRow cells;
    for (const CamTextCell& cell : row) cells.push_back(PasteCell::Of(cell.text, cell.number));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void WriteCamCsv(TextWriter& out, const CamTextModel& m) {
  for (const CamTextRow& row : CamTextRows(m)) {
    std::vector<CsvItem> items;
    for (const CamTextCell& cell : row) {
      CsvItem item(cell.text);
      item.quoted = cell.quoted;
      items.push_back(std::move(item));
    }
    out.Line(CsvRecord(items));
  }
}

std::optional<std::vector<std::string>> CamHtmlKeyword(const std::string& line, const CamTextModel& m,
                                                       const HtmlTablePieces& pieces) {
  std::vector<std::string> out;
  if (line == "TABLE_カムデータ" && m.Chosen[kCamDataSection]) {
    HtmlRow heads{"カムの種類"};
    HtmlRow values{m.BaseCaption};
    for (size_t i = 0; i < m.ItemCaptions.size(); ++i) {
      heads.emplace_back(m.ItemCaptions[i]);
      values.emplace_back(i < m.ItemTexts.size() ? m.ItemTexts[i] : std::string());
    }
    for (const char* h : {"カム回転方向", "行程数", "初期変位"}) heads.emplace_back(h);
    values.emplace_back(RotationText(m.Rotation));
    values.emplace_back(DisplayNumberText(static_cast<double>(m.Segments.size())));
    values.emplace_back(m.InitText);
    AppendHtmlTable(out, pieces, {heads, values});
  } else if (line == "TABLE_行程データ" && m.Chosen[kSegmentSection]) {
    std::vector<HtmlRow> rows{{"行程No", "開始角度", "終了角度", "相対変位", "カム曲線"}};
    for (size_t k = 0; k < m.Segments.size(); ++k) {
      const CamTextSegment& s = m.Segments[k];
      rows.push_back({DisplayNumberText(static_cast<double>(k + 1)), DisplayNumberText(s.Start),
                      DisplayNumberText(s.End), DisplayNumberText(s.Disp), s.Curve});
    }
    AppendHtmlTable(out, pieces, rows);
  } else if (line == "TABLE_評価データ" && m.Chosen[kEvaluationSection]) {
    HtmlRow heads, values;
    for (const auto& [caption, value] : EvaluationPairs(m)) {
      heads.emplace_back(caption);
      values.emplace_back(value);
    }
    // Without a concave part its caption and label text alone: 7 cells.
    if (m.NoConcave()) {
      heads.emplace_back(kEvaluationCaptions[2]);
      values.emplace_back(m.LblOu[0]);
    }
    AppendHtmlTable(out, pieces, {heads, values});
  } else if (line == "TABLE_座標データ" && m.Chosen[kCoordinateSection]) {
    std::vector<HtmlRow> rows(1);
    for (const std::string& h : CoordinateHeads(m)) rows[0].emplace_back(h);
    ForEachCoordinateRow(m, [&](int c, const std::array<std::string, 10>& cells) {
      HtmlRow row{DisplayNumberText(c / 10.0)};
      for (const std::string& cell : cells) row.emplace_back(cell);
      rows.push_back(std::move(row));
    });
    AppendHtmlTable(out, pieces, rows);
  } else if (line == "TABLE_コメント") {
    if (m.Comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(m.Comment))}});
  } else {
    return std::nullopt;
  }
  return out;
}

}  // namespace zel::cam
