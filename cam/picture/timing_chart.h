// The timing chart: the follower displacement over one turn of the cam, a
// grid with its labels, the straight-line diagram of the motion segments and
// on request the real displacement curve of the chosen cam curves. One
// walker writes it into a cam drawing sink (cam_drawing.h), so the picture,
// the drawing file CADDRAW.DAT, the DXF file and the report's vector picture
// take the same geometry; where the picture and the files differ (colours,
// label places, the closing dwell, the scale) the medium says which.
//
// Chart coordinates: x the cam angle in degrees (0..360), y the displacement.
// The files scale them to millimetres with ChartScale.
#pragma once

#include <string>
#include <vector>

#include "cam/core/cam_calc.h"
#include "cam/files/cam_profile.h"
#include "cam/picture/cam_drawing.h"
#include "common/canvas.h"
#include "common/textio.h"

namespace zel::cam {

// Line kinds of the chart, after the cam shape's four (CamLineKind).
enum ChartLineKind : int { kChartGridKind = 4, kChartStrokeKind = 5, kChartCurveKind = 6 };

// The largest absolute running displacement of the motion programme: the
// initial displacement and each running sum of the segment displacements,
// summed from the initial displacement itself (signed), so that a negative
// start keeps the diagram on the grid.
double ChartLargestDisplacement(const CamInput& program);
// The range row (R and grid step) of that displacement in `table`.
ChartRangeRow ChartRangeOf(const CamInput& program, const std::vector<ChartRangeRow>& table);

// The chart's own displacement table (kCamTableSize entries, 0.1° apart):
// the initial displacement everywhere, then each segment's cam curve added
// (every segment with the first segment's curve when SameCurve is 1), and
// index 3601 repeating index 1. It never touches the calculation's table,
// which in the plain swinging follower leaves the initial displacement out.
std::vector<double> ChartCurveTable(const CamInput& program, const UserCurves& curves);

// What one chart shows.
struct TimingChart {
  CamInput Program;           // InitialDisp, SegmentCount and the segments
  int Range = 0;              // ChartRange: the grid runs from −Range to +Range
  int Step = 0;               // ChartStep: spacing of the horizontal grid lines
  std::vector<double> Curve;  // the real curve (ChartCurveTable); empty: not shown
};
// The chart of `program` with its range from `table`, and its real curve
// when `curves` is given.
TimingChart ChartOf(const CamInput& program, const std::vector<ChartRangeRow>& table,
                    const UserCurves* curves);

// The label of a horizontal grid line: the whole number with a blank in
// place of the sign when it is not negative (" 10", "-10").
std::string ChartLabel(int v);

// The picture draws in chart units with its own label places, a black
// frame and axis over the grey grid and a closing dwell after the last
// segment; the files draw in millimetres, all grid lines alike, no closing
// dwell.
enum class ChartMedium { Picture, Files };
// Millimetres per degree (xs), per displacement unit (ys) and the text
// height (h) of the files.
struct ChartScale {
  double xs = 1, ys = 1, h = 0;
};
// ChartWidth / 360, ChartHeight / 2 / R, ChartTextHeight.
ChartScale FileChartScale(double chartWidth, double chartHeight, double chartTextHeight, int range);

// The whole chart in the order of its medium, each part announced by Kind()
// (4 grid and labels, 5 diagram, 6 real curve) and, for the picture, by
// Pen() with its colour. `scale` serves the files only.
void WriteTimingChart(CamDrawingSink& sink, const TimingChart& chart, ChartMedium medium,
                      const ChartScale& scale = {});

// Draws the chart on `pic`: user coordinates −50..380 by ±1.5·R, white
// background, then the chart.
void DrawTimingChartPicture(Canvas& pic, const TimingChart& chart);

// The settings check of both chart files: width, height, text height and
// the range of the last chart all above 0.
inline constexpr const char* kChartSettingsText = "タイミングチャートの作図設定に不正があります．";
inline constexpr const char* kChartSettingsTitle = "タイミングチャート出力";
bool ChartSettingsValid(double chartWidth, double chartHeight, double chartTextHeight, int range);

// The chart's records of the drawing file and the whole chart DXF file;
// `byLayer` (ChkOut(4)) puts each part on its layer (entries 4 to 6).
void WriteChartDrawFile(TextWriter& out, const TimingChart& chart, const ChartScale& scale, bool byLayer,
                        CamLayers layers);
void WriteChartDxfFile(TextWriter& out, const TimingChart& chart, const ChartScale& scale, bool byLayer,
                       CamLayers layers);

}  // namespace zel::cam
