// Pieces that the master and section reports of both report families have in
// common: the page set-up of the master report, the result picture of its
// header (bitmap or line drawing replayed from ZEL8IMG.TMP), and the fields,
// comment labels and row delivery of a section subreport.
#pragma once

#include <array>
#include <string>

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
// below the title, which then takes the whole row.
void KeepTitleClearOfDate(Report& report);

// The caption line LblDspKind, once its caption is set: a caption too long
// for the printable width wraps at its size onto more lines, and the
// picture and the header's end move down by the height it grew.
void KeepCaptionWhole(Report& report);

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
// records on the page canvas. Sets LblDspKind's caption and the header's
// height (2 mm below the picture). Throws ReportError for a missing file.
// How a design sizes and captions the picture; the defaults are the shaft's
// and the fixed list's.
struct PictureRules {
  ScaleStyle Style = ScaleStyle::LeadingZero;
  ExtentOrder Extents = ExtentOrder::MinMax;
  double DrawingEnlarge = 1.2;  // the line drawing's natural size × this
  bool ShrinkBitmap = true;     // a bitmap wider than the printable width is narrowed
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

// Detail fields "Field0" .. "Field<columns>": one a column at the column
// widths in mm (× widthFactor), and the filler after the last column that
// runs to 210 mm and carries only the shading.
void AddRowFields(Report& sub, const ColumnWidths& widthsMm, int columns, double widthFactor,
                  double rowHeight, double fontSize);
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
