#include "common/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Formats |value| with `decimals` places (0 or more), rounding half away from
// zero on the value's 15-significant-digit decimal form, so that 2.675 rounds
// to 2.68 as a designer reads it. Returns the integer digits and the decimal
// digits separately.
void RoundDecimal(double magnitude, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", magnitude);  // d.dddddddddddddde±XX
  std::string digits;
  digits.push_back(buf[0]);
  digits.append(buf + 2, 14);
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // digits represent 0.d1d2...d15 × 10^(exponent+1); place the point.
  int pointPos = exponent + 1;  // digits before the point
  if (pointPos < 0) {
    digits.insert(0, static_cast<size_t>(-pointPos), '0');
    pointPos = 0;
  }
  if (static_cast<int>(digits.size()) < pointPos + decimals + 1) {
    digits.append(static_cast<size_t>(pointPos + decimals + 1 - static_cast<int>(digits.size())), '0');
  }
  const int keep = pointPos + decimals;
  std::string kept = digits.substr(0, static_cast<size_t>(keep));
  const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0) {
      if (kept[static_cast<size_t>(i)] == '9') {
        kept[static_cast<size_t>(i)] = '0';
        --i;
      } else {
        ++kept[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      kept.insert(0, "1");
      ++pointPos;
    }
  }
  intPart = kept.substr(0, static_cast<size_t>(pointPos));
  fracPart = kept.substr(static_cast<size_t>(pointPos));
  const size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

// Steps shared by FormatFixed and FormatTrim: the pattern "#####0.0##…".
// The caller has made sure the value is finite.
std::string Pattern(double& value, int& decimals) {
  if (std::fabs(value) < 1e-8) value = 0.0;
  if (value == 0.0) decimals = 0;
  const int places = decimals < 0 ? 0 : decimals;
  std::string intPart;
  std::string fracPart;
  RoundDecimal(std::fabs(value), places, intPart, fracPart);
  if (places >= 1) {
    // The first decimal always shows; the others only when not trailing zeros.
    size_t last = fracPart.find_last_not_of('0');
    size_t len = last == std::string::npos ? 1 : last + 1;
    if (len < 1) len = 1;
    fracPart = fracPart.substr(0, len);
  }
  std::string text = intPart;
  if (places >= 1) text += "." + fracPart;
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) text.insert(0, "-");
  return text;
}

}  // namespace

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  const int places = decimals < 0 ? 0 : decimals;
  std::string intPart;
  std::string fracPart;
  RoundDecimal(std::fabs(value), places, intPart, fracPart);
  std::string text = places >= 1 ? intPart + "." + fracPart : intPart;
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) text.insert(0, "-");
  return text;
}

namespace {

bool EndsWithPointZero(const std::string& s) {
  return s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0;
}

int IntegerDigits(double value) {
  return static_cast<int>(NumberText(std::floor(std::fabs(value))).size());
}

}  // namespace

std::string FormatFixed(double& value, int& decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  std::string text = Pattern(value, decimals);
  if (Val(text) >= 0) text.insert(0, " ");
  return text;
}

std::string FormatTrim(double& value, int& decimals) {
  if (!std::isfinite(value)) return kNotFiniteText;
  std::string text = Pattern(value, decimals);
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

int FilterNumericKey(int key, int mode, const std::string& text, double& keyLimit) {
  if (keyLimit == 0) keyLimit = 1e20;
  auto refuse = [] {
    if (Platform* p = CurrentPlatform()) p->Beep();
    return 0;
  };
  if (std::fabs(Val(text)) > keyLimit && key != kKeyBack) return refuse();
  if (key == '.' && text.find('.') != std::string::npos) return refuse();
  if (key == '-' && !text.empty() && text[0] == '-') return refuse();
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

}  // namespace zel
