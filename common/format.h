// Number formatting shared by every calculator, and the numeric key filter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

// What every formatter below gives for an infinite value or NaN, as the
// result tables show a value they cannot give. The caller's variables stay
// as they are.
inline constexpr const char* kNotFiniteText = "*****";

// Fixed pattern with one decimal always shown and further decimals only when
// not zero ("#####0.0##"), rounding half away from zero, a blank in front of a
// non-negative result. A magnitude below 1e-8 becomes 0 and a zero value sets
// the decimals to 0; both changes reach the caller's variables.
std::string FormatFixed(double& value, int& decimals);
// Same pattern without the leading blank, a trailing ".0" cut.
std::string FormatTrim(double& value, int& decimals);
// FormatTrim's text with FormatFixed's leading blank for a value that is not
// negative, so that signed results line up in a column of labels: the
// trailing ".0" is cut first, then the blank put in front (" 2", "-0.25").
// The caller's value and decimals change as FormatFixed changes them.
std::string FormatTrimSigned(double& value, int& decimals);
// About seven significant digits: 7 − (integer digits) decimals below six
// integer digits, else one; leading blank.
std::string FormatSignificant(double value);
// As FormatSignificant, but a whole number gets no decimals.
std::string FormatSignificantWhole(double value);
// As FormatSignificant with a trailing ".0" cut; the leading blank stays.
std::string FormatSignificantTrim(double value);

// The value with exactly `decimals` places (0 or more), rounding half away
// from zero; a minus sign only when the rounded value is not zero. No blank.
std::string FormatDecimals(double value, int decimals);

// At least `minDecimals` and at most `maxDecimals` places, rounding half away
// from zero; a minus sign only when the rounded value is not zero. The
// patterns "0.000#" (3, 4) and "0.0#" (1, 2).
std::string FormatDecimalsBetween(double value, int minDecimals, int maxDecimals);

// Convenience forms that leave the caller's values alone.
inline std::string FormatFixedValue(double value, int decimals) {
  return FormatFixed(value, decimals);
}
inline std::string FormatTrimValue(double value, int decimals) {
  return FormatTrim(value, decimals);
}

// Key codes of the classic key-press handlers.
enum KeyCode : int {
  kKeyCtrlC = 3,
  kKeyBack = 8,
  kKeyEnter = 13,
  kKeyCtrlV = 22,
  kKeyCtrlY = 25,
  kKeyCtrlZ = 26,
};

// Key filter of the numeric boxes. Mode 0: digits; 1: digits and "-";
// 2: digits and "."; 3: digits, "." and "-"; backspace always. A second "."
// and a "-" in a text that begins with "-" are refused, and so is every key
// but backspace while the box's value exceeds keyLimit (0 means 1e20, and is
// replaced so). A refused key beeps and gives 0; an accepted key is returned.
// A mode outside 0..3 drops every key silently.
int FilterNumericKey(int key, int mode, const std::string& text, double& keyLimit);

// A pasted text less the blanks and line ends around it: a spreadsheet
// copies a cell with its line end, the suite's own numbers carry a leading
// blank.
std::string_view TrimPastedText(std::string_view pasted);

// A text pasted into a numeric box in place of its text, taken whole or not
// at all: every character of it (TrimPastedText) must pass FilterNumericKey
// as if typed one after the other into the empty box, else nothing is taken
// (and the refused key beeps), so that "1,5" never becomes 15.
std::optional<std::string> NumericPasteText(std::string_view pasted, int mode, double& keyLimit);

}  // namespace zel
