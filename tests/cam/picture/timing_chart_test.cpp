// The timing chart without a window: its range from both tables (with the
// running displacement summed from a signed initial displacement), its own
// displacement table, and its records in the picture and the files: grid
// and labels, layers, the closing dwell only in the picture, the scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cam/picture/timing_chart.h"
#include "common/recording_canvas.h"

namespace zel::cam {
namespace {

// A programme of the initial displacement and segments (start, end,
// displacement, curve).
struct Seg {
  double start, end, disp;
  int curve = 5;
};
CamInput Program(double y0, const std::vector<Seg>& segs, int sameCurve = 0) {
  CamInput p;
  p.InitialDisp = y0;
  p.SameCurve = sameCurve;
  p.SegmentCount = static_cast<int>(segs.size());
  for (size_t k = 0; k < segs.size(); ++k) {
    p.SegStart[k + 1] = segs[k].start;
    p.SegEnd[k + 1] = segs[k].end;
    p.SegDisp[k + 1] = segs[k].disp;
    p.SegCurve[k + 1] = segs[k].curve;
  }
  return p;
}

// What a sink was given, in order.
struct Entry {
  int kind;
  std::string what;  // "LINE" or "TEXT"
  double x1, y1, x2, y2;
  std::string text;
  Color color;
};
class RecordingSink : public CamDrawingSink {
 public:
  void Kind(int k) override { kind = k, kinds.push_back(k); }
  void Pen(Color c) override { color = c; }
  void Line(double x1, double y1, double x2, double y2) override {
    entries.push_back({kind, "LINE", x1, y1, x2, y2, "", color});
  }
  void Arc(double, double, double, double, double, double) override { entries.push_back({kind, "ARC", 0, 0, 0, 0, "", color}); }
  void Circle(double, double, double) override { entries.push_back({kind, "CIRCLE", 0, 0, 0, 0, "", color}); }
  void Text(double x, double y, double h, const std::string& t) override {
    entries.push_back({kind, "TEXT", x, y, h, 0, t, color});
  }
  std::vector<int> kinds;
  std::vector<Entry> entries;
  int kind = -1;
  Color color = kBlack;

  std::vector<Entry> Of(int k, const std::string& what) const {
    std::vector<Entry> r;
    for (const Entry& e : entries)
      if (e.kind == k && e.what == what) r.push_back(e);
    return r;
  }
  // Horizontal grid lines (kind 4, both ends at one height, spanning the chart).
  int HorizontalGridLines() const {
    int n = 0;
    for (const Entry& e : Of(kChartGridKind, "LINE"))
      if (e.y1 == e.y2 && e.x1 == 0 && e.x2 > 0) ++n;
    return n;
  }
};

std::vector<std::string> Lines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(content.substr(start, end - start));
  }
  return lines;
}

CamLayers ChartLayers() {
  CamLayers l;
  l.names = {"CAM", "ROLLER", "CUTTER", "CAM_ETC", "CHART", "STROKE", "CAM_CURVE"};
  l.colors = {"1", "5", "3", "6", "7", "1", "5"};
  return l;
}

TEST(TimingChartRange, BothTablesAndTheNumberOfGridLines) {
  struct Case {
    bool fine;
    double m;
    int range, step, lines;
  };
  const std::vector<Case> cases{
      {false, 0, 10, 2, 11},        {false, 10, 10, 2, 11},         {false, 10.001, 20, 5, 9},
      {false, 1000, 1000, 200, 11}, {false, 1000.5, 5000, 1000, 11}, {false, 1e9, 5000, 1000, 11},
      {true, 8, 10, 2, 11},         {true, 8.5, 12, 2, 13},          {true, 95, 100, 10, 21},
      {true, 96, 120, 20, 13},      {true, 500, 500, 100, 11},       {true, 501, 1000, 200, 11},
      {true, 2000, 5000, 1000, 11}};
  for (const Case& c : cases) {
    // The largest displacement reached by a rise in the middle of a programme.
    const CamInput p = Program(0, {{0, 90, c.m}, {180, 270, -c.m}});
    const TimingChart chart = ChartOf(p, c.fine ? FineChartRanges() : PlateChartRanges(), nullptr);
    EXPECT_EQ(chart.Range, c.range) << c.m;
    EXPECT_EQ(chart.Step, c.step) << c.m;
    RecordingSink sink;
    WriteTimingChart(sink, chart, ChartMedium::Files, FileChartScale(120, 40, 3, chart.Range));
    EXPECT_EQ(sink.HorizontalGridLines(), c.lines) << c.m;
  }
}

