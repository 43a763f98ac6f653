// Small text helpers every folder of the suite uses: trimming a value line,
// the ASCII upper case for comparing file names and extensions without
// regard to case, and reading a line that must hold a number and nothing
// else. Kept in one place so that every reader trims and compares alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

// Blanks and tabs at both ends removed.
std::string TrimBlanks(std::string_view text);

// The one field of a line that holds a field of a list alone: a quoted field
// runs to its closing quote ("" in it a quote, as a spreadsheet writes one),
// another to the line's end; blanks around it removed. Nothing when the line
// holds more than the field: a comma outside quotes (an item too many,
// "BELT,7"), text after the closing quote, a quote that never closes.
std::optional<std::string> OnlyListField(std::string_view line);

// A text its writer puts in double quotes on its own line (a title): the
// line less one pair of enclosing quotes; a line without them (one a person
// wrote) whole, blanks and all.
std::string UnquotedLine(const std::string& line);

// The line a text is written on so that UnquotedLine gives it back as it
// stands: the text itself, or, where it begins and ends with a double quote
// of its own (a name typed "M1" in quotes), the text in one more pair.
std::string UnquotedLineWriting(const std::string& text);

// A field's text written alone on its line so that OnlyListField reads it
// back: quoted, its quotes doubled, when it holds a comma or a quote.
std::string ListFieldLine(const std::string& field);

// True when `text` holds a control character (0x00 to 0x1F, or DEL) other
// than the tab, which every reader takes as a blank. No box or list of a
// window gives a value one, so a value line holding one ("1<NUL>0") is a
// damaged line, not a number to take the digits of.
bool HoldsControlCharacter(std::string_view text);

// The text with its ASCII letters in upper case; other bytes (the UTF-8 of
// Japanese text included) stay as they are.
std::string UpperAscii(std::string_view text);

// True when `text` ends in `suffix`, ASCII letters compared without regard
// to case ("data.z8jk" ends in "Z8JK"). An empty suffix never matches.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

// A number written alone on a line: blanks at both ends ignored; sign, digits,
// a point (".5", "-.25") and an exponent with E or D ("1E-05", "2.5E+20",
// "3D2"). Nothing for any other text, the empty text and an overflow
// included. Val (textio.h) is the lenient reader that takes a leading number.
std::optional<double> ParseNumberText(std::string_view text);

// True when two texts hold the same number ("2", " 2.0", "2E0"), or, where
// either holds none, are the same text but for the blanks at their ends: a
// box retyped to the number it held, a value written as the table writes it.
bool SameNumberText(std::string_view a, std::string_view b);

// strtod's reading of `text` (up to its first NUL) in the C form, the point
// as the decimal sign, whatever the locale the desktop gave the program; the
// position after the number in `end` when asked.
double CFormStrtod(const char* text, char** end = nullptr);

// A 16-bit whole number: a number as above, rounded half to even. Nothing
// when it is not a number or out of range.
std::optional<int> ParseWholeText(std::string_view text);

// A 16-bit whole number as a writer writes one in a file: a number as above
// whose value is whole (" 3 ", "3.0", "1E+2"), never with a leading zero
// before another digit ("01" is a 0 and a 1 whose line end was lost).
// Nothing for a fraction ("2.5", ".5"), any other text, one longer than
// kNumberLineLength and a value out of range: a place that holds a whole
// number, a switch or a list's choice never takes a fraction rounded to its
// neighbour.
std::optional<int> WrittenWhole(std::string_view text);

// A number read from a file (Val) held as a 16-bit whole number: rounded
// half away from zero, a value beyond -32768..32767 (an infinity included)
// becomes the nearer end, NaN 0. Never converts out of range.
int HeldSmallInt(double value);

}  // namespace zel
