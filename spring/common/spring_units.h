// The unit switch of the spring calculators, as two operations.
//
// Forces, spring constants and stresses are held in kgf, kgf/mm and kgf/mm²
// whatever is shown. Applying a unit system gives the factor that turns held
// values into shown ones and the captions that go with it (the unit labels and
// the G column of the material grid); it is all a whole-data load needs,
// because a data file's texts are already in its own system. Converting the
// typed force and stress texts belongs to the user's switch alone, from the
// system shown to the one chosen.
#pragma once

#include <string>
#include <vector>

#include "spring/common/spring_results.h"

namespace zel {

inline constexpr int kUnitSI = 0;
inline constexpr int kUnitEngineering = 1;

// What a unit system sets in a spring window.
struct SpringUnitSystem {
  int UnitMode = kUnitSI;
  double UnitFactor = 9.80665;  // shown force unit per kgf; exactly 1 in kgf
  std::string StressLabel;      // LblTanStress: "(N/mm2)" or "(kgf/mm2)"
  std::string LoadLabel;        // LblTanLoad: "(N)" or "(kgf)"
  std::string RateLabel;        // LblTanBaneK: "(N/mm)" or "(kgf/mm)"
  std::string GColumnTitle;     // column 4 of GridZai: "G(N/mm2)" or "G(kgf/mm2)"
};

// The unit system of the option index `unitMode`: 0 SI, anything else
// engineering units.
SpringUnitSystem SpringUnitSystemFor(int unitMode);

// The G column's cell for a table value in kgf/mm²: under SI units the whole
// number of G·9.80665 rounded half up, under engineering units the value as
// read.
std::string GColumnText(double matTabG, int unitMode);

// The typed texts carrying a force, spring constant or stress, put from the
// system `fromMode` into `toMode`: each replaced by its leading number
// multiplied (to SI) or divided (to engineering units) by 9.80665, written with
// up to 15 significant digits. Nothing happens when the two are equal.
void ConvertTypedForceTexts(const std::vector<std::string*>& texts, int fromMode, int toMode);

// The question of a unit switch while the undo list holds steps (OK goes on).
SpringMessage UnitSwitchQuestion();

}  // namespace zel
