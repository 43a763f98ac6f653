// Number formatting shared by every calculator, and the numeric key filter.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "common/control_code.h"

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

// Key filter of the numeric boxes. Mode 0: digits; 1: digits and "-";
// 2: digits and "."; 3: digits, "." and "-"; backspace always. The key goes
// where the user types it: in place of the `replaced` characters of `text`
// from `at` (the selection), or in at `at` (the caret); an `at` past the
// text's end is its end. What the key leaves must still read as one number:
// a "-" only as the first character, one "." at most. So a "." beside a "."
// that stays is refused, a "-" anywhere but in front of a text without one,
// and any key typed in front of a leading "-". Every key but backspace is
// refused while the value of the whole text exceeds keyLimit (0 means 1e20,
// and is replaced so). A refused key beeps and gives 0; an accepted key is
// returned. A mode outside 0..3 drops every key silently.
int FilterNumericKey(int key, int mode, const std::string& text, double& keyLimit,
                     size_t at = std::string::npos, size_t replaced = 0);

// The most characters a number box takes from the user, typed or pasted,
// whatever its window allows it besides. A settings file keeps a box's text
// on a line of its own and takes back no line holding a number longer than
// this (a line of thousands of digits is damage), so what a user typed is
// always read back at the next start.
inline constexpr size_t kNumberLineLength = 64;

// True for a text a number box could hold, the rule of FilterNumericKey
// for the keys of every mode taken as a whole text: blanks at its ends
// aside, a "-" in front at most, then digits with one "." at most (a sign
// or a point alone, and the empty text, on the way to a number), or a
// number as the program writes one into a box or a file ("1E-05", "+2"),
// at most kNumberLineLength characters. Never "1,450", "12.5.3", "abc" or
// full-width digits, which no key puts into a box. A reader of a stored
// box text takes nothing else.
bool NumberBoxCouldHold(std::string_view text);

// A pasted text less the blanks and line ends around it: a spreadsheet
// copies a cell with its line end, the suite's own numbers carry a leading
// blank.
std::string_view TrimPastedText(std::string_view pasted);

// A text pasted into a numeric box in place of its text, taken whole or not
// at all: every character of it (TrimPastedText) must pass FilterNumericKey
// as if typed one after the other into the empty box, and it must hold a
// digit, else nothing is taken and a beep says so. So "1,5" never becomes
// 15, "10-20" never 10, and a sign, a point, blanks or an empty clipboard
// never empty the box.
std::optional<std::string> NumericPasteText(std::string_view pasted, int mode, double& keyLimit);

// A number box's text that is no number: not empty, blanks aside, and
// without a digit. The key filter lets a box hold a sign or a point alone
// ("-", ".", "-.") on the way to a number, and Val reads one as 0; where the
// program takes a box's value (a commit, a calculation, a save) such a text
// is taken nowhere: NoNumberMessage names the box and the text stays.
// Where a number is required (a row's value that a box edits, which no
// blank may turn into 0), an empty or blank text is no number either.
bool IsNoNumberText(std::string_view text, bool numberRequired = false);

// The message, under kNoNumberTitle, for the box with the caption `caption`
// whose text is no number.
std::string NoNumberMessage(std::string_view caption);
inline constexpr const char* kNoNumberTitle = "データチェック";

// The message, under kNoNumberTitle, for the box with the caption `caption`
// whose number lies outside the range from `least` to `most` it holds.
std::string OutOfRangeMessage(std::string_view caption, double least, double most);
// The same for a box whose number must be above `bound` and is not.
std::string NotAboveMessage(std::string_view caption, double bound);

// The numbers a number box holds where it holds fewer than every number (a
// margin within its spin bar's range, a width the report keeps in 16 bits,
// the cam's initial displacement that its box cuts at 1e8), declared once
// for the box and for every file that carries its value: the box holds its
// number to it (HoldNumberRange, or a cut of its own), and a file's line for
// the box is read by it (LineCursor::BoxText), so that no door takes a
// number that the box would then show otherwise or refuse.
struct NumberRange {
  double Least = -std::numeric_limits<double>::infinity();
  double Most = std::numeric_limits<double>::infinity();
  bool Whole = false;  // whole numbers alone (a count, whole millimetres)
  // False for the numbers above Least alone (a size drawn, which 0 would
  // leave out).
  bool LeastHeld = true;
  bool Holds(double value) const;
  // The least and the most 16-bit whole numbers within the range, for a
  // place that holds a whole number.
  int LeastWhole() const;
  int MostWhole() const;
  // What the range holds, as the refusal of a file's line says it:
  // "0から32767までの整数", "100000000以下の数値", "0より大きい数値".
  std::string Text() const;
};

}  // namespace zel
