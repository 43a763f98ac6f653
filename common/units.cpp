// The one conversion between SI and engineering units; see units.h.
#include "common/units.h"

#include "common/switched_texts.h"

namespace zel {

double ConvertForceValue(double value, bool toEngineering) {
  return toEngineering ? value / kGravityFactor : value * kGravityFactor;
}

std::string ConvertForceText(std::string_view text, bool toEngineering) {
  return ConvertedNumberText(text, [toEngineering](double v) { return ConvertForceValue(v, toEngineering); });
}

}  // namespace zel
