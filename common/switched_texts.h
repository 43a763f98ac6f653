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
//     conversion, and a switch never shows a number the current inputs do
//     not give (SwitchedTexts).
// Every window's switch that rewrites a box passes through here.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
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

// The state of a box a switch rewrites: the quantity it holds (a load, a
// time, a life, a shape's dimension) and, for a quantity of the unit system,
// the unit system it is shown in (0 for one of no unit).
constexpr int SwitchState(int quantity, int unit = 0) { return quantity * 2 + unit; }

// The texts typed into the boxes switches rewrite, for the way back. A box is
// named by a number its window gives it (its undo item, its index); its
// state is what it holds (SwitchState, or a switch's own code where one
// switch alone rewrites it). A window keeps one set for all its switches, so
// that a way back through two switches (a unit and a mode) still ends at the
// text typed.
//
// What a switch shows in a box, in this order:
//   - on the way back to the state the text was typed in, with no edit of
//     the box since and no edit of what a number of another quantity was
//     computed from (Stale), the typed text;
//   - the number the current inputs give in the new state (`given`: a
//     conversion, a result of a calculation of the inputs as they stand);
//   - the text the user typed in the new state before;
//   - `otherwise` (a blank, or what the box holds before anything is typed,
//     such as a stored part's dimension).
// So a result held from inputs that are gone never comes back.
class SwitchedTexts {
 public:
  // The text `box` shows after the switch from state `from` to state `to`,
  // where it shows `shown` now. A box that shows something other than what
  // the last switch wrote into it was typed in `from`.
  std::string Switch(int box, const std::string& shown, int from, int to, const std::optional<std::string>& given,
                     const std::string& otherwise = {});

  // An input that the box's number in another quantity is computed from
  // changed: the way back to a text typed in another quantity than the one
  // the box shows leads to the number computed from the inputs as they
  // stand (or, when they give none, to the typed text still).
  void Stale(int box);
  void StaleAll();

  // An undo of a switch put back what the box showed in `state` before it:
  // the box stands as the switch found it, not as typed, so that the redo
  // takes the way the switch took.
  void Restored(int box, const std::string& shown, int state);

  // Forgets what was typed into every box (new data, a file read), or into one.
  void Forget() { kept_.clear(); }
  void Forget(int box) { kept_.erase(box); }

 private:
  struct Kept {
    std::map<int, std::string> typed;  // by state
    std::set<int> fresh;               // states whose typed text a way back gives
    std::string written;               // what the last switch wrote
    int writtenIn = 0;                 // and the state it wrote it in
  };
  void MakeStale(Kept& k);
  std::map<int, Kept> kept_;
};

}  // namespace zel
