// The shape import on small drawings written here: extents and view, points
// per layer and nodes, circle centres, the 200-node and 3000-entity limits,
// leading blanks, a missing ENTITIES line, layer names by exact case, and
// drawings that cannot be read.
#include "linkage/core/dxf_shape_import.h"

#include <gtest/gtest.h>

#include "common/textio.h"

namespace zel::linkage {
namespace {

// A drawing of entities given as group-code/value pairs, one a line.
class Dxf {
 public:
  Dxf& Point(const std::string& layer, double x, double y) {
    return Entity("POINT", layer, {{"10", x}, {"20", y}, {"30", 0}});
  }
  Dxf& Line(const std::string& layer, double x1, double y1, double x2, double y2) {
    return Entity("LINE", layer, {{"10", x1}, {"20", y1}, {"30", 0}, {"11", x2}, {"21", y2}, {"31", 0}});
  }
  Dxf& Circle(const std::string& layer, double x, double y, double r) {
    return Entity("CIRCLE", layer, {{"10", x}, {"20", y}, {"30", 0}, {"40", r}});
  }
  Dxf& Arc(const std::string& layer, double x, double y, double r, double a0, double a1) {
    return Entity("ARC", layer, {{"10", x}, {"20", y}, {"30", 0}, {"40", r}, {"50", a0}, {"51", a1}});
  }
  Dxf& Raw(const std::string& lines) {
    body_ += lines;
    return *this;
  }
  std::string Text(bool entitiesLine = true) const {
    return std::string("  0\nSECTION\n  2\n") + (entitiesLine ? "ENTITIES\n" : "ENTITIESX\n") + body_ +
           "  0\nENDSEC\n  0\nEOF\n";
  }

