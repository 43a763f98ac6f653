#include "screw_bearing/common/outputs/calc_outputs.h"

#include <functional>
#include <stdexcept>

#include "common/output_files.h"
#include "common/textio.h"
#include "report/picture_file.h"

namespace zel {

namespace {

// The lines every output lists, in order: a line of one text or of an item
// and its value.
void VisitLines(const CalcOutputRows& rows, const CalcOutputHeading& heading,
                const std::function<void(const PasteRow&)>& line) {
  auto item = [&line](const OutputRow& r) {
    line({r.Item, PasteCell::Of(r.Value, r.ValueIsNumber)});
  };
  line({rows.Caption});
  line({"出力タイトル", heading.Title});
  line({"作成日付", heading.FileDateText});
  line({"入力データ"});
  item(rows.Kind);
  for (const OutputRow& r : rows.Inputs) item(r);
  line({"計算結果"});
  for (const OutputRow& r : rows.Results) item(r);
  if (!rows.Reference.empty()) {
    line({"参考データ"});
    for (const OutputRow& r : rows.Reference) item(r);
  }
  line({"出力コメント", heading.Comment});
}

}  // namespace

std::string DateOnlyHeading(int dateFlag, const report::HeadingDate& date) {
  return report::FileDateHeading({}, 0, dateFlag, {}, date);
}

PasteRows CalcPasteRows(const CalcOutputRows& rows, const CalcOutputHeading& heading) {
  PasteRows lines;
  VisitLines(rows, heading, [&lines](const PasteRow& cells) { lines.push_back(cells); });
  return lines;
}

std::string CalcCsvContent(const CalcOutputRows& rows, const CalcOutputHeading& heading) {
  TextWriter out;
  VisitLines(rows, heading, [&out](const PasteRow& cells) {
    std::vector<CsvItem> items;
    for (const PasteCell& cell : cells) items.emplace_back(cell.Text);
    out.Line(CsvRecord(items));
  });
  return out.Content();
}

std::string CalcHandoffContent(const CalcOutputRows& rows, const CalcOutputHeading& heading,
                               const std::vector<std::string>& commentLines) {
  using report::HandoffQuote;
  using report::HandoffRecord;
  TextWriter out;
  auto row = [&out](const OutputRow& r) { out.Line(HandoffRecord({r.Item, r.Value})); };
  out.Line(HandoffRecord({"計算タイトル", heading.Title, "作成日付", heading.FileDateText}));
  out.Line(HandoffRecord({rows.Caption}));
  out.Line(HandoffRecord({"出力タイトル", heading.Title}));
  out.Line(HandoffRecord({"作成日付", heading.FileDateText}));
  out.Line(HandoffQuote("INP_DATA"));
  row({"入力データ", ""});
  row(rows.Kind);
  for (const OutputRow& r : rows.Inputs) row(r);
  out.Line(HandoffQuote("INP_DATA_END"));
  out.Line(HandoffQuote("RES_DATA"));
  row({"", ""});
  row({"計算結果", ""});
  for (const OutputRow& r : rows.Results) row(r);
  if (!rows.Reference.empty()) {
    row({"", ""});
    row({"参考データ", ""});
    for (const OutputRow& r : rows.Reference) row(r);
  }
  out.Line(HandoffQuote("RES_DATA_END"));
  out.Line(HandoffQuote("COM_DATA"));
  for (const std::string& line : commentLines) out.Line(HandoffQuote(line));
  return out.Content();
}

void SaveCalcPreViewData(ReportState& report, const std::string& workPath, const CalcOutputRows& rows,
                         const report::TextWidthMm& measure, const report::HeadingDate& date) {
  ReportSettingsRecord& rs = report.ReportSettings;
  rs.FileDateText = DateOnlyHeading(rs.DateFlag, date);
  TextWriter kind;
  kind.Line(rows.Caption);
  report::CommitHandoffPicture(workPath, kind.Content());
  // The comment is cut where it stops fitting the line it prints on.
  const std::vector<std::string> lines =
      report::CutCommentLines(rs.Comment, report::CommentWidthMm(rs.MarginLeft, rs.MarginRight), measure);
  report.ReportSections.CommentLines = static_cast<int>(lines.size());
  const std::string content = CalcHandoffContent(rows, {rs.Title, rs.FileDateText, rs.Comment}, lines);
  report::CommitHandoffData(workPath, content);
}

}  // namespace zel
