// What the free cam curve editor puts into its outputs, built from the texts
// the window shows: the list of every row holding a curve (CSV file and
// clipboard text), and the ten item/value pairs of the selected row with its
// maximum acceleration and velocity (HTML data table and the report's
// RES1_DATA), the comment table, and the report hand-off files.
//
// Plain C++: the window hands over its texts, the picture's size, a way to
// save its bitmap and the printer's text measure; the shared writers do the
// formats.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/html_output.h"
#include "common/report_settings.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"

namespace zel::cam_curve {

inline constexpr const char* kHtmlPage = "CamCurve_HTML_SET.TXT";
inline constexpr const char* kHtmlTable = "CamCurve_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kHtmlKeywords = {"TABLE_カム曲線データ", "TABLE_コメント"};

// One row as the window shows it.
struct CamCurveRowTexts {
  std::string Caption;  // "U01" .. "U20"
  std::string Name;
  std::array<std::string, 6> T;
  std::string Comment;
  // The rule of every output: the numeric value of T6 above 0.
  bool HoldsCurve() const;
};

struct CamCurveShown {
  std::array<CamCurveRowTexts, 20> Rows;
  int SelectedRow = 0;  // 1 to 20; 0 none
  std::string Amax, Vmax;  // LblAmax, LblVmax
};

struct CamCurveHeading {
  std::string Caption;  // StartCaption
  std::string Title;
  std::string FileDateText;
  std::string Comment;
};

// Caption and name, T1 to T6 (numbers), comment, for each row holding a
// curve.
PasteRows CurveListRows(const CamCurveShown& shown);
// The ten label and value pairs of the selected row.
std::vector<std::vector<std::string>> SelectedCurvePairs(const CamCurveShown& shown);

// The clipboard's and the spreadsheet's rows: the heading, the list, the
// comment.
PasteRows CamCurvePasteRows(const CamCurveShown& shown, const CamCurveHeading& h);
void WriteCamCurveCsv(TextWriter& out, const CamCurveShown& shown, const CamCurveHeading& h);
// "TABLE_カム曲線データ" and "TABLE_コメント"; nothing for any other line.
std::optional<std::vector<std::string>> CamCurveHtmlKeyword(const std::string& line, const CamCurveShown& shown,
                                                            const CamCurveHeading& h, const HtmlTablePieces& pieces);

struct CamCurveReportSource {
  std::string Caption;  // StartCaption
  CamCurveShown Shown;
  double PictureHeightTwips = 0, PictureWidthTwips = 0;
  std::function<bool(const std::string& path)> SaveBitmap;
  std::function<report::TextWidthMm(double fontSize)> Measure;
};

// Writes ZEL8IMG.BMP, ZEL8IMG.TMP (caption, picture height and width) and
// ZEL8DATA.TMP into `workPath` with the heading already in the settings;
// ReportSections.CommentLines takes the number of comment lines. Throws
// std::runtime_error naming a file that could not be written.
void SaveCamCurvePreViewData(ReportState& report, const std::string& workPath, const CamCurveReportSource& src);

}  // namespace zel::cam_curve
