// The number a switch writes into a box and the typed text it keeps; see
// switched_texts.h.
#include "common/switched_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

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
                                  const std::optional<std::string>& given, const std::string& otherwise) {
  if (from == to) return shown;
  const auto found = kept_.find(box);
  const bool untouched = found != kept_.end() && found->second.written == shown;
  Kept& k = kept_[box];
  if (!untouched) {
    // Typed (or put there by something other than a switch): the box's own
    // text now, and the only one a way back leads to.
    k.typed[from] = shown;
    k.fresh = {from};
  }
  const auto typed = k.typed.find(to);
  std::string text;
  if (typed != k.typed.end() && k.fresh.count(to) != 0) {
    text = typed->second;
  } else if (given) {
    text = *given;
  } else if (typed != k.typed.end()) {
    text = typed->second;
  } else {
    text = otherwise;
  }
  k.written = text;
  k.writtenIn = to;
  return text;
}

void SwitchedTexts::MakeStale(Kept& k) {
  // A unit system is no other quantity: a conversion needs no input.
  const int quantity = k.writtenIn / 2;
  for (auto it = k.fresh.begin(); it != k.fresh.end();) {
    it = *it / 2 != quantity ? k.fresh.erase(it) : std::next(it);
  }
}

void SwitchedTexts::Stale(int box) {
  if (const auto it = kept_.find(box); it != kept_.end()) MakeStale(it->second);
}

void SwitchedTexts::Restored(int box, const std::string& shown, int state) {
  const auto it = kept_.find(box);
  if (it == kept_.end()) return;
  it->second.written = shown;
  it->second.writtenIn = state;
}

void SwitchedTexts::StaleAll() {
  for (auto& [box, k] : kept_) MakeStale(k);
}

}  // namespace zel
