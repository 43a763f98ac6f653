// Where a report text may go onto a new line: as Japanese text is set, so
// that a value on the paper reads as the value it is. Every wrapped text of
// the reports (the comment lines, the heading's title, file-name and date
// line and caption, a cell too wide for its row) is broken here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zel::report {

// The width of a line of text, in any unit the caller chooses.
using LineWidth = std::function<double(const std::string& line)>;

// The text broken into lines no wider than `width` by `measure`: at each
// line end it holds (CR LF, CR or LF; a final one adds no line), and where
// the next piece would not fit, at the last place before it where a line
// may end. A line may end after a blank (the blanks at the break are left
// out) and between two characters of Japanese script, but never inside a
// number or a word of Latin letters (half or full width, with the points,
// commas, slashes and signs inside them, and a number's sign before its
// digits: −, －, ‐, ＋ as well as - and +), never before a closing bracket
// or punctuation (。．、，）」 and their like, a small kana, "ー") and
// never after an opening bracket. A piece wider than a line by itself is
// cut at the last character that fits; a line holds at least one character.
std::vector<std::string> BreakLines(const std::string& text, double width, const LineWidth& measure);

}  // namespace zel::report
