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

std::string PlainNumberText(double value) {
  // NumberText writes ".5" and "-.5" as the one-item-a-line form does; a
  // label shows the zero before the point.
  std::string s = NumberText(value);
  if (s.size() >= 1 && s[0] == '.') return "0" + s;
  if (s.size() >= 2 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
  return s;
}

std::string SignedText(double value) {
  const std::string s = PlainNumberText(value);
  return !s.empty() && s[0] == '-' ? s : " " + s;
}

}  // namespace zel
