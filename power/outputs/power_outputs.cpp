#include "power/outputs/power_outputs.h"

#include <cmath>
#include <stdexcept>

#include "common/output_files.h"
#include "common/text_helpers.h"

namespace zel::power {

namespace {

constexpr const char* kBlankCell = "　";  // a full-width space for an empty HTML cell

OutputCell T(const std::string& s) { return {s, false}; }
OutputCell N(int n) { return {std::to_string(n), true}; }
OutputCell V(const std::string& s) { return {s, false, true}; }

size_t U(int i) { return static_cast<size_t>(i); }

// The text lines every text output carries: heading, inputs, results, comment.
std::vector<OutputRow> AllLines(const PowerOutputRows& rows, const PowerOutputHeading& h) {
  std::vector<OutputRow> lines;
  lines.push_back({T(h.Caption)});
  lines.push_back({T("出力タイトル"), T(h.Title)});
  lines.push_back({T("ファイル名，作成日付"), T(h.FileDateText)});
  lines.push_back({T("計算タイトル"), T(h.CalcTitle)});
  lines.push_back({T("入力データ")});
  for (int i = 1; i <= kInputRows; ++i) lines.push_back(rows.I[U(i)]);
  lines.push_back({T("計算結果")});
  for (int i = 1; i <= kResultRows; ++i) lines.push_back(rows.R[U(i)]);
  lines.push_back({T("出力コメント"), T(h.Comment)});
  return lines;
}

HtmlRow HeaderRow(const OutputRow& row, bool blankFirst) {
  HtmlRow out;
  for (size_t i = 0; i < row.size(); ++i) {
    out.push_back(blankFirst && i == 0 && row[i].Text.empty() ? std::string(kBlankCell) : row[i].Text);
  }
  return out;
}

HtmlRow DataRow(const OutputRow& row) {
  HtmlRow out;
  for (const OutputCell& c : row) out.push_back(c.Text.empty() ? std::string(kBlankCell) : c.Text);
  return out;
}

report::HandoffRow HandoffOf(const OutputRow& row, size_t columns) {
  report::HandoffRow out;
  for (const OutputCell& c : row) out.push_back(c.Number ? report::HandoffCell::Int(std::stoi(c.Text)) : report::HandoffCell(c.Text));
  while (out.size() < columns) out.emplace_back("");
  return out;
}

}  // namespace

PowerOutputRows OutputRows(const PowerInputs& in, const PowerLabels& l, const UnitCaptions& u) {
  PowerOutputRows r;
  const std::string gd2Head = u.LblGD2[0] + u.LblGD2[6];
  const std::string loadHead = "負荷トルク" + u.LblFuka1[3];
  const std::string unit = u.LblFuka1[3];
  auto inputRow = [&](OutputCell first, int row) {
    return OutputRow{first, T(in.Name[U(row)]), V(in.Nrpm[U(row)]), V(in.GD2[U(row)]), V(in.Fuka[U(row)])};
  };
  r.I[1] = {T(""), T("名称"), T("定格回転数(rpm)"), T(gd2Head), T(loadHead)};
  r.I[2] = inputRow(T("制御軸"), 0);
  r.I[3] = {T("従動軸"), T("名称"), T("回転数(rpm)"), T(gd2Head), T(loadHead)};
  for (int n = 1; n <= 8; ++n) r.I[U(3 + n)] = inputRow(N(n), n);
  r.I[12] = {T("直動部"), T("名称"), T("速度(m/s)"), T(u.LblGD2[2]), T(u.LblFuka1[2])};
  for (int n = 1; n <= 4; ++n) r.I[U(12 + n)] = inputRow(N(n), 8 + n);

  r.R[1] = {T("定格動力(kW)"), T("定格回転数(rpm)"), T("変速後動力(kW)"), T("変速後回転数(rpm)")};
  r.R[2] = {V(l.LblPower[0]), V(l.LblNrpm[0]), V(l.LblPower[1]), V(l.LblNrpm[1])};
  r.R[3] = {T(""), T("起動時"), T("制動時"), T("変速時")};
  r.R[4] = {T("制御トルク" + unit), V(l.LblT1[0]), V(l.LblT2[0]), V(l.LblT3[0])};
  r.R[5] = {T("制御時間(sec)"), V(l.LblT1[1]), V(l.LblT2[1]), V(l.LblT3[1])};
  r.R[6] = {T("最大動力(kW)"), V(l.LblPower[2]), V(l.LblPower[3]), V(l.LblPower[4])};
  auto resultRow = [&](OutputCell first, int row) {
    return OutputRow{first, V(l.LblTouGD2[U(row)]), V(l.LblTouFuka[U(row)]), V(l.LblN1[U(row)]),
                     V(l.LblN2[U(row)]), V(l.LblN3[U(row)])};
  };
  r.R[7] = {T(""), T(u.LblGD2[3] + u.LblGD2[6]), T("等価総負荷トルク" + unit), T("起動時回転回数"),
            T("制動時回転回数"), T("変速時回転回数")};
  r.R[8] = resultRow(T("制御軸"), 0);
  r.R[9] = {T("従動軸"), T(u.LblGD2[4] + u.LblGD2[6]), T("等価負荷トルク" + unit), T("起動時回転回数"),
            T("制動時回転回数"), T("変速時回転回数")};
  for (int n = 1; n <= 8; ++n) r.R[U(9 + n)] = resultRow(N(n), n);
  r.R[18] = {T("直動部"), T(u.LblGD2[4] + u.LblGD2[6]), T("等価負荷トルク" + unit), T("起動時移動距離(m)"),
             T("制動時移動距離(m)"), T("変速時移動距離(m)")};
  for (int n = 1; n <= 4; ++n) r.R[U(18 + n)] = resultRow(N(n), 8 + n);
  return r;
}

void WritePowerCsv(TextWriter& out, const PowerOutputRows& rows, const PowerOutputHeading& h) {
  for (const OutputRow& row : AllLines(rows, h)) {
    std::vector<CsvItem> items;
    for (const OutputCell& c : row) items.push_back(c.Number ? CsvItem::Number(CFormStrtod(c.Text.c_str())) : CsvItem(c.Text));
    out.Line(CsvRecord(items));
  }
}

PasteRows PowerPasteRows(const PowerOutputRows& rows, const PowerOutputHeading& h) {
  PasteRows pasted;
  for (const OutputRow& row : AllLines(rows, h)) {
    PasteRow cells;
    for (const OutputCell& c : row) cells.push_back(PasteCell::Of(c.Text, c.Number || c.Shown));
    pasted.push_back(std::move(cells));
  }
  return pasted;
}

std::optional<std::vector<std::string>> PowerHtmlKeyword(const std::string& line, const PowerOutputRows& rows,
                                                         const std::string& calcTitle, const std::string& comment,
                                                         const HtmlTablePieces& pieces) {
  struct Table {
    const char* keyword;
    bool input;
    int header;
    bool blankFirst;
    int first, last;
  };
  static const Table kTables[] = {
      {"TABLE_制御軸入力データ", true, 1, true, 2, 2},     {"TABLE_従動軸入力データ", true, 3, false, 4, 11},
      {"TABLE_直動部入力データ", true, 12, false, 13, 16}, {"TABLE_動力関係データ", false, 1, false, 2, 2},
      {"TABLE_制御軸換算値データ", false, 7, true, 8, 8},  {"TABLE_従動軸換算値データ", false, 9, false, 10, 17},
      {"TABLE_直動部換算値データ", false, 18, false, 19, 22},
  };
  std::vector<std::string> out;
  if (line == "計算タイトル") {
    out.push_back(HtmlEscape(calcTitle));
    return out;
  }
  for (const Table& t : kTables) {
    if (line != t.keyword) continue;
    const auto& source = t.input ? std::vector<OutputRow>(rows.I.begin(), rows.I.end())
                                 : std::vector<OutputRow>(rows.R.begin(), rows.R.end());
    std::vector<HtmlRow> table{HeaderRow(source[U(t.header)], t.blankFirst)};
    for (int i = t.first; i <= t.last; ++i) table.push_back(DataRow(source[U(i)]));
    AppendHtmlTable(out, pieces, table);
    return out;
  }
  if (line == "TABLE_制御関係データ") {
    // The maximum powers keep their empty cells empty.
    std::vector<HtmlRow> table{HeaderRow(rows.R[3], true), DataRow(rows.R[4]), DataRow(rows.R[5]), HeaderRow(rows.R[6], false)};
    AppendHtmlTable(out, pieces, table);
    return out;
  }
  if (line == "TABLE_コメント") {
    if (comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(comment))}});
    return out;
  }
  return std::nullopt;
}

