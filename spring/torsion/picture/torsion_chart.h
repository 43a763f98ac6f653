// The torsion spring window's material chart: the allowable bending stress of
// every material of MAT_BANE3.CSV over the wire diameter on a logarithmic
// axis from 0.1 to 20 mm, up to 2200 N/mm² (220 kgf/mm²), the selected
// material thick and red. It takes the material rows, the curve sampling and
// the wire-list filter of the spring calculators' chart (spring/common/chart)
// and draws its own frame, which differs in scale, grid and labels.
#pragma once

#include "common/canvas.h"
#include "spring/common/chart/material_chart.h"

namespace zel {

// Draws the chart on `pic` from a cleared white picture. A row whose smallest
// or largest diameter is not above 0 has no place on the logarithmic axis and
// draws no curve.
void DrawTorsionMaterialChart(Canvas& pic, const MaterialChartInput& in);

}  // namespace zel
