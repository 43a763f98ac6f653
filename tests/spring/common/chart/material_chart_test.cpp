// The material chart drawn on a recording canvas: grids of both unit
// systems, the curves with the selected one red, rows that cannot be plotted,
// and the wire sizes a material allows.
#include "spring/common/chart/material_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/recording_canvas.h"

namespace zel {
namespace {

constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kRed = Rgb(255, 0, 0);

// Two plottable materials around row 2, which is a blank table line.
MaterialChartInput ThreeRows(int unitMode, int selected) {
  MaterialChartInput in;
  in.Materials = {{0.2, 5, {0, 0, 0, -10, 150}}, {0, 0, {}}, {1, 10, {0, 0, 0.1, -5, 100}}};
  in.Selected = selected;
  in.UnitMode = unitMode;
  in.UnitFactor = unitMode == 0 ? 9.80665 : 1.0;
  in.Title = "SWP-A  ピアノ線A種";
  return in;
}

TEST(MaterialChart, SiGridAndCurvesAreTheEngineeringOnesTimesG) {
  RecordingCanvas eng, si;
  DrawMaterialChart(eng, ThreeRows(1, 1));
  DrawMaterialChart(si, ThreeRows(0, 1));
  EXPECT_DOUBLE_EQ(eng.ScaleTop(), 153);
  EXPECT_DOUBLE_EQ(eng.ScaleBottom(), -20);
  EXPECT_DOUBLE_EQ(si.ScaleTop(), 1500);
  EXPECT_DOUBLE_EQ(si.ScaleBottom(), -196);
  ASSERT_NE(eng.FindText("(kgf/mm2)"), nullptr);
  ASSERT_NE(si.FindText("(N/mm2)"), nullptr);
  // Stress labels end just left of the axis and sit on their lines.
  const CanvasOp* top = si.FindText("1400");
  ASSERT_NE(top, nullptr);
  EXPECT_NEAR(top->x1, -1.075 - 0.06 * 4, 1e-12);
  EXPECT_NEAR(top->y1, 1430, 1e-12);
  EXPECT_EQ(eng.FindText("1400"), nullptr);
  ASSERT_NE(eng.FindText("140"), nullptr);
  EXPECT_NE(si.FindText("SWP-A  ピアノ線A種"), nullptr);
  // Eight horizontal and fifteen vertical grid lines in black.
  EXPECT_EQ(si.Lines(kBlack).size(), 23u);
  const auto engCurve = eng.Lines(kRed);
  const auto siCurve = si.Lines(kRed);
  ASSERT_EQ(engCurve.size(), 10u);
  ASSERT_EQ(siCurve.size(), 10u);
  for (size_t i = 0; i < engCurve.size(); ++i) {
    EXPECT_DOUBLE_EQ(siCurve[i].x1, engCurve[i].x1);
    EXPECT_NEAR(siCurve[i].y1, engCurve[i].y1 * 9.80665, 1e-9);
  }
  // The first segment starts at the smallest diameter on the log axis.
  EXPECT_NEAR(engCurve.front().x1, std::log10(0.2), 1e-12);
  EXPECT_NEAR(engCurve.front().y1, 150 - 10 * 0.2, 1e-9);
  EXPECT_NEAR(engCurve.back().x2, std::log10(5.0), 1e-12);
}

TEST(MaterialChart, SelectedCurveIsThickRedOthersThinBlueBlankRowsDrawNothing) {
  RecordingCanvas pic;
  DrawMaterialChart(pic, ThreeRows(1, 3));
  const auto red = pic.Lines(kRed);
  const auto blue = pic.Lines(kBlue);
  // Row 2 (smallest and largest diameter 0) has no logarithm: no curve.
  EXPECT_EQ(red.size(), 10u);
  EXPECT_EQ(blue.size(), 10u);
  for (const CanvasOp& op : red) EXPECT_EQ(op.pen.width, 3);
  for (const CanvasOp& op : blue) EXPECT_EQ(op.pen.width, 1);
  for (const CanvasOp& op : pic.ops) {
    if (op.kind != CanvasOp::Kind::Line) continue;
    EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
  }
  // The selected material is drawn after the one before it, over it.
  size_t firstRed = 0, lastBlue = 0;
  for (size_t i = 0; i < pic.ops.size(); ++i) {
    if (pic.ops[i].pen.color == kRed && firstRed == 0) firstRed = i;
    if (pic.ops[i].pen.color == kBlue) lastBlue = i;
  }
  EXPECT_GT(firstRed, lastBlue);
}

TEST(MaterialChart, EqualDiametersDrawTenPointsAndNegativeOnesNothing) {
  MaterialChartInput in;
  in.Materials = {{2, 2, {0, 0, 0, 0, 80}}, {-1, 3, {0, 0, 0, 0, 80}}};
  in.Selected = 2;
  in.UnitMode = 1;
  RecordingCanvas pic;
  DrawMaterialChart(pic, in);
  const auto blue = pic.Lines(kBlue);
  ASSERT_EQ(blue.size(), 10u);
  for (const CanvasOp& op : blue) {
    EXPECT_DOUBLE_EQ(op.x1, op.x2);
    EXPECT_DOUBLE_EQ(op.y1, 80);
  }
  EXPECT_TRUE(pic.Lines(kRed).empty());
}

TEST(MaterialChart, WireListOffersTheMaterialsSizesAndPicksTheFirstNotBelowTarget) {
  const std::vector<double> wires = {0.5, 0.8, 1.0, 1.2, 1.6, 2.0, 3.0};
  struct Case {
    double min, max, target;
    std::vector<double> sizes;
    int selected;
  };
  const Case cases[] = {
      {0.8, 2.0, 1.1, {0.8, 1.0, 1.2, 1.6, 2.0}, 2},  // both range ends included
      {0.8, 2.0, 1.2, {0.8, 1.0, 1.2, 1.6, 2.0}, 2},  // equal to the target counts
      {0.8, 2.0, 0, {0.8, 1.0, 1.2, 1.6, 2.0}, 0},    // no target: the first
      {0.8, 2.0, 9, {0.8, 1.0, 1.2, 1.6, 2.0}, 0},    // all below: the first
      {5.0, 8.0, 6, {}, -1},                          // none in range: empty, nothing selected
      {0, 0, 0, {}, -1},                              // a blank table line
  };
  for (const Case& c : cases) {
    const WireChoice choice = FilterWireList(wires, c.min, c.max, c.target);
    EXPECT_EQ(choice.Sizes, c.sizes) << c.min << " " << c.max << " " << c.target;
    EXPECT_EQ(choice.Selected, c.selected) << c.min << " " << c.max << " " << c.target;
  }
}

}  // namespace
}  // namespace zel
