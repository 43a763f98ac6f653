// The torsion spring's material chart on a recording canvas: axes and grid in
// both unit systems, the selected curve, rows that cannot be plotted, and the
// wire list's refill with both range ends.
#include "spring/torsion/picture/torsion_chart.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/recording_canvas.h"

namespace zel {
namespace {

MaterialChartInput Chart(int unit) {
  MaterialChartInput in;
  ChartMaterial a{0.5, 2.3, {0, 0, 0, -10, 180}};
  ChartMaterial b{0.1, 12, {0, 0, 0, 0, 120}};
  ChartMaterial blank{0, 0, {0, 0, 0, 0, 100}};
  ChartMaterial noMax{0.5, -1, {0, 0, 0, 0, 100}};
  in.Materials = {b, blank, noMax, a};
  in.Selected = 4;
  in.UnitMode = unit;
  in.UnitFactor = unit == 0 ? 9.80665 : 1;
  in.Title = "SWP-A  ピアノ線A種";
  return in;
}

TEST(TorsionChart, GridAndCaptionsInBothUnits) {
  struct Case {
    int unit;
    double step, top;
    const char* unitText;
    const char* topLabel;
  } cases[] = {{0, 200, 2200, "(N/mm2)", " 2200"}, {1, 20, 220, "(kgf/mm2)", " 220"}};
  for (const Case& c : cases) {
    RecordingCanvas pic;
    DrawTorsionMaterialChart(pic, Chart(c.unit));
    const double right = std::log10(20.0);
    for (int j = 0; j <= 11; ++j) EXPECT_EQ(pic.CountLines(-1, j * c.step, right, j * c.step, 1e-9), 1) << j;
    for (double d : {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 10.0, 20.0}) {
      EXPECT_EQ(pic.CountLines(std::log10(d), 0, std::log10(d), c.top, 1e-9), 1) << d;
    }
    ASSERT_NE(pic.FindText("許容応力"), nullptr);
    const CanvasOp* unitText = pic.FindText(c.unitText);
    ASSERT_NE(unitText, nullptr);
    EXPECT_DOUBLE_EQ(unitText->x1, -1.85);
    ASSERT_NE(pic.FindText("材料の線径(mm)"), nullptr);
    ASSERT_NE(pic.FindText("SWP-A  ピアノ線A種"), nullptr);
    const CanvasOp* topLabel = pic.FindText(c.topLabel);
    ASSERT_NE(topLabel, nullptr) << c.topLabel;
    EXPECT_NEAR(topLabel->x1, -1.0475 - 0.06 * std::string(c.topLabel).size(), 1e-12);
    const CanvasOp* small = pic.FindText(" .1");
    ASSERT_NE(small, nullptr);
    EXPECT_NEAR(small->x1, -1 - 0.12, 1e-12);
    EXPECT_EQ(pic.FindText(" .3"), nullptr);
    EXPECT_NE(pic.FindText(" 20"), nullptr);
  }
}

TEST(TorsionChart, SelectedCurveRedAndRowsOffTheAxisLeftOut) {
  for (int unit : {0, 1}) {
    RecordingCanvas pic;
    const MaterialChartInput in = Chart(unit);
    DrawTorsionMaterialChart(pic, in);
    const auto red = pic.Lines(Rgb(255, 0, 0));
    const auto blue = pic.Lines(Rgb(0, 0, 255));
    ASSERT_EQ(red.size(), 10u);
    EXPECT_EQ(blue.size(), 10u);  // the two rows without a diameter range draw nothing
    EXPECT_EQ(red.front().pen.width, 3);
    EXPECT_NEAR(red.front().x1, std::log10(0.5), 1e-12);
    EXPECT_NEAR(red.back().x2, std::log10(2.3), 1e-12);
    EXPECT_NEAR(red.front().y1, (180 - 10 * 0.5) * in.UnitFactor, 1e-9);
    EXPECT_NEAR(blue.front().y1, 120 * in.UnitFactor, 1e-9);
  }
}

TEST(TorsionChart, WireListRefillKeepsBothRangeEnds) {
  const std::vector<double> wires = {0.4, 0.5, 1.0, 2.0, 2.3, 2.6};
  WireChoice c = FilterWireList(wires, 0.5, 2.3, 0);
  EXPECT_EQ(c.Sizes, (std::vector<double>{0.5, 1.0, 2.0, 2.3}));
  EXPECT_EQ(c.Selected, 0);
  c = FilterWireList(wires, 0.5, 2.3, 1.5);
  EXPECT_EQ(c.Selected, 2);
  c = FilterWireList(wires, 3, 4, 1);
  EXPECT_EQ(c.Selected, -1);
}

}  // namespace
}  // namespace zel
