#include "common/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Appends |magnitude| (finite) with `decimals` places (0 or more), rounding
// half away from zero on the value's 15-significant-digit decimal form, so
// that 2.675 rounds to 2.68 as a designer reads it: the integer digits
// without leading zeros ("0" when none is left) and, with decimals, "." and
// every decimal. Written straight into `out`, without a format string or a
// buffer on the heap: the result tables format thousands of numbers.
void AppendRounded(double magnitude, int decimals, std::string& out) {
  // d.dddddddddddddde±XX, the digits of printf's "%.14e".
  char buf[32];
  const char* const end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
  char sig[15];
  sig[0] = buf[0];
  std::memcpy(sig + 1, buf + 2, 14);
  int exponent = 0;
  for (const char* p = buf + 18; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  if (buf[17] == '-') exponent = -exponent;
  // The digits stand for 0.d1d2...d15 × 10^(exponent + 1): `lead` zeros
  // before them when the point comes earlier, zeros after them as far as
  // needed.
  int pointPos = exponent + 1;  // digits before the point
  int lead = 0;
  if (pointPos < 0) {
    lead = -pointPos;
    pointPos = 0;
  }
  const auto digit = [&](int k) { return k >= lead && k - lead < 15 ? sig[k - lead] : '0'; };
  const int keep = pointPos + decimals;
  // Rounding up adds one at the last kept digit that is not 9; the nines
  // after it become zeros. With none, a leading 1 comes before them all.
  const bool roundUp = digit(keep) >= '5';
  int bumped = keep;
  if (roundUp) {
    bumped = keep - 1;
    while (bumped >= 0 && digit(bumped) == '9') --bumped;
  }
  const auto rounded = [&](int k) -> char {
    if (k < bumped) return digit(k);
    return k == bumped ? static_cast<char>(digit(k) + 1) : '0';
  };
  bool any = false;
  if (roundUp && bumped < 0) {
    out.push_back('1');
    any = true;
  }
  for (int k = 0; k < pointPos; ++k) {
    const char c = rounded(k);
    if (!any && c == '0') continue;
    out.push_back(c);
    any = true;
  }
  if (!any) out.push_back('0');
  if (decimals >= 1) {
    out.push_back('.');
    for (int k = pointPos; k < keep; ++k) out.push_back(rounded(k));
  }
}

// Whether a formatted number shows nothing but zeros.
bool AllZero(std::string_view digits) { return digits.find_first_not_of("0.") == std::string_view::npos; }

// Steps shared by FormatFixed and FormatTrim: the pattern "#####0.0##…",
// after a leading blank, or "-" for a negative value that does not show as 0.
// The caller has made sure the value is finite.
std::string SignedPattern(double& value, int& decimals) {
  if (std::fabs(value) < 1e-8) value = 0.0;
  if (value == 0.0) decimals = 0;
  const int places = decimals < 0 ? 0 : decimals;
  std::string text(1, ' ');
  AppendRounded(std::fabs(value), places, text);
  if (places >= 1) {
    // The first decimal always shows; the others only when not trailing zeros.
    const size_t point = text.find('.');
    const size_t last = text.find_last_not_of('0');
    text.resize(std::max(last, point + 1) + 1);
  }
  if (value < 0 && !AllZero(std::string_view(text).substr(1))) text[0] = '-';
  return text;
}

}  // namespace

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  const int places = decimals < 0 ? 0 : decimals;
  std::string text(1, '-');
  AppendRounded(std::fabs(value), places, text);
  if (!(value < 0 && !AllZero(std::string_view(text).substr(1)))) text.erase(0, 1);
  return text;
}