TEST(TimingChartRange, RunningSumStartsAtTheSignedInitialDisplacement) {
  // −20, then −10 and +10: the diagram reaches −30, so R is 30 and the grid
  // holds it.
  const CamInput p = Program(-20, {{0, 90, -10}, {180, 270, 10}});
  EXPECT_DOUBLE_EQ(ChartLargestDisplacement(p), 30);
  const TimingChart chart = ChartOf(p, PlateChartRanges(), nullptr);
  EXPECT_EQ(chart.Range, 30);
  EXPECT_EQ(chart.Step, 10);
  RecordingSink sink;
  WriteTimingChart(sink, chart, ChartMedium::Picture);
  for (const Entry& e : sink.Of(kChartStrokeKind, "LINE")) {
    EXPECT_GE(std::min(e.y1, e.y2), -30);
    EXPECT_LE(std::max(e.y1, e.y2), 30);
  }
  // The initial displacement alone counts too, and a positive start sums as before.
  EXPECT_DOUBLE_EQ(ChartLargestDisplacement(Program(-15, {{0, 90, 5}, {90, 180, 0}})), 15);
  EXPECT_DOUBLE_EQ(ChartLargestDisplacement(Program(5, {{0, 90, 10}, {180, 270, -30}})), 15);
}

TEST(TimingChartFiles, GridLabelsAndScale) {
  const TimingChart chart = ChartOf(Program(0, {{0, 90, 10}, {180, 270, -10}}), PlateChartRanges(), nullptr);
  const ChartScale s = FileChartScale(120, 40, 3, chart.Range);
  RecordingSink sink;
  WriteTimingChart(sink, chart, ChartMedium::Files, s);
  EXPECT_EQ(sink.kinds, (std::vector<int>{kChartGridKind, kChartStrokeKind}));
  const std::vector<Entry> texts = sink.Of(kChartGridKind, "TEXT");
  ASSERT_EQ(texts.size(), 14u);  // eleven labels and 0, 180, 360
  EXPECT_EQ(texts.front().text, "-10");
  EXPECT_EQ(texts[5].text, " 0");
  EXPECT_EQ(texts[10].text, " 10");
  // Label base 0.5·h below its line, scaled by ys (2 mm per unit).
  EXPECT_DOUBLE_EQ(texts[10].x1, -10);
  EXPECT_DOUBLE_EQ(texts[10].y1, (10 - 1.5) * 2);
  EXPECT_DOUBLE_EQ(texts[10].x2, 3);  // the height
  EXPECT_EQ(texts[11].text, "0");
  EXPECT_DOUBLE_EQ(texts[12].x1, 170.0 / 3);
  EXPECT_DOUBLE_EQ(texts[12].y1, (-10 - 3.3) * 2);
  // Thirteen vertical lines, 0 and 360 included, over the 40 mm height.
  int verticals = 0;
  for (const Entry& e : sink.Of(kChartGridKind, "LINE")) {
    if (e.x1 == e.x2) {
      ++verticals;
      EXPECT_DOUBLE_EQ(e.y1, -20);
      EXPECT_DOUBLE_EQ(e.y2, 20);
    }
  }
  EXPECT_EQ(verticals, 13);
}

TEST(TimingChartFiles, OnlyThePictureClosesWithADwell) {
  // Ending at 300: the picture dwells to 360, the files do not; ending at
  // 360 neither does. A segment that ends before it starts draws no line
  // but counts; one that starts before the last end has no dwell before it.
  const CamInput p = Program(0, {{0, 90, 10}, {120, 100, 5}, {90, 300, -15}});
  const TimingChart chart = ChartOf(p, PlateChartRanges(), nullptr);
  RecordingSink picture, files;
  WriteTimingChart(picture, chart, ChartMedium::Picture);
  WriteTimingChart(files, chart, ChartMedium::Files, {1, 1, 3});
  const std::vector<Entry> drawn = picture.Of(kChartStrokeKind, "LINE");
  ASSERT_EQ(drawn.size(), 4u);  // rise, dwell 90–120, fall from 90, closing dwell
  EXPECT_DOUBLE_EQ(drawn[1].x1, 90);
  EXPECT_DOUBLE_EQ(drawn[1].x2, 120);
  EXPECT_DOUBLE_EQ(drawn[2].x1, 90);  // the third segment starts at 90 again: no dwell
  EXPECT_DOUBLE_EQ(drawn[2].y1, 15);
  EXPECT_DOUBLE_EQ(drawn[2].y2, 0);
  EXPECT_DOUBLE_EQ(drawn[3].x1, 300);
  EXPECT_DOUBLE_EQ(drawn[3].x2, 360);
  EXPECT_EQ(drawn[3].color, Rgb(255, 0, 0));
  EXPECT_EQ(files.Of(kChartStrokeKind, "LINE").size(), 3u);

  RecordingSink full;
  WriteTimingChart(full, ChartOf(Program(0, {{0, 180, 10}, {180, 360, -10}}), PlateChartRanges(), nullptr),
                   ChartMedium::Picture);
  EXPECT_EQ(full.Of(kChartStrokeKind, "LINE").size(), 2u);
}

