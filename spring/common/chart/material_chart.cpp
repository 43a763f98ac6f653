#include "spring/common/chart/material_chart.h"

#include <cmath>
#include <string>


namespace zel {

namespace {

// The chart's coordinates of one unit system: x is log10 of the diameter in
// mm, y the stress in the unit shown, upwards.
struct ChartFrame {
  double Top, Bottom;        // scale top (largest y) and bottom
  double GridStep;           // between the horizontal grid lines
  double LabelOffset;        // stress labels sit this far above their lines
  double GridTop;            // top of the vertical grid lines
  double DiameterLabelY;     // the diameter labels' row
  double AxisTitleY;         // "材料の線径(mm)"
  double TitleY;             // the material's name
  double StressCaptionY;     // "許容応力"
  double UnitCaptionY;       // the stress unit
  const char* Unit;
};

constexpr ChartFrame kEngineering{153, -20, 20, 3, 140, -3, -12, 151, 76, 68, "(kgf/mm2)"};
constexpr ChartFrame kSi{1500, -196, 200, 30, 1400, -30, -118, 1480, 745, 667, "(N/mm2)"};

constexpr double kLeft = -2, kRight = 2;
constexpr double kAxisLeft = -1;  // 0.1 mm
constexpr Color kCurve = Rgb(0, 0, 255);
constexpr Color kSelectedCurve = Rgb(255, 0, 0);

double Log10(double v) { return std::log(v) / std::log(10.0); }

// The text of a grid value without blanks ("0", "200").
std::string WholeText(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

double ChartStress(const ChartMaterial& m, double d) {
  const auto& c = m.Coef;
  return c[0] * d * d * d * d + c[1] * d * d * d + c[2] * d * d + c[3] * d + c[4];
}

bool ChartPlottable(const ChartMaterial& m) { return m.MinDia > 0 && m.MaxDia > 0; }

void DrawMaterialChart(Canvas& pic, const MaterialChartInput& in) {
  const ChartFrame& f = in.UnitMode == 1 ? kEngineering : kSi;
  pic.SetAutoRedraw(true);
  pic.Cls(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  pic.Scale(kLeft, f.Top, kRight, f.Bottom);

  pic.Print(-1.85, f.StressCaptionY, "許容応力");
  pic.Print(-1.85, f.UnitCaptionY, f.Unit);
  pic.Print(-0.2, f.AxisTitleY, "材料の線径(mm)");
  pic.Print(-0.475, f.TitleY, in.Title);

  // Horizontal grid, labels ending just left of the axis.
  const double axisRight = Log10(50);
  for (int k = 0; k <= 7; ++k) {
    const double v = f.GridStep * k;
    pic.Line(kAxisLeft, v, axisRight, v);
    const std::string label = WholeText(v);
    pic.Print(-1.075 - 0.06 * static_cast<double>(label.size()), v + f.LabelOffset, label);
  }

  // Vertical grid; nine of the lines carry their diameter.
  struct Tick {
    double W;
    const char* Label;
    double Shift;
  };
  const Tick ticks[] = {{0.1, "0.1", 0.12}, {0.2, "0.2", 0.12}, {0.3, nullptr, 0}, {0.4, nullptr, 0},
                        {0.5, "0.5", 0.12}, {1, "1", 0.06},     {2, "2", 0.06},    {3, nullptr, 0},
                        {4, nullptr, 0},    {5, "5", 0.06},     {10, "10", 0.09},  {20, "20", 0.09},
                        {30, nullptr, 0},   {40, nullptr, 0},   {50, "50", 0.09}};
  for (const Tick& t : ticks) {
    const double x = Log10(t.W);
    pic.Line(x, 0, x, f.GridTop);
    if (t.Label) pic.Print(x - t.Shift, f.DiameterLabelY, t.Label);
  }

  // Curves in table order: a later one lies over an earlier one.
  for (size_t i = 0; i < in.Materials.size(); ++i) {
    const ChartMaterial& m = in.Materials[i];
    if (!ChartPlottable(m)) continue;
    const bool selected = static_cast<int>(i) + 1 == in.Selected;
    pic.SetDrawWidth(selected ? 3 : 1);
    pic.SetForeColor(selected ? kSelectedCurve : kCurve);
    const double step = (Log10(m.MaxDia) - Log10(m.MinDia)) / 10;
    double x0 = Log10(m.MinDia);
    for (int s = 0; s < 10; ++s) {
      const double x1 = x0 + step;
      const double d0 = std::pow(10.0, x0), d1 = std::pow(10.0, x1);
      pic.Line(x0, ChartStress(m, d0) * in.UnitFactor, x1, ChartStress(m, d1) * in.UnitFactor);
      x0 = x1;
    }
  }
  pic.SetDrawWidth(1);
  pic.SetForeColor(kBlack);
}

WireChoice FilterWireList(const std::vector<double>& wires, double minDia, double maxDia, double target) {
  WireChoice choice;
  for (double w : wires) {
    if (minDia <= w && w <= maxDia) choice.Sizes.push_back(w);
  }
  for (size_t i = 0; i < choice.Sizes.size(); ++i) {
    if (choice.Sizes[i] >= target) {
      choice.Selected = static_cast<int>(i);
      return choice;
    }
  }
  if (!choice.Sizes.empty()) choice.Selected = 0;
  return choice;
}

}  // namespace zel
