// The text outputs of the six cam programs: the clipboard text and the
// spreadsheet of the same rows, the CSV file and the HTML page's tables.
// The window fills one model once from its controls and the last result;
// each output renders it in its own layout:
//
//   clipboard, CSV  one row per item, as the rows of CamTextRows: a heading
//                   of three rows, then each chosen section, numbers as
//                   numbers (the value a box or label reads as) and the
//                   coordinate cells as texts in the CSV; the spreadsheet
//                   keeps every number, the coordinates too, as a number
//   HTML            the cam data as one heading and one value row with the
//                   texts as typed, the segments, the evaluation in 7 or 9
//                   cells, the coordinates, and the comment (always, or
//                   "無し")
//
// Plain C++: the shared routines do the formats (common/output_files.h for
// the CSV records, common/html_output.h for the page).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cam/core/cam_tables.h"
#include "common/html_output.h"
#include "common/textio.h"
#include "common/workbook.h"

namespace zel::cam {

// The boxes of "ﾃｷｽﾄ出力条件" (ChkTxtOut), in their order.
enum CamTextSection : int {
  kCamDataSection = 0,
  kSegmentSection = 1,
  kEvaluationSection = 2,
  kCoordinateSection = 3,
  kCommentSection = 4
};

// "出力項目を選択してください．" under "テキスト出力条件": no data section chosen.
inline constexpr const char* kNoTextChoiceText = "出力項目を選択してください．";
inline constexpr const char* kNoTextChoiceTitle = "テキスト出力条件";

// The evaluation frame's caption labels: LblOut1 per row, LblOut2 and LblOut3
// beside each row's timing and position.
inline constexpr std::array<const char*, 3> kEvaluationCaptions{"のぼり行程最大圧力角(゜)", "凸側最小曲率半径(mm)",
                                                               "凹側最小曲率半径(mm)"};
inline constexpr const char* kTimingCaption = "ﾀｲﾐﾝｸﾞ(゜)";
inline constexpr const char* kPositionCaption = "発生位置(゜)";

// The page template pair in the work folder.
inline constexpr const char* kCamHtmlPage = "CAM_HTML_SET.TXT";
inline constexpr const char* kCamHtmlTable = "CAM_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kCamHtmlKeywords = {"TABLE_カムデータ", "TABLE_行程データ", "TABLE_評価データ",
                                                           "TABLE_座標データ", "TABLE_コメント"};

struct CamTextSegment {
  double Start = 0, End = 0, Disp = 0;  // SegStart, SegEnd, SegDisp
  std::string Curve;                    // the curve's name in the list of ComboType(0)
};

// What the text outputs read of the window and the result.
struct CamTextModel {
  std::string BaseCaption;   // "リンク形揺動従節板カム"
  std::string Title;         // ReportSettings.Title
  std::string FileDateText;  // ReportSettings.FileDateText, rebuilt first
  std::string Comment;       // ReportSettings.Comment, lines joined by CR LF
  std::array<bool, 5> Chosen{};  // ChkTxtOut 0..4
  int Step = 10;                 // OutputStep: tenths of a degree, divides 3600
  // "カムデータ": the captions of LblData and the texts of TxtData as typed.
  std::vector<std::string> ItemCaptions, ItemTexts;
  int Rotation = 1;  // 0 clockwise
  // "行程データ".
  std::string InitText;  // TxtInit as typed
  std::vector<CamTextSegment> Segments;  // rows 1..SegmentCount
  // "評価データ": the value labels as shown.
  std::array<std::string, 3> LblPress, LblTotu, LblOu;
  // "座標データ": the second column's heading ("変位(deg)", "変位(mm)") and the
  // result arrays.
  std::string DispHeading = "変位(deg)";
  const CamTables* Tables = nullptr;

  // LblOu(0) reports that the cam has no concave part.
  bool NoConcave() const;
};

// One cell of the clipboard and CSV rows: a text, a number written as
// general number text (no blank, "0.5", "-3", 15 significant digits), or a
// number in the form the coordinate table shows it, which the CSV quotes as
// the text it is.
struct CamTextCell {
  CamTextCell(const char* s) : text(s) {}
  CamTextCell(const std::string& s) : text(s) {}
  static CamTextCell Number(double v);
  static CamTextCell Shown(const std::string& shown);
  std::string text;
  bool number = false;  // a number cell of the spreadsheet
  bool quoted = true;   // quoted in the CSV
};
using CamTextRow = std::vector<CamTextCell>;

// The rows of the clipboard and the CSV file, in their order.
std::vector<CamTextRow> CamTextRows(const CamTextModel& m);

// The rows of the clipboard and the spreadsheet, the same rows; texts go in
// as they stand, so a comment's line breaks start rows.
PasteRows CamPasteRows(const CamTextModel& m);

// The CSV file: texts quoted (an embedded double quote doubled), numbers bare.
void WriteCamCsv(TextWriter& out, const CamTextModel& m);

// The lines of a table keyword line of the page template: "TABLE_カムデータ",
// "TABLE_行程データ", "TABLE_評価データ", "TABLE_座標データ" when their section
// is chosen, "TABLE_コメント" always; nothing for any other line (so an
// unchosen section's keyword is copied as it stands). Texts are escaped.
std::optional<std::vector<std::string>> CamHtmlKeyword(const std::string& line, const CamTextModel& m,
                                                       const HtmlTablePieces& pieces);

}  // namespace zel::cam
