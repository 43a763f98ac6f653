#include "belt/core/belt_format.h"

#include <algorithm>
#include <cmath>

#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

std::string BeltNumberText(double value) { return DisplayNumberText(value); }

std::string FormatFixedWidth(double value, int width, int decimals) {
  const std::string t = BeltNumberText(value);
  const int n = static_cast<int>(BeltNumberText(std::floor(value)).size());
  // The exponent form is one number only whole: cut to the field, 1.2E-05
  // would become "1.2E-", which reads as 1.2. It keeps its blanks in front
  // and every character.
  if (t.find('E') != std::string::npos) return std::string(static_cast<size_t>(std::max(width - n, 0)), ' ') + t;
  // A whole part wider than the field gives the number whole, with at most
  // `decimals` decimals, rather than no text: a box never loses a number
  // because it is wide.
  if (n > width + decimals) {
    return t.find('.') == std::string::npos ? t : t.substr(0, static_cast<size_t>(n + decimals + 1));
  }
  const size_t keep = static_cast<size_t>(width + decimals + 1);
  if (n > width) return t.substr(0, keep);
  return (std::string(static_cast<size_t>(width - n), ' ') + t).substr(0, keep);
}

double FixedWidthValue(double value, int width, int decimals) {
  const double kept = Val(FormatFixedWidth(value, width, decimals));
  return std::isfinite(kept) ? kept : 0.0;
}

std::string FormatFixedWidthTrim(double& value, int width, int decimals) {
  if (value > -1e-6 && value < 1e-6) value = 0;
  return TrimBlanks(FormatFixedWidth(value, width, decimals));
}

}  // namespace zel
