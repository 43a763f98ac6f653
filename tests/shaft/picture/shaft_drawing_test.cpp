// The shaft picture as drawn: view window, outline, bore, numbers, supports,
// loads, grid, and the result diagrams with their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/shaft/core/shaft_fixture.h"
#include "common/format.h"
#include "picture_rig.h"

namespace zel {
namespace {

using test::PictureRig;
using test::SetNodes;
using Kind = CanvasOp::Kind;

// The tests tell the parts of the picture apart by pen colour, so a colour changed in the drawing
// code must change here too. Magenta is shared by load symbols, the moment diagram and element
// numbers, and black by the outline, supports and node numbers. Tests on those colours also filter
// by kind, style or position, or switch the other users off.
constexpr Color kGrey = Rgb(200, 200, 200);
constexpr Color kGridGrey = Rgb(230, 230, 230);
constexpr Color kMagenta = Rgb(255, 0, 255);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kYellow = Rgb(250, 250, 0);

// The tolerance is absolute. It suits picture heights of 20 or less, where scaling a result leaves
// rounding in the last digits; coordinates that come out exactly are compared with EXPECT_EQ
// instead.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Each pass raises one of the three busy flags alone, so any single flag has to be enough to stop
// the drawing before it clears the canvas.
TEST(ShaftPictureDrawing, BusyFlagsSuppressEverything) {
  for (int which = 0; which < 3; ++which) {
    SCOPED_TRACE(which);
    PictureRig r;
    SetNodes(r.host.model, {0, 500});
    // 123 and 7 are marker values that drawing a 500 mm shaft would replace with -50 and 5.
    // Finding them unchanged shows that the view was not recomputed.
    r.picture.ViewXMin = 123;
    r.picture.ViewUnit = 7;
    (which == 0 ? r.host.busyRebuilding : which == 1 ? r.host.busyShowing : r.host.busyStarting) = 1;
    r.Draw();
    EXPECT_EQ(r.pic.clsCount, 0);
    EXPECT_EQ(r.picture.ViewXMin, 123);
    EXPECT_EQ(r.picture.ViewUnit, 7);
    EXPECT_EQ(r.host.lblZentyo, "(design caption)");
    EXPECT_EQ(r.host.outputButtonUpdates, 0);
  }
}

// The two degenerate cases stop at different points: with one node the length label is not
// touched, while with two nodes at the same x it is emptied. Neither gets as far as drawing
// anything.
TEST(ShaftPictureDrawing, DegenerateShaftsGiveAnEmptyPicture) {
  // Fewer than two nodes: cleared, the label keeps its caption.
  PictureRig one;
  SetNodes(one.host.model, {100});
  one.Draw();
  EXPECT_EQ(one.pic.clsCount, 1);
  EXPECT_EQ(one.pic.background, kWhite);
  EXPECT_TRUE(one.pic.ops.empty());
  EXPECT_EQ(one.host.lblZentyo, "(design caption)");

  // Zero length: empty picture and an empty label; no view values.
  PictureRig zero;
  SetNodes(zero.host.model, {50, 50});
  zero.Draw();
  EXPECT_TRUE(zero.pic.ops.empty());
  EXPECT_EQ(zero.host.lblZentyo, "");
  EXPECT_EQ(zero.host.outputButtonUpdates, 0);
  // A unit derived from the length would be 0 here. The field still holds 1, so code that works
  // with the unit never meets a zero from this shaft.
  EXPECT_EQ(zero.picture.ViewUnit, 1);
}

// The reference case at scale 1, on whose proportions the other tests build. The window adds a
// tenth of the length at each end, 500 / 10 = 50, and the unit u is a hundredth of the length, 500
// / 100 = 5. Heights do not depend on the length: y runs from 16 down to -16, and the largest
// diameter is drawn with radius 3.
TEST(ShaftPictureDrawing, ViewWindowAndOutlineOfA500mmShaft) {
  PictureRig r;
  SetNodes(r.host.model, {0, 500}, 40);
  r.Draw();
  const auto& p = r.picture;
  EXPECT_EQ(r.pic.ScaleLeft(), -50);
  EXPECT_EQ(r.pic.ScaleRight(), 550);
  EXPECT_EQ(r.pic.ScaleTop(), 16);
  EXPECT_EQ(r.pic.ScaleBottom(), -16);
  EXPECT_EQ(p.ViewXMin, -50);
  EXPECT_EQ(p.ViewXMax, 550);
  EXPECT_EQ(p.ViewYTop, 16);
  EXPECT_EQ(p.ViewYBottom, -16);
  EXPECT_EQ(p.ViewUnit, 5);
  // The tolerance is 1.5 units, 1.5 * 5 = 7.5, and it grows with the view scale: the zoomed-out
  // test expects 15 at scale 2.
  EXPECT_EQ(p.PickTolerance, 7.5);
  EXPECT_EQ(p.DiaOutMax, 40);
  EXPECT_EQ(p.ShaftXMin, 0);
  EXPECT_EQ(p.ShaftXMax, 500);
  EXPECT_EQ(r.host.model.ShaftLength, 500);
  EXPECT_EQ(r.host.lblZentyo, "500");
  EXPECT_EQ(r.host.outputButtonUpdates, 1);
  EXPECT_EQ(r.pic.FontSize(), 12);

  // The outline: a rectangle from y = -3 to 3 with both end lines, pen 2.
  const auto black = r.pic.Lines(kBlack);
  // The dash-dot centre line is black as well, so only solid lines are counted as outline.
  int solid = 0;
  for (const auto& op : black) {
    if (op.pen.style == LineStyle::Solid) {
      ++solid;
      EXPECT_EQ(op.pen.width, 2);
    }
  }
  EXPECT_EQ(solid, 4);
  EXPECT_EQ(r.pic.CountLines(0, 3, 500, 3), 1);
  EXPECT_EQ(r.pic.CountLines(0, -3, 500, -3), 1);
  EXPECT_EQ(r.pic.CountLines(0, 3, 0, -3), 1);
  EXPECT_EQ(r.pic.CountLines(500, 3, 500, -3), 1);
  // The centre line, dash-dot, pen 1.
  const auto centre = r.pic.Select([](const CanvasOp& op) { return op.pen.style == LineStyle::DashDot; });
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_EQ(centre[0].pen.width, 1);
  EXPECT_EQ(r.pic.CountLines(0, 0, 500, 0), 1);

  // Node numbers at y = -13, one mm (times s) left of the node.
  const CanvasOp* n1 = r.pic.FindText(" 1");
  const CanvasOp* n2 = r.pic.FindText(" 2");
  ASSERT_TRUE(n1 && n2);
  EXPECT_EQ(n1->x1, -1);
  EXPECT_EQ(n1->y1, -13);
  EXPECT_EQ(n2->x1, 499);
  EXPECT_EQ(n2->pen.color, kBlack);
  EXPECT_EQ(n2->fontSize, 12);
}

// Here s = 2 doubles the window about the shaft's middle: 250 - 300 * 2 = -350 and 250 + 300 * 2 =
// 850. Whatever is multiplied by s keeps its size on the screen, and whatever is not shrinks with
// the zoom.
TEST(ShaftPictureDrawing, ZoomedOutWindowKeepsSymbolsAndShrinksTheShaft) {
  PictureRig r;
  SetNodes(r.host.model, {0, 250, 500}, 40);
  r.host.model.NodeSupport[2] = kSupportSimple;
  // Both ends of element 1 carry the load and node 3 does not, so only the first element gets a
  // distributed load symbol.
  r.host.model.LoadD[1] = r.host.model.LoadD[2] = 1;
  r.picture.ViewScale = 2;
  r.Draw();
  EXPECT_EQ(r.picture.ViewXMin, -350);
  EXPECT_EQ(r.picture.ViewXMax, 850);
  EXPECT_EQ(r.picture.ViewYTop, 32);
  EXPECT_EQ(r.picture.PickTolerance, 15);
  // The outline keeps its picture units (half as tall on the screen).
  EXPECT_EQ(r.pic.CountLines(0, 3, 250, 3), 1);
  // Texts, supports and distributed loads scale with s.
  EXPECT_EQ(r.pic.FindText(" 2")->y1, -26);
  // The offsets from the node scale too: 250 - 1 * 2 = 248 in x and -13 * 2 = -26 in y.
  EXPECT_EQ(r.pic.FindText(" 2")->x1, 248);
  // The support's base line reaches 1.2 * u * s = 1.2 * 5 * 2 = 12 to each side of the node. The
  // -3 is the shaft's lower edge, which is not scaled, so the symbol stays attached to the
  // outline.
  EXPECT_EQ(r.pic.CountLines(250 - 1.2 * 10, -3 - 1.2, 250 + 1.2 * 10, -3 - 1.2), 1);
  const auto circles = r.pic.Circles();
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].r, 0.5 * 5 * 2);
  EXPECT_EQ(r.pic.CountLines(0, 0, 0, 16), 1);  // distributed load 8·s high
}