std::string FormatDecimalsBetween(double value, int minDecimals, int maxDecimals) {
  std::string text = FormatDecimals(value, maxDecimals);
  if (text == kNotFiniteText) return text;
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const size_t keep = point + 1 + static_cast<size_t>(minDecimals < 0 ? 0 : minDecimals);
  while (text.size() > keep && text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

namespace {

bool EndsWithPointZero(const std::string& s) {
  return s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0;
}

// The length of NumberText(floor(|value|)): the digits of a whole number
// below 1e15, which it writes as they are.
int IntegerDigits(double value) {
  const double whole = std::floor(std::fabs(value));
  if (!(whole < 1e15)) return static_cast<int>(NumberText(whole).size());
  int digits = 1;
  for (auto n = static_cast<std::uint64_t>(whole); n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace

std::string FormatFixed(double& value, int& decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  return SignedPattern(value, decimals);
}

std::string FormatTrim(double& value, int& decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  std::string text = SignedPattern(value, decimals);
  if (text[0] == ' ') text.erase(0, 1);
  if (EndsWithPointZero(text)) text.resize(text.size() - 2);
  return text;
}

std::string FormatTrimSigned(double& value, int& decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  std::string text = SignedPattern(value, decimals);
  if (EndsWithPointZero(text)) text.resize(text.size() - 2);
  return text;
}

std::string FormatSignificant(double value) {
  if (!std::isfinite(value)) return kNotFiniteText;
  const int n = IntegerDigits(value);
  int decimals = n < 6 ? 7 - n : 1;
  return FormatFixed(value, decimals);
}

std::string FormatSignificantWhole(double value) {
  if (!std::isfinite(value)) return kNotFiniteText;
  if (value == std::floor(value)) {
    int decimals = 0;
    return FormatFixed(value, decimals);
  }
  return FormatSignificant(value);
}

std::string FormatSignificantTrim(double value) {
  std::string text = FormatSignificant(value);
  if (EndsWithPointZero(text)) text.resize(text.size() - 2);
  return text;
}

namespace {

void Beep() {
  if (Platform* p = CurrentPlatform()) p->Beep();
}

}  // namespace

int FilterNumericKey(int key, int mode, const std::string& text, double& keyLimit, size_t at, size_t replaced) {
  if (keyLimit == 0) keyLimit = 1e20;
  auto refuse = [] {
    Beep();
    return 0;
  };
  if (std::fabs(Val(text)) > keyLimit && key != kKeyBack) return refuse();
  // Backspace only takes away: it cannot put a sign behind a digit.
  if (key != kKeyBack) {
    at = std::min(at, text.size());
    replaced = std::min(replaced, text.size() - at);
    const std::string_view all(text);
    const std::string_view before = all.substr(0, at);
    const std::string_view after = all.substr(at + replaced);
    const bool pointStays = before.find('.') != std::string_view::npos || after.find('.') != std::string_view::npos;
    if (key == '.' && pointStays) return refuse();
    if (key == '-' && !before.empty()) return refuse();
    if (before.empty() && !after.empty() && after.front() == '-') return refuse();
  }
  const bool digit = key >= '0' && key <= '9';
  switch (mode) {
    case 0:
      return digit || key == kKeyBack ? key : refuse();
    case 1:
      return digit || key == kKeyBack || key == '-' ? key : refuse();
    case 2:
      return digit || key == kKeyBack || key == '.' ? key : refuse();
    case 3:
      return digit || key == kKeyBack || key == '.' || key == '-' ? key : refuse();
    default:
      return 0;
  }
}

std::string_view TrimPastedText(std::string_view pasted) {
  constexpr std::string_view kAround = " \t\r\n";
  const size_t first = pasted.find_first_not_of(kAround);
  if (first == std::string_view::npos) return {};
  return pasted.substr(first, pasted.find_last_not_of(kAround) - first + 1);
}

std::optional<std::string> NumericPasteText(std::string_view pasted, int mode, double& keyLimit) {
  std::string text;
  for (const char c : TrimPastedText(pasted)) {
    const int key = static_cast<unsigned char>(c);
    // The filter always takes backspace, a key but no character of a number.
    if (key == kKeyBack || FilterNumericKey(key, mode, text, keyLimit) != key) return std::nullopt;
    text.push_back(c);
  }
  if (text.find_first_of("0123456789") == std::string::npos) {
    Beep();
    return std::nullopt;
  }
  return text;
}

bool NumberBoxCouldHold(std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.size() > kNumberLineLength) return false;
  if (ParseNumberText(trimmed)) return true;
  size_t i = trimmed.empty() || trimmed.front() != '-' ? 0 : 1;
  bool point = false;
  for (; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

bool IsNoNumberText(std::string_view text, bool numberRequired) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return numberRequired;
  return text.find_first_of("0123456789") == std::string_view::npos;
}

std::string NoNumberMessage(std::string_view caption) {
  return "「" + std::string(caption) + "」の値が数値ではありません．";
}

std::string OutOfRangeMessage(std::string_view caption, double least, double most) {
  return "「" + std::string(caption) + "」の値は " + NumberText(least) + " から " + NumberText(most) +
         " の範囲で入力してください．";
}

namespace {
int SmallWhole(double v) { return static_cast<int>(std::clamp(v, -32768.0, 32767.0)); }
}  // namespace

int NumberRange::LeastWhole() const { return SmallWhole(LeastHeld ? std::ceil(Least) : std::floor(Least) + 1); }

int NumberRange::MostWhole() const { return SmallWhole(std::floor(Most)); }

bool NumberRange::Holds(double value) const {
  return (LeastHeld ? value >= Least : value > Least) && value <= Most && (!Whole || value == std::floor(value));
}

std::string NumberRange::Text() const {
  const bool fromLeast = std::isfinite(Least), toMost = std::isfinite(Most);
  const std::string kind = Whole ? "整数" : "数値";
  if (!LeastHeld && !toMost) return DisplayNumberText(Least) + "より大きい" + kind;
  if (fromLeast && toMost) return DisplayNumberText(Least) + "から" + DisplayNumberText(Most) + "までの" + kind;
  if (toMost) return DisplayNumberText(Most) + "以下の" + kind;
  if (fromLeast) return DisplayNumberText(Least) + "以上の" + kind;
  return kind;
}

std::string NotAboveMessage(std::string_view caption, double bound) {
  return "「" + std::string(caption) + "」の値は " + NumberText(bound) + " より大きい数値で入力してください．";
}

}  // namespace zel
