// The two unit systems of the calculators' forces. Forces, moments,
// distributed loads, moduli and stresses stand either in SI units (N, N·mm,
// N/mm, N/mm²) or in engineering units (kgf, kgf·mm, kgf/mm, kgf/mm²); one
// kgf is 9.80665 N. Every switch between the two, of a held value or of the
// text of an input box, goes through these routines, so that all windows,
// files and tables convert alike.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Newtons in one kilogram-force (standard gravity).
inline constexpr double kGravityFactor = 9.80665;

// The force of one kgf in the unit shown: kGravityFactor under SI units,
// 1 under engineering units.
constexpr double UnitFactorFor(bool engineering) { return engineering ? 1.0 : kGravityFactor; }

// A force-bearing value put into the other unit system: divided by
// kGravityFactor going to engineering units, multiplied going to SI units.
double ConvertForceValue(double value, bool toEngineering);

// The text of an input box put into the other unit system: its number
// converted and written as a switch writes a number (SwitchedNumberText). A
// text that holds no number stays as it is. A switch there and back keeps
// the typed text through SwitchedTexts.
std::string ConvertForceText(std::string_view text, bool toEngineering);

}  // namespace zel