// The bore is 20 against a largest outer diameter of 40, so its edge lies at 20 / 40 * 3 = 1.5.
// Two elements give two upper and two lower lines, and the two closing ends make six.
TEST(ShaftPictureDrawing, BoreOverTwoElementsIsOneClosedRectangle) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {0, 100, 200, 300, 400}, 40);
  r.host.model.DiaIn[2] = r.host.model.DiaIn[3] = 20;
  r.Draw();
  const auto grey = r.pic.Lines(kGrey);
  EXPECT_EQ(grey.size(), 6u);
  for (const auto& op : grey) EXPECT_EQ(op.pen.width, 1);
  EXPECT_EQ(r.pic.CountLines(100, 1.5, 200, 1.5), 1);
  EXPECT_EQ(r.pic.CountLines(200, -1.5, 300, -1.5), 1);
  EXPECT_EQ(r.pic.CountLines(100, 1.5, 100, -1.5), 1);
  EXPECT_EQ(r.pic.CountLines(300, 1.5, 300, -1.5), 1);
  // Both neighbours have the same bore, so no line may divide it at their common node.
  EXPECT_EQ(r.pic.CountLines(200, 1.5, 200, -1.5), 0);
}

// The radius follows from the largest diameter, 20 / 40 * 3 = 1.5 for element 1 and 3 for the
// others. A step line belongs at node 2, where the radius changes, and none at node 3, where it
// does not.
TEST(ShaftPictureDrawing, OutlineStepsAtDiameterChangesOnly) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {0, 100, 200, 300}, 40);
  r.host.model.DiaOut[1] = 20;  // ro 1.5, then 3, 3
  r.Draw();
  EXPECT_EQ(r.pic.CountLines(100, 3, 100, -3), 1);  // the larger of the two
  EXPECT_EQ(r.pic.CountLines(200, 3, 200, -3), 0);
  EXPECT_EQ(r.pic.CountLines(0, 1.5, 0, -1.5), 1);
}

// Two ways lead to the single line: reference "3" with all diameters 0, and reference "0" even
// though the diameters are 40. In both, the one black line is solid, so no outline and no dash-dot
// centre line are drawn with it.
TEST(ShaftPictureDrawing, ShaftWithoutDiametersIsOneLine) {
  for (const std::string ref : {"3", "0"}) {
    PictureRig r;
    r.host.gridMode = 0;
    SetNodes(r.host.model, {0, 100, 200}, ref == "3" ? 0 : 40);
    r.host.settings.ShaftRef = ref;
    r.Draw();
    const auto black = r.pic.Lines(kBlack);
    ASSERT_EQ(black.size(), 1u) << ref;
    EXPECT_EQ(r.pic.CountLines(0, 0, 200, 0), 1);
    EXPECT_EQ(black[0].pen.style, LineStyle::Solid);
  }
}

