// What the shaft power calculator puts into its outputs: the rows I1..I16
// (inputs) and R1..R22 (results) that the CSV file, the HTML page, the
// clipboard text and the report hand-off all show, with their headings in
// the unit system in force, and the report hand-off files (one kind line in
// ZEL8IMG.TMP, no picture; ZEL8DATA.TMP with "INP_DATA", "RES_DATA" and the
// comment). Plain C++: the window hands over its texts, the shared writers
// do the formats.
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
#include "power/core/power_calc.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"

namespace zel::power {

inline constexpr const char* kPowerHtmlPage = "Power_HTML_SET.TXT";
inline constexpr const char* kPowerHtmlTable = "Power_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kPowerHtmlKeywords = {
    "計算タイトル",           "TABLE_制御軸入力データ",   "TABLE_従動軸入力データ", "TABLE_直動部入力データ",
    "TABLE_動力関係データ",   "TABLE_制御軸換算値データ", "TABLE_従動軸換算値データ", "TABLE_直動部換算値データ",
    "TABLE_制御関係データ",   "TABLE_コメント"};
inline constexpr int kInputRows = 16;
inline constexpr int kResultRows = 22;

// One cell: a text, a row number written as a bare number, or a number the
// window shows (a box's value, a result), which the CSV quotes as its text
// and the spreadsheet keeps as a number.
struct OutputCell {
  std::string Text;
  bool Number = false;
  bool Shown = false;
  bool operator==(const OutputCell&) const = default;
};
using OutputRow = std::vector<OutputCell>;

struct PowerOutputRows {
  std::array<OutputRow, kInputRows + 1> I;   // 1..16
  std::array<OutputRow, kResultRows + 1> R;  // 1..22
};

// The rows from the boxes, the result labels and the captions in force.
PowerOutputRows OutputRows(const PowerInputs& in, const PowerLabels& labels, const UnitCaptions& units);

struct PowerOutputHeading {
  std::string Caption;       // BaseCaption
  std::string Title;         // ReportSettings.Title
  std::string FileDateText;  // ReportSettings.FileDateText
  std::string CalcTitle;     // TxtTitle
  std::string Comment;       // ReportSettings.Comment
};

// The CSV records: caption, heading, title, "入力データ", I1..I16,
// "計算結果", R1..R22, "出力コメント".
void WritePowerCsv(TextWriter& out, const PowerOutputRows& rows, const PowerOutputHeading& h);
// The same lines as the clipboard's and the spreadsheet's rows.
PasteRows PowerPasteRows(const PowerOutputRows& rows, const PowerOutputHeading& h);
// The lines standing for a keyword line of the page template (the calculation
// title and the tables); nothing for any other line.
std::optional<std::vector<std::string>> PowerHtmlKeyword(const std::string& line, const PowerOutputRows& rows,
                                                         const std::string& calcTitle, const std::string& comment,
                                                         const HtmlTablePieces& pieces);

// "INP_DATA" (5 columns) and "RES_DATA" (6 columns) of ZEL8DATA.TMP.
std::vector<report::HandoffSection> PowerReportSections(const PowerOutputRows& rows);
// The kind line of ZEL8IMG.TMP: the caption, and the calculation title after
// "　　計算タイトル＝" when there is one.
std::string PowerKindLine(const std::string& baseCaption, const std::string& calcTitle);

struct PowerReportSource {
  std::string BaseCaption;
  std::string WindowCaption;
  std::string CalcTitle;
  const PowerOutputRows* Rows = nullptr;
  std::function<report::TextWidthMm(double fontSize)> Measure;
  report::HeadingDate Date = report::Today();
};
// Writes ZEL8IMG.TMP and ZEL8DATA.TMP into `workPath` after the heading
// (Set_OutPut_FileDate); ReportSections.CommentLines takes the number of
// comment lines. Throws std::runtime_error naming a file that could not be
// written.
void SavePowerPreViewData(ReportState& report, const std::string& workPath, const PowerReportSource& src);

}  // namespace zel::power
