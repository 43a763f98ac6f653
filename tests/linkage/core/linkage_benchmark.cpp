// Timing of a whole linkage run without a window: one crank driving
// crank-rockers through 360 steps of 1 degree, at 4, 38, 110 and 200 nodes
// (see CrankDrivenFourBars), velocities and accelerations included, the
// drawing hooks doing nothing. ms_per_step is the time of one step.
//
// BM_PairTableFloor is the work the step solver's tables take whatever the
// solver does: per step three calls, each saving the node pairs' values and
// states and clearing what is not fixed, the two half steps undone from the
// saved tables, and the positions read from node 1's pairs. The run is
// judged against it: their ratio should stay flat as the nodes grow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "common/geometry.h"
#include "tests/linkage/core/linkage_run_models.h"

namespace zel::linkage {
namespace {

using test_models::CrankDrivenFourBars;
using test_models::RunRig;

constexpr int kSteps = 360;

// The four-bar family of `nodes` nodes.
LinkageModel ModelOf(int nodes) {
  switch (nodes) {
    case 4:
      return CrankDrivenFourBars(1, 0, kSteps);
    case 38:
      return CrankDrivenFourBars(9, 2, kSteps);
    case 110:
      return CrankDrivenFourBars(9, 10, kSteps);
    default:
      return CrankDrivenFourBars(9, 20, kSteps);
  }
}

void SetPerStep(benchmark::State& state, double seconds) {
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["ms_per_step"] = steps > 0 ? seconds * 1000 / steps : 0;
}

void BM_LinkageRun(benchmark::State& state) {
  RunRig rig(ModelOf(static_cast<int>(state.range(0))));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (rig.Run() != RunEnd::Completed) {
      state.SkipWithError("the run did not complete");
      break;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(rig.Table.StepNodeX(kSteps, 2));
  }
  SetPerStep(state, seconds);
  state.counters["nodes"] = rig.Model.NodeCount();
}

void BM_PairTableFloor(benchmark::State& state) {
  RunRig rig(ModelOf(static_cast<int>(state.range(0))));
  PairTable& p = *rig.Pairs;
  const int n = rig.Model.NodeCount();
  p.FillFromNodes(rig.Model.Nodes);
  p.RestoreInitial();
  std::vector<double> x(static_cast<size_t>(n) + 1), y(static_cast<size_t>(n) + 1);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int s = 1; s <= kSteps; ++s) {
      for (int call = 0; call < 3; ++call) {
        for (int a = 1; a <= n; ++a)
          for (int b = 1; b <= n; ++b) {
            if (a == b) continue;
            p.ValueBackup(a, b) = p.Value(a, b);
            p.StateBackup(a, b) = p.State(a, b);
            if (p.State(a, b) != kPairFixed) p.State(a, b) = kPairUnknown;
          }
        if (call == 0) continue;
        for (int a = 1; a <= n; ++a)
          for (int b = 1; b <= n; ++b) {
            p.Value(a, b) = p.ValueBackup(a, b);
            p.State(a, b) = p.StateBackup(a, b);
          }
      }
      for (int k = 2; k <= n; ++k) {
        const double r = p.Value(1, k), a = DegToRad(p.Value(k, 1));
        x[static_cast<size_t>(k)] = r * std::cos(a);
        y[static_cast<size_t>(k)] = r * std::sin(a);
      }
      benchmark::DoNotOptimize(x.data());
      benchmark::DoNotOptimize(y.data());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  SetPerStep(state, seconds);
  state.counters["nodes"] = n;
}

BENCHMARK(BM_LinkageRun)->ArgName("nodes")->Arg(4)->Arg(38)->Arg(110)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairTableFloor)->ArgName("nodes")->Arg(4)->Arg(38)->Arg(110)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel::linkage

BENCHMARK_MAIN();
