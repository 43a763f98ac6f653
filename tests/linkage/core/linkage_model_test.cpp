// The model's defaults: the 24 layer names and colours a first start shows.
#include "linkage/core/linkage_model.h"

#include <gtest/gtest.h>

namespace zel::linkage {
namespace {

TEST(LinkageModel, DefaultLayerNamesAndColours) {
  const auto layers = DefaultLayers();
  EXPECT_EQ(layers[0].Name, "LINK00");
  EXPECT_EQ(layers[1].Name, "LINK01");
  EXPECT_EQ(layers[20].Name, "LINK20");
  EXPECT_EQ(layers[21].Name, "LINK_TR");
  EXPECT_EQ(layers[22].Name, "LINK_VL");
  EXPECT_EQ(layers[23].Name, "LINK_AC");
  struct Case { int slot, r, g, b; };
  for (const Case& c : {Case{1, 0, 0, 0}, Case{2, 0, 255, 0}, Case{8, 0, 0, 0}, Case{9, 0, 255, 0},
                        Case{14, 255, 0, 0}, Case{15, 0, 0, 0}, Case{21, 255, 0, 0},
                        Case{22, 0, 0, 0}, Case{23, 0, 0, 255}, Case{24, 255, 0, 0}}) {
    SCOPED_TRACE(c.slot);
    const ImportLayer& l = layers[c.slot - 1];
    EXPECT_EQ(l.R, c.r);
    EXPECT_EQ(l.G, c.g);
    EXPECT_EQ(l.B, c.b);
  }
  const LinkageModel m = DefaultLinkageModel();
  EXPECT_EQ(m.Display.DrawMode, 0);
  EXPECT_EQ(m.Display.RunMode, 1);
  EXPECT_EQ(m.Display.FontSize, "10");
  EXPECT_EQ(m.Display.StepTime, "1");
}

// A slot renamed takes its shapes with it, and no shape of another slot
// that happens to stand under the same name.
TEST(LinkageModel, ARenamedLayerTakesItsShapesAlong) {
  LinkageModel m = DefaultLinkageModel();
  m.Points = {{"LINK01", 2, 0, 0, 0}, {"LINK01", 3, 1, 0, 0}, {"LINK00", 1, 2, 0, 0}};
  m.Lines = {{"LINK01", 2, 0, 0, 1, 1}};
  m.Arcs = {{"LINK01", 2}};
  m.Circles = {{"LINK01", 2, 0, 0, 1}};
  RenameLayer(m, 2, "arm");
  EXPECT_EQ(m.Layer(2).Name, "arm");
  EXPECT_EQ(m.Points[0].Layer, "arm");
  EXPECT_EQ(m.Points[1].Layer, "LINK01");
  EXPECT_EQ(m.Points[2].Layer, "LINK00");
  EXPECT_EQ(m.Lines[0].Layer, "arm");
  EXPECT_EQ(m.Arcs[0].Layer, "arm");
  EXPECT_EQ(m.Circles[0].Layer, "arm");
  RenameLayer(m, 23, "VEL");
  EXPECT_EQ(m.Layer(23).Name, "VEL");
}

TEST(LinkageModel, ClearKeepsLayersAndSettings) {
  LinkageModel m = DefaultLinkageModel();
  m.Layer(3).Name = "ARM";
  m.Layer(3).R = 12;
  m.Display.FontSize = "14";
  m.Nodes = {{1, 2, 1}};
  m.Points.push_back({"LINK00", 1, 1, 2, 1});
  m.Drives[7].Kind = kDriveRotate;
  m.DriveTitles[3] = "t";
  ClearModelData(m);
  EXPECT_TRUE(m.Nodes.empty());
  EXPECT_TRUE(m.Points.empty());
  EXPECT_EQ(m.Drives[7], DriveRow{});
  EXPECT_EQ(m.DriveTitles[3], "");
  EXPECT_EQ(m.Layer(3).Name, "ARM");
  EXPECT_EQ(m.Layer(3).R, 12);
  EXPECT_EQ(m.Display.FontSize, "14");
}

}  // namespace
}  // namespace zel::linkage
