#include "spring/torsion/app/torsion_reference_figure.h"

#include "common/geometry.h"
#include "spring/common/picture/reference_marks.h"

namespace zel {

namespace {

// On the grid of the reference figures (kRefWidth × kRefHeight, y downwards);
// directions are in degrees counter-clockwise as seen, from the right.
constexpr double kCX = 250, kCY = 300;   // the coil's centre
constexpr double kCoilR = 44;            // outer radius of the coil
constexpr double kWire = 9;
constexpr double kMeanR = kCoilR - kWire / 2;
constexpr double kArm1 = 200, kArm2 = 170;
constexpr double kArm1Dir = 180;           // arm 1 points to the left
constexpr double kFreeAngle = 120;         // the angle drawn between the arms
constexpr double kOperatingAngle = 45;     // arm 2 turned under the torque
constexpr double kArm2Dir = kArm1Dir - kFreeAngle;
constexpr double kLoadedDir = kArm2Dir + kOperatingAngle;

struct Pt {
  double x, y;
};

// The point at `r` from (cx, cy) in direction `deg`.
Pt Toward(double cx, double cy, double r, double deg) {
  return {cx + r * CosDeg(deg), cy - r * SinDeg(deg)};
}

// An arm leaving the coil along the tangent of the mean circle in direction
// `deg`: from the tangent point, `length` long. Returns its end.
Pt Arm(Canvas& pic, double deg, double length, Color c) {
  const Pt a = Toward(kCX, kCY, kMeanR, deg + 90);
  const Pt b = Toward(a.x, a.y, length, deg);
  pic.Line(a.x, a.y, b.x, b.y, c);
  return b;
}

// An angle about the coil's centre from direction a1 to a2 at radius r,
// with arrowheads at both ends.
void AngleArc(Canvas& pic, double r, double a1, double a2) {
  const int steps = 24;
  Pt p = Toward(kCX, kCY, r, a1);
  for (int i = 1; i <= steps; ++i) {
    const Pt q = Toward(kCX, kCY, r, a1 + (a2 - a1) * i / steps);
    pic.Line(p.x, p.y, q.x, q.y, kRefDimension);
    p = q;
  }
  // The arrowheads run along the tangent, outward at each end.
  const double s = a2 > a1 ? 1 : -1;
  const Pt e1 = Toward(kCX, kCY, r, a1), e2 = Toward(kCX, kCY, r, a2);
  const Pt t1 = Toward(0, 0, 1, a1 - 90 * s), t2 = Toward(0, 0, 1, a2 + 90 * s);
  RefArrowhead(pic, e1.x, e1.y, t1.x, t1.y, kRefDimension);
  RefArrowhead(pic, e2.x, e2.y, t2.x, t2.y, kRefDimension);
}

// A dimension beside an arm, `offset` to its right as it leaves the coil (a
// negative offset to its left).
void ArmDimension(Canvas& pic, double deg, double length, double offset) {
  const Pt a = Toward(kCX, kCY, kMeanR, deg + 90);
  const Pt b = Toward(a.x, a.y, length, deg);
  const Pt n = Toward(0, 0, offset, deg - 90);
  pic.Line(a.x, a.y, a.x + n.x * 1.3, a.y + n.y * 1.3, kRefBack);
  pic.Line(b.x, b.y, b.x + n.x * 1.3, b.y + n.y * 1.3, kRefBack);
  RefDimension(pic, a.x + n.x, a.y + n.y, b.x + n.x, b.y + n.y);
}

}  // namespace

void DrawTorsionReferenceFigure(Canvas& pic) {
  BeginReferenceFigure(pic);

  // The coil along its axis with its arms: arm 2 free (black) and turned by
  // the operating angle (dash-dotted).
  pic.SetDrawWidth(2);
  pic.Circle(kCX, kCY, kCoilR, kRefInk);
  pic.Circle(kCX, kCY, kCoilR - kWire, kRefInk);
  Arm(pic, kArm1Dir, kArm1, kRefInk);
  const Pt end2 = Arm(pic, kArm2Dir, kArm2, kRefInk);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(LineStyle::DashDot);
  Arm(pic, kLoadedDir, kArm2, kRefBack);
  pic.Line(kCX - kCoilR - 12, kCY, kCX + kCoilR + 12, kCY, kRefBack);
  pic.Line(kCX, kCY - kCoilR - 12, kCX, kCY + kCoilR + 12, kRefBack);
  pic.SetDrawStyle(LineStyle::Solid);

  // The angles about the coil's centre.
  AngleArc(pic, 110, kArm2Dir, kArm1Dir);
  const Pt free = Toward(kCX, kCY, 118, 140);
  RefLabel(pic, free.x - 90, free.y - 18, "θ0 自由角度");
  AngleArc(pic, 170, kArm2Dir, kLoadedDir);
  const Pt operating = Toward(kCX, kCY, 170, kArm2Dir);
  RefLabel(pic, operating.x + 10, operating.y - 14, "θ 最大動作角");

  // The arm lengths.
  ArmDimension(pic, kArm1Dir, kArm1, -24);
  const Pt a1 = Toward(kCX, kCY, kMeanR, kArm1Dir + 90);
  RefLabel(pic, a1.x - kArm1 + 20, a1.y + 32, "L1 アーム長さ１");
  ArmDimension(pic, kArm2Dir, kArm2, 24);
  const Pt mid2 = Toward(end2.x, end2.y, kArm2 / 2, kArm2Dir + 180);
  const Pt beside2 = Toward(mid2.x, mid2.y, 36, kArm2Dir - 90);
  RefLabel(pic, beside2.x, beside2.y, "L2 アーム長さ２");

  // The torque turning arm 2 towards arm 1.
  const Pt push = Toward(end2.x, end2.y, 44, kArm2Dir + 90);
  pic.SetDrawWidth(2);
  pic.Line(end2.x, end2.y, push.x, push.y, kRefLoad);
  const Pt along = Toward(0, 0, 1, kArm2Dir + 90);
  RefArrowhead(pic, push.x, push.y, along.x, along.y, kRefLoad);
  pic.SetDrawWidth(1);
  RefLabel(pic, push.x - 75, push.y - 16, "最大トルク", kRefLoad);

  // The coil seen along its axis with its diameters, top right, and from the
  // side with the wire diameter, bottom right.
  RefCoilEndView(pic, 480, 84, 36, kWire);
  const double sideY = 410, sideR = 30, sideLeft = 400;
  const double sideRight = sideLeft + 8 * kWire;
  RefCoilSide(pic, sideLeft, sideRight, sideY, sideR, kWire);
  pic.SetDrawWidth(2);
  pic.Line(sideLeft, sideY + sideR, sideLeft - 40, sideY + sideR, kRefInk);
  pic.Line(sideRight, sideY - sideR, sideRight + 40, sideY - sideR, kRefInk);
  pic.SetDrawWidth(1);
  const double wx = sideLeft + 3 * kWire;
  RefDimension(pic, wx, sideY - sideR - 22, wx, sideY - sideR);
  RefDimension(pic, wx + kWire, sideY - sideR - 22, wx + kWire, sideY - sideR);
  RefLabel(pic, wx + 16, sideY - sideR - 32, "d 線径");

  // The key to the boxes.
  RefLabel(pic, 20, 16, "Di 内径　D 平均径　Do 外径", kRefInk);
  RefLabel(pic, 20, 36, "d 線径　L1, L2 アーム長さ", kRefInk);
  RefLabel(pic, 20, 56, "θ0 自由角度　θ 最大動作角", kRefInk);
  pic.SetForeColor(kRefInk);
}

}  // namespace zel
