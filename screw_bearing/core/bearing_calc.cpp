#include "screw_bearing/core/bearing_calc.h"

#include <cmath>
#include <optional>

#include "common/format.h"
#include "common/textio.h"
#include "common/units.h"

namespace zel {

BearingModeCaptions BearingCaptionsOf(int calcMode) {
  switch (calcMode) {
    case kBearingFromLife:
      return {"寿命時間　Ｌｈ", "基本動定格荷重　Ｃ", "寿命係数　ｆｈ"};
    case kBearingFromFactor:
      return {"寿命係数　ｆｈ", "基本動定格荷重　Ｃ", "寿命時間　Ｌｈ"};
    default:
      return {"基本動定格荷重　Ｃ", "寿命時間　Ｌｈ", "寿命係数　ｆｈ"};
  }
}

BearingOutcome CalcBearingLife(const BearingInputs& in, BearingWorking& w) {
  BearingOutcome out;
  const char* force = in.UnitSystem == 1 ? "(kgf)" : "(N)";
  switch (in.CalcMode) {
    case kBearingFromRating:
      out.LblTan = {force, force, "(h)", ""};
      break;
    case kBearingFromLife:
      out.LblTan = {"(h)", force, force, ""};
      break;
    case kBearingFromFactor:
      out.LblTan = {"", force, force, "(h)"};
      break;
    default:
      break;
  }
  const double p = in.BearingType != 0 ? 10.0 / 3.0 : 3.0;
  w.LifeExponent = p;
  w.LoadP = Val(in.TxtData[1]);
  w.SpeedN = Val(in.TxtData[2]);
  if (!(w.LoadP > 0 && w.SpeedN > 0)) return out;

  const double fn = std::pow(33.3 / w.SpeedN, 1.0 / p);
  int d0 = 0, d1 = 1;
  switch (in.CalcMode) {
    case kBearingFromRating: {
      w.LoadRatingC = Val(in.TxtData[0]);
      if (!(w.LoadRatingC > 0)) return out;
      w.LifeFactor = fn * w.LoadRatingC / w.LoadP;
      out.LblClc[1] = FormatFixed(w.LifeFactor, d1);
      // The life follows the factor as shown, rounded to one decimal.
      w.LifeHours = 500 * std::pow(Val(out.LblClc[1]), p);
      out.LblClc[0] = FormatFixed(w.LifeHours, d0);
      break;
    }
    case kBearingFromLife: {
      w.LifeHours = Val(in.TxtData[0]);
      if (!(w.LifeHours > 0)) return out;
      w.LoadRatingC = w.LoadP * std::pow(w.LifeHours * 60 * w.SpeedN / 1e6, 1.0 / p);
      w.LifeFactor = fn * w.LoadRatingC / w.LoadP;
      out.LblClc[0] = FormatFixed(w.LoadRatingC, d0);
      out.LblClc[1] = FormatFixed(w.LifeFactor, d1);
      break;
    }
    case kBearingFromFactor: {
      w.LifeFactor = Val(in.TxtData[0]);
      if (!(w.LifeFactor > 0)) return out;
      w.LoadRatingC = w.LifeFactor / fn * w.LoadP;
      w.LifeHours = 500 * std::pow(w.LifeFactor, p);
      int dh = 0;
      out.LblClc[0] = FormatFixed(w.LoadRatingC, d0);
      out.LblClc[1] = FormatFixed(w.LifeHours, dh);
      break;
    }
    default:
      return out;
  }
  out.Shown = true;
  return out;
}

namespace {

// What box 0 holds in a mode: C in a unit, Lh or fh; P is a force.
constexpr int kRatingQuantity = 0, kLifeQuantity = 1, kFactorQuantity = 2;
int FirstBoxState(int calcMode, int unitSystem) {
  switch (calcMode) {
    case kBearingFromLife: return SwitchState(kLifeQuantity);
    case kBearingFromFactor: return SwitchState(kFactorQuantity);
    default: return SwitchState(kRatingQuantity, unitSystem);
  }
}

}  // namespace

std::array<std::string, 3> BearingBoxesForMode(const std::array<std::string, 3>& texts, int fromMode, int toMode,
                                               int unitSystem, const BearingWorking& w, bool resultShown,
                                               SwitchedTexts& kept) {
  std::array<std::string, 3> boxes = texts;
  std::string held;
  switch (toMode) {
    case kBearingFromRating:
      held = FormatDecimals(w.LoadRatingC, 0);
      break;
    case kBearingFromLife:
      held = FormatDecimals(w.LifeHours, 0);
      break;
    case kBearingFromFactor:
      held = FormatDecimals(w.LifeFactor, 1);
      break;
    default:
      return boxes;
  }
  boxes[0] = kept.Switch(0, texts[0], FirstBoxState(fromMode, unitSystem), FirstBoxState(toMode, unitSystem),
                         resultShown ? std::optional<std::string>(held) : std::nullopt);
  return boxes;
}

std::array<std::string, 3> ConvertBearingBoxes(const std::array<std::string, 3>& texts, int toUnit, int calcMode,
                                               SwitchedTexts& kept) {
  std::array<std::string, 3> out = texts;
  const int fromUnit = toUnit == 1 ? 0 : 1;
  auto convert = [&](size_t i, int quantity) {
    out[i] = kept.Switch(static_cast<int>(i), texts[i], SwitchState(quantity, fromUnit), SwitchState(quantity, toUnit),
                         ConvertForceText(texts[i], toUnit == 1));
  };
  if (calcMode == kBearingFromRating) convert(0, kRatingQuantity);
  convert(1, 0);
  return out;
}

void BearingModeSwitchUndone(const std::array<std::string, 3>& texts, int mode, int unitSystem, SwitchedTexts& kept) {
  kept.Restored(0, texts[0], FirstBoxState(mode, unitSystem));
}

}  // namespace zel
