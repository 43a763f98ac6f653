#include "fits/outputs/fit_outputs.h"

#include <cmath>
#include <stdexcept>

#include "common/output_files.h"
#include "frame/settings_lines.h"
#include "report/picture_file.h"

namespace zel::fits {

std::vector<FitRow> FitResultRows(const FitShownTexts& t) {
  return {
      {"基準寸法(ｍｍ)", t.SizeText},
      {"基準寸法の区分", t.Kubun},
      {"", "軸側", "穴側"},
      {"公差域クラス", t.ShaftClass, t.HoleClass},
      {"上の寸法許容差", t.Up[0], t.Up[1]},
      {"下の寸法許容差", t.Lo[0], t.Lo[1]},
      {"上の実寸法", t.Up[2], t.Up[3]},
      {"下の実寸法", t.Lo[2], t.Lo[3]},
      {"はめあいの種類", t.Hame[2]},
      {t.Hame[0], t.Max},
      {t.Hame[1], t.Min},
  };
}

namespace {

std::string Joined(const std::vector<std::string>& cells, const std::string& sep) {
  std::string s;
  for (size_t i = 0; i < cells.size(); ++i) s += (i ? sep : "") + cells[i];
  return s;
}

}  // namespace

std::string FitClipboardText(const FitShownTexts& t, const FitHeading& h) {
  std::string text = h.Caption + "\r\n";
  text += "出力タイトル\t" + h.Title + "\r\n";
  text += std::string(kHeadingLabel) + "\t" + h.FileDateText + "\r\n";
  for (const FitRow& row : FitResultRows(t)) text += Joined(row, "\t") + "\r\n";
  text += "出力コメント\t" + h.Comment + "\r\n";
  return text;
}

void WriteFitCsv(TextWriter& out, const FitShownTexts& t, const FitHeading& h) {
  out.Line(CsvRecord({h.Caption}));
  out.Line(CsvRecord({kHeadingLabel, h.FileDateText}));
  for (const FitRow& row : FitResultRows(t)) {
    std::vector<CsvItem> items(row.begin(), row.end());
    out.Line(CsvRecord(items));
  }
  out.Line(CsvRecord({"出力コメント", h.Comment}));
}

std::optional<std::vector<std::string>> FitHtmlKeyword(const std::string& line, const FitShownTexts& t,
                                                       const FitHeading& h, const HtmlTablePieces& pieces) {
  std::vector<std::string> out;
  if (line == "日付") {
    if (!h.FileDateText.empty()) out.push_back(HtmlEscape(h.FileDateText));
    return out;
  }
  struct Table {
    const char* keyword;
    int first, last;  // rows, from 1
  };
  static const Table kTables[] = {
      {"TABLE_基準データ", 1, 2}, {"TABLE_公差データ", 3, 8}, {"TABLE_種類データ", 9, 11}};
  for (const Table& table : kTables) {
    if (line != table.keyword) continue;
    const std::vector<FitRow> rows = FitResultRows(t);
    std::vector<HtmlRow> cells;
    for (int i = table.first; i <= table.last; ++i) {
      const FitRow& row = rows[static_cast<size_t>(i - 1)];
      cells.emplace_back(row.begin(), row.end());
    }
    AppendHtmlTable(out, pieces, cells);
    return out;
  }
  if (line == "TABLE_コメント") {
    if (h.Comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(h.Comment))}});
    return out;
  }
  return std::nullopt;
}

std::vector<report::HandoffSection> FitReportSections(const FitShownTexts& t) {
  const std::vector<FitRow> rows = FitResultRows(t);
  report::HandoffSection list{"RES1_DATA", {}};
  auto add = [&](const FitRow& row) {
    report::HandoffRow cells(row.begin(), row.end());
    while (cells.size() < 3) cells.emplace_back("");
    list.Rows.push_back(std::move(cells));
  };
  add(rows[0]);
  add(rows[1]);
  add({});
  for (size_t i = 2; i <= 7; ++i) add(rows[i]);
  add({});
  for (size_t i = 8; i <= 10; ++i) add(rows[i]);
  return {list, {"RES2_DATA", {}}};
}

void SetFitFileDate(ReportSettingsRecord& rs, const report::HeadingDate& date) {
  rs.HeadingFileName.clear();
  rs.FileDateText.clear();
  if (rs.DateFlag == 1) {
    rs.FileDateText = std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
  }
}

void SaveFitPreViewData(ReportState& report, const std::string& workPath, const FitReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  SetFitFileDate(rs, src.Date);
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  TextWriter picture;
  picture.Line(src.BaseCaption);
  picture.Line(SingleItem(src.PictureHeightTwips)).Line(SingleItem(src.PictureWidthTwips));
  report::CommitHandoffPicture(workPath, picture.Content());
  const double width = std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight));
  const std::vector<std::string> comment = report::CutCommentLines(rs.Comment, width, src.Measure(rs.FontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, FitReportSections(src.Texts), comment, kHeadingLabel);
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

}  // namespace zel::fits
