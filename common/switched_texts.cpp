// The number a switch writes into a box and the typed text it keeps; see
// switched_texts.h.
#include "common/switched_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/format.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

std::string SwitchedNumberText(double value) {
  if (value == 0.0) return "0";  // also -0
  if (!std::isfinite(value)) return NumberText(value);
  // The digits rounded to kSwitchedDigits and their exponent, then laid out
  // in plain decimals.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 kSwitchedDigits - 1);
  const std::string_view sci(buf, static_cast<size_t>(end.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits(sci.substr(0, e));
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  std::string text;
  if (exponent < 0) {
    text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text = digits + std::string(whole - digits.size(), '0');
    } else {
      text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  if (value < 0) text = "-" + text;
  // A magnitude whose plain decimals would not fit a number box (which would
  // cut the text) keeps its exponent, as the program writes a number into a
  // file; a box and a file both take that form.
  if (text.size() > kNumberLineLength) return NumberText(value);
  return text;
}

std::string ConvertedNumberText(std::string_view text, const std::function<double(double)>& convert) {
  if (TrimBlanks(text).empty() || IsNoNumberText(text)) return std::string(text);
  return SwitchedNumberText(convert(Val(text)));
}

std::string ScaledNumberText(std::string_view text, double factor) {
  return ConvertedNumberText(text, [factor](double v) { return v * factor; });
}

std::string SwitchedTexts::Switch(int box, const std::string& shown, int from, int to,
                                  const std::string& written) {
  if (from == to) return shown;
  auto it = kept_.find(box);
  const bool untouched = it != kept_.end() && it->second.written == shown;
  if (!untouched) {
    kept_[box] = {from, shown, written};
    return written;
  }
  if (it->second.typedIn == to) {
    std::string typed = std::move(it->second.typed);
    kept_.erase(it);
    return typed;
  }
  it->second.written = written;
  return written;
}

}  // namespace zel
