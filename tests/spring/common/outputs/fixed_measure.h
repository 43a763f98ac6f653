// A text measure of fixed metrics for the spring outputs' tests: a full-width
// character is one em wide, an ASCII one half an em, the em being the font
// size in points as millimetres (pt × 25.4 / 72). So an 8 pt line of fifty
// kanji is 141.1 mm, whatever fonts the machine has.
#pragma once

#include <string>

#include "report/handoff_data.h"

namespace zel::test {

inline double FixedWidthMm(const std::string& text, double fontSize) {
  const double em = fontSize * 25.4 / 72;
  double width = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += n == 1 ? em / 2 : em;
    i += n;
  }
  return width;
}

inline report::TextWidthMm FixedMeasure(double fontSize) {
  return [fontSize](const std::string& text) { return FixedWidthMm(text, fontSize); };
}

}  // namespace zel::test
