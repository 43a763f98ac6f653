// What the spring calculators hand from their calculation to their window and
// outputs: the message of a refused calculation, the rounding and the text
// form of every shown value, the back colours of values and comments that
// need attention, and the result table and evaluation comments that the
// report, CSV, HTML and clipboard outputs read after a calculation.
//
// Plain data: the cores fill it, the windows only show it.
#pragma once

#include <array>
#include <string>

#include "common/canvas.h"
#include "common/message_style.h"

namespace zel {

// A message box the window is to show, and the tab of Tab1 to select with it
// (-1: leave the tab as it is). Empty when there is nothing to show.
struct SpringMessage {
  std::string Title;
  std::string Text;
  int Icon = vbCritical;  // MsgStyle value: icon and buttons
  int Tab = -1;
  bool Empty() const { return Text.empty(); }
};

// Back colours of labels and comments.
inline constexpr Color ColorWhite = Rgb(255, 255, 255);
inline constexpr Color ColorNG = Rgb(255, 180, 180);
inline constexpr Color ColorCaution = Rgb(255, 255, 180);

// Evaluation level of a design.
enum SpringLevel : int { kLevelGood = 0, kLevelCaution = 1, kLevelNG = 2 };

// The value rounded half away from zero to `decimals` places:
// floor(10^decimals·|value| + 0.5)·sign(value) / 10^decimals. So 2.375 to 2
// gives 2.38 and −2.5 to 0 gives −3. It rounds the double it is given: 1.005
// to 2 gives 1, the double nearest to 1.005 lying below it, and 2.345 gives
// 2.35, its double lying above.
double RoundToDecimals(double value, int decimals);

// A value as a label, the result table and the outputs built from it show
// it: up to 15 significant digits, no trailing zeros, a zero before the
// point ("0.428743"; DisplayNumberText). An infinite or NaN value gives the
// empty text, so that nothing that is not a number reaches a label.
std::string ValueText(double value);
// RoundToDecimals, then ValueText. Beside the input assistants'
// RoundedText(double&, int) (common/input_assist.h) a call with a double
// variable is ambiguous where both headers are seen: call zel::RoundedText
// with a value there (RoundedText(double(x), 3)).
std::string RoundedText(double value, int decimals);
// A fixed number of decimals with trailing zeros kept (the "0.00" form);
// empty for an infinite or NaN value.
std::string FixedText(double value, int decimals);

// The coiling direction as the result table and the data sheet say it: "右"
// for a right-hand spring, else "左".
std::string WindingText(bool rightHand);

inline constexpr int kResultCapacity = 100;
inline constexpr int kCommentCapacity = 10;

// The result table (rows 1..ResultRows) and the evaluation comments
// (1..CommentCount) of the last calculation. Element 0 is never used.
struct SpringResults {
  std::array<std::string, kResultCapacity + 1> ResultItem;
  std::array<std::string, kResultCapacity + 1> ResultValue;
  // The value is a number the window shows, which the spreadsheet keeps as a
  // number; else a word or a name (kind, material, coiling direction).
  std::array<bool, kResultCapacity + 1> ResultIsNumber{};
  int ResultRows = 0;
  std::array<std::string, kCommentCapacity + 1> CommentText;
  std::array<Color, kCommentCapacity + 1> CommentColor{};
  int CommentCount = 0;

  // Row `row` of the table, its value a text; ResultRows grows to it.
  void SetRow(int row, const std::string& item, const std::string& value);
  // Row `row` of the table, its value a number the window shows.
  void SetNumberRow(int row, const std::string& item, const std::string& value);
  // Row `row` of the table, the coiling direction: "巻方向" and its
  // WindingText.
  void SetWindingRow(int row, bool rightHand);
  // The coiling direction's row, wherever the table holds it, says
  // `rightHand`: the winding is chosen after a calculation too, and changes
  // no number of it.
  void TakeWinding(bool rightHand);
  // All comment colours white and no comments.
  void ClearComments();
  // The next comment; nothing beyond kCommentCapacity.
  void AddComment(const std::string& text, Color color);
};

}  // namespace zel
