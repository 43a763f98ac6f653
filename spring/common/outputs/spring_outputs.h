// What the spring calculators put into their outputs, shared by the tension,
// compression and torsion springs: the report hand-off files written from the
// result table, the evaluation comments and the spring picture's primitive
// list (SavePreViewData), the clipboard text, the CSV item list and the HTML
// page's tables, the DXF file and the CAD drawing file from the primitive
// list, and the rule by which the output buttons follow the results.
//
// Plain C++: the window hands over what it shows (its caption, the picture
// box's size, a way to save the box's bitmap and the printer's text measure)
// and the shared writers do the formats (report/handoff_data.h,
// report/picture_file.h, common/drawfile.h, common/output_files.h,
// common/html_output.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/html_output.h"
#include "common/report_settings.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"
#include "spring/common/picture/spring_picture.h"
#include "spring/common/spring_results.h"

namespace zel {

// ---- the primitive list --------------------------------------------------------------
// What every reader of the list does with each entry, in list order. An arc
// is handed over as built (start, centre, end); the writers swap its ends
// while the spring is left-handed.
using SpringPrimitiveVisitor = EntityVisitor;
// Entries of an unknown kind are passed over.
void VisitSpringPrimitives(const SpringPrimitiveList& list, const SpringPrimitiveVisitor& visit);

// The DXF file: the suite's DXF framing around one entity per entry, every
// entity on `style`'s layer and colour.
void WriteSpringDxf(TextWriter& out, const SpringPrimitiveList& list, const DxfStyle& style, int arcReverse);
// CADDRAW.DAT: "LAYER", the layer name and colour, then one record per entry.
void WriteSpringCadDrawing(TextWriter& out, const SpringPrimitiveList& list, const std::string& layerName,
                           const std::string& layerColor, int arcReverse);

// ZEL8IMG.TMP: the caption, the picture box's height and width in twips, the
// extent of the key points, "PENCOLOR" 7, "PENWIDTH" 1 and one record per
// entry.
report::PictureFileWriter SpringPictureFile(const SpringPicture& picture, const std::string& caption,
                                            double heightTwips, double widthTwips, int arcReverse);

// ---- the report data -----------------------------------------------------------------
// Whole millimetres of text width on the page: 210 less the left and right
// margins, rounded half to even. May be 0 or below for silly margins; the
// cutting then still puts one character on each line.
int PrintWidthOf(const ReportSettingsRecord& rs);
// The width of section 2's single column: the two column widths of section
// 1 together, at most `printWidth`.
int TextColumnWidthOf(const ReportSectionTable& sections, int printWidth);

// Section 1 "RES1_DATA": the result rows 1..ResultRows. Section 2
// "RES2_DATA": when there are comments, one empty text, then each comment
// cut to `textWidthMm` as `measure` measures it; nothing otherwise.
std::vector<report::HandoffSection> SpringReportSections(const SpringResults& results, double textWidthMm,
                                                         const report::TextWidthMm& measure);

// What SavePreViewData reads of the window.
struct SpringReportSource {
  std::string BaseCaption;    // the caption at load, first line of ZEL8IMG.TMP
  std::string WindowCaption;  // the caption now: "base - [file]" while a file is open
  const SpringResults* Results = nullptr;
  const SpringPicture* Picture = nullptr;
  int ArcReverse = 0;
  double PictureHeightTwips = 0, PictureWidthTwips = 0;
  // Saves the picture box's image as a bitmap at the path; false on failure.
  std::function<bool(const std::string& path)> SaveBitmap;
  // The printed width in mm of a text in the report's gothic at a size in
  // points (report::CommentLineMeasure in the program, fixed metrics in tests).
  std::function<report::TextWidthMm(double fontSize)> Measure;
  // Today's date for the heading (report::Today() in the program).
  report::HeadingDate Date;
};

// Writes the three hand-off files into `workPath`: the heading (Set_OutPut_
// FileDate), ZEL8IMG.BMP, ZEL8IMG.TMP, then ZEL8DATA.TMP with the sections
// and the comment cut to the print width. On the way ReportSections.
// ColWidth(2, 1) takes the text column's width and ReportSections.
// CommentLines the number of comment lines. Throws std::runtime_error naming
// the file that could not be written; the calling report button reports it.
void SavePreViewData(ReportState& report, const std::string& workPath, const SpringReportSource& src);

// ---- clipboard, CSV item list, HTML ----------------------------------------------------
struct SpringOutputHeading {
  std::string Caption;  // BaseCaption
  std::string Title;
  std::string FileDateText;
  std::string Comment;  // lines joined by CR LF
};

// The clipboard's and the spreadsheet's rows: "ばねの種類", "出力タイトル",
// "ファイル名，作成日付", rows 2..ResultRows (item and value), each comment
// alone, "出力コメント" and the comment.
PasteRows SpringPasteRows(const SpringResults& results, const SpringOutputHeading& heading);

// The CSV item list: the same lines as records of quoted texts, the comment
// as one text with its line breaks.
void WriteSpringCsvList(TextWriter& out, const SpringResults& results, const SpringOutputHeading& heading);

// One field of a CSV layout of named values: its name and its text.
struct SpringCsvField {
  std::string Name;
  std::string Value;
};
// A data sheet (要目表): the record of the field names, then the record of
// their values, every text quoted.
void WriteSpringDataSheetCsv(TextWriter& out, const std::vector<SpringCsvField>& fields);
// One record of name and value per field, both quoted; a value of several
// lines stays inside its quotes.
void WriteSpringKeyValueCsv(TextWriter& out, const std::vector<SpringCsvField>& fields);

// The lines of the spring page's table keyword lines: "TABLE_ばねデータ"
// (rows 1..ResultRows, item and value), "TABLE_解説データ" (the comments)
// and "TABLE_コメント" ("無し" for an empty comment, else one cell with its
// line breaks as "<BR>"); nothing for any other line.
std::optional<std::vector<std::string>> SpringHtmlKeyword(const std::string& line, const SpringResults& results,
                                                          const std::string& comment,
                                                          const HtmlTablePieces& pieces);

inline constexpr const char* kSpringHtmlPage = "BANE_HTML_SET.TXT";
inline constexpr const char* kSpringHtmlTable = "BANE_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kSpringHtmlKeywords = {"TABLE_ばねデータ", "TABLE_解説データ", "TABLE_コメント"};

// ---- output buttons ----------------------------------------------------------------------
// What UpdateOutputButtons does: nothing at all unless both change guards
// are set (Acts false); otherwise the outputs, the print and preview buttons
// and the results tab follow ResultsValid, and the CAD button and its menu
// item also need a chosen CAD (name and adapter program).
struct SpringOutputButtonState {
  bool Acts = false;
  bool Results = false;
  bool Cad = false;
};
SpringOutputButtonState SpringOutputButtons(int changeGuard0, int changeGuard1, int resultsValid,
                                            const std::string& cadName, const std::string& cadProgram);

}  // namespace zel
