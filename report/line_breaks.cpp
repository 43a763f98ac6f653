#include "report/line_breaks.h"

#include <algorithm>
#include <string_view>

namespace zel::report {

namespace {

// A character of the text and the byte it starts at.
struct Char {
  char32_t code = 0;
  size_t at = 0;
};

std::vector<Char> Decode(std::string_view s) {
  std::vector<Char> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = std::min<size_t>(c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4, s.size() - i);
    char32_t code = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({code, i});
    i += n;
  }
  return out;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// A character of a number or of a word of Latin (or Greek) letters, with
// the signs, points, slashes and brackets that stand inside them
// ("1909.091", "2026/12/16", "(N·mm)", "８０％", "mm²").
bool IsWordChar(char32_t c) {
  return (c > 0x20 && c < 0x7F) || (c >= 0xA1 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF) ||
         (c >= 0xFF01 && c <= 0xFF5E) || c == 0xFF65;
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

// A sign directly before a number's digits (or before the point of ".5") is
// part of that number, whichever minus or plus an input method gives: it
// breaks as a digit does, so a line never ends between a sign and its
// digits, where the next line would read as the opposite value.
constexpr std::u32string_view kSigns = U"-+−－‐＋";

char32_t BreakClass(const std::vector<Char>& chars, size_t i) {
  const auto at = [&](size_t k) { return k < chars.size() ? chars[k].code : char32_t{0}; };
  const char32_t c = chars[i].code;
  if (kSigns.find(c) == std::u32string_view::npos) return c;
  const bool point = at(i + 1) == U'.' || at(i + 1) == U'．';
  return IsDigit(at(i + 1)) || (point && IsDigit(at(i + 2))) ? U'0' : c;
}

constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！゜ヽヾゝゞ々ー）］｝〕〉》」』】〙〗〟’”｠»‐゠–〜～"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ､｡｣･ｰｧｨｩｪｫｬｭｮｯ)]},.:;!?%‰℃°′″";
constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“｟«([{｢＄￥$";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// True when a line may end between `before` and `after`.
bool MayBreak(char32_t before, char32_t after) {
  if (IsBlank(after) || In(kNoLineStart, after)) return false;
  if (IsBlank(before)) return true;
  if (In(kNoLineEnd, before)) return false;
  return !(IsWordChar(before) && IsWordChar(after));
}

// The characters [from, to) of `text` without the blanks at their end.
std::string Trimmed(std::string_view text, const std::vector<Char>& chars, size_t from, size_t to) {
  while (to > from && IsBlank(chars[to - 1].code)) --to;
  const size_t begin = chars[from].at;
  const size_t end = to < chars.size() ? chars[to].at : text.size();
  return std::string(text.substr(begin, to > from ? end - begin : 0));
}

void BreakParagraph(std::string_view text, double width, const LineWidth& measure,
                    std::vector<std::string>& lines) {
  const std::vector<Char> chars = Decode(text);
  const size_t n = chars.size();
  if (n == 0) {
    lines.emplace_back();
    return;
  }
  std::vector<char32_t> kind(n);
  for (size_t i = 0; i < n; ++i) kind[i] = BreakClass(chars, i);
  std::vector<bool> breakable(n + 1, false);
  breakable[n] = true;
  for (size_t i = 1; i < n; ++i) breakable[i] = MayBreak(kind[i - 1], kind[i]);
  size_t start = 0;
  while (start < n) {
    size_t fit = start;  // the furthest place a line may end that fits
    for (size_t p = start + 1; p <= n; ++p) {
      if (!breakable[p]) continue;
      if (measure(Trimmed(text, chars, start, p)) > width) break;
      fit = p;
    }
    if (fit == start) {
      // A piece wider than a line by itself: cut at the last character that
      // fits, not before a character that may not begin a line.
      fit = start + 1;
      while (fit < n && measure(Trimmed(text, chars, start, fit + 1)) <= width) ++fit;
      if (fit < n && fit > start + 1 && In(kNoLineStart, kind[fit])) --fit;
    }
    lines.push_back(Trimmed(text, chars, start, fit));
    start = fit;
  }
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, double width, const LineWidth& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    BreakParagraph(std::string_view(text).substr(start, end - start), width, measure, lines);
    if (end == text.size()) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

}  // namespace zel::report