// The line must run between the node coordinates 100 and 300. One drawn from 0 over the shaft's
// length would end at 200, which the second expectation rules out. Diameter 40 tests the centre
// line beside an outline, and 0 the single line that stands for the whole shaft.
TEST(ShaftPictureDrawing, CentreLineLiesOnAShaftThatDoesNotStartAtZero) {
  for (const double d : {40.0, 0.0}) {
    PictureRig r;
    r.host.gridMode = 0;
    SetNodes(r.host.model, {100, 200, 300}, d);
    r.Draw();
    EXPECT_EQ(r.pic.CountLines(100, 0, 300, 0), 1) << d;
    EXPECT_EQ(r.pic.CountLines(0, 0, 200, 0), 0) << d;
  }
}

// A fixed support shows only at the last of the four nodes, while a simple one also shows at an
// inner node. The table gives the number of wall lines and roller circles expected for each case.
TEST(ShaftPictureDrawing, Supports) {
  struct Case {
    const char* name;
    int node;
    const char* support;
    int wallLines;
    int rollers;
  };
  const Case cases[] = {
      {"fixed at the last node draws the wall", 4, kSupportFixed, 7, 0},
      {"fixed elsewhere draws nothing", 2, kSupportFixed, 0, 0},
      {"simple support at an inner node", 2, kSupportSimple, 0, 2},
      {"simple support at the last node", 4, kSupportSimple, 0, 2},
      {"free draws nothing", 3, kSupportFree, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureRig r;
    r.host.gridMode = 0;
    SetNodes(r.host.model, {0, 100, 200, 300}, 40);  // u = 3
    r.host.model.NodeSupport[c.node] = c.support;
    r.Draw();
    const double x = r.host.model.NodeX[c.node];
    // Outline lines can also start at the node in black, so the filter has to pass them over. It
    // takes lines that begin at a height of 10 or -10, or that rise by exactly 3 to the right; the
    // outline begins at 3 or -3 and runs level or straight down.
    const auto wall = r.pic.Select([&](const CanvasOp& op) {
      return op.kind == Kind::Line && op.x1 == x && op.pen.color == kBlack &&
             (std::fabs(op.y1) == 10 || (op.x2 > x && op.y2 - op.y1 == 3));
    });
    EXPECT_EQ(static_cast<int>(wall.size()), c.wallLines);
    const auto rollers = r.pic.Circles();
    EXPECT_EQ(static_cast<int>(rollers.size()), c.rollers);
    for (const auto& op : rollers) {
      EXPECT_TRUE(op.filled);
      EXPECT_EQ(op.fillColor, kBlack);
      EXPECT_EQ(op.r, 1.5);
      EXPECT_EQ(op.x1, x);
      // The rollers lie on both sides of the shaft, 1.8 beyond the edge at radius 3. With u = 3
      // their radius is 0.5 * 3 = 1.5.
      EXPECT_EQ(std::fabs(op.y1), 3 + 1.8);
    }
    if (c.wallLines) {
      // The lowest and the highest hatch stroke fix the extent of the wall, from -9 to 9. Each
      // moves 9 to the right while rising by 3.
      EXPECT_EQ(r.pic.CountLines(300, -9, 309, -6), 1);
      EXPECT_EQ(r.pic.CountLines(300, 6, 309, 9), 1);
    }
  }
}

// Each kind of load appears with both signs, so that a mirrored or swapped symbol fails. Nodes 2
// and 3 carry a force and a moment together, and the expectations keep the two apart by their
// heights.
TEST(ShaftPictureDrawing, PointLoadSymbols) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {0, 100, 200, 300}, 40);  // u = 3, edges at ±3
  auto& m = r.host.model;
  m.LoadF[2] = 10;   // downwards onto the upper edge
  m.LoadF[3] = -10;  // upwards onto the lower edge
  m.LoadT[1] = 5;
  m.LoadT[4] = -5;
  m.LoadM[2] = 7;
  m.LoadM[3] = -7;
  r.Draw();
  // The tip touches the edge at 3 and the shaft goes 6 outwards. The head stroke goes back by u =
  // 3 in both directions, from (100, 3) to (97, 6). The negative force mirrors this at the lower
  // edge.
  EXPECT_EQ(r.pic.CountLines(100, 3, 100, 9), 1);
  EXPECT_EQ(r.pic.CountLines(100, 3, 97, 6), 1);
  EXPECT_EQ(r.pic.CountLines(200, -3, 200, -9), 1);
  EXPECT_EQ(r.pic.CountLines(200, -3, 203, -6), 1);
  const auto arcs = r.pic.Arcs();
  ASSERT_EQ(arcs.size(), 2u);
  // Both torques use the same half ellipse, from 90 to 270 degrees; the sign shows only in which
  // end carries the arrow head.
  EXPECT_EQ(arcs[0].r, 18);
  EXPECT_EQ(arcs[0].aspect, 1.5);
  EXPECT_EQ(arcs[0].startDeg, 90);
  EXPECT_EQ(arcs[0].endDeg, 270);
  EXPECT_EQ(arcs[0].pen.color, kMagenta);
  EXPECT_EQ(r.pic.CountLines(0, 7, -3, 5), 1);     // positive torque head up
  EXPECT_EQ(r.pic.CountLines(300, -7, 294, -7), 1);  // negative torque head down
  // Moment couples: upper arm left for a positive moment, right for negative.
  EXPECT_EQ(r.pic.CountLines(100, 5, 88, 5), 1);
  // The arms lie at 5 and -5, clear of the edges at 3, and are 12 long: 100 - 12 = 88 and 100 + 12
  // = 112. The sign of the moment swaps their sides.
  EXPECT_EQ(r.pic.CountLines(100, -5, 112, -5), 1);
  EXPECT_EQ(r.pic.CountLines(112, -5, 106, -6), 1);
  EXPECT_EQ(r.pic.CountLines(200, 5, 212, 5), 1);
  EXPECT_EQ(r.pic.CountLines(200, -5, 188, -5), 1);
  EXPECT_EQ(r.pic.CountLines(200, -5, 200, 5), 1);
}

