// Pieces that the master and section reports of both report families have in
// common: the page set-up of the master report, the result picture of its
// header (bitmap or line drawing replayed from ZEL8IMG.TMP), and the fields,
// comment labels and row delivery of a section subreport.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/textio.h"
#include "report/picture_file.h"
#include "report/report_engine.h"

namespace zel::report {

// ---- master report ------------------------------------------------------------

// The heading labels LblTitle, LblDate and LblDspKind and the picture Image1
// in the report header, and the page number, "/" and page count (Txt1,
// LblPage, Txt2) in the page footer, at their designed places.
void AddHeadingAndFooter(Report& report);

// The title and the file-name and date line from the first line of
// ZEL8DATA.TMP into LblTitle and LblDate, the title kept clear of that line
// (KeepTitleClearOfDate). Throws ReportError.
void ReadHeading(Report& report, const std::string& workPath);

// The title and the file-name and date line share the heading's first row,
// the line right-aligned at the right margin (StartMasterReport): the line's
// box is narrowed to its text, keeping its right edge, and the title's box
// ends where the line's begins. A line too long for its box keeps its size
// and loses the middle of its text to "…". A title too long for its room is
// drawn smaller, down to the size of the line; longer still, it wraps at
// that size onto more lines (inside a word that does not fit a line), and
// the caption line LblDspKind, the picture and the header's end move down by
// the height it grew. Where the line would leave the title less than half
// the row (between wide margins), the line gives way to a row of its own
// below the title, which then takes the whole row. Where the room would not
// hold even the name's start, its extension and the date, the line keeps
// its text whole on rows of its own below the title, wrapped at its size.
void KeepTitleClearOfDate(Report& report);

// The caption line LblDspKind, once its caption is set: a caption too long
// for the printable width wraps at its size onto more lines, and the
// picture and the header's end move down by the height it grew.
void KeepCaptionWhole(Report& report);

// The height of the first page's body: the paper between the top and bottom
// margins, less the page header and the page footer, whose room nothing
// else takes.
double FirstPageBody(const Report& report);

// Keeps the report header within the first page's body, with `below` twips
// under the caption line for what follows it (the picture): where the
// heading's wrapped labels (a long title, the file-name and date line on
// rows of their own, a long caption) leave less, the largest of them is
// drawn smaller and wrapped anew, half a point at a time down to 4 points
// or half the report's font size `fontSize`, whichever is larger, and what
// stands below it moves up.
void KeepHeaderOnFirstPage(Report& report, double below, double fontSize);

// Report start: A4 portrait; the paper size and the printable width into the
// section table; the page margins from the settings; the date label
// (LblDate) and the page number fields (Txt1, LblPage, Txt2) end at the
// right margin; the date and caption labels are no wider than the printable
// width.
void StartMasterReport(Report& report, const ReportSettingsRecord& settings,
                       ReportSectionTable& sections);

// How the picture caption writes the drawing's scale.
enum class ScaleStyle {
  LeadingZero,    // "0.83"
  NoLeadingZero,  // ".83"
};

// The report header's picture. Reads the header of ZEL8IMG.TMP; as a bitmap
// (ImgColor 0) sizes Image1 by the scale, narrowed to the printable width;
// as a line drawing fits the drawing below the heading and replays the
// records on the page canvas. Either ends above the page footer: the
// heading leaves the picture at least its own height or a quarter of the
// page (KeepHeaderOnFirstPage), and a bitmap taller than the room left is
// made smaller, its proportions kept. Sets LblDspKind's caption and the
// header's height (2 mm below the picture). Throws ReportError for a missing file.
// How a design sizes and captions the picture; the defaults are the shaft's
// and the fixed list's.
struct PictureRules {
  ScaleStyle Style = ScaleStyle::LeadingZero;
  ExtentOrder Extents = ExtentOrder::MinMax;
  double DrawingEnlarge = 1.2;  // the line drawing's natural size × this
  std::string NoScaleWord;      // a title holding it is captioned without the scale
};
void FormatHeaderPicture(Report& report, const std::string& workPath,
                         const ReportSettingsRecord& settings, const ReportSectionTable& sections,
                         const PictureRules& rules);
inline void FormatHeaderPicture(Report& report, const std::string& workPath,
                                const ReportSettingsRecord& settings, const ReportSectionTable& sections,
                                ScaleStyle style) {
  PictureRules rules;
  rules.Style = style;
  FormatHeaderPicture(report, workPath, settings, sections, rules);
}

// ---- section subreports ---------------------------------------------------------

// Height of a table row in twips: font size plus line spacing.
double RowHeight(const ReportSettingsRecord& settings);
// White, or the light or darker grey of the row shading setting.
Color ShadingColor(int rowShading);

using ColumnWidths = std::array<int, ReportSectionTable::kColumns>;

// How a design gives the column widths of its tables.
enum class ColumnScale {
  PaperLine,  // millimetres of a line as wide as the paper, scaled to the printable width
  TrueMm,     // true millimetres
};

// The least scale a table is drawn at for want of width, and the least
// size of its text as a part of the report's font size: a value drawn
// smaller would no longer be read on paper.
inline constexpr double kLeastTableScale = 0.5;

// The least printable width, in mm, that the side margins leave: what a
// table's longest value or heading needs at the least size, folded onto
// lines of its own, and a comment a few words a line at the font's size.
// Narrower, values would be cut or drawn too small to read; the report
// window refuses such margins.
inline constexpr double kLeastPrintableWidthMm = 50;

// Why side margins of `marginLeft` and `marginRight` mm may not make a
// report: the message naming the printable width they must leave, or empty
// when they leave at least kLeastPrintableWidthMm. Where margins are set
// and where a report made from stored ones is printed or written, alike.
std::string WideSideMarginsMessage(double marginLeft, double marginRight);

// Where the fields of one table row stand, in twips from the left margin;
// Line is the line of the row, from 0 at its top.
struct FieldPlace {
  double Left = 0, Width = 0;
  int Line = 0;
};
struct RowPlaces {
  int Lines = 1;
  std::vector<FieldPlace> Columns;  // one a column
  std::vector<FieldPlace> Fillers;  // one a line, after its last column, carrying only the shading
};

// The one rule of every report table: a row stays within the printable
// width with each column in its own box. The columns stand at their widths
// (on the paper line scaled to the printable width, or in true
// millimetres), narrowed all alike where the table is wider than the
// printable width, but not below kLeastTableScale, and each at least as
// wide as `leastWidths` asks (twips a column needs to hold its texts at
// the least size; none given, the widths suffice). Where the row fits with
// width to spare, the columns narrower than `fullWidths` asks (twips to
// hold their texts at the font's size) share it, each widened by the same
// part of what it lacks. A row that no longer fits the printable width so
// folds: each line holds the next columns that
// fit it (a column wider than it by itself narrowed to it). The filler of
// a line runs to its end: the right margin, or 210 mm of the scaled paper
// line where that one line holds the row.
RowPlaces PlaceRowFields(const ColumnWidths& widthsMm, int columns, ColumnScale scale, double printableWidth,
                         double pageWidth, const std::vector<double>& leastWidths = {},
                         const std::vector<double>& fullWidths = {});

// The key that ends section `s`'s rows: its own, or its key and "_END".
std::string SectionEndKey(const ReportSectionTable& sections, int s);

// The rows a table section delivers, read ahead of FetchRow from a copy of
// its reader standing after the section's key: each row's items, up to the
// end key or the end of the file.
std::vector<std::vector<std::string>> PeekRows(TextReader in, int columns, const std::string& endKey);

// Detail fields "Field0" .. "Field<columns - 1>", one a column, placed by
// PlaceRowFields for the texts of `rows`, and the fillers:
// "Field<columns>" on the row's last line, "Filler<line>" on each line
// before it. A column's texts share one size: the font size, or the
// smaller one its widest text fits its box at, never below the least size
// (kLeastTableScale); a text too wide for the printable width even at that
// size wraps in its cell, which grows.
void AddRowFields(Report& sub, const ColumnWidths& widthsMm, int columns, ColumnScale scale, double printableWidth,
                  double pageWidth, double rowHeight, double fontSize,
                  const std::vector<std::vector<std::string>>& rows = {});
// Group footer labels "Label0" .. for the comment lines, from `top` down
// (in `band` when given: a design whose comment stands in its group header).
void AddCommentLabels(Report& sub, int lines, double top, double width, double rowHeight,
                      double fontSize, Band* band = nullptr);

// Opens a hand-off file; throws ReportError when it cannot be read.
TextReader OpenHandOff(const std::string& path, size_t limit = kTextFileLimit);
// Reads items up to and including `key`; false when the file ends first.
bool SeekItem(TextReader& in, const std::string& key);
// The next `lines` lines into the comment labels, without their quotes.
void ReadCommentLines(TextReader& in, Report& sub, int lines, Band* band = nullptr);

// The row shading of a section: Phase is -1 before the first shaded row,
// then 0 (this row shaded) and 1 (this row white) in turn.
struct RowShade {
  bool On = false;
  Color Shade = kWhite;
  int Phase = -1;
};

// Reads the next row of `columns` items into the detail fields. A row whose
// first item passes `startsShading` starts the shading. True when the end
// key was read (the section has no more rows).
bool FetchRow(TextReader& in, Report& sub, int columns, const std::string& endKey,
              RowShade& shade, bool (*startsShading)(const std::string& firstItem));

}  // namespace zel::report
