// What a switch writes into a number box, and the text it keeps for the way
// back.
//
// A unit switch converts a box's number into the other unit; a basis or
// shape switch shows in the box the number of the other basis. Either way the
// box's text is rewritten, and two rules keep the number the user typed:
//   - a number the switch computes is written with the significant digits
//     that hold it (SwitchedNumberText), never cut to a few decimals, so a
//     nonzero never shows as 0 and the results of the converted inputs are
//     those of the typed ones;
//   - a switch there and back, with no edit of the box in between, gives
//     back exactly the text the user typed, not the conversion of a
//     conversion (SwitchedTexts).
// Every window's switch that rewrites a box passes through here.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zel {

// The significant digits a switched number is written with: those a double
// holds reliably, so that the number read back is the one computed.
inline constexpr int kSwitchedDigits = 15;

// A number as a switch writes it into a box: up to kSwitchedDigits
// significant digits, in plain decimals (no exponent, which no number box
// takes from the keys), trailing zeros and a trailing point dropped, a zero
// before the point of a magnitude below 1 ("0.0000003", "-4.903325",
// "135.622256326064"); 0 and -0 are "0". A magnitude whose plain decimals
// would pass kNumberLineLength characters keeps the exponent form NumberText
// writes.
std::string SwitchedNumberText(double value);

// The number of a box's text put through `convert`, as SwitchedNumberText
// writes it. A text that holds no number (empty, blanks, a sign or a point
// alone) stays as it is: what its box counts it as is the box's own rule.
std::string ConvertedNumberText(std::string_view text, const std::function<double(double)>& convert);
// ConvertedNumberText of the number multiplied by `factor`.
std::string ScaledNumberText(std::string_view text, double factor);

// The texts typed into the boxes a switch rewrote, one set per switch (a
// window with a unit switch and a basis switch keeps one of each, so that
// the two unwind in turn). A box is named by a number its window gives it
// (its undo item, its index); a state is the switch's position (a unit
// system, a basis, a tab, or a window's own code for a pair of switches).
class SwitchedTexts {
 public:
  // The text `box` shows after the switch from state `from` to state `to`,
  // where it shows `shown` now and the switch's own text for it is
  // `written`. When the box still shows what this set's last switch wrote
  // and `to` is the state the user typed it in, the typed text comes back;
  // otherwise `written`, and the box's typed text is kept (the text shown
  // now, unless it is still the last switch's) for a later switch back.
  std::string Switch(int box, const std::string& shown, int from, int to, const std::string& written);

  // Forgets what was typed into every box (new data, a file read, a new
  // calculation that makes the shown numbers the inputs), or into one.
  void Forget() { kept_.clear(); }
  void Forget(int box) { kept_.erase(box); }

 private:
  struct Kept {
    int typedIn = 0;
    std::string typed;
    std::string written;
  };
  std::map<int, Kept> kept_;
};

}  // namespace zel