// The first and last nodes show their symbols at any x, but inner nodes need x > 0. Nodes 2 and 3,
// at -50 and 0, therefore show neither support nor force, and the distributed load between them is
// left out as well.
TEST(ShaftPictureDrawing, NodesAtOrLeftOfZeroShowNoSymbolsUnlessAtAnEnd) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {-100, -50, 0, 100}, 40);
  auto& m = r.host.model;
  m.NodeSupport[1] = kSupportSimple;
  m.NodeSupport[2] = kSupportSimple;
  m.NodeSupport[3] = kSupportSimple;
  m.LoadF[2] = m.LoadF[3] = m.LoadF[4] = 100;
  m.LoadD[2] = m.LoadD[3] = 1;
  r.Draw();
  const auto circles = r.pic.Circles();
  ASSERT_EQ(circles.size(), 2u);  // only the first node's rollers
  EXPECT_EQ(circles[0].x1, -100);
  // One arrow is three lines: its shaft and two head strokes.
  EXPECT_EQ(r.pic.Lines(kMagenta).size(), 3u);  // only the last node's load
  EXPECT_EQ(r.pic.CountLines(100, 3, 100, 9), 1);
  EXPECT_TRUE(r.pic.Lines(kGreen).empty());
}

// The elements on either side have the load at one end only and must stay empty, although that end
// is not zero.
TEST(ShaftPictureDrawing, DistributedLoadOnlyWhereBothEndsCarryIt) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {0, 100, 200, 300}, 40);  // u = 3
  auto& m = r.host.model;
  m.LoadD[2] = m.LoadD[3] = 5;
  r.Draw();
  const auto green = r.pic.Lines(kGreen);
  // Ten lines are one top line and three arrows, at 100, 150 and 200, of three lines each.
  ASSERT_EQ(green.size(), 10u);
  for (const auto& op : green) {
    EXPECT_EQ(op.pen.width, 1);
    // The head strokes at the ends of the loaded element stick out by u = 3, hence 97 and 203
    // instead of 100 and 200.
    EXPECT_GE(std::min(op.x1, op.x2), 97);
    EXPECT_LE(std::max(op.x1, op.x2), 203);
  }
  EXPECT_EQ(r.pic.CountLines(100, 0, 100, 8), 1);
  EXPECT_EQ(r.pic.CountLines(100, 8, 200, 8), 1);
  EXPECT_EQ(r.pic.CountLines(200, 0, 200, 8), 1);
  EXPECT_EQ(r.pic.CountLines(150, 0, 150, 8), 1);
  EXPECT_EQ(r.pic.CountLines(150, 0, 147, 2), 1);
  EXPECT_EQ(r.pic.CountLines(150, 0, 153, 2), 1);
}

// An element's end value is its own LoadE plus the LoadD of the node there, which gives -1 and -4,
// then 2 and 5. The largest magnitude, 5, is drawn 8 high, so each value is multiplied by 8 / 5:
// -1.6, -6.4, 3.2 and 8.
TEST(ShaftPictureDrawing, TrapezoidScaledToTheLargestIntensityWithHeadsUp) {
  PictureRig r;
  r.host.gridMode = 0;
  SetNodes(r.host.model, {0, 100, 200}, 40);  // u = 2
  auto& m = r.host.model;
  m.LoadE[1] = -1;  // element 1: -1 + 0, -1 + (-3)
  m.LoadD[2] = -3;
  m.LoadE[2] = 5;   // element 2: 5 - 3, 5 + 0
  r.Draw();
  EXPECT_EQ(r.pic.CountLines(0, -8.0 / 5, 100, -4 * 8.0 / 5), 1);
  EXPECT_EQ(r.pic.CountLines(100, 2 * 8.0 / 5, 200, 8), 1);
  EXPECT_EQ(r.pic.CountLines(50, 0, 48, 2), 1);  // heads open upwards even under a negative load
}

// Each switch hides its own kind of load only. Supports depend on neither, which the two rollers
// at node 1 confirm in all three cases.
TEST(ShaftPictureDrawing, DisplaySwitchesForLoads) {
  struct Case {
    int pointLoads, distLoads;
    bool magenta, green;
  };
  for (const Case c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true}}) {
    PictureRig r;
    SetNodes(r.host.model, {0, 100, 200}, 40);
    auto& m = r.host.model;
    m.NodeSupport[1] = kSupportSimple;
    m.LoadF[2] = 10;
    m.LoadE[1] = 1;
    r.host.settings.PointLoads = c.pointLoads;
    r.host.settings.DistLoads = c.distLoads;
    r.Draw();
    EXPECT_EQ(!r.pic.Lines(kMagenta).empty(), c.magenta);
    EXPECT_EQ(!r.pic.Lines(kGreen).empty(), c.green);
    EXPECT_EQ(r.pic.Circles().size(), 2u);  // the support stays
  }
}

// One rig is drawn three times with changed settings, so this also shows that a new drawing leaves
// no texts behind from the one before.
TEST(ShaftPictureDrawing, NodeTexts) {
  PictureRig r;
  SetNodes(r.host.model, {0, 12.5, 100, 200.25});
  r.host.model.NodeX[4] = 0.5 + 200;
  r.host.settings.NodeX = 1;
  r.Draw();
  EXPECT_NE(r.pic.FindText("1(0)"), nullptr);
  EXPECT_NE(r.pic.FindText("2(12.5)"), nullptr);
  EXPECT_NE(r.pic.FindText("3(100)"), nullptr);
  EXPECT_NE(r.pic.FindText("4(200.5)"), nullptr);

  r.host.settings.NodeX = 0;
  r.host.settings.ElemNo = 1;
  r.Draw();
  EXPECT_NE(r.pic.FindText(" 2"), nullptr);
  EXPECT_EQ(r.pic.FindText("2(12.5)"), nullptr);
  // Element numbers in magenta at -11·s, 1 mm left of the middle.
  // Texts() gives a list of its own: the op is kept as a copy.
  std::optional<CanvasOp> e1;
  for (const auto& op : r.pic.Texts()) {
    // The node number of node 1 is the text " 1" too, only in black. The colour is what singles
    // out the element number, so FindText alone would not do.
    if (op.pen.color == kMagenta && op.text == " 1") e1 = op;
  }
  ASSERT_TRUE(e1.has_value());
  // The middle of element 1 is (0 + 12.5) / 2 = 6.25, and 1 mm to the left of it is 5.25.
  EXPECT_EQ(e1->x1, 5.25);
  EXPECT_EQ(e1->y1, -11);

  r.host.settings.NodeNo = 0;
  r.host.settings.ElemNo = 0;
  r.Draw();
  EXPECT_TRUE(r.pic.Texts().empty());
}

