#include "chain/core/chain_text.h"

#include <cmath>

#include "common/textio.h"

namespace zel {

double ChainNumber(std::string_view text) {
  const double v = Val(text);
  return std::isfinite(v) ? v : 0.0;
}

int ChainWhole(std::string_view text) {
  double v = ChainNumber(text);
  if (v > 32767) v = 32767;
  if (v < -32768) v = -32768;
  return static_cast<int>(std::nearbyint(v));
}

std::string PlainNumberText(double value) { return DisplayNumberText(value); }

std::string SignedText(double value) {
  const std::string s = PlainNumberText(value);
  return !s.empty() && s[0] == '-' ? s : " " + s;
}

}  // namespace zel
