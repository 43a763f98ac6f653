// The report's look as its window shows it: the font sizes and line
// spacings its lists offer, the range its margin boxes and spin bars hold,
// the picture scale it takes. The window fills its lists and holds its boxes
// from these declarations, the settings lines that keep the look take a
// stored value only when it is one of them, and every report door holds
// the look to them before it lays a report out, so that a report is laid
// out from the values the window shows and no other.
#pragma once

#include <array>

#include "common/format.h"
#include "common/report_settings.h"

namespace zel::report_look {

// The font size list (pt); each entry's value is its leading number.
inline constexpr std::array<const char*, 10> kFontSizeTexts = {"6 pt", "6.5pt", "7 pt", "7.5pt", "8 pt",
                                                               "8.5pt", "9 pt", "9.5pt", "10 pt", "10.5pt"};
// The line spacing list (pt), and the entry shown for a spacing it lacks.
inline constexpr std::array<const char*, 20> kLineSpacingTexts = {
    "0 pt",  "0.1pt", "0.2pt", "0.3pt", "0.4pt", "0.5pt", "0.6pt", "0.7pt", "0.8pt", "0.9pt",
    "1 pt",  "1.2pt", "1.4pt", "1.6pt", "1.8pt", "2 pt",  "2.5pt", "3 pt",  "4 pt",  "5 pt"};
inline constexpr int kDefaultLineSpacingEntry = 5;  // "0.5pt"
// The margin boxes and their spin bars (mm).
inline constexpr double kMarginMin = 0;
inline constexpr double kMarginMax = 100;
// The fixed list's column widths (mm): whole millimetres, as the report
// sections keep them in 16 bits.
inline constexpr int kColumnWidthMin = 0;
inline constexpr int kColumnWidthMax = 32767;
// The ranges the margin and width boxes hold; a template file's widths are
// read by the width boxes' range.
inline constexpr NumberRange kMarginRange{kMarginMin, kMarginMax};
inline constexpr NumberRange kColumnWidthRange{kColumnWidthMin, kColumnWidthMax, true};
// The picture's scale (percent).
inline constexpr int kImgScaleMin = 10;
inline constexpr int kImgScaleMax = 100;

// The look of a first start, before its settings file: 8 pt, 0.4 pt
// between lines, margins of 10 mm.
void SetStartLook(ReportSettingsRecord& rs);

// The entry the font size list shows for `pt`: the nearest one (the first
// of two equally near), a size beyond the list its end.
int FontSizeEntry(double pt);
// The entry the line spacing list shows for `pt`: the one equal to it,
// else kDefaultLineSpacingEntry.
int LineSpacingEntry(double pt);
// The value of a list's entry.
double EntryValue(const char* text);
// A margin held to the boxes' range.
double HeldMargin(double mm);

// Whether a stored value is one the window shows as it stands: an entry of
// its list (compared in single precision, as the settings file keeps it), a
// margin within its range.
bool IsFontSize(double pt);
bool IsLineSpacing(double pt);
bool IsMargin(double mm);

// Holds the look of `rs` to what the window shows of it: the font size and
// the line spacing to the entries their lists show, the margins and the
// picture's scale to their ranges.
void HoldToWindow(ReportSettingsRecord& rs);

}  // namespace zel::report_look
