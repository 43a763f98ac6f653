// The material chart of the spring calculators: the allowable torsional
// stress of every material of the material table over the wire diameter on a
// logarithmic axis, the selected material thick and red, the others thin and
// blue, on the grid of the unit system shown. Also the wire sizes that the
// selected material allows, as the wire-size list offers them.
//
// Plain C++ onto the suite's canvas, so that the tension and compression
// spring windows draw the same chart and tests record it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/canvas.h"

namespace zel {

// One material row as the chart reads it.
struct ChartMaterial {
  double MinDia = 0;  // smallest wire diameter, mm
  double MaxDia = 0;  // largest wire diameter, mm
  // Coefficients of d^4, d^3, d^2, d and 1 of the allowable stress, kgf/mm2.
  std::array<double, 5> Coef{};
};

struct MaterialChartInput {
  std::vector<ChartMaterial> Materials;  // table rows 1.. as entries 0..
  int Selected = 0;                      // the selected row, 1-based (MatIndex)
  int UnitMode = 0;                      // 0 SI units, 1 engineering units
  double UnitFactor = 1;                 // 9.80665 under SI units, else 1
  std::string Title;                     // the selected material's two texts joined by two blanks
};

// The allowable stress of a material at wire diameter d, in kgf/mm2.
double ChartStress(const ChartMaterial& m, double d);

// Whether a row can be plotted: both diameters above 0 (the logarithm of a
// blank table line's 0 does not exist).
bool ChartPlottable(const ChartMaterial& m);

// Draws the chart on `pic` from a cleared white picture: scale, captions,
// grid, labels and the curves, each material in ten segments between its
// smallest and largest diameter. A row that is not plottable draws no curve.
void DrawMaterialChart(Canvas& pic, const MaterialChartInput& in);

// The wire sizes of the list that the selected material allows, in list
// order (both range ends included), and which one to select: the first whose
// value is at least `target`, else the first; -1 when none lies in range.
// `wires` holds the list's read entries (WireList 1..WireCount).
struct WireChoice {
  std::vector<double> Sizes;
  int Selected = -1;
};
WireChoice FilterWireList(const std::vector<double>& wires, double minDia, double maxDia, double target);

}  // namespace zel
