// The torsion spring's material chart; see torsion_chart.h.
#include "spring/torsion/picture/torsion_chart.h"

#include <cmath>
#include <string>

#include "common/textio.h"

namespace zel {

namespace {

// The chart's coordinates of one unit system: x is log10 of the diameter in
// mm, y the stress in the unit shown, upwards.
struct TorsionChartFrame {
  double Top, Bottom;     // y at the top and bottom edge
  double GridStep;        // between the twelve horizontal grid lines
  double LabelOffset;     // stress labels sit this far above their lines
  double GridTop;         // top of the vertical grid lines
  double DiameterLabelY;  // the diameter labels' row
  double StressCaptionY;  // "許容応力"
  double UnitCaptionY;    // the stress unit
  double AxisTitleY;      // "材料の線径(mm)"
  double TitleY;          // the material's name
  const char* Unit;
};

constexpr TorsionChartFrame kSi{2335, -294, 200, 50, 2200, -50, 1079, 981, -147, 2315, "(N/mm2)"};
constexpr TorsionChartFrame kEngineering{238, -30, 20, 5, 220, -5, 110, 100, -15, 236, "(kgf/mm2)"};

constexpr Color kCurve = Rgb(0, 0, 255);
constexpr Color kSelectedCurve = Rgb(255, 0, 0);

// A number as the window prints it: a blank in place of the plus sign, no
// zero before the point (" .1", " 200").
std::string PrintedNumber(double v) { return NumberStr(v); }

}  // namespace

void DrawTorsionMaterialChart(Canvas& pic, const MaterialChartInput& in) {
  const TorsionChartFrame& f = in.UnitMode == 1 ? kEngineering : kSi;
  pic.SetAutoRedraw(true);
  pic.Cls(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  pic.Scale(-2, f.Top, 1.5, f.Bottom);

  pic.Print(-1.85, f.StressCaptionY, "許容応力");
  pic.Print(-1.85, f.UnitCaptionY, f.Unit);
  pic.Print(-0.2, f.AxisTitleY, "材料の線径(mm)");
  pic.Print(-0.475, f.TitleY, in.Title);

  const double right = std::log10(20.0);
  for (int j = 0; j <= 11; ++j) {
    const double y = j * f.GridStep;
    pic.Line(-1, y, right, y);
    const std::string label = PrintedNumber(y);
    pic.Print(-1.0475 - 0.06 * static_cast<double>(label.size()), y + f.LabelOffset, label);
  }

  struct Tick {
    double D;
    double Shift;  // label start left of the line; 0: no label
  };
  const Tick ticks[] = {{0.1, 0.12}, {0.2, 0.12}, {0.3, 0}, {0.4, 0},   {0.5, 0.12}, {1, 0.06},
                        {2, 0.06},   {3, 0},      {4, 0},   {5, 0.06},  {10, 0.09},  {20, 0.09}};
  for (const Tick& t : ticks) {
    const double x = std::log10(t.D);
    pic.Line(x, 0, x, f.GridTop);
    if (t.Shift > 0) pic.Print(x - t.Shift, f.DiameterLabelY, PrintedNumber(t.D));
  }

  for (size_t i = 0; i < in.Materials.size(); ++i) {
    const ChartMaterial& m = in.Materials[i];
    if (!ChartPlottable(m)) continue;
    const bool selected = static_cast<int>(i) + 1 == in.Selected;
    pic.SetForeColor(selected ? kSelectedCurve : kCurve);
    pic.SetDrawWidth(selected ? 3 : 1);
    const double low = std::log10(m.MinDia);
    const double h = (std::log10(m.MaxDia) - low) / 10;
    double x = low;
    for (int s = 0; s < 10; ++s) {
      const double a = std::pow(10.0, x), b = std::pow(10.0, x + h);
      pic.Line(x, ChartStress(m, a) * in.UnitFactor, x + h, ChartStress(m, b) * in.UnitFactor);
      x += h;
    }
  }
  pic.SetDrawWidth(1);
  pic.SetForeColor(kBlack);
}

}  // namespace zel