std::vector<report::HandoffSection> PowerReportSections(const PowerOutputRows& rows) {
  report::HandoffSection in{"INP_DATA", {}};
  const size_t ci = 5;
  auto addIn = [&](const OutputRow& row) { in.Rows.push_back(HandoffOf(row, ci)); };
  addIn({T("入力データ")});
  addIn(rows.I[1]);
  addIn(rows.I[2]);
  addIn({});
  addIn(rows.I[3]);
  for (int i = 4; i <= 11; ++i) addIn(rows.I[U(i)]);
  addIn({});
  addIn(rows.I[12]);
  for (int i = 13; i <= 16; ++i) addIn(rows.I[U(i)]);
  addIn({});

  report::HandoffSection res{"RES_DATA", {}};
  const size_t cr = 6;
  auto addRes = [&](const OutputRow& row) { res.Rows.push_back(HandoffOf(row, cr)); };
  addRes({T("計算結果")});
  addRes(rows.R[1]);
  addRes(rows.R[2]);
  addRes({});
  for (int i = 3; i <= 6; ++i) addRes(rows.R[U(i)]);
  addRes({});
  addRes(rows.R[7]);
  addRes(rows.R[8]);
  addRes({});
  addRes(rows.R[9]);
  for (int i = 10; i <= 17; ++i) addRes(rows.R[U(i)]);
  addRes({});
  addRes(rows.R[18]);
  for (int i = 19; i <= 22; ++i) addRes(rows.R[U(i)]);
  return {in, res};
}

std::string PowerKindLine(const std::string& baseCaption, const std::string& calcTitle) {
  return calcTitle.empty() ? baseCaption : baseCaption + "　　計算タイトル＝" + calcTitle;
}

void SavePowerPreViewData(ReportState& report, const std::string& workPath, const PowerReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  report::Set_OutPut_FileDate(rs, src.WindowCaption, src.Date);
  TextWriter kind;
  kind.Line(PowerKindLine(src.BaseCaption, src.CalcTitle));
  report::CommitHandoffPicture(workPath, kind.Content());
  // The comment is cut to the width its labels print in between the margins.
  const double width = std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight));
  const std::vector<std::string> comment = report::CutCommentLines(rs.Comment, width, src.Measure(rs.FontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, PowerReportSections(*src.Rows), comment);
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

}  // namespace zel::power