// Numbers of nodes too close for them are left out, so that the others stay
// readable; the first and the last are always there.
TEST(ShaftPictureDrawing, NodeNumbersKeepApart) {
  struct Case {
    const char* name;
    std::vector<double> xs;
    int nodeX;
    std::vector<int> expected;  // the numbers drawn; empty: check the rules only
  } cases[] = {
      {"far apart: all", {0, 100, 200, 300}, 0, {1, 2, 3, 4}},
      {"the one before the last gives way", {0, 100, 200, 296, 300}, 0, {1, 2, 3, 5}},
      {"a close pair keeps the first", {0, 100, 102, 200}, 0, {1, 2, 4}},
      {"100 nodes 10 mm apart", {}, 0, {}},
      {"100 nodes with X", {}, 1, {}},
  };
  // The reference is not const because the two rows without positions are filled here, with 100
  // nodes from 0 to 990 mm.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.xs.empty()) {
      for (int i = 0; i < 100; ++i) c.xs.push_back(10.0 * i);
    }
    PictureRig r;
    SetNodes(r.host.model, c.xs);
    r.host.settings.NodeX = c.nodeX;
    r.Draw();
    const int n = static_cast<int>(c.xs.size());
    std::vector<int> drawn;
    std::vector<std::pair<double, double>> spans;  // x from … to
    for (const CanvasOp& op : r.pic.Texts()) {
      // stoi skips a leading blank and stops at the first character that is not a digit, so it
      // reads the node number from " 12" as well as from "12(110)".
      const int g = std::stoi(op.text);
      drawn.push_back(g);
      EXPECT_EQ(op.x1, c.xs[static_cast<size_t>(g - 1)] - 1);
      EXPECT_EQ(op.y1, -13);
      spans.emplace_back(op.x1, op.x1 + r.pic.TextWidth(op.text));
    }
    if (!c.expected.empty()) {
      EXPECT_EQ(drawn, c.expected);
      continue;
    }
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.front(), 1);
    EXPECT_EQ(drawn.back(), n);
    // At least one number has to be missing, otherwise the checks below would pass without testing
    // any omission.
    EXPECT_LT(drawn.size(), static_cast<size_t>(n));
    // Texts may touch but not overlap. The test for omitted numbers below uses strict comparisons
    // to match, so a number that would merely touch a neighbour counts as one that fits.
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first) << drawn[i];
    // A number is left out only where it would run into one drawn.
    for (int g = 2; g < n; ++g) {
      if (std::find(drawn.begin(), drawn.end(), g) != drawn.end()) continue;
      const double x = c.xs[static_cast<size_t>(g - 1)];
      // An omitted number has no recorded text to measure, so its text is built again here in the
      // format the picture uses for the setting.
      const std::string text =
          c.nodeX == 1 ? std::to_string(g) + "(" + NumberText(x) + ")" : " " + std::to_string(g);
      const double left = x - 1;
      const double right = left + r.pic.TextWidth(text);
      const auto runsInto = [&](const auto& s) { return left < s.second && s.first < right; };
      EXPECT_TRUE(std::any_of(spans.begin(), spans.end(), runsInto)) << g;
    }
  }
}

TEST(ShaftPictureDrawing, FontSizeFollowsTheSetting) {
  for (const auto& [index, size] : std::initializer_list<std::pair<int, double>>{{0, 12.0}, {1, 10.0}, {2, 8.0}}) {
    PictureRig r;
    SetNodes(r.host.model, {0, 100});
    r.host.settings.FontIndex = index;
    r.Draw();
    EXPECT_EQ(r.pic.FindText(" 1")->fontSize, size);
  }
}

// The circle needs both the node numbers and the visible position box. Row 2 of the host means
// node 2, at x = 100, so rows are counted from 1 as nodes are.
TEST(ShaftPictureDrawing, EditedNodeCarriesTheYellowCircleOnlyWithNodeNumbers) {
  struct Case {
    int nodeNo;
    bool editing;
    int circles;
  };
  for (const Case c : {Case{1, true, 1}, Case{1, false, 0}, Case{0, true, 0}}) {
    PictureRig r;
    SetNodes(r.host.model, {0, 100, 200}, 40);  // u = 2
    r.host.settings.NodeNo = c.nodeNo;
    r.host.currentNodeRow = 2;
    r.host.txtPosVisible = c.editing;
    // At scale 1, u and u * s would be equal. Scale 2 makes the difference visible: the radius
    // must be 2 and not 4.
    r.picture.ViewScale = 2;
    r.Draw();
    const auto yellow = r.pic.Select([](const CanvasOp& op) { return op.pen.color == kYellow; });
    ASSERT_EQ(static_cast<int>(yellow.size()), c.circles);
    if (c.circles) {
      EXPECT_EQ(yellow[0].kind, Kind::Circle);
      EXPECT_EQ(yellow[0].x1, 100);
      EXPECT_EQ(yellow[0].r, 2);  // u, not scaled by s
      EXPECT_EQ(yellow[0].pen.width, 3);
      EXPECT_FALSE(yellow[0].filled);
    }
  }
}

