// The cam shape as the drawing file, DXF and the picture take it: the dwell
// reduction of the paths, the output steps, the layers, the marks and the
// follower of both follower kinds, and the picture's view rules, on small
// hand-made path tables and against golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "cam/picture/cam_drawing.h"
#include "common/recording_canvas.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/golden_file.h"
#include "tests/support/test_paths.h"

namespace zel::cam {
namespace {

// A path of radius 50 through the dwells given (in tenths of a degree, ends
// included) and a stroke of 10 mm elsewhere, at angles that turn against
// the rotation as the calculation's do.
struct SmallCam {
  CamTables t;
  CamShape shape;
  SmallCam(std::vector<std::pair<int, int>> dwells, int rotation, double rr = 10, double rc = 12) {
    const auto inDwell = [&](int i) {
      return std::any_of(dwells.begin(), dwells.end(), [i](auto d) { return i >= d.first && i <= d.second; });
    };
    for (int i = 0; i <= 3601; ++i) {
      const size_t k = static_cast<size_t>(i);
      const int j = i % 3600 == 0 && i > 0 ? 3600 : i;
      const double r = inDwell(j) ? 50 : 50 + 10 * std::sin(3.14159265358979 * j / 3600.0) + 0.001 * j;
      const double a = WrapAngle(rotation == 1 ? -j / 10.0 : j / 10.0);
      t.RollerPathR[k] = r;
      t.RollerPathAng[k] = a;
      t.ContourR[k] = r - rr;
      t.ContourAng[k] = a;
      t.CutterPathR[k] = r - rr + rc;
      t.CutterPathAng[k] = a;
    }
    shape.tables = &t;
    shape.follower = CamFollower::Link;
    shape.R = 40, shape.Rr = rr, shape.C = 100, shape.La = 80, shape.Rc = rc;
    shape.ArmStartDir = 250;
    shape.S = 110;
    shape.Rotation = rotation;
  }
};

CamOutputChoice Choice(std::array<bool, 5> chk, int step) {
  CamOutputChoice c;
  c.ChkOut = chk;
  c.Step = step;
  return c;
}

CamLayers Layers() {
  CamLayers l;
  l.names = {"CAM", "ROLLER", "CUTTER", "CAM_ETC"};
  l.colors = {"1", "5", "3", "6"};
  return l;
}

std::vector<std::string> SplitCrlf(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(content.substr(start, end - start));
  }
  return lines;
}

// The records of a drawing file: keyword and its items.
struct Record {
  std::string key;
  std::vector<std::string> items;
};
std::vector<Record> Records(const std::string& content) {
  static const std::map<std::string, int> sizes = {{"LINE", 4}, {"ARC", 5}, {"CIRCLE", 3}, {"LAYER", 2}, {"TEXT", 4}};
  std::vector<std::string> lines = SplitCrlf(content);
  std::vector<Record> out;
  for (size_t i = 0; i < lines.size();) {
    Record r{lines[i], {}};
    const int n = sizes.at(lines[i]);
    for (int k = 1; k <= n; ++k) r.items.push_back(lines[i + static_cast<size_t>(k)]);
    i += static_cast<size_t>(n) + 1;
    out.push_back(r);
  }
  return out;
}
int Count(const std::vector<Record>& recs, const std::string& key) {
  return static_cast<int>(std::count_if(recs.begin(), recs.end(), [&](const Record& r) { return r.key == key; }));
}
double Num(const std::string& s) { return std::stod(s); }

void CheckGolden(const std::string& name, const std::string& content) {
  EXPECT_EQ(test::GoldenDifference(content, testing_paths::Fixture("cam/picture/golden/" + name)), "");
}

TEST(CamDrawing, GoldenDrawingFileAndDxfOfASmallCam) {
  // Dwell 0–90°, clockwise, step 10°, every kind on its layer.
  SmallCam cam({{0, 900}}, 0);
  TextWriter draw, dxf;
  WriteCamDrawFile(draw, cam.shape, Choice({true, true, true, true, true}, 100), Layers());
  WriteCamDxfFile(dxf, cam.shape, Choice({true, true, true, true, true}, 100), Layers());
  CheckGolden("small_cam_caddraw.dat", draw.Content());
  CheckGolden("small_cam.dxf", dxf.Content());
}

TEST(CamDrawing, DwellAtStepOneDegreeIsOneArcThenChords) {
  SmallCam cam({{0, 900}}, 0);
  TextWriter out;
  WriteCamDrawFile(out, cam.shape, Choice({false, true, false, false, false}, 10), Layers());
  const auto recs = Records(out.Content());
  ASSERT_FALSE(recs.empty());
  // One ARC from point 0 (0°) to point 900 (90°) of radius 50, then 1° chords.
  EXPECT_EQ(recs[0].key, "ARC");
  EXPECT_EQ(recs[0].items, (std::vector<std::string>{" 0 ", " 0 ", " 50 ", " 0 ", " 90 "}));
  EXPECT_EQ(Count(recs, "ARC"), 1);
  EXPECT_EQ(Count(recs, "LINE"), 270);
  EXPECT_EQ(recs[1].key, "LINE");
  EXPECT_NEAR(Num(recs[1].items[0]), 0, 1e-9);
  EXPECT_NEAR(Num(recs[1].items[1]), 50, 1e-9);
  EXPECT_EQ(Count(recs, "LAYER"), 0);  // ChkOut(4) off: no LAYER record
}

TEST(CamDrawing, StepsGiveTheirNumberOfChords) {
  SmallCam cam({}, 1);
  const struct {
    const char* text;
    int step, lines;
  } cases[] = {{"0.1", 1, 3600}, {"0.5", 5, 720}, {" 1 ", 10, 360}, {" 10 ", 100, 36}};
  for (const auto& c : cases) {
    EXPECT_EQ(OutputStepOf(c.text), c.step) << c.text;
    TextWriter out;
    WriteCamDrawFile(out, cam.shape, Choice({false, true, false, false, false}, OutputStepOf(c.text)), Layers());
    const auto recs = Records(out.Content());
    EXPECT_EQ(Count(recs, "LINE"), c.lines) << c.text;
    EXPECT_EQ(Count(recs, "ARC"), 0) << c.text;
  }
}

TEST(CamDrawing, DwellArcsRunCounterClockwiseOverTheDwell) {
  const struct {
    const char* what;
    int rotation;
    std::vector<std::pair<int, int>> dwells;
    std::vector<std::pair<double, double>> arcs;  // start, end angle
  } cases[] = {
      // Clockwise: from the run's first point; both ends meet at 0°.
      {"clockwise, dwells at both ends", 0, {{0, 900}, {2700, 3600}}, {{0, 90}, {-90, 0}}},
      // Counter-clockwise: from the run's last point (the later points lie
      // at smaller polar angles), so the arc still covers the dwell.
      {"counter-clockwise, dwell at the start", 1, {{0, 900}}, {{-90, 0}}},
      {"counter-clockwise, dwells at both ends", 1, {{0, 900}, {2700, 3600}}, {{-90, 0}, {0, 90}}},
  };
  for (const auto& c : cases) {
    SmallCam cam(c.dwells, c.rotation);
    TextWriter out;
    WriteCamDrawFile(out, cam.shape, Choice({false, true, false, false, false}, 10), Layers());
    std::vector<std::pair<double, double>> arcs;
    for (const Record& r : Records(out.Content())) {
      if (r.key == "ARC") arcs.emplace_back(Num(r.items[3]), Num(r.items[4]));
    }
    ASSERT_EQ(arcs.size(), c.arcs.size()) << c.what;
    for (size_t k = 0; k < arcs.size(); ++k) {
      EXPECT_NEAR(arcs[k].first, c.arcs[k].first, 1e-9) << c.what;
      EXPECT_NEAR(arcs[k].second, c.arcs[k].second, 1e-9) << c.what;
    }
  }
}

TEST(CamDrawing, ConstantRadiusIsOneWholeArc) {
  SmallCam cam({{0, 3600}}, 0);
  TextWriter out;
  WriteCamDrawFile(out, cam.shape, Choice({true, false, false, false, false}, 10), Layers());
  const auto recs = Records(out.Content());
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].key, "ARC");
}

