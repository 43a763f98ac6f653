// The belt calculator's number texts: the fixed-width form of its table,
// results, data file and settings file (decimals cut, not rounded), the
// trimmed form of its outputs and move boxes, and the plain decimal text of
// a number as undo records and labels hold it.
#pragma once

#include <string>

namespace zel {

// The value with `width` places for the whole part (blanks in front when it
// needs fewer) and at most `decimals` decimals, cut; a whole part that needs
// more than width + decimals places is given whole, with at most `decimals`
// decimals ("12345678"). A whole value has no point ("   5"); an exponent
// form is given whole after its blanks ("   1.2E-05"), never cut to the
// field, where it would read as another number.
std::string FormatFixedWidth(double value, int width, int decimals);

// The number FormatFixedWidth's text reads as: what a box's number is kept
// as, the data file holding that text, so that the belt computed from it is
// the one a saved file (a continued run, an undo step) gives back.
double FixedWidthValue(double value, int width, int decimals);

// As FormatFixedWidth without blanks at either end. A magnitude below 1e-6
// is first set to 0 in the caller's variable.
std::string FormatFixedWidthTrim(double& value, int width, int decimals);
inline std::string FormatFixedWidthTrimValue(double value, int width, int decimals) {
  return FormatFixedWidthTrim(value, width, decimals);
}

// The plain decimal text of a number: up to 15 significant digits, a zero
// before the point ("0.5", "-3", "123.456").
std::string BeltNumberText(double value);

}  // namespace zel
