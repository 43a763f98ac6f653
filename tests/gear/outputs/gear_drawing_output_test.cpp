// The drawing file and the DXF file of the gear shapes: which records stand
// in which order for the documented settings, the tooth shift of one whole
// tooth, the layers' groups, and an outside reader's audit of a full pair.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/format.h"
#include "tests/support/test_paths.h"
#include "common/textio.h"
#include "gear/core/gear_geometry.h"
#include "gear/outputs/gear_drawing_output.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"

namespace zel::gear {
namespace {

GearDrawing Pair(double x1 = 0, double x2 = 0) {
  GearPairInput in;
  in.module = 2;
  in.teeth = {16, 32};
  in.shift = {x1, x2};
  GearGeometry g;
  CalcGearGeometry(in, GearConstants(), g);
  GearDrawing d;
  d.Teeth = in.teeth;
  d.Shift = in.shift;
  d.Module = 2;
  d.CentreDist = g.centreDistA;
  d.PitchDia = g.pitchDia;
  d.WorkingDia = g.workingDia;
  d.TipDia = g.tipDia;
  d.RootDia = g.rootDia;
  d.View = 2;
  return d;
}

// The record names of a drawing file, in order ("LAYER", "LINE", "CIRCLE").
std::vector<std::string> Records(const std::string& content) {
  std::vector<std::string> names;
  for (const std::string& line : SplitLines(content)) {
    if (line == "LAYER" || line == "LINE" || line == "CIRCLE") names.push_back(line);
  }
  return names;
}

GearLayers Layers() { return {{"GEAR", "CIRC", "WORK"}, {"5", "6", "3"}}; }

TEST(GearCadDrawing, PitchCirclesOnly) {
  GearDrawing d = Pair(0.5);
  d.DrawMode = 2;
  d.PitchCircles = true;
  TextWriter out;
  ASSERT_TRUE(WriteGearCadDrawing(out, d, Layers()));
  EXPECT_EQ(Records(out.Content()),
            (std::vector<std::string>{"LAYER", "CIRCLE", "LAYER", "CIRCLE", "LAYER", "CIRCLE"}));
  const auto lines = SplitLines(out.Content());
  EXPECT_EQ(lines[1], "CIRC");
  EXPECT_EQ(lines[8], "WORK");  // the pinion's working pitch circle
  // No teeth and no circles: nothing to output.
  d.PitchCircles = false;
  TextWriter none;
  EXPECT_FALSE(WriteGearCadDrawing(none, d, Layers()));
  EXPECT_TRUE(none.Content().empty());
}

TEST(GearCadDrawing, ThreeTeethOfEachGear) {
  GearDrawing d = Pair();
  d.DrawMode = 1;
  TextWriter out;
  ASSERT_TRUE(WriteGearCadDrawing(out, d, Layers()));
  const auto records = Records(out.Content());
  EXPECT_EQ(records.front(), "LAYER");
  EXPECT_EQ(std::count(records.begin(), records.end(), "LAYER"), 1);
  // 98 segments a tooth, of which the two between the rings of equal radius
  // (points 10 and 11) have no length and are left out by the writer.
  EXPECT_EQ(std::count(records.begin(), records.end(), "LINE"), 2 * (3 * 96 + 2));
  // The marks are ±m: the first line runs from (0, −2) to (0, 2).
  const auto lines = SplitLines(out.Content());
  EXPECT_EQ(lines[3], "LINE");
  EXPECT_EQ(Val(lines[4]), 0);
  EXPECT_EQ(Val(lines[5]), -2);
  EXPECT_EQ(Val(lines[7]), 2);
}

// The segments of the teeth as a sorted list of rounded end points.
std::vector<std::string> Segments(const std::string& content) {
  std::vector<std::string> out;
  const auto lines = SplitLines(content);
  for (size_t i = 0; i + 4 < lines.size(); ++i) {
    if (lines[i] != "LINE") continue;
    std::string s;
    for (size_t k = 1; k <= 4; ++k) s += FormatDecimals(Val(lines[i + k]), 4) + ",";
    out.push_back(s);
    i += 4;
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(GearCadDrawing, AWholeToothShiftDrawsTheSameTeeth) {
  GearDrawing d = Pair();
  TextWriter at0, at1;
  WriteGearCadDrawing(at0, d, Layers());
  d.ToothShift = 1;
  WriteGearCadDrawing(at1, d, Layers());
  EXPECT_NE(at0.Content(), at1.Content());
  EXPECT_EQ(Segments(at0.Content()), Segments(at1.Content()));
}

TEST(GearDxf, LayersColoursAndAnOutsideReader) {
  GearDrawing d = Pair(0.5);
  d.RootTipCircles = d.PitchCircles = true;
  TextWriter out;
  ASSERT_TRUE(WriteGearDxf(out, d, {{"", "C", "W"}, {"", "1", "3"}}));
  const auto lines = SplitLines(out.Content());
  // The first entity: a LINE of layer "0" without a colour group.
  const auto first = std::find(lines.begin(), lines.end(), "LINE");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first + 1), "  8");
  EXPECT_EQ(*(first + 2), "0");
  EXPECT_EQ(*(first + 3), " 10");
  EXPECT_EQ(lines.back(), "EOF");
  TempFolder folder;
  const std::string path = folder.path() + "pair.dxf";
  ASSERT_TRUE(out.Commit(path));
  const EzdxfReading r = ReadWithEzdxf(path);
  ASSERT_FALSE(r.ReaderMissing()) << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.entities.size(), static_cast<size_t>(96 * 48 + 4 + 7));
}

// The drawing file and the DXF file of the 16/32 pair (the gear shifted by
// 0.5, so that both layers of circles show) against golden files: pitch
// circles only, and three teeth of each gear with all circles. Run with
// ZEL_UPDATE_GOLDEN=1 to write them anew.
TEST(GearDrawingGolden, PitchCirclesAndThreeTeeth) {
  struct Case {
    const char* name;
    int drawMode;
    bool rootTip;
  } cases[] = {{"pair_pitch_only", 2, false}, {"pair_three_teeth", 1, true}};
  for (const Case& c : cases) {
    GearDrawing d = Pair(0, 0.5);
    d.DrawMode = c.drawMode;
    d.RootTipCircles = c.rootTip;
    d.PitchCircles = true;
    TextWriter cad, dxf;
    ASSERT_TRUE(WriteGearCadDrawing(cad, d, Layers()));
    ASSERT_TRUE(WriteGearDxf(dxf, d, Layers()));
    const std::pair<std::string, const TextWriter*> files[] = {{std::string(c.name) + ".CADDRAW.DAT", &cad},
                                                               {std::string(c.name) + ".dxf", &dxf}};
    for (const auto& [file, writer] : files) {
      EXPECT_EQ(test::GoldenDifference(Utf8ToCp932(writer->Content()), zel::testing_paths::Fixture("gear/outputs/golden/") + file), "");
    }
  }
}

}  // namespace
}  // namespace zel::gear