// Mode 1 shows the grid on tab 0 only, mode 2 on any tab tested and mode 0 not at all. The limit
// is the window's width in pitches, which has to stay below 100: 600 * 1.65 / 10 = 99 is drawn,
// 600 / 6 = 100 is not, and neither is 600 * 20 / 100 = 120.
TEST(ShaftPictureDrawing, Grid) {
  struct Case {
    const char* name;
    int mode;
    int tab;
    double pitch;
    double scale;
    int lines;
  };
  const Case cases[] = {
      {"on the node tab", 1, 0, 100, 1, 8},  // -200, -100, … 500 over -50 … 550
      {"node-tab grid on another tab", 1, 2, 100, 1, 0},
      {"always", 2, 3, 100, 1, 8},
      {"never", 0, 0, 100, 1, 0},
      {"no pitch", 2, 0, 0, 1, 0},
      {"99 pitches wide", 2, 0, 10, 1.65, 101},
      {"100 pitches wide is skipped", 2, 0, 6, 1, 0},
      {"zoomed out past 100 pitches", 1, 0, 100, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureRig r;
    SetNodes(r.host.model, {0, 500}, 40);
    r.host.gridMode = c.mode;
    r.host.tab = c.tab;
    r.host.gridPitch = c.pitch;
    r.picture.ViewScale = c.scale;
    r.Draw();
    const auto grid = r.pic.Lines(kGridGrey);
    EXPECT_EQ(static_cast<int>(grid.size()), c.lines);
    for (const auto& op : grid) {
      EXPECT_EQ(op.y1, r.picture.ViewYTop);
      EXPECT_EQ(op.y2, r.picture.ViewYBottom);
      EXPECT_EQ(op.pen.width, 1);
      // Only the right side is checked, because the grid begins left of the window, at -200 for a
      // window from -50.
      EXPECT_LE(op.x1, r.picture.ViewXMax);
    }
  }
}

// A shaft 2048 mm long at 1E+19 mm, where the numbers lie 2048 apart: a
// 100 mm pitch adds nothing to a grid line's x, and the grid must still end.
TEST(ShaftPictureDrawing, GridFarFromTheOriginEnds) {
  PictureRig r;
  SetNodes(r.host.model, {1e19, 1e19 + 2048}, 40);
  r.host.gridMode = 2;
  r.host.gridPitch = 100;
  r.Draw();
  // The count is only bounded, since rounding at this size decides which lines arise. A loop that
  // waited for x to advance would not fail here but never return.
  EXPECT_LE(r.pic.Lines(kGridGrey).size(), 3u);
}

// The single line is drawn with whatever width is current: 1 after a grid, 2 without one. Setting
// or restoring the pen around the grid would change this result, so the dependence is pinned down
// on purpose of the check itself.
TEST(ShaftPictureDrawing, OneLineShaftTakesThePenTheGridLeft) {
  for (const auto& [mode, width] : std::initializer_list<std::pair<int, int>>{{2, 1}, {0, 2}}) {
    PictureRig r;
    SetNodes(r.host.model, {0, 500}, 0);
    r.host.gridMode = mode;
    r.Draw();
    const auto black = r.pic.Lines(kBlack);
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black[0].pen.width, width);
  }
}

// ---- result diagrams ----

struct Calculated : PictureRig {
  // The calculation fills in the rig's own model and results, so a Calculated is ready for Draw,
  // and tests may still change settings or flags in between. The check is an EXPECT because a
  // fatal assertion returns from the function, which a constructor does not allow.
  explicit Calculated(ShaftModel m) {
    host.model = std::move(m);
    const ShaftCalcResult out = test::RunCalc(host.model, host.results);
    EXPECT_EQ(out.Outcome, ShaftCalcOutcome::Done) << out.Message.Message;
  }
};

// The beam is symmetric and 200 mm long, so u = 2, and the largest moment and deflection both fall
// on node 2 at x = 100. Several tests rely on that coincidence.
ShaftModel CentralLoad() {
  ShaftModel m = test::MakeShaft({0, 100, 200}, {kSupportSimple, "", kSupportSimple});
  m.LoadF[2] = 1000;
  return m;
}

