// The free cam curve editor's outputs (cam_curve_outputs.h).
#include "cam_curve/outputs/cam_curve_outputs.h"

#include <cmath>
#include <stdexcept>

#include "common/output_files.h"
#include "frame/settings_lines.h"
#include "report/picture_file.h"

namespace zel::cam_curve {

namespace {

const std::vector<std::string> kListHeading = {"カム曲線名称", "Ｔ１", "Ｔ２", "Ｔ３", "Ｔ４",
                                               "Ｔ５", "Ｔ６", "カム曲線コメント"};

}  // namespace

bool CamCurveRowTexts::HoldsCurve() const { return Val(T[5]) > 0; }

PasteRows CurveListRows(const CamCurveShown& shown) {
  PasteRows rows;
  for (const CamCurveRowTexts& r : shown.Rows) {
    if (!r.HoldsCurve()) continue;
    PasteRow cells{r.Caption + r.Name};
    for (const std::string& t : r.T) cells.push_back(PasteCell::Number(t));
    cells.push_back(r.Comment);
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::vector<std::vector<std::string>> SelectedCurvePairs(const CamCurveShown& shown) {
  CamCurveRowTexts r;
  if (shown.SelectedRow >= 1 && shown.SelectedRow <= 20) r = shown.Rows[static_cast<size_t>(shown.SelectedRow - 1)];
  std::vector<std::vector<std::string>> pairs{{"カム曲線名称", r.Caption + r.Name}};
  const char* labels[6] = {"Ｔ１", "Ｔ２", "Ｔ３", "Ｔ４", "Ｔ５", "Ｔ６"};
  for (size_t k = 0; k < 6; ++k) pairs.push_back({labels[k], r.T[k]});
  pairs.push_back({"カム曲線コメント", r.Comment});
  pairs.push_back({"最大加速度", shown.Amax});
  pairs.push_back({"最大速度", shown.Vmax});
  return pairs;
}

PasteRows CamCurvePasteRows(const CamCurveShown& shown, const CamCurveHeading& h) {
  PasteRows rows{{h.Caption}, {"出力タイトル", h.Title}, {"作成日付", h.FileDateText},
                 PasteRow(kListHeading.begin(), kListHeading.end())};
  for (PasteRow& row : CurveListRows(shown)) rows.push_back(std::move(row));
  rows.push_back({"出力コメント", h.Comment});
  return rows;
}

void WriteCamCurveCsv(TextWriter& out, const CamCurveShown& shown, const CamCurveHeading& h) {
  auto record = [&out](const std::vector<std::string>& cells) {
    out.Line(CsvRecord(std::vector<CsvItem>(cells.begin(), cells.end())));
  };
  record({h.Caption});
  record({"出力タイトル", h.Title});
  record({"ファイル名，作成日付", h.FileDateText});
  record(kListHeading);
  for (const PasteRow& row : CurveListRows(shown)) record(CellTexts(row));
  record({"出力コメント", h.Comment});
}

std::optional<std::vector<std::string>> CamCurveHtmlKeyword(const std::string& line, const CamCurveShown& shown,
                                                            const CamCurveHeading& h, const HtmlTablePieces& pieces) {
  std::vector<std::string> out;
  if (line == "TABLE_カム曲線データ") {
    std::vector<HtmlRow> rows;
    for (const auto& pair : SelectedCurvePairs(shown)) rows.push_back({pair[0], pair[1]});
    AppendHtmlTable(out, pieces, rows);
    return out;
  }
  if (line == "TABLE_コメント") {
    if (h.Comment.empty()) out.push_back("無し");
    else AppendHtmlTable(out, pieces, {{HtmlCell::Markup(HtmlLinesWithBreaks(h.Comment))}});
    return out;
  }
  return std::nullopt;
}

void SaveCamCurvePreViewData(ReportState& report, const std::string& workPath, const CamCurveReportSource& src) {
  ReportSettingsRecord& rs = report.ReportSettings;
  if (!src.SaveBitmap || !src.SaveBitmap(workPath + report::kPictureBitmapName)) {
    throw std::runtime_error(report::kPictureBitmapName);
  }
  TextWriter picture;
  picture.Line(src.Caption);
  picture.Line(SingleItem(src.PictureHeightTwips)).Line(SingleItem(src.PictureWidthTwips));
  report::CommitHandoffPicture(workPath, picture.Content());
  const double width = std::nearbyint(report::CommentWidthMm(rs.MarginLeft, rs.MarginRight));
  const std::vector<std::string> comment = report::CutCommentLines(rs.Comment, width, src.Measure(rs.FontSize));
  report::HandoffSection list{"RES1_DATA", {}};
  for (const auto& pair : SelectedCurvePairs(src.Shown)) list.Rows.push_back(report::HandoffRow(pair.begin(), pair.end()));
  TextWriter data;
  report::WriteHandoffData(data, rs.Title, rs.FileDateText, {list, {"RES2_DATA", {}}}, comment, "作成日付");
  report.ReportSections.CommentLines = static_cast<int>(comment.size());
  report::CommitHandoffData(workPath, data.Content());
}

}  // namespace zel::cam_curve
