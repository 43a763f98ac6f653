// Painting a finished report: one page into a rectangle of any QPainter (a
// widget, a QPrinter page, a QPdfWriter page, a QImage), and a whole report
// into a PDF file.
#pragma once

#include <QFont>
#include <QRectF>
#include <string>

#include "report/handoff_data.h"
#include "report/report_engine.h"

class QPainter;

namespace zel::report {

// The IPA font standing in for the report font, sized in twips (its pixel
// size is the point size × 20), for painting and measuring in page twips.
QFont ReportQtFont(const Font& font);
// The width of a single-line text in that font, in twips: the width a page
// painter gives it at full size.
double ReportTextWidth(const Font& font, const std::string& text);
// The height in twips of a text wrapped at `width` twips, as a painter lays
// out a multi-line text: broken where BreakLines breaks it.
double WrappedTextHeight(const Font& font, const std::string& text, double width);
// The width of a box that holds a single-line text at its full size: the
// text and the room a painter keeps clear of the box's open end, also of
// a cell beside it whose text holds a blank `besideBlank` twips wide.
double ReportTextBoxWidth(const Font& font, const std::string& text, double besideBlank = 0);
// The size in points at which a painter draws a single-line text in a box
// `width` twips wide: the font's own, or the smaller one it is fitted to;
// beside a cell whose text holds a blank `besideBlank` twips wide, the text
// keeps clear of it by twice that (PaintReportPage).
double FittedTextSize(const Font& font, const std::string& text, double width, double besideBlank = 0);
// The widest run of blanks between the words of a text, in twips (0 when
// it has none).
double WidestBlank(const Font& font, const std::string& text);
// The text as a single-line box `width` twips wide holds it at the font's
// own size: as it stands when it fits, else with its middle left out for
// "…", its start and its end kept.
std::string MiddleElided(const Font& font, const std::string& text, double width);
// The width in mm of a comment line as the report prints it: the report's
// gothic at `fontSize` points, with the room a painter keeps clear of the
// label's end (ReportTextBoxWidth). The measure a calculator hands to
// CutCommentLines, so that every cut line prints whole at that size.
TextWidthMm CommentLineMeasure(double fontSize);

// Paints page `index` (0-based) of the report scaled into `target`, given in
// the painter's current coordinates. The painter's state is restored after.
// A single-line text of a cell or label that is wider than its box is drawn
// smaller until it fits, on the baseline it would have had, never cut; it
// keeps clear of the box's open end at least a character and twice the
// widest blank between its words.
void PaintReportPage(QPainter& painter, const FinishedReport& report, int index,
                     const QRectF& target);

// Writes every page to an A4 PDF file, one report page a PDF page. False
// when the file could not be written.
bool WriteReportPdf(const FinishedReport& report, const std::string& path,
                    const std::string& title);

}  // namespace zel::report
