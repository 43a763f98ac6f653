// Timing of one shaft calculation on a 100-node shaft: at the default
// subdivision (4) and at the highest one the mesh counts allow (110).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_tables.h"

namespace zel {
namespace {

ShaftModel HundredNodeShaft(int divSetting) {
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

ShaftMaterialBoxes Steel() {
  return {"21000", "8100", "7.85", "S45C", "60", "36", "36"};
}

void BM_ShaftCalculation(benchmark::State& state) {
  const int div = static_cast<int>(state.range(0));
  const ShaftModel base = HundredNodeShaft(div);
  ShaftCalcHooks hooks;
  hooks.Confirm = [](const ShaftMessage&) { return true; };
  for (auto _ : state) {
    ShaftModel m = base;
    ShaftResults r;
    const ShaftCalcResult out = CalculateShaft(m, Steel(), r, hooks);
    if (out.Outcome != ShaftCalcOutcome::Done) {
      state.SkipWithError("calculation refused");
      break;
    }
    const ShaftResultLabels labels = CalcResultLabels(m, r);
    ShaftResultTables tables;
    ShowShaftResults(m, r, "8100", labels, tables);
    benchmark::DoNotOptimize(tables);
  }
  state.counters["equations"] = 3.0 * (99 * div + 1);
}

BENCHMARK(BM_ShaftCalculation)->Arg(4)->Arg(110)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
