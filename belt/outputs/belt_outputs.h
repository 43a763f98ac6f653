// What the belt calculator puts into its outputs: the belt section and the
// listed pulley rows built once from the texts the window shows (CSV, HTML,
// report hand-off, clipboard), the drawing entities of the last path (drawing
// file, DXF, the report's picture file), and the report hand-off files.
//
// Plain C++: the window hands over its texts, the picture box's size, a way
// to save its bitmap and the printer's text measure; the shared writers do
// the formats (report/handoff_data.h, report/picture_file.h,
// common/entity_list.h, common/output_files.h, common/html_output.h).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "belt/core/belt_model.h"
#include "belt/core/belt_view.h"
#include "common/entity_list.h"
#include "common/html_output.h"
#include "common/report_settings.h"
#include "common/textio.h"
#include "common/workbook.h"
#include "report/handoff_data.h"
#include "report/picture_file.h"

namespace zel {

inline constexpr const char* kBeltHtmlPage = "BELT_HTML_SET.TXT";
inline constexpr const char* kBeltHtmlTable = "BELT_HTML_TABLE.TXT";
// The keyword lines of its own its page template may hold, for the reader to
// tell a damaged one.
inline const std::vector<std::string> kBeltHtmlKeywords = {"TABLE_ベルトデータ", "TABLE_プーリーデータ", "TABLE_コメント"};

// One pulley row as the window shows it.
struct BeltRowTexts {
  std::string X, Y, Teeth, Diameter;  // the boxes
  int Rotation = -1;                  // CombRot's index; -1 for pulley 1
  std::string Pitch, Angle, Cross;    // the result labels
};

// The window's texts that every table output lists.
struct BeltOutputTexts {
  bool Flat = false;
  std::string KindName;
  double Pitch = 0, Corr = 0;
  std::string Thickness;     // WTxt as entered
  std::string LengthLabel;   // BLenLbl(0)
  std::array<BeltRowTexts, kBeltRows> Rows;
};

// A row of the belt section: label and value; pitch and correction carry
// their number. Every value but the kind's name is a number the window
// shows.
struct BeltSectionRow {
  std::string Label;
  std::string Value;
  std::optional<double> Number;
  bool ValueIsNumber = false;
};
std::vector<BeltSectionRow> BeltSection(const BeltOutputTexts& t);

// A listed pulley row: the running number and the nine columns' values
// (column 4 the teeth text, empty for a flat belt; column 6 "正転" for
// pulley 1, as the window shows it).
struct BeltListedRow {
  int Number = 0;
  std::string X, Y, Teeth, Diameter, Rotation, Pitch, Angle, Cross;
};
std::vector<BeltListedRow> ListedRows(const BeltOutputTexts& t);

// The pulley headings of the CSV, HTML and clipboard: no teeth column for a
// flat belt, its diameter "平ﾌﾟｰﾘｰ外径".
std::vector<std::string> PulleyHeadings(bool flat);

struct BeltOutputHeading {
  std::string Caption;  // BaseCaption
  std::string Title;
  std::string FileDateText;
  std::string Comment;
};

// The clipboard's and the spreadsheet's rows.
PasteRows BeltPasteRows(const BeltOutputTexts& t, const BeltOutputHeading& h);
void WriteBeltCsv(TextWriter& out, const BeltOutputTexts& t, const BeltOutputHeading& h);
// The belt's keyword lines of the page; nothing for any other line.
std::optional<std::vector<std::string>> BeltHtmlKeyword(const std::string& line, const BeltOutputTexts& t,
                                                        const std::string& comment, const HtmlTablePieces& pieces);

// The report's two sections.
std::vector<report::HandoffSection> BeltReportSections(const BeltOutputTexts& t);

// The drawing of the last path: per active pulley its pitch circle and the
// two centre marks of 0.05 × ImgHalf to each side, then the spans.
EntityList BeltEntities(const BeltModel& m, double imgHalf);
void WriteBeltCadDrawing(TextWriter& out, const EntityList& list, const DrawLayer& layer);
void WriteBeltDxf(TextWriter& out, const EntityList& list, const DrawLayer& layer);

struct BeltReportSource {
  std::string BaseCaption;
  std::string WindowCaption;
  const BeltOutputTexts* Texts = nullptr;
  const BeltModel* Model = nullptr;
  double ImgHalf = 0;
  double PictureHeightTwips = 0, PictureWidthTwips = 0;
  std::function<bool(const std::string& path)> SaveBitmap;
  std::function<report::TextWidthMm(double fontSize)> Measure;
  report::HeadingDate Date;
};
// ZEL8IMG.TMP: the caption, the picture box's size, the report extents
// (1.1 × the radius about each active pulley), "PENCOLOR" 7, "PENWIDTH" 1 and
// the entities.
report::PictureFileWriter BeltPictureFile(const BeltReportSource& src);
// The whole millimetres a comment line prints in: the portrait page's width
// less both margins, as in every report (a line cut for a landscape sheet
// would be drawn smaller to fit its label).
int BeltCommentWidth(const ReportSettingsRecord& rs);
// Writes ZEL8IMG.BMP, ZEL8IMG.TMP and ZEL8DATA.TMP into `workPath` after the
// heading; ReportSections.CommentLines takes the number of comment lines.
// Throws std::runtime_error naming a file that could not be written.
void SaveBeltPreViewData(ReportState& report, const std::string& workPath, const BeltReportSource& src);

}  // namespace zel