TEST(CamDrawing, LayersOnlyWithTheLayerChoice) {
  SmallCam cam({{0, 900}}, 0);
  TextWriter off, on, dxfOff, dxfOn;
  WriteCamDrawFile(off, cam.shape, Choice({true, false, false, true, false}, 100), Layers());
  WriteCamDrawFile(on, cam.shape, Choice({true, false, false, true, true}, 100), Layers());
  WriteCamDxfFile(dxfOff, cam.shape, Choice({true, false, false, true, false}, 100), Layers());
  WriteCamDxfFile(dxfOn, cam.shape, Choice({true, false, false, true, true}, 100), Layers());
  EXPECT_EQ(Count(Records(off.Content()), "LAYER"), 0);
  const auto recs = Records(on.Content());
  ASSERT_EQ(Count(recs, "LAYER"), 2);
  EXPECT_EQ(recs[0].items, (std::vector<std::string>{"CAM", "1"}));
  EXPECT_NE(dxfOff.Content().find("  8\r\n0\r\n"), std::string::npos);
  EXPECT_EQ(dxfOff.Content().find(" 62\r\n"), std::string::npos);
  EXPECT_EQ(dxfOff.Content().find("CAM"), std::string::npos);
  EXPECT_NE(dxfOn.Content().find("  8\r\nCAM\r\n 62\r\n1\r\n"), std::string::npos);
  EXPECT_NE(dxfOn.Content().find("  8\r\nCAM_ETC\r\n 62\r\n6\r\n"), std::string::npos);
}

