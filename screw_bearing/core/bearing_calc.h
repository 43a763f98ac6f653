// The rolling-bearing life calculation: from the basic dynamic load rating C,
// the equivalent load P and the speed N the life factor fh and the rating
// life Lh in hours, or C from a required life, or C and Lh from a chosen life
// factor. Ball bearings take the life exponent 3, roller bearings 10/3.
#pragma once

#include <array>
#include <string>

#include "common/switched_texts.h"

namespace zel {

enum BearingMode : int { kBearingFromRating = 0, kBearingFromLife = 1, kBearingFromFactor = 2 };

// Values that outlive a calculation: a mode switch hands the quantity that
// becomes the input to its box.
struct BearingWorking {
  double LoadRatingC = 0, SpeedN = 0, LoadP = 0, LifeExponent = 3, LifeHours = 0, LifeFactor = 0;
};

struct BearingInputs {
  int UnitSystem = 0;   // 0 SI (N), 1 engineering units (kgf)
  int BearingType = 0;  // 0 ball, 1 roller
  int CalcMode = kBearingFromRating;
  std::array<std::string, 3> TxtData;  // the mode's input, P, N
};

struct BearingOutcome {
  bool Shown = false;
  std::array<std::string, 2> LblClc;  // empty when there is no result
  std::array<std::string, 4> LblTan;  // unit captions LblTan(0..3)
};

BearingOutcome CalcBearingLife(const BearingInputs& in, BearingWorking& w);

// The captions that follow the mode: LblData(0), LblKm(0), LblKm(1).
struct BearingModeCaptions {
  const char* LblData0;
  const char* LblKm0;
  const char* LblKm1;
};
BearingModeCaptions BearingCaptionsOf(int calcMode);

// What a mode switch from `fromMode` to `toMode` puts into the boxes
// `texts`: on the way back to the mode (and, for C, the unit) a box was
// typed in, with no edit of it or of P, N or the bearing type since, the
// typed text; else the last value of the quantity that becomes the input
// (C and Lh whole, fh with one decimal) when the last calculation gave a
// result (`resultShown`), which is then of the inputs as they stand; else
// the text typed in that mode before, or a blank (`kept`, which the unit
// switch shares). P and N are the same quantities in every mode and stay as
// they are.
std::array<std::string, 3> BearingBoxesForMode(const std::array<std::string, 3>& texts, int fromMode, int toMode,
                                               int unitSystem, const BearingWorking& w, bool resultShown,
                                               SwitchedTexts& kept);
// An undo of a mode switch put `texts` back in `mode`: box 0 stands as the
// switch found it (`kept`), so that the redo shows what the switch showed.
void BearingModeSwitchUndone(const std::array<std::string, 3>& texts, int mode, int unitSystem, SwitchedTexts& kept);


// The unit switch: the force inputs converted into the new unit with the
// digits that hold them (SwitchedNumberText), C only in the rating mode, P
// always; on the way back with no edit since, the texts typed (`kept`).
std::array<std::string, 3> ConvertBearingBoxes(const std::array<std::string, 3>& texts, int toUnit, int calcMode,
                                               SwitchedTexts& kept);

}  // namespace zel
