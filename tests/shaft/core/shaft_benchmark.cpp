// Timing of one shaft calculation on a 100-node shaft, its result labels and
// tables included: at the default subdivision (4) and at the highest one the
// mesh counts allow (110); with the solver's buffers kept from the previous
// calculation, as the window keeps them, and from cold. peak_MB is the most
// heap the calculation holds at once.
//
// BM_ArithmeticFloor is the arithmetic any solver of that mesh has to do, in
// its plainest form on buffers kept between runs: the element stiffnesses
// scattered into a band, a band Cholesky factorisation with its two
// triangular solves, and the element end forces. The calculation is judged
// against it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_tables.h"
#include "tests/shaft/core/shaft_fixture.h"
#include "tests/support/heap_peak.h"

namespace zel {
namespace {

using test::HundredNodeShaft;

ShaftMaterialBoxes Steel() {
  return {"21000", "8100", "7.85", "S45C", "60", "36", "36"};
}

// The calculation, its labels and its tables, as the calculate button runs them.
bool CalculateAndTabulate(ShaftModel& m, ShaftResults& r, ShaftResultTables& tables) {
  ShaftCalcHooks hooks;
  hooks.Confirm = [](const ShaftMessage&) { return true; };
  if (CalculateShaft(m, Steel(), r, hooks).Outcome != ShaftCalcOutcome::Done) return false;
  const ShaftResultLabels labels = CalcResultLabels(m, r);
  ShowShaftResults(m, r, "8100", labels, tables);
  return true;
}

void BM_ShaftCalculation(benchmark::State& state) {
  const int div = static_cast<int>(state.range(0));
  const bool keepBuffers = state.range(1) != 0;
  const ShaftModel base = HundredNodeShaft(div);
  testing_heap::PeakScope heap;
  ShaftResults kept;  // the window's: its buffers serve every calculation
  for (auto _ : state) {
    ShaftModel m = base;
    ShaftResults fresh;
    ShaftResultTables tables;
    if (!CalculateAndTabulate(m, keepBuffers ? kept : fresh, tables)) {
      state.SkipWithError("calculation refused");
      break;
    }
    benchmark::DoNotOptimize(tables);
  }
  state.counters["equations"] = 3.0 * (99 * div + 1);
  state.counters["peak_MB"] = heap.PeakMegabytes();
}

BENCHMARK(BM_ShaftCalculation)
    ->ArgNames({"div", "reuse"})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Args({110, 1})
    ->Args({110, 0})
    ->Unit(benchmark::kMillisecond);

// ---- the arithmetic floor ---------------------------------------------------------------

// The mesh of a calculated shaft: equation numbers, coordinates, sections
// and loads, taken from the solver once.
struct Mesh {
  int nodes = 0, equations = 0, half = 0;
  std::vector<std::array<int, 4>> dof;
  std::vector<double> x, a, i, e;
  std::vector<std::array<double, 4>> load;
};

Mesh MeshOf(int div) {
  ShaftModel m = HundredNodeShaft(div);
  ShaftResults r;
  ShaftResultTables tables;
  CalculateAndTabulate(m, r, tables);
  const FemEngine& f = r.Fem;
  Mesh mesh;
  mesh.nodes = f.FemNodeCount;
  mesh.equations = f.FemEqCount;
  mesh.dof.assign(f.FemDof.begin(), f.FemDof.begin() + mesh.nodes + 1);
  mesh.x.assign(f.FemX.begin(), f.FemX.begin() + mesh.nodes + 1);
  mesh.a.assign(f.FemA.begin(), f.FemA.begin() + mesh.nodes + 1);
  mesh.i.assign(f.FemI.begin(), f.FemI.begin() + mesh.nodes + 1);
  mesh.e.assign(f.FemE.begin(), f.FemE.begin() + mesh.nodes + 1);
  mesh.load.assign(f.FemLoad.begin(), f.FemLoad.begin() + mesh.nodes + 1);
  // The widest coupling of two equations: X couples with X only.
  for (int n = 1; n < mesh.nodes; ++n) {
    for (int j = 1; j <= 3; ++j) {
      for (int k = 1; k <= 3; ++k) {
        const int p = mesh.dof[n][j], q = mesh.dof[n + 1][k];
        if (p != 0 && q != 0 && ((j == 1) == (k == 1))) mesh.half = std::max(mesh.half, q - p);
      }
    }
  }
  return mesh;
}

// The non-zero entries of the stiffness of a straight element along X, in
// its lower triangle: (row, column, which of ka, -ka, kb, -kb, kc, -kc, kd, kh).
struct Entry {
  int r, c, term;
};
constexpr Entry kLower[] = {{1, 1, 0}, {4, 1, 1}, {4, 4, 0}, {2, 2, 2}, {3, 2, 4}, {3, 3, 6}, {5, 2, 3},
                            {5, 3, 5}, {5, 5, 2}, {6, 2, 4}, {6, 3, 7}, {6, 5, 5}, {6, 6, 6}};

void BM_ArithmeticFloor(benchmark::State& state) {
  const Mesh mesh = MeshOf(static_cast<int>(state.range(0)));
  const int n = mesh.equations;
  const int h = mesh.half;
  const size_t width = static_cast<size_t>(h) + 1;  // row r: columns r - h .. r
  std::vector<double> band, rhs, inverse, endForces;
  for (auto _ : state) {
    band.assign(static_cast<size_t>(n + 1) * width, 0.0);
    rhs.assign(static_cast<size_t>(n) + 1, 0.0);
    inverse.resize(static_cast<size_t>(n) + 1);
    endForces.resize(static_cast<size_t>(mesh.nodes) * 6);
    double* const L = band.data();
    const auto at = [&](int r, int c) -> double& { return L[static_cast<size_t>(r) * width + (c - r + h)]; };
    const auto terms = [&](int el, double t[8]) {
      const double l = mesh.x[el + 1] - mesh.x[el];
      const double ei = mesh.e[el] * mesh.i[el];
      t[0] = mesh.e[el] * mesh.a[el] / l;
      t[1] = -t[0];
      t[2] = 12 * ei / (l * l * l);
      t[3] = -t[2];
      t[4] = 6 * ei / (l * l);
      t[5] = -t[4];
      t[6] = 4 * ei / l;
      t[7] = t[6] / 2;
    };
    const auto dofs = [&](int el, int d[7]) {
      for (int j = 1; j <= 3; ++j) {
        d[j] = mesh.dof[el][j];
        d[j + 3] = mesh.dof[el + 1][j];
      }
    };
    for (int el = 1; el < mesh.nodes; ++el) {
      double t[8];
      int d[7];
      terms(el, t);
      dofs(el, d);
      for (const Entry& e : kLower) {
        if (d[e.r] != 0 && d[e.c] != 0) at(d[e.r], d[e.c]) += t[e.term];
      }
    }
    for (int node = 1; node <= mesh.nodes; ++node) {
      for (int j = 1; j <= 3; ++j) {
        if (mesh.dof[node][j] != 0) rhs[mesh.dof[node][j]] = mesh.load[node][j];
      }
    }
    // Cholesky in the band, then L y = b and Lᵀ x = y.
    for (int r = 1; r <= n; ++r) {
      const int first = std::max(1, r - h);
      double* const lr = &at(r, r) - r;  // lr[c]: column c of row r
      for (int c = first; c < r; ++c) {
        const double* const lc = &at(c, c) - c;
        double s = lr[c];
        for (int k = std::max(first, c - h); k < c; ++k) s -= lr[k] * lc[k];
        lr[c] = s * inverse[c];
      }
      double s = lr[r];
      for (int k = first; k < r; ++k) s -= lr[k] * lr[k];
      lr[r] = std::sqrt(s);
      inverse[r] = 1 / lr[r];
    }
    for (int r = 1; r <= n; ++r) {
      const double* const lr = &at(r, r) - r;
      double s = rhs[r];
      for (int k = std::max(1, r - h); k < r; ++k) s -= lr[k] * rhs[k];
      rhs[r] = s * inverse[r];
    }
    for (int r = n; r >= 1; --r) {
      double s = rhs[r];
      for (int k = r + 1; k <= std::min(n, r + h); ++k) s -= at(k, r) * rhs[k];
      rhs[r] = s * inverse[r];
    }
    // End forces: the element stiffness times its displacements.
    for (int el = 1; el < mesh.nodes; ++el) {
      double t[8], u[7], f[7] = {0, 0, 0, 0, 0, 0, 0};
      int d[7];
      terms(el, t);
      dofs(el, d);
      for (int j = 1; j <= 6; ++j) u[j] = d[j] != 0 ? rhs[d[j]] : 0.0;
      for (const Entry& e : kLower) {
        f[e.r] += t[e.term] * u[e.c];
        if (e.r != e.c) f[e.c] += t[e.term] * u[e.r];
      }
      for (int j = 1; j <= 6; ++j) endForces[static_cast<size_t>(el - 1) * 6 + (j - 1)] = f[j];
    }
    benchmark::DoNotOptimize(endForces.data());
  }
  state.counters["equations"] = n;
}

BENCHMARK(BM_ArithmeticFloor)->ArgName("div")->Arg(4)->Arg(110)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