TEST(CamDrawing, MarksOfTheArmAndTheRodFollower) {
  // Link type, Rr = 0: no roller circle, the arm line stays.
  SmallCam arm({{0, 900}}, 1, 0, 0);
  TextWriter a;
  WriteCamDrawFile(a, arm.shape, Choice({false, false, false, true, false}, 10), Layers());
  auto recs = Records(a.Content());
  ASSERT_EQ(Count(recs, "CIRCLE"), 1);  // the base circle only
  EXPECT_EQ(recs[0].key, "LINE");       // the arm first
  const Point2 p0 = RollerStart(arm.shape);
  EXPECT_NEAR(Num(recs[0].items[0]), p0.x, 1e-9);
  EXPECT_EQ(recs[0].items[2], " 0 ");
  EXPECT_EQ(recs[0].items[3], " 100 ");

  // Translating, C = 0: the roller at (0, R + s0), the rod up to 0.9·S.
  SmallCam rod({{0, 900}}, 0);
  rod.shape.follower = CamFollower::Translating;
  rod.shape.C = 0;
  rod.shape.R = 40;
  rod.shape.FollowerBase = 40;  // √(R² − C²)
  rod.shape.InitialDisp = 5;
  TextWriter t;
  WriteCamDrawFile(t, rod.shape, Choice({false, false, false, true, false}, 10), Layers());
  recs = Records(t.Content());
  EXPECT_EQ(recs[0].key, "CIRCLE");
  EXPECT_EQ(recs[0].items, (std::vector<std::string>{" 0 ", " 45 ", " 10 "}));
  EXPECT_EQ(recs[1].key, "LINE");
  EXPECT_EQ(recs[1].items, (std::vector<std::string>{" 0 ", " 45 ", " 0 ", " 99 "}));
  // Clockwise: the arrow in the upper left quarter.
  EXPECT_EQ(Count(recs, "ARC"), 1);
  for (const Record& r : recs) {
    if (r.key == "ARC") {
      EXPECT_EQ(r.items, (std::vector<std::string>{" 0 ", " 0 ", " 16.5 ", " 90 ", " 180 "}));
    }
  }
}

TEST(CamDrawing, PictureChordsColoursAndView) {
  SmallCam cam({{0, 900}}, 1);
  RecordingCanvas pic;
  CamView view;
  ASSERT_TRUE(DrawCamPicture(pic, cam.shape, view, 1000, 500));
  // The shorter side spans 2·S; the wider one proportionally more.
  EXPECT_DOUBLE_EQ(view.Top, 110);
  EXPECT_DOUBLE_EQ(view.Bottom, -110);
  EXPECT_DOUBLE_EQ(view.Right, 220);
  EXPECT_DOUBLE_EQ(view.Unit, 1.1);
  EXPECT_EQ(pic.Lines(Rgb(0, 0, 255)).size(), 360u);
  EXPECT_EQ(pic.Lines(Rgb(255, 0, 0)).size(), 360u);
  EXPECT_EQ(pic.Lines(Rgb(0, 255, 0)).size(), 360u);
  EXPECT_EQ(pic.Lines(Rgb(255, 0, 255)).size(), 5u);  // arm, cross, barbs

  // Rr = 0: no contour; Rc = Rr: no cutter path.
  SmallCam plain({{0, 900}}, 1, 0, 0);
  RecordingCanvas p2;
  CamView v2;
  ASSERT_TRUE(DrawCamPicture(p2, plain.shape, v2, 300, 600));
  EXPECT_EQ(p2.Lines(Rgb(255, 0, 0)).size(), 0u);
  EXPECT_EQ(p2.Lines(Rgb(0, 255, 0)).size(), 0u);
  EXPECT_DOUBLE_EQ(v2.Right, 110);  // higher than wide: ±S across
  EXPECT_DOUBLE_EQ(v2.Top, 220);

  // A view beyond ±1,000,000: the picture stays, the edges are stored.
  const size_t before = pic.ops.size();
  const int cls = pic.clsCount;
  CamView far{.PanX = 10000, .PanY = 0, .Scale = 1};
  EXPECT_FALSE(DrawCamPicture(pic, cam.shape, far, 1000, 500));
  EXPECT_EQ(pic.ops.size(), before);
  EXPECT_EQ(pic.clsCount, cls);
  EXPECT_DOUBLE_EQ(far.Left, 10000 * 110 - 220);
}

}  // namespace
}  // namespace zel::cam
