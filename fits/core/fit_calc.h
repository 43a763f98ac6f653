// The fit calculation: from the nominal size text, the selected shaft and
// hole classes and the two tolerance tables, the captions of the fourteen
// result labels, the back colours of the two clearance boxes, the values the
// diagram is drawn from and whether a complete result stands.
//
// The limit deviations are written as "0.000#" texts and every later step
// reads them back from those texts, so the prefix of a class takes part in
// the value and two deviations that show alike compare equal (a minimum
// clearance of exactly 0). Nominal size, table values and clearances are
// single precision.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/canvas.h"
#include "fits/core/fit_tables.h"

namespace zel::fits {

// Upper limits (mm) of the nominal-size ranges 1..25; element 0 is the lower
// limit of range 1.
inline constexpr std::array<int, kSizeRanges + 1> kRangeLimits = {
    0, 3, 6, 10, 14, 18, 24, 30, 40, 50, 65, 80, 100, 120, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};

// The range a size belongs to (the first whose upper limit it does not
// exceed), 0 above 500 mm.
int SizeRange(float size);

inline constexpr Color kNoResultBack = Rgb(200, 200, 200);
inline constexpr Color kClearanceBack = Rgb(200, 200, 255);
inline constexpr Color kZeroBack = Rgb(200, 255, 200);
inline constexpr Color kInterferenceBack = Rgb(255, 200, 200);

inline constexpr const char* kOutOfRangeText = "範囲を越えています";
inline constexpr const char* kNoDataText = "公差データがありません";

struct FitInputs {
  std::string SizeText;  // the text of TxtKei
  int ShaftClassNo = 0;  // 0 while no entry is selected
  int HoleClassNo = 0;
  const ToleranceTable* Shafts = nullptr;
  const ToleranceTable* Holes = nullptr;
};

// How a run ended. A class whose table item of a deviation is empty at the
// range (one of its two or both) gives no result either (NoData): an empty
// value's deviation and limit size show nothing, the range is shown, the
// other values stand, so that the window names the value that is missing.
enum class FitOutcome {
  NoInput,     // empty size, size 0 or a class not selected: everything blank
  OutOfRange,  // above 500 mm
  NoData,      // a class with zeros written at the range, or a value missing there
  Complete,
};

struct FitResult {
  FitOutcome Outcome = FitOutcome::NoInput;
  float NominalSize = 0;
  std::string RangeLowText = "0", RangeHighText = "0";
  // LblUp(0..3), LblLo(0..3): shaft and hole deviation, shaft and hole limit size.
  std::array<std::string, 4> LblUp, LblLo;
  std::string LblKubun;
  // LblHame(0), (1): the captions of the two clearance rows; (2) the kind of fit.
  std::array<std::string, 3> LblHame;
  std::string LblMax, LblMin;
  // Back colours of LblMax and LblMin; nothing leaves them as they were.
  std::optional<Color> MaxBack, MinBack;
  // Deviations read back from the captions (mm) and the clearances.
  double es = 0, ei = 0, ES = 0, EI = 0;
  float MaxClearance = 0, MinClearance = 0;

  // ResultValid after the run: 1 for a complete result, otherwise 0; the
  // run without inputs blanks every result, so its outputs must not write
  // the emptied texts as a result either.
  int ResultValid() const { return Outcome == FitOutcome::Complete ? 1 : 0; }
};

FitResult CalcFit(const FitInputs& in);

// A deviation or limit size (mm) as "0.000#".
std::string DeviationText(double mm);
// A limit deviation label: the class's prefix, then the deviation (µm) in
// millimetres as DeviationText writes it; and the value the calculation
// reads back from it (the leading number, so the prefix takes part).
std::string DeviationLabel(const std::string& prefix, float micrometres);
double LabelDeviation(const std::string& prefix, float micrometres);
// A clearance or interference (mm) as its magnitude in micrometres, "0.0#"
// with a trailing ".0" cut.
std::string ClearanceText(float mm);

}  // namespace zel::fits
