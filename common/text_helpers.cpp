/*
 * Turns single lines of text into fields, numbers and comparisons, and writes fields back as
 * lines. The number readers build on ParseNumberText, which trims the line, checks its form by
 * hand and only then has CFormStrtod compute the value. ParseWholeText and WrittenWhole add the
 * 16-bit range and their own rule for fractions. The quoting functions come in pairs, a writer
 * matched to its reader.
 */
#include "common/text_helpers.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "common/control_code.h"
#include "common/format.h"

namespace zel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Without the inner cast a byte from 0x80 up could reach toupper as a negative value, for which it
// is undefined.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

double CFormStrtod(const char* text, char** end) {
  // Made once, on the first call, and kept until the program ends, so that reading a number does
  // not create a locale each time.
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return ::strtod_l(text, end, cLocale);
}

std::string TrimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

std::optional<std::string> OnlyListField(std::string_view line) {
  const std::string t = TrimBlanks(line);
  if (t.empty() || t.front() != '"') {
    if (t.find(',') != std::string::npos) return std::nullopt;
    return t;
  }
  std::string field;
  for (size_t p = 1; p < t.size(); ++p) {
    if (t[p] != '"') {
      field += t[p];
    } else if (p + 1 < t.size() && t[p + 1] == '"') {
      field += '"';
      // Steps over the second quote of the pair: "a""b" gives a"b, and only the last quote counts
      // as the closing one.
      ++p;
    } else {
      // The closing quote ends the line, blanks aside (TrimBlanks took them).
      if (p + 1 != t.size()) return std::nullopt;
      return TrimBlanks(field);
    }
  }
  return std::nullopt;
}

std::string UnquotedLine(const std::string& line) {
  // A lone quote is both front and back; the size test keeps size() - 2 from wrapping around.
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') return line.substr(1, line.size() - 2);
  return line;
}

std::string UnquotedLineWriting(const std::string& text) {
  return UnquotedLine(text) == text ? text : "\"" + text + "\"";
}

std::string ListFieldLine(const std::string& field) {
  if (field.find_first_of(",\"") == std::string::npos) return field;
  std::string line = "\"";
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  return line + '"';
}

bool HoldsControlCharacter(std::string_view text) {
  for (const char c : text) {
    if (c != '\t' && IsControlByte(c)) return true;
  }
  return false;
}

std::string UpperAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = Upper(c);
  return s;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return !suffix.empty() && text.size() >= suffix.size() &&
         UpperAscii(text.substr(text.size() - suffix.size())) == UpperAscii(suffix);
}

std::optional<double> ParseNumberText(std::string_view text) {
  std::string s = TrimBlanks(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-" do
  // not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (Upper(s[i]) == 'E' || Upper(s[i]) == 'D')) {
    s[i] = 'E';  // strtod knows no D exponent
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  // Refuses forms strtod would accept, such as "0x10" (stopped at the x) or "inf".
  if (i != s.size()) return std::nullopt;
  const double v = CFormStrtod(s.c_str());
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool SameNumberText(std::string_view a, std::string_view b) {
  const auto x = ParseNumberText(a);
  const auto y = ParseNumberText(b);
  return x && y ? *x == *y : TrimBlanks(a) == TrimBlanks(b);
}

std::optional<int> ParseWholeText(std::string_view text) {
  const auto v = ParseNumberText(text);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);  // the default rounding: half to even
  // Tested after rounding: "32767.4" gives 32767, but "32767.5" rounds to 32768 and is refused.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int>(r);
}

std::optional<int> WrittenWhole(std::string_view text) {
  const std::string s = TrimBlanks(text);
  if (s.size() > kNumberLineLength) return std::nullopt;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Looks past the sign, so "-01" is refused too; "0" and "0.0" go on.
  if (i + 1 < s.size() && s[i] == '0' && s[i + 1] >= '0' && s[i + 1] <= '9') return std::nullopt;
  const auto v = ParseNumberText(s);
  if (!v || *v != std::trunc(*v) || *v < -32768.0 || *v > 32767.0) return std::nullopt;
  return static_cast<int>(*v);
}

int HeldSmallInt(double value) {
  // NaN fails both comparisons below and would reach lround, so it goes first.
  if (std::isnan(value)) return 0;
  if (value <= -32768.0) return -32768;
  if (value >= 32767.0) return 32767;
  return static_cast<int>(std::lround(value));
}

}  // namespace zel
