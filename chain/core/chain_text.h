// The text forms of the chain calculator's numbers: how a box's text is read
// as a number or a whole number, and how a number is written on a label, in
// a list entry or in an undo record. Kept in one place so that the window,
// the calculation and the data file read and write numbers alike.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// The leading decimal number of a text, blanks skipped; 0 when the text does
// not begin with a number (an overflow or NaN also reads 0).
double ChainNumber(std::string_view text);

// The whole number of a text: its leading number taken to the nearest
// integer, halves to the even neighbour, held within the 16-bit range.
int ChainWhole(std::string_view text);

// Plain number text: the general decimal form with up to 15 significant
// digits and no leading blank (4.81 for 1.3 × 3.7, 0.65, -2).
std::string PlainNumberText(double value);

// Signed-blank number text: the plain form with a blank in front when the
// value is not negative (" 7", " 1.3", "-1").
std::string SignedText(double value);

}  // namespace zel