// Results are scaled to fixed heights, so the expected positions do not depend on the material or
// on the size of the load. Only the texts carry the real values.
TEST(ShaftPictureResults, SimpleBeamWithACentralLoad) {
  Calculated r(CentralLoad());
  r.Draw();
  const auto& fem = r.host.results.Fem;
  const int np = fem.FemNodeCount;

  // Deflection below the axis, its largest Dref = 10 below it at the load.
  const auto red = r.pic.Lines(kRed);
  // The curve has one segment between each two neighbouring FEM nodes, hence one line fewer than
  // nodes.
  ASSERT_EQ(static_cast<int>(red.size()), np - 1);
  double lowest = 0, lowestX = -1;
  for (const auto& op : red) {
    // The small allowance covers rounding at the supports, where the deflection is zero.
    EXPECT_LE(op.y1, 1e-12);
    if (op.y2 < lowest) {
      lowest = op.y2;
      lowestX = op.x2;
    }
  }
  EXPECT_TRUE(Near(lowest, -10));
  EXPECT_EQ(lowestX, 100);
  const auto circles = r.pic.Circles();
  ASSERT_EQ(circles.size(), 4u + 2u);  // two rollers at each support, deflection, moment
  const auto redCircle = r.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Circle && op.pen.color == kRed; });
  ASSERT_EQ(redCircle.size(), 1u);
  EXPECT_EQ(redCircle[0].x1, 100);
  EXPECT_TRUE(Near(redCircle[0].y1, -10));
  EXPECT_EQ(redCircle[0].r, 2);  // u·s
  // FEM nodes count from 1, so with an odd number of them (np + 1) / 2 is the middle one; for np =
  // 5 it is 3.
  const CanvasOp* dtext = r.pic.FindText(FormatSignificant(fem.FemDisp[(np + 1) / 2][2]));
  ASSERT_NE(dtext, nullptr);
  EXPECT_EQ(dtext->x1, 94);
  EXPECT_EQ(dtext->y1, 12);

  // Moment: its largest height Mref = 10 at the load, marked and labelled.
  const auto magCircle =
      r.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Circle && op.pen.color == kMagenta; });
  ASSERT_EQ(magCircle.size(), 1u);
  EXPECT_EQ(magCircle[0].x1, 100);
  EXPECT_TRUE(Near(std::fabs(magCircle[0].y1), 10));
  const CanvasOp* mtext = r.pic.FindText(r.host.labels.LblMMax);
  ASSERT_NE(mtext, nullptr);
  EXPECT_EQ(mtext->x1, 94);
  EXPECT_GE(mtext->y1, 14);  // above the deflection's value at the same node

  // Shear: at the load it steps from one side of y = -2 to the other.
  const auto jump = r.pic.Select([](const CanvasOp& op) {
    return op.kind == Kind::Line && op.pen.color == kBlue && op.x1 == 100 && op.x2 == 100;
  });
  ASSERT_EQ(jump.size(), 1u);
  EXPECT_LT(std::min(jump[0].y1, jump[0].y2), -2);
  EXPECT_GT(std::max(jump[0].y1, jump[0].y2), -2);
  // The shear changes from one reaction to its opposite at the load. Each is drawn 10 from the
  // base line at -2, so the step is 20 high.
  EXPECT_TRUE(Near(std::fabs(jump[0].y1 - jump[0].y2), 20));
  // Both ends are closed to the base line.
  EXPECT_EQ(r.pic.Select([](const CanvasOp& op) {
              return op.kind == Kind::Line && op.pen.color == kBlue && op.x1 == op.x2 && op.y2 == -2;
            }).size(),
            2u);

  // The labels are those of the result.
  const ShaftResultLabels want = CalcResultLabels(r.host.model, r.host.results);
  EXPECT_EQ(r.host.labels.LblMMax, want.LblMMax);
  EXPECT_EQ(r.host.labels.LblSMSafeMinPos, want.LblSMSafeMinPos);
  EXPECT_FALSE(r.host.labels.LblYMax.empty());

  // Caption at the top-left corner.
  const CanvasOp* caption = r.pic.FindText("計算精度=標準(4)");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->x1, r.picture.ViewXMin);
  EXPECT_EQ(caption->y1, r.picture.ViewYTop);
  EXPECT_EQ(caption->fontSize, 10);
  EXPECT_EQ(caption->pen.color, kBlue);
}

TEST(ShaftPictureResults, UnitsAfterTheMarkedValues) {
  Calculated r(CentralLoad());
  r.host.settings.Units = 1;
  r.Draw();
  const int k = (r.host.results.Fem.FemNodeCount + 1) / 2;
  EXPECT_NE(r.pic.FindText(FormatSignificant(r.host.results.Fem.FemDisp[k][2]) + "(mm)"), nullptr);
  EXPECT_NE(r.pic.FindText(r.host.labels.LblMMax + "(kgf･mm)"), nullptr);
}

// The values of the largest moment and the largest deflection stand where
// the picture puts them, unless both fall on one node: then the moment's
// stands just above the deflection's instead of running into it.
TEST(ShaftPictureResults, MarkedValuesKeepApart) {
  // The load at the free end and the wall at the other put the largest deflection at x = 0 and the
  // largest moment at x = 200, far enough apart for both texts to keep their usual height.
  ShaftModel cantilever = test::MakeShaft({0, 100, 200}, {"", "", kSupportFixed});
  cantilever.LoadF[1] = 1000;
  struct Case {
    const char* name;
    ShaftModel model;
    int units;
    int fontIndex;
    bool lifted;
  } cases[] = {
      {"one node", CentralLoad(), 0, 0, true},
      {"one node, with units", CentralLoad(), 1, 0, true},
      {"one node, a small font leaves room", CentralLoad(), 0, 2, false},
      {"free end and wall", cantilever, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Calculated r(c.model);
    r.host.settings.Units = c.units;
    r.host.settings.FontIndex = c.fontIndex;
    r.Draw();
    const auto red = r.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Text && op.pen.color == kRed; });
    const auto magenta =
        r.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Text && op.pen.color == kMagenta; });
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(magenta.size(), 1u);
    const CanvasOp& d = red[0];
    const CanvasOp& m = magenta[0];
    EXPECT_EQ(d.y1, 12);
    // The canvas measures with the font size now set, and the caption uses 10 while these values
    // may use 12 or 8. The size is set to that of the moment's text before measuring.
    r.pic.SetFontSize(m.fontSize);
    const double h = r.pic.TextHeight(m.text);
    const bool sideBySide = m.x1 + r.pic.TextWidth(m.text) <= d.x1 || d.x1 + r.pic.TextWidth(d.text) <= m.x1;
    // y grows upwards and a text hangs down from its y, so the lower edge of the moment's text is
    // m.y1 - h. It may touch the top of the deflection's text at 12 but not go below it.
    EXPECT_TRUE(sideBySide || m.y1 - h >= d.y1 - 1e-9);  // no overlap
    // 14 is the usual height of the moment's value. It is kept when the text is at most 14 - 12 =
    // 2 high, as with the small font, and otherwise becomes 12 + h.
    EXPECT_EQ(m.y1 != 14, c.lifted);
    if (c.lifted) {
      EXPECT_DOUBLE_EQ(m.y1, d.y1 + h);
    }
  }
}

