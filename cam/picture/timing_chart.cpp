// The timing chart's range, its own displacement table and its one walker
// for the picture and the files.
#include "cam/picture/timing_chart.h"

#include <algorithm>
#include <cmath>

#include "cam/files/cam_settings.h"
#include "common/cam_laws.h"

namespace zel::cam {

namespace {

constexpr Color kGridGrey = Rgb(200, 200, 200);
constexpr Color kStrokeRed = Rgb(255, 0, 0);
constexpr Color kCurveBlue = Rgb(0, 0, 255);

int SegmentsOf(const CamInput& p) { return std::clamp(p.SegmentCount, 0, kMaxSegments); }

// Maps chart units to the medium's units.
struct ChartMap {
  ChartScale s;
  void Line(CamDrawingSink& sink, double a1, double v1, double a2, double v2) const {
    sink.Line(a1 * s.xs, v1 * s.ys, a2 * s.xs, v2 * s.ys);
  }
};

// The straight-line diagram: a dwell up to each segment's start, its rise
// or fall to its end, and in the picture the closing dwell to 360°.
void WriteStroke(CamDrawingSink& sink, const CamInput& p, const ChartMap& map, bool closingDwell) {
  double x = 0, y = p.InitialDisp;
  for (int k = 1; k <= SegmentsOf(p); ++k) {
    const auto i = static_cast<size_t>(k);
    const double start = p.SegStart[i], end = p.SegEnd[i];
    if (x < start) map.Line(sink, x, y, start, y);
    x = start;
    const double y1 = y + p.SegDisp[i];
    if (x < end) map.Line(sink, start, y, end, y1);
    y = y1;
    x = end;
  }
  if (closingDwell && x > 0 && x < 360) map.Line(sink, x, y, 360, y);
}

void WriteCurve(CamDrawingSink& sink, const std::vector<double>& d, const ChartMap& map) {
  for (int t = 0; t < 360; ++t) {
    map.Line(sink, t, d[static_cast<size_t>(10 * t)], t + 1, d[static_cast<size_t>(10 * t + 10)]);
  }
}

void WritePictureChart(CamDrawingSink& sink, const TimingChart& c) {
  const double R = c.Range;
  const ChartMap map{};
  sink.Kind(kChartGridKind);
  sink.Pen(kBlack);
  map.Line(sink, 0, -R, 0, R);
  map.Line(sink, 360, -R, 360, R);
  for (int v = -c.Range; v <= c.Range; v += c.Step) {
    sink.Pen(kGridGrey);
    map.Line(sink, 0, v, 360, v);
    sink.Pen(kBlack);
    sink.Text(-30, v + 0.04 * R, 0, ChartLabel(v));
  }
  sink.Pen(kBlack);
  map.Line(sink, 0, 0, 360, 0);
  sink.Pen(kGridGrey);
  for (int x = 30; x <= 330; x += 30) map.Line(sink, x, -R, x, R);
  sink.Pen(kBlack);
  sink.Text(-2, -1.02 * R, 0, "0");
  sink.Text(170, -1.02 * R, 0, "180");
  sink.Text(350, -1.02 * R, 0, "360");
  sink.Kind(kChartStrokeKind);
  sink.Pen(kStrokeRed);
  WriteStroke(sink, c.Program, map, true);
  if (!c.Curve.empty()) {
    sink.Kind(kChartCurveKind);
    sink.Pen(kCurveBlue);
    WriteCurve(sink, c.Curve, map);
  }
}

void WriteFileChart(CamDrawingSink& sink, const TimingChart& c, const ChartScale& s) {
  const double R = c.Range, h = s.h;
  const ChartMap map{s};
  sink.Kind(kChartGridKind);
  for (int v = -c.Range; v <= c.Range; v += c.Step) {
    map.Line(sink, 0, v, 360, v);
    sink.Text(-30 * s.xs, (v - 0.5 * h) * s.ys, h, ChartLabel(v));
  }
  for (int x = 0; x <= 360; x += 30) map.Line(sink, x, -R, x, R);
  const double below = (-R - 1.1 * h) * s.ys;
  sink.Text(-2 * s.xs, below, h, "0");
  sink.Text(170 * s.xs, below, h, "180");
  sink.Text(350 * s.xs, below, h, "360");
  sink.Kind(kChartStrokeKind);
  WriteStroke(sink, c.Program, map, false);
  if (!c.Curve.empty()) {
    sink.Kind(kChartCurveKind);
    WriteCurve(sink, c.Curve, map);
  }
}

}  // namespace

double ChartLargestDisplacement(const CamInput& p) {
  double m = std::abs(p.InitialDisp);
  double sum = p.InitialDisp;
  for (int k = 1; k <= SegmentsOf(p); ++k) {
    sum += p.SegDisp[static_cast<size_t>(k)];
    m = std::max(m, std::abs(sum));
  }
  return m;
}

ChartRangeRow ChartRangeOf(const CamInput& p, const std::vector<ChartRangeRow>& table) {
  return ChartRangeFor(table, ChartLargestDisplacement(p));
}

std::vector<double> ChartCurveTable(const CamInput& program, const UserCurves& curves) {
  CamInput p = program;
  ApplySameCurve(p);
  std::vector<double> d(kCamTableSize, p.InitialDisp);
  for (int k = 1; k <= SegmentsOf(p); ++k) {
    const auto i = static_cast<size_t>(k);
    if (const auto curve = CurveOfIndex(p.SegCurve[i], curves)) {
      AddCamCurveSegment(d, p.SegStart[i], p.SegEnd[i], p.SegDisp[i], *curve);
    }
  }
  d[kCamTableSize - 1] = d[1];
  return d;
}

TimingChart ChartOf(const CamInput& program, const std::vector<ChartRangeRow>& table, const UserCurves* curves) {
  TimingChart c;
  c.Program = program;
  const ChartRangeRow row = ChartRangeOf(program, table);
  c.Range = row.Range;
  c.Step = row.Step;
  if (curves) c.Curve = ChartCurveTable(program, *curves);
  return c;
}

std::string ChartLabel(int v) { return (v < 0 ? "" : " ") + std::to_string(v); }

ChartScale FileChartScale(double chartWidth, double chartHeight, double chartTextHeight, int range) {
  ChartScale s;
  s.xs = chartWidth / 360;
  s.ys = range > 0 ? chartHeight / 2 / range : 0;
  s.h = chartTextHeight;
  return s;
}

void WriteTimingChart(CamDrawingSink& sink, const TimingChart& chart, ChartMedium medium, const ChartScale& scale) {
  if (chart.Range <= 0 || chart.Step <= 0) return;
  if (medium == ChartMedium::Picture) {
    WritePictureChart(sink, chart);
  } else {
    WriteFileChart(sink, chart, scale);
  }
}

void DrawTimingChartPicture(Canvas& pic, const TimingChart& chart) {
  const double R = chart.Range;
  pic.Scale(-50, 1.5 * R, 380, -1.5 * R);
  pic.Cls(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  CanvasSink sink(pic);
  WriteTimingChart(sink, chart, ChartMedium::Picture);
}

bool ChartSettingsValid(double chartWidth, double chartHeight, double chartTextHeight, int range) {
  return IsChartSize(chartWidth) && IsChartSize(chartHeight) && IsChartSize(chartTextHeight) && range > 0;
}

void WriteChartDrawFile(TextWriter& out, const TimingChart& chart, const ChartScale& scale, bool byLayer,
                        CamLayers layers) {
  DrawFileSink sink(out, byLayer, std::move(layers));
  WriteTimingChart(sink, chart, ChartMedium::Files, scale);
}

void WriteChartDxfFile(TextWriter& out, const TimingChart& chart, const ChartScale& scale, bool byLayer,
                       CamLayers layers) {
  BeginDxfEntities(out);
  DxfSink sink(out, byLayer, std::move(layers));
  WriteTimingChart(sink, chart, ChartMedium::Files, scale);
  EndDxfEntities(out);
}

}  // namespace zel::cam
