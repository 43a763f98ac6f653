// Rounding and text forms of shown values, and the result table and comment
// list of the spring calculators; see spring_results.h.
#include "spring/common/spring_results.h"

#include <cmath>

#include "common/format.h"
#include "common/textio.h"

namespace zel {

double RoundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double sign = value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0;
  return std::floor(scale * std::fabs(value) + 0.5) * sign / scale;
}

std::string ValueText(double value) {
  if (!std::isfinite(value)) return {};
  return DisplayNumberText(value);
}

std::string RoundedText(double value, int decimals) {
  return ValueText(RoundToDecimals(value, decimals));
}

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  return FormatDecimals(value, decimals);
}

void SpringResults::SetRow(int row, const std::string& item, const std::string& value) {
  if (row < 1 || row > kResultCapacity) return;
  ResultItem[row] = item;
  ResultValue[row] = value;
  ResultIsNumber[row] = false;
  if (row > ResultRows) ResultRows = row;
}

namespace {
constexpr const char* kWindingItem = "巻方向";
}  // namespace

std::string WindingText(bool rightHand) { return rightHand ? "右" : "左"; }

void SpringResults::SetWindingRow(int row, bool rightHand) { SetRow(row, kWindingItem, WindingText(rightHand)); }

void SpringResults::TakeWinding(bool rightHand) {
  for (int row = 1; row <= ResultRows && row <= kResultCapacity; ++row) {
    if (ResultItem[row] == kWindingItem) ResultValue[row] = WindingText(rightHand);
  }
}

void SpringResults::SetNumberRow(int row, const std::string& item, const std::string& value) {
  SetRow(row, item, value);
  if (row >= 1 && row <= kResultCapacity) ResultIsNumber[row] = true;
}

void SpringResults::ClearComments() {
  CommentColor.fill(ColorWhite);
  for (auto& text : CommentText) text.clear();
  CommentCount = 0;
}

void SpringResults::AddComment(const std::string& text, Color color) {
  if (CommentCount >= kCommentCapacity) return;
  ++CommentCount;
  CommentText[CommentCount] = text;
  CommentColor[CommentCount] = color;
}

}  // namespace zel
