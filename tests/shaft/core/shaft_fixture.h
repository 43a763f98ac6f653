// Small shafts for the tests of the shaft calculation.
#pragma once

#include <string>
#include <vector>

#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_model.h"

namespace zel::test {

// Steel-like material in engineering units (kgf, mm).
inline ShaftMaterialBoxes SteelBoxes() {
  ShaftMaterialBoxes b;
  b.TxtYang = "21000";
  b.TxtYoko = "8100";
  b.TxtMitudo = "7.85";
  b.TxtKigou = "SS400";
  b.TxtTuyosaM = "40";
  b.TxtTuyosaS = "24";
  b.TxtTuyosaT = "24";
  return b;
}

// A shaft with nodes at xs, the given supports ("" = free), one solid
// diameter for every element, engineering units, no loads.
inline ShaftModel MakeShaft(const std::vector<double>& xs, const std::vector<std::string>& supports,
                            double diameter = 50, int divSetting = 4) {
  ShaftModel m;
  m.UnitSystem = 1;
  m.UnitFactor = 1.0;
  m.DivSetting = divSetting;
  m.NodeCount = static_cast<int>(xs.size());
  for (int i = 1; i <= m.NodeCount; ++i) {
    m.NodeX[i] = xs[i - 1];
    const std::string& s = supports[i - 1];
    m.NodeSupport[i] = s.empty() ? kSupportFree : s;
    if (i < m.NodeCount) {
      m.DiaOut[i] = diameter;
      CalcSectionProperties(m, i);
    }
  }
  return m;
}

// The shaft of the benchmarks: 100 nodes 12.5 mm apart, supported at node 1
// and every 25th, point loads, bores, a uniform load, self-weight and a
// torque carried from node 10 to node 90; engineering units.
inline ShaftModel HundredNodeShaft(int divSetting) {
  ShaftModel m;
  m.UnitSystem = 1;
  m.UnitFactor = 1.0;
  m.DivSetting = divSetting;
  m.SelfWeightOn = 1;
  m.NodeCount = kShaftMaxNodes;
  for (int i = 1; i <= m.NodeCount; ++i) {
    m.NodeX[i] = 12.5 * (i - 1);
    m.NodeSupport[i] = (i == 1 || i % 25 == 0) ? kSupportSimple : kSupportFree;
    m.LoadF[i] = (i % 7 == 0) ? 150 : 0;
    if (i < m.NodeCount) {
      m.DiaOut[i] = 40 + (i % 5) * 5;
      m.DiaIn[i] = (i % 3 == 0) ? 10 : 0;
      m.LoadE[i] = 0.1;
      CalcSectionProperties(m, i);
    }
  }
  m.LoadT[10] = 5000;
  m.LoadT[90] = -5000;
  return m;
}

// Runs the whole calculation, answering the long-calculation question Yes.
inline ShaftCalcResult RunCalc(ShaftModel& m, ShaftResults& r,
                           const ShaftMaterialBoxes& boxes = SteelBoxes()) {
  ShaftCalcHooks hooks;
  hooks.Confirm = [](const ShaftMessage&) { return true; };
  return CalculateShaft(m, boxes, r, hooks);
}

}  // namespace zel::test
