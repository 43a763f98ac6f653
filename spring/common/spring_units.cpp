// The two operations of the spring calculators' unit switch; see
// spring_units.h.
#include "spring/common/spring_units.h"

#include <cmath>

#include "common/textio.h"
#include "common/units.h"

namespace zel {

SpringUnitSystem SpringUnitSystemFor(int unitMode) {
  SpringUnitSystem u;
  if (unitMode == kUnitSI) {
    u.UnitMode = kUnitSI;
    u.UnitFactor = kGravityFactor;
    u.StressLabel = "(N/mm2)";
    u.LoadLabel = "(N)";
    u.RateLabel = "(N/mm)";
    u.GColumnTitle = "G(N/mm2)";
  } else {
    u.UnitMode = kUnitEngineering;
    u.UnitFactor = 1.0;
    u.StressLabel = "(kgf/mm2)";
    u.LoadLabel = "(kgf)";
    u.RateLabel = "(kgf/mm)";
    u.GColumnTitle = "G(kgf/mm2)";
  }
  return u;
}

std::string GColumnText(double matTabG, int unitMode) {
  if (unitMode != kUnitSI) return ValueText(matTabG);
  return ValueText(std::floor(matTabG * kGravityFactor + 0.5));
}

void ConvertTypedForceTexts(const std::vector<std::string*>& texts, int fromMode, int toMode) {
  const bool fromSI = fromMode == kUnitSI;
  const bool toSI = toMode == kUnitSI;
  if (fromSI == toSI) return;
  for (std::string* text : texts) {
    if (text) *text = ConvertForceText(*text, !toSI);
  }
}

SpringMessage UnitSwitchQuestion() {
  return {"単位変更", "単位を変更するとUNDO情報がクリアされますがよろしいですか？",
          vbOKCancel + vbExclamation, -1};
}

}  // namespace zel