TEST(TimingChartPicture, ColoursPlacesAndTheRealCurve) {
  const CamInput p = Program(2, {{0, 90, 10}, {180, 270, -10}});
  const UserCurves curves;
  const TimingChart chart = ChartOf(p, PlateChartRanges(), &curves);
  RecordingSink sink;
  WriteTimingChart(sink, chart, ChartMedium::Picture);
  EXPECT_EQ(sink.kinds, (std::vector<int>{kChartGridKind, kChartStrokeKind, kChartCurveKind}));
  const std::vector<Entry> grid = sink.Of(kChartGridKind, "LINE");
  EXPECT_EQ(grid[0].color, kBlack);  // the frame at 0
  EXPECT_EQ(grid[2].color, Rgb(200, 200, 200));
  const std::vector<Entry> labels = sink.Of(kChartGridKind, "TEXT");
  EXPECT_EQ(labels[0].text, "-20");  // R 20 (M 12), step 5
  EXPECT_DOUBLE_EQ(labels[0].x1, -30);
  EXPECT_DOUBLE_EQ(labels[0].y1, -20 + 0.8);
  EXPECT_DOUBLE_EQ(labels.back().y1, -1.02 * 20);
  const std::vector<Entry> curve = sink.Of(kChartCurveKind, "LINE");
  ASSERT_EQ(curve.size(), 360u);
  EXPECT_EQ(curve[0].color, Rgb(0, 0, 255));
  // From the initial displacement, up by 10 at 90°, back at 270°.
  EXPECT_DOUBLE_EQ(curve[0].y1, 2);
  EXPECT_NEAR(curve[90].y1, 12, 1e-9);
  EXPECT_NEAR(curve[359].y2, 2, 1e-9);
}

TEST(TimingChartCurve, OwnTableWithTheInitialDisplacementAndTheSameCurveOption) {
  const UserCurves curves;
  // Curves 0 (等速度) and 3 (サイクロイド): with SameCurve every segment takes
  // the first one's.
  const CamInput mixed = Program(-4, {{0, 90, 10, 0}, {180, 270, -10, 3}}, 1);
  const CamInput same = Program(-4, {{0, 90, 10, 0}, {180, 270, -10, 0}}, 0);
  const CamInput own = Program(-4, {{0, 90, 10, 0}, {180, 270, -10, 3}}, 0);
  const std::vector<double> a = ChartCurveTable(mixed, curves);
  EXPECT_EQ(a, ChartCurveTable(same, curves));
  EXPECT_NE(a, ChartCurveTable(own, curves));
  ASSERT_EQ(a.size(), static_cast<size_t>(kCamTableSize));
  EXPECT_DOUBLE_EQ(a[0], -4);
  EXPECT_NEAR(a[2250], 1, 1e-9);  // 225°: halfway down the linear fall
  EXPECT_DOUBLE_EQ(a[3601], a[1]);
}

TEST(TimingChartFiles, LayersOnlyWithTheLayerOption) {
  const UserCurves curves;
  const TimingChart chart = ChartOf(Program(0, {{0, 90, 10}, {180, 270, -10}}), PlateChartRanges(), &curves);
  const ChartScale s = FileChartScale(120, 40, 3, chart.Range);
  TextWriter plain, layered, dxfPlain, dxfLayered;
  WriteChartDrawFile(plain, chart, s, false, ChartLayers());
  WriteChartDrawFile(layered, chart, s, true, ChartLayers());
  WriteChartDxfFile(dxfPlain, chart, s, false, ChartLayers());
  WriteChartDxfFile(dxfLayered, chart, s, true, ChartLayers());
  const std::vector<std::string> a = Lines(plain.Content()), b = Lines(layered.Content());
  EXPECT_EQ(std::count(a.begin(), a.end(), "LAYER"), 0);
  std::vector<std::string> layers;
  for (size_t i = 0; i + 2 < b.size(); ++i)
    if (b[i] == "LAYER") layers.push_back(b[i + 1] + "/" + b[i + 2]);
  EXPECT_EQ(layers, (std::vector<std::string>{"CHART/7", "STROKE/1", "CAM_CURVE/5"}));
  EXPECT_EQ(b.size(), a.size() + 9);
  // Texts as records: " 10" among them.
  const auto text = std::find(a.begin(), a.end(), "TEXT");
  ASSERT_NE(text, a.end());
  EXPECT_EQ(*(text + 4), "-10");
  // DXF: without the option every entity on layer "0" without colour.
  const std::vector<std::string> d = Lines(dxfPlain.Content()), e = Lines(dxfLayered.Content());
  EXPECT_EQ(std::count(d.begin(), d.end(), " 62"), 0);
  EXPECT_EQ(std::count(d.begin(), d.end(), "CHART"), 0);
  EXPECT_GT(std::count(e.begin(), e.end(), "CAM_CURVE"), 300);
  EXPECT_EQ(std::count(d.begin(), d.end(), "TEXT"), 14);
  EXPECT_EQ(d.back(), "EOF");
}

TEST(TimingChartFiles, SettingsCheck) {
  EXPECT_TRUE(ChartSettingsValid(120, 40, 3, 10));
  EXPECT_FALSE(ChartSettingsValid(0, 40, 3, 10));
  EXPECT_FALSE(ChartSettingsValid(120, -1, 3, 10));
  EXPECT_FALSE(ChartSettingsValid(120, 40, 0, 10));
  EXPECT_FALSE(ChartSettingsValid(120, 40, 3, 0));  // no chart drawn yet
}

}  // namespace
}  // namespace zel::cam
