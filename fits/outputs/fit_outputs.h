// What the fit calculator puts into its outputs: the eleven result rows,
// built once from the texts the window shows, and written as the CSV file
// (14 lines), the clipboard text and the spreadsheet (15 lines), the HTML
// page's tables and the report hand-off (RES1_DATA of 13 rows of three, an empty RES2_DATA, the
// comment cut to the report's width, the three-line picture file and the
// bitmap).
//
// Plain C++: the window hands over its texts, the picture's size, a way to
// save its bitmap and the printer's text measure; the shared writers do the
// formats (report/handoff_data.h, common/output_files.h, common/html_output.h).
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

namespace zel::fits {

inline constexpr const char* kHtmlPage = "Hameai_HTML_SET.TXT";
inline constexpr const char* kHtmlTable = "Hameai_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kHtmlKeywords = {"日付", "TABLE_基準データ", "TABLE_公差データ", "TABLE_種類データ",
                                                        "TABLE_コメント"};
inline constexpr const char* kHeadingLabel = "作成日付";

// The texts of the window that the outputs read: the result captions as
// shown, the trimmed texts of the size box and the two class lists.
struct FitShownTexts {
  std::string SizeText, ShaftClass, HoleClass;
  std::string Kubun;                       // LblKubun
  std::array<std::string, 4> Up, Lo;      // LblUp(0..3), LblLo(0..3)
  std::array<std::string, 3> Hame;        // LblHame(0..2)
  std::string Max, Min;                    // LblMax, LblMin
};

// Rows 1 to 11: caption and one value (rows 1, 2, 9 to 11) or caption,
// shaft value and hole value (rows 3 to 8); the size, the deviations, the
// sizes and the clearances are numbers.
using FitRow = PasteRow;
std::vector<FitRow> FitResultRows(const FitShownTexts& t);

struct FitHeading {
  std::string Caption;  // BaseCaption
  std::string Title;
  std::string FileDateText;
  std::string Comment;
};

// The clipboard's and the spreadsheet's rows: caption, "出力タイトル",
// "作成日付", the rows, "出力コメント".
PasteRows FitPasteRows(const FitShownTexts& t, const FitHeading& h);
// Caption, "作成日付", the rows, "出力コメント" as records of quoted texts.
void WriteFitCsv(TextWriter& out, const FitShownTexts& t, const FitHeading& h);
// The table keyword lines of the fit page ("日付" among them); nothing for
// any other line.
std::optional<std::vector<std::string>> FitHtmlKeyword(const std::string& line, const FitShownTexts& t,
                                                       const FitHeading& h, const HtmlTablePieces& pieces);

// "RES1_DATA": rows 1, 2, three empty cells, rows 3 to 8, three empty cells,
// rows 9 to 11, each filled to three cells; "RES2_DATA" empty.
std::vector<report::HandoffSection> FitReportSections(const FitShownTexts& t);

struct FitReportSource {
  std::string BaseCaption;
  std::string WindowCaption;
  FitShownTexts Texts;
  double PictureHeightTwips = 0, PictureWidthTwips = 0;
  std::function<bool(const std::string& path)> SaveBitmap;
  std::function<report::TextWidthMm(double fontSize)> Measure;
  report::HeadingDate Date;
};

// The heading: the date alone when DateFlag is 1; the file-name part is
// emptied.
void SetFitFileDate(ReportSettingsRecord& rs, const report::HeadingDate& date);

// Writes ZEL8IMG.BMP, ZEL8IMG.TMP (caption, picture height and width) and
// ZEL8DATA.TMP into `workPath` after the heading; ReportSections.CommentLines
// takes the number of comment lines. Throws std::runtime_error naming a file
// that could not be written.
void SaveFitPreViewData(ReportState& report, const std::string& workPath, const FitReportSource& src);

}  // namespace zel::fits
