/*
 * Works out, from the texts of the screw window, the load a chosen thread may carry or the first
 * thread of the table that carries a load, and then the engaged threads and their length.
 * CalcBoltTension leaves its quantities in BoltWorking, where BoltBoxesForMode later finds the
 * load or the designation to hand to the other mode. The unit switch and the mode switch share one
 * SwitchedTexts: its key 0 serves the load box and the thread row alike, told apart by the
 * quantity in the state, so each call must pass the state the text really stands in.
 */
#include "screw_bearing/core/bolt_calc.h"

#include <optional>

#include "common/format.h"
#include "common/textio.h"
#include "common/units.h"

namespace zel {

namespace {

const char* ForceUnit(int unitSystem) { return unitSystem == 1 ? "(kgf)" : "(N)"; }
const char* StressUnit(int unitSystem) { return unitSystem == 1 ? "(kgf/mm^2)" : "(N/mm^2)"; }

}  // namespace

double AllowableLoad(const ThreadRow& row, double sigma, bool torsion) {
  // With D1 = 10 and sigma = 100 this gives 100 · 0.7854 · 100 ≈ 7854, and with torsion 5890.5.
  double wa = row.D1 * row.D1 * (kBoltPi / 4) * sigma;
  if (torsion) wa *= kTorsionFactor;
  return wa;
}

BoltModeCaptions BoltCaptionsOf(int calcMode) {
  if (calcMode == kBoltFromLoad) return {"引張り荷重　Ｗ", "ねじの呼び"};
  return {"ねじの呼び", "引張り荷重　Ｗ"};
}

BoltOutcome CalcBoltTension(const BoltInputs& in, const std::vector<ThreadRow>& table, BoltWorking& w) {
  BoltOutcome out;
  // The captions are set before the first return, so an input without a result still shows its
  // units.
  for (int i = 1; i <= 5; ++i) out.LblTan[static_cast<size_t>(i)] = StressUnit(in.UnitSystem);
  const bool loadMode = in.CalcMode == kBoltFromLoad;
  out.LblTan[0] = loadMode ? ForceUnit(in.UnitSystem) : "";
  out.LblTan[6] = loadMode ? "" : ForceUnit(in.UnitSystem);

  // These overwrite the old values even when the input is then refused, so `w` counts as a result
  // only together with Shown.
  w.Sigma = Val(in.TxtData[1]);
  w.Q = Val(in.TxtData[2]);
  if (!(w.Sigma > 0) || !(w.Q > 0)) return out;

  auto take = [&w](const ThreadRow& row) {
    w.Designation = row.Name;
    w.P = row.P;
    w.D = row.D;
    w.D1 = row.D1;
  };
  if (!loadMode) {
    if (in.ListIndex < 0 || in.ListIndex >= static_cast<int>(table.size())) return out;
    const ThreadRow& row = table[static_cast<size_t>(in.ListIndex)];
    take(row);
    if (!ThreadRowUsable(row)) {
      out.UnusableRow = in.ListIndex;
      return out;
    }
    w.W = AllowableLoad(row, w.Sigma, in.Torsion);
    int decimals = 0;
    out.LblClc[0] = FormatFixed(w.W, decimals);
  } else {
    w.W = Val(in.TxtData[0]);
    if (!(w.W > 0)) return out;
    // The comparison is strict: a thread that carries exactly the load is passed over. With sigma
    // = 100 and minor diameters 8 and 10 (about 5027 and 7854), a load of 6000 takes the second
    // row.
    for (size_t r = 0; r < table.size(); ++r) {
      if (!ThreadRowUsable(table[r])) {
        out.UnusableRow = static_cast<int>(r);
        return out;
      }
      take(table[r]);
      if (AllowableLoad(table[r], w.Sigma, in.Torsion) > w.W) {
        out.FoundRow = static_cast<int>(r);
        break;
      }
    }
    if (out.FoundRow < 0) {
      out.NotFound = true;
      return out;
    }
    out.LblClc[0] = w.Designation + " ";
  }

  // The load over the flank pressure is the area needed, divided here by one thread's ring area
  // π/4 · (D² - D1²). For W = 7854, Q = 10, D = 12 and D1 = 10 that is 1000 / 44 ≈ 22.7 threads.
  // ThreadRowUsable has kept the divisor above 0.
  w.N = (w.W / w.Q / kBoltPi * 4) / (w.D * w.D - w.D1 * w.D1);
  w.H = w.N * w.P;
  const std::array<std::pair<double*, int>, 5> rows = {
      {{&w.N, 1}, {&w.H, 3}, {&w.D, 3}, {&w.D1, 3}, {&w.P, 3}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    int decimals = rows[i].second;
    out.LblClc[i + 1] = FormatFixed(*rows[i].first, decimals);
  }
  out.Shown = true;
  return out;
}

namespace {

// What the mode's first input holds: a load in a unit, or a thread (its row).
constexpr int kLoadQuantity = 0, kThreadQuantity = 1;

}  // namespace

std::array<std::string, 3> ConvertBoltBoxes(const std::array<std::string, 3>& texts, int toUnit, int calcMode,
                                            SwitchedTexts& kept) {
  std::array<std::string, 3> out = texts;
  // The old unit is taken to be the other one, so a call with the unit already in force would
  // convert the texts a second time.
  const int fromUnit = toUnit == 1 ? 0 : 1;
  auto convert = [&](size_t i) {
    out[i] = kept.Switch(static_cast<int>(i), texts[i], SwitchState(0, fromUnit), SwitchState(0, toUnit),
                         ConvertForceText(texts[i], toUnit == 1));
  };
  convert(1);
  convert(2);
  if (calcMode == kBoltFromLoad) {
    out[0] = kept.Switch(kBoltModeInputKey, texts[0], SwitchState(kLoadQuantity, fromUnit),
                         SwitchState(kLoadQuantity, toUnit), ConvertForceText(texts[0], toUnit == 1));
  }
  return out;
}

BoltModeBoxes BoltBoxesForMode(const BoltModeBoxes& shown, int fromMode, int toMode, int unitSystem,
                               const BoltWorking& w, bool resultShown, const std::vector<ThreadRow>& table,
                               SwitchedTexts& kept) {
  if (fromMode == toMode) return shown;
  const int load = SwitchState(kLoadQuantity, unitSystem), thread = SwitchState(kThreadQuantity);
  BoltModeBoxes out = shown;
  const std::string row = std::to_string(shown.ListIndex);
  if (toMode == kBoltFromLoad) {
    std::optional<std::string> given;
    if (resultShown) given = FormatDecimals(w.W, 0);
    out.Load = kept.Switch(kBoltModeInputKey, row, thread, load, given);
  } else {
    std::optional<std::string> given;
    const int found = resultShown && !w.Designation.empty() ? ThreadRowNamed(table, w.Designation) : -1;
    if (found >= 0) given = std::to_string(found);
    // The list row travels through the kept texts as a string; "-1" stands for no selection when
    // there is nothing else to show.
    out.ListIndex = static_cast<int>(Val(kept.Switch(kBoltModeInputKey, shown.Load, load, thread, given, "-1")));
  }
  return out;
}

void BoltModeSwitchUndone(const BoltModeBoxes& shown, int mode, int unitSystem, SwitchedTexts& kept) {
  if (mode == kBoltFromLoad) {
    kept.Restored(kBoltModeInputKey, shown.Load, SwitchState(kLoadQuantity, unitSystem));
  } else {
    kept.Restored(kBoltModeInputKey, std::to_string(shown.ListIndex), SwitchState(kThreadQuantity));
  }
}

}  // namespace zel