 private:
  Dxf& Entity(const char* kind, const std::string& layer,
              std::initializer_list<std::pair<const char*, double>> values) {
    body_ += std::string("  0\n") + kind + "\n  8\n" + layer + "\n 62\n     1\n";
    for (const auto& [code, v] : values) body_ += std::string(code) + "\n" + NumberText(v) + "\n";
    return *this;
  }
  std::string body_;
};

std::array<std::string, kElementSlots> Names() {
  std::array<std::string, kElementSlots> n;
  const auto layers = DefaultLayers();
  for (int s = 0; s < kElementSlots; ++s) n[static_cast<size_t>(s)] = layers[static_cast<size_t>(s)].Name;
  return n;
}

ShapeImport Import(const std::string& text) { return ImportDxfShapes(text, Names(), {}); }

TEST(DxfShapeImport, OnePointGivesAViewOfNoSize) {
  const ShapeImport r = Import(Dxf().Point("LINK00", 10, 5).Text());
  ASSERT_EQ(r.Outcome, ShapeImportOutcome::Imported);
  EXPECT_EQ(r.View.Size, 0);
  EXPECT_EQ(r.View.Left, 10);
  EXPECT_EQ(r.View.Bottom, 5);
  ASSERT_EQ(r.Nodes.size(), 1u);
  EXPECT_EQ(r.Points[0].LayerSlot, 1);
}

TEST(DxfShapeImport, NearPointsOnePerLayerOneNode) {
  const ShapeImport one = Import(Dxf().Point("LINK00", 1, 1).Point("LINK00", 1.00005, 1).Text());
  EXPECT_EQ(one.Points.size(), 1u);
  const ShapeImport two = Import(Dxf().Point("LINK01", 1.00005, 1).Point("LINK00", 1, 1).Text());
  ASSERT_EQ(two.Points.size(), 2u);
  EXPECT_EQ(two.Points[0].Layer, "LINK00");  // ordered by slot
  EXPECT_EQ(two.Nodes.size(), 1u);
}

TEST(DxfShapeImport, CircleCentresServeWithoutPoints) {
  const ShapeImport r =
      Import(Dxf().Circle("LINK00", 0, 0, 2).Circle("LINK01", 30, 0, 2).Circle("LINK00", 30, 0, 1).Text());
  ASSERT_EQ(r.Outcome, ShapeImportOutcome::Imported);
  ASSERT_EQ(r.Points.size(), 3u);
  ASSERT_EQ(r.Nodes.size(), 2u);
  EXPECT_EQ(r.Nodes[1].X, 30);
  // One POINT anywhere disables the centres.
  const ShapeImport p = Import(Dxf().Circle("LINK00", 0, 0, 2).Point("LINK00", 5, 5).Text());
  EXPECT_EQ(p.Points.size(), 1u);
}

TEST(DxfShapeImport, ArcKeepsItsPointsAndWidensByItsCircle) {
  const ShapeImport r = Import(Dxf().Point("LINK00", 0, 0).Arc("LINK00", 0, 0, 10, 0, 90).Text());
  ASSERT_EQ(r.Arcs.size(), 1u);
  EXPECT_DOUBLE_EQ(r.Arcs[0].SX, 10);
  EXPECT_NEAR(r.Arcs[0].EX, 0, 1e-12);
  EXPECT_DOUBLE_EQ(r.Arcs[0].EY, 10);
  EXPECT_EQ(r.View.Size, 30);  // span 20 from the whole circle
  EXPECT_EQ(r.View.Left, -15);
}

TEST(DxfShapeImport, TwoHundredNodesAndNoMore) {
  Dxf d;
  for (int i = 0; i < 200; ++i) d.Point("LINK00", i, 0);
  EXPECT_EQ(Import(d.Text()).Nodes.size(), 200u);
  d.Point("LINK01", 500, 0);
  EXPECT_EQ(Import(d.Text()).Outcome, ShapeImportOutcome::ReadFailed);
}

// The model keeps 3000 entities of a kind: a drawing whose slot layers hold
// more is refused, naming the kind and how many there are, rather than
// imported without the rest. Entities of other layers do not count.
TEST(DxfShapeImport, MoreThanThreeThousandOfAKindAreRefusedByName) {
  Dxf d;
  for (int i = 0; i < 3000; ++i) d.Line("LINK01", i, 0, i, 1);
  for (int i = 0; i < 600; ++i) d.Line("下書き", i, 0, i, 1);
  d.Point("LINK00", 1, 2).Circle("LINK01", 3, 4, 1);
  const ShapeImport full = Import(d.Text());
  ASSERT_EQ(full.Outcome, ShapeImportOutcome::Imported);
  EXPECT_EQ(full.Lines.size(), 3000u);
  EXPECT_EQ(full.Circles.size(), 1u);

  for (int i = 0; i < 500; ++i) d.Line("LINK02", i, 0, i, 1);
  const ShapeImport r = Import(d.Text());
  EXPECT_EQ(r.Outcome, ShapeImportOutcome::TooManyShapes);
  EXPECT_TRUE(r.Nodes.empty());
  EXPECT_EQ(ShapeImportMessage(r), "取込レイヤの LINE が 3500 あります．取り込めるのは 3000 までです．");
}

TEST(DxfShapeImport, GroupCodesWithLeadingBlanksAndCrLf) {
  const std::string text =
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOINT\r\n    8\r\nLINK00\r\n   10\r\n7.5\r\n   20\r\n-2\r\n"
      "  0\r\nENDSEC\r\n";
  const ShapeImport r = Import(text);
  ASSERT_EQ(r.Outcome, ShapeImportOutcome::Imported);
  EXPECT_EQ(r.Nodes[0].X, 7.5);
  EXPECT_EQ(r.Nodes[0].Y, -2);
}

TEST(DxfShapeImport, DrawingsThatGiveNothingOrCannotBeRead) {
  EXPECT_EQ(Import(Dxf().Point("LINK00", 1, 1).Text(false)).Outcome, ShapeImportOutcome::NoPoints);
  EXPECT_EQ(CollectDxfLayers(Dxf().Point("LINK00", 1, 1).Text(false))->size(), 0u);
  // A layer differing only in case is not a slot's.
  EXPECT_EQ(Import(Dxf().Point("link00", 1, 1).Text()).Outcome, ShapeImportOutcome::NoPoints);
  EXPECT_EQ(Import(Dxf().Point("LINK01", 1, 1).Text()).Outcome, ShapeImportOutcome::NoFixedNodes);
  EXPECT_EQ(Import(Dxf().Raw("  0\nPOINT\n  8\nLINK00\n 10\nabc\n 20\n1\n").Text()).Outcome,
            ShapeImportOutcome::ReadFailed);
  EXPECT_EQ(Import("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nLINK00\n 10\n1\n").Outcome,
            ShapeImportOutcome::ReadFailed);
}

// A layer name CP932 cannot hold stands in a DXF file as its escape, as the
// suite writes it: it reads back as the name it was.
TEST(DxfShapeImport, EscapedLayerNamesReadAsTheirCharacters) {
  std::array<std::string, kElementSlots> names = Names();
  names[0] = "固定®";
  const std::string drawing = Dxf().Point("固定\\U+00AE", 10, 5).Text();
  const ShapeImport r = ImportDxfShapes(drawing, names, {});
  ASSERT_EQ(r.Outcome, ShapeImportOutcome::Imported);
  EXPECT_EQ(r.Points[0].LayerSlot, 1);
  EXPECT_EQ(CollectDxfLayers(drawing), (std::vector<std::string>{"固定®"}));
}

TEST(DxfShapeImport, LayersInOrderOfFirstAppearance) {
  const auto layers = CollectDxfLayers(
      Dxf().Point("B", 0, 0).Line("A", 0, 0, 1, 1).Point("B", 1, 1).Raw("  0\nTEXT\n  8\nT\n").Text());
  ASSERT_TRUE(layers);
  EXPECT_EQ(*layers, (std::vector<std::string>{"B", "A"}));
  Dxf many;
  for (int i = 0; i < 101; ++i) many.Point("L" + std::to_string(i), 0, 0);
  EXPECT_FALSE(CollectDxfLayers(many.Text()));
}

}  // namespace
}  // namespace zel::linkage
