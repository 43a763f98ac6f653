#include "screw_bearing/core/bolt_calc.h"

#include "common/format.h"
#include "common/textio.h"
#include "common/units.h"

namespace zel {

namespace {

const char* ForceUnit(int unitSystem) { return unitSystem == 1 ? "(kgf)" : "(N)"; }
const char* StressUnit(int unitSystem) { return unitSystem == 1 ? "(kgf/mm^2)" : "(N/mm^2)"; }

}  // namespace

double AllowableLoad(const ThreadRow& row, double sigma, bool torsion) {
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
  for (int i = 1; i <= 5; ++i) out.LblTan[static_cast<size_t>(i)] = StressUnit(in.UnitSystem);
  const bool loadMode = in.CalcMode == kBoltFromLoad;
  out.LblTan[0] = loadMode ? ForceUnit(in.UnitSystem) : "";
  out.LblTan[6] = loadMode ? "" : ForceUnit(in.UnitSystem);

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

std::array<std::string, 3> ConvertBoltBoxes(const std::array<std::string, 3>& texts, int toUnit, int calcMode,
                                            SwitchedTexts& kept) {
  std::array<std::string, 3> out = texts;
  const int fromUnit = toUnit == 1 ? 0 : 1;
  auto convert = [&](size_t i) {
    out[i] = kept.Switch(static_cast<int>(i), texts[i], fromUnit, toUnit, ConvertForceText(texts[i], toUnit == 1));
  };
  convert(1);
  convert(2);
  if (calcMode == kBoltFromLoad) convert(0);
  return out;
}

BoltModeBoxes BoltBoxesForMode(const BoltModeBoxes& shown, int fromMode, int toMode, int unitSystem,
                               const BoltWorking& w, const std::vector<ThreadRow>& table, SwitchedTexts& kept) {
  if (fromMode == toMode) return shown;
  // The load is a force: the way back leads to the typed load under the
  // unit it was typed in. The box that becomes hidden keeps its text, kept
  // as typed; the one that shows takes the last result.
  const int from = fromMode * 2 + unitSystem, to = toMode * 2 + unitSystem;
  BoltModeBoxes out = shown;
  const std::string row = std::to_string(shown.ListIndex);
  if (toMode == kBoltFromLoad) {
    kept.Switch(1, row, from, to, row);
    out.Load = kept.Switch(0, shown.Load, from, to, FormatDecimals(w.W, 0));
  } else {
    kept.Switch(0, shown.Load, from, to, shown.Load);
    const int found = w.Designation.empty() ? -1 : ThreadRowNamed(table, w.Designation);
    const std::string last = std::to_string(found >= 0 ? found : shown.ListIndex);
    out.ListIndex = static_cast<int>(Val(kept.Switch(1, row, from, to, last)));
  }
  return out;
}

}  // namespace zel
