/*
 * Builds the eleven result rows of a fit calculation from the shown texts and feeds them to the
 * clipboard, CSV, HTML and report outputs. The HTML and report writers pick rows by position, so a
 * row inserted or moved in FitResultRows shifts their ranges too. SaveFitPreViewData sets the
 * heading date, saves the bitmap, then commits the picture file and last the data file.
 */
#include "fits/outputs/fit_outputs.h"

#include <cmath>
#include <stdexcept>

#include "common/output_files.h"
#include "frame/settings_lines.h"
#include "report/picture_file.h"

namespace zel::fits {

std::vector<FitRow> FitResultRows(const FitShownTexts& t) {
  using N = PasteCell;
  // In Up and Lo, elements 0 and 1 are the shaft's and hole's deviations, 2 and 3 their actual
  // sizes.
  return {
      {"基準寸法(ｍｍ)", N::Number(t.SizeText)},
      {"基準寸法の区分", t.Kubun},
      {"", "軸側", "穴側"},
      {"公差域クラス", t.ShaftClass, t.HoleClass},
      {"上の寸法許容差", N::Number(t.Up[0]), N::Number(t.Up[1])},
      {"下の寸法許容差", N::Number(t.Lo[0]), N::Number(t.Lo[1])},
      {"上の実寸法", N::Number(t.Up[2]), N::Number(t.Up[3])},
      {"下の実寸法", N::Number(t.Lo[2]), N::Number(t.Lo[3])},
      {"はめあいの種類", t.Hame[2]},
      {t.Hame[0], N::Number(t.Max)},
      {t.Hame[1], N::Number(t.Min)},
  };
}

PasteRows FitPasteRows(const FitShownTexts& t, const FitHeading& h) {
  PasteRows rows{{h.Caption}, {"出力タイトル", h.Title}, {kHeadingLabel, h.FileDateText}};
  for (FitRow& row : FitResultRows(t)) rows.push_back(std::move(row));
  rows.push_back({"出力コメント", h.Comment});
  return rows;
}

void WriteFitCsv(TextWriter& out, const FitShownTexts& t, const FitHeading& h) {
  out.Line(CsvRecord({h.Caption}));
  out.Line(CsvRecord({kHeadingLabel, h.FileDateText}));
  for (const FitRow& row : FitResultRows(t)) {
    const std::vector<std::string> texts = CellTexts(row);
    out.Line(CsvRecord(std::vector<CsvItem>(texts.begin(), texts.end())));
  }
  out.Line(CsvRecord({"出力コメント", h.Comment}));
}

// An empty list means the keyword was recognised but gives no lines, as for an empty date; nullopt
// means the line is no keyword handled here.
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
      // Rows count from 1: the range 3 to 8 reads rows[2] to rows[7], the shaft and hole header
      // first.
      const std::vector<std::string> texts = CellTexts(rows[static_cast<size_t>(i - 1)]);
      cells.emplace_back(texts.begin(), texts.end());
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
    const std::vector<std::string> texts = CellTexts(row);
    report::HandoffRow cells(texts.begin(), texts.end());
    while (cells.size() < 3) cells.emplace_back("");
    list.Rows.push_back(std::move(cells));
  };
  // Two rows, a blank, six rows, a blank and three rows make 13.
  add(rows[0]);
  add(rows[1]);
  add({});
  for (size_t i = 2; i <= 7; ++i) add(rows[i]);
  add({});
  for (size_t i = 8; i <= 10; ++i) add(rows[i]);
  return {list, {"RES2_DATA", {}}};
}

// Both texts are cleared first, so no earlier date remains when DateFlag is not 1. Month and day
// are not padded: 2024, 3, 5 gives 2024/3/5.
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
  // An unset SaveBitmap counts as a failed save. The throw comes before either text file is
  // committed, but after the heading in rs has changed.
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  TextWriter picture;
  picture.Line(src.BaseCaption);
  picture.Line(SingleItem(src.PictureHeightTwips)).Line(SingleItem(src.PictureWidthTwips));
  report::CommitHandoffPicture(workPath, picture.Content());
  // In the default rounding mode a half goes to the even neighbour: 170.5 becomes 170, 171.5
  // becomes 172.
  const double width = std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight));
  const std::vector<std::string> comment = report::CutCommentLines(rs.Comment, width, src.Measure(rs.FontSize));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, FitReportSections(src.Texts), comment, kHeadingLabel);
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

}  // namespace zel::fits