// A valid result whose values are all zero gives no height to scale by, so diagrams and maximum
// labels are left out. The labels are still set once, which replaces any old texts, and the
// caption still appears.
TEST(ShaftPictureResults, UnloadedShaftHasNoDiagramsAndOnlyTheWeight) {
  Calculated r(test::MakeShaft({0, 100, 200}, {kSupportSimple, "", kSupportSimple}));
  r.Draw();
  EXPECT_TRUE(r.pic.Lines(kRed).empty());
  EXPECT_TRUE(r.pic.Lines(kMagenta).empty());
  EXPECT_TRUE(r.pic.Lines(kBlue).empty());
  EXPECT_EQ(r.host.labelsSet, 1);
  EXPECT_EQ(r.host.labels.LblYMax, "");
  EXPECT_EQ(r.host.labels.LblMMax, "");
  EXPECT_EQ(r.host.labels.LblMSafeMin, "");
  EXPECT_EQ(r.host.labels.LblSMSafeMin, "");
  EXPECT_EQ(r.host.labels.LblJuryo, FormatSignificant(r.host.model.TotalWeight));
  EXPECT_NE(r.pic.FindText("計算精度=標準(4)"), nullptr);
}

TEST(ShaftPictureResults, MassInTheCaptionOnlyWithSelfWeight) {
  ShaftModel m = CentralLoad();
  m.SelfWeightOn = 1;
  Calculated r(m);
  ASSERT_GT(r.host.model.TotalWeight, 0);
  r.Draw();
  EXPECT_NE(r.pic.FindText("計算精度=標準(4) 質量(kg)=" + FormatSignificantWhole(r.host.model.TotalWeight)),
            nullptr);
  // The result stays valid and nothing is calculated again: the caption follows the model's flag
  // at the time of drawing, even though the weight is still there.
  r.host.model.SelfWeightOn = 0;
  r.Draw();
  EXPECT_NE(r.pic.FindText("計算精度=標準(4)"), nullptr);
}

TEST(ShaftPictureResults, MomentLoadMakesAJumpLine) {
  ShaftModel m = test::MakeShaft({0, 100, 200}, {kSupportSimple, "", kSupportSimple});
  m.LoadM[2] = 10000;
  Calculated r(m);
  // The couple symbol of the moment load also has a vertical magenta line at x = 100. Switching
  // the point loads off leaves the diagram's step as the only match.
  r.host.settings.PointLoads = 0;
  r.Draw();
  const auto jumps = r.pic.Select([](const CanvasOp& op) {
    return op.kind == Kind::Line && op.pen.color == kMagenta && op.x1 == op.x2;
  });
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps[0].x1, 100);
}

// The labels come from the result and not from the drawn diagram, so the switch must not empty
// them. The circles left are four rollers and the deflection mark.
TEST(ShaftPictureResults, HiddenMomentDiagramKeepsItsLabels) {
  Calculated r(CentralLoad());
  r.host.settings.Moment = 0;
  r.Draw();
  EXPECT_EQ(r.pic.Lines(kMagenta).size(), 3u);  // only the load arrow remains
  EXPECT_EQ(r.pic.Circles().size(), 4u + 1u);
  EXPECT_FALSE(r.host.labels.LblMMax.empty());
  EXPECT_FALSE(r.host.labels.LblMMaxPos.empty());
}

TEST(ShaftPictureResults, DiagramSwitches) {
  struct Case {
    int deflection, deflectionMax, shear;
    size_t redLinesAtLeast;
    size_t redCircles;
    bool blue;
  };
  // The first row shows that the mark of the largest deflection depends on its diagram: with the
  // diagram off, no circle appears although its own switch is on.
  for (const Case c : {Case{0, 1, 1, 0, 0, true}, Case{1, 0, 1, 2, 0, true}, Case{1, 1, 0, 2, 1, false}}) {
    Calculated r(CentralLoad());
    r.host.settings.Deflection = c.deflection;
    r.host.settings.DeflectionMax = c.deflectionMax;
    r.host.settings.Shear = c.shear;
    r.Draw();
    EXPECT_GE(r.pic.Lines(kRed).size(), c.redLinesAtLeast);
    if (c.redLinesAtLeast == 0) {
      EXPECT_TRUE(r.pic.Lines(kRed).empty());
    }
    EXPECT_EQ(r.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Circle && op.pen.color == kRed; })
                  .size(),
              c.redCircles);
    EXPECT_EQ(!r.pic.Lines(kBlue).empty(), c.blue);
  }
}

TEST(ShaftPictureResults, ZoomingInGrowsDeflectionAndMomentButNotShear) {
  Calculated a(CentralLoad());
  a.Draw();
  Calculated b(CentralLoad());
  b.picture.ViewScale = 0.5;
  b.Draw();
  const auto redA = a.pic.Lines(kRed), redB = b.pic.Lines(kRed);
  ASSERT_EQ(redA.size(), redB.size());
  // Equal picture heights in a window half as tall look twice as high, so the deflection grows on
  // the screen.
  for (size_t i = 0; i < redA.size(); ++i) EXPECT_EQ(redA[i].y2, redB[i].y2);
  const auto blueA = a.pic.Lines(kBlue), blueB = b.pic.Lines(kBlue);
  ASSERT_EQ(blueA.size(), blueB.size());
  // The shear heights and their base line are multiplied by s, -2 becoming -1, so they look the
  // same at either scale.
  for (size_t i = 0; i < blueA.size(); ++i) EXPECT_TRUE(Near(blueA[i].y1 * 0.5, blueB[i].y1));
  const auto circle = b.pic.Select([](const CanvasOp& op) { return op.kind == Kind::Circle && op.pen.color == kRed; });
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0].r, 1);  // u·s keeps its size on screen
}

TEST(ShaftPictureResults, NoResultPartWithoutAValidResult) {
  Calculated r(CentralLoad());
  // The numbers of the calculation are still in the results. Only the flag is cleared, and that
  // alone has to hold back diagrams, labels and caption.
  r.host.model.ResultValid = 0;
  r.Draw();
  EXPECT_TRUE(r.pic.Lines(kRed).empty());
  EXPECT_EQ(r.host.labelsSet, 0);
  EXPECT_EQ(r.pic.FindText("計算精度=標準(4)"), nullptr);
}

}  // namespace
}  // namespace zel
