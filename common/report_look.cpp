/*
 * Snaps a report's font size, line spacing, margins and picture scale to values its window can
 * show. EntryValue turns list texts into numbers, the entry functions turn numbers into list
 * indexes, and HoldToWindow goes there and back. The Is functions only test.
 */
#include "common/report_look.h"

#include <algorithm>
#include <cmath>

#include "common/textio.h"

namespace zel::report_look {

namespace {

// The settings files keep the look in single precision: 0.1 stored is the
// single nearest 0.1, which is the entry "0.1pt".
bool SameSingle(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

template <size_t N>
bool IsEntry(const std::array<const char*, N>& texts, double value) {
  return std::any_of(texts.begin(), texts.end(), [value](const char* t) { return SameSingle(EntryValue(t), value); });
}

}  // namespace

void SetStartLook(ReportSettingsRecord& rs) {
  rs.MarginTop = rs.MarginBottom = rs.MarginLeft = rs.MarginRight = 10;
  rs.FontSize = 8;
  rs.LineSpacing = 0.4;
}

double EntryValue(const char* text) { return Val(text); }

int FontSizeEntry(double pt) {
  // NaN and both infinities count as 0, so even +infinity gives the first entry.
  if (!std::isfinite(pt)) pt = 0;
  int best = 0;
  for (size_t i = 1; i < kFontSizeTexts.size(); ++i) {
    // Strict, so a tie keeps the earlier entry: 7.25 stays at index 2, "7 pt".
    if (std::abs(EntryValue(kFontSizeTexts[i]) - pt) <
        std::abs(EntryValue(kFontSizeTexts[static_cast<size_t>(best)]) - pt)) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

int LineSpacingEntry(double pt) {
  for (size_t i = 0; i < kLineSpacingTexts.size(); ++i) {
    if (SameSingle(EntryValue(kLineSpacingTexts[i]), pt)) return static_cast<int>(i);
  }
  // No nearest match here: 3.5 gives 0.5, not 3 or 4.
  return kDefaultLineSpacingEntry;
}

// NaN needs its own test, as clamp would pass it through.
double HeldMargin(double mm) { return std::isnan(mm) ? kMarginMin : std::clamp(mm, kMarginMin, kMarginMax); }

bool IsFontSize(double pt) { return IsEntry(kFontSizeTexts, pt); }

bool IsLineSpacing(double pt) { return IsEntry(kLineSpacingTexts, pt); }

bool IsMargin(double mm) { return mm >= kMarginMin && mm <= kMarginMax; }

// A second run changes nothing, since each result is already an entry or in range.
void HoldToWindow(ReportSettingsRecord& rs) {
  rs.FontSize = EntryValue(kFontSizeTexts[static_cast<size_t>(FontSizeEntry(rs.FontSize))]);
  rs.LineSpacing = EntryValue(kLineSpacingTexts[static_cast<size_t>(LineSpacingEntry(rs.LineSpacing))]);
  for (double* m : {&rs.MarginTop, &rs.MarginBottom, &rs.MarginLeft, &rs.MarginRight}) *m = HeldMargin(*m);
  rs.ImgScale = std::clamp(rs.ImgScale, kImgScaleMin, kImgScaleMax);
}

}  // namespace zel::report_look
