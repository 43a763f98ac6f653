// The torsion spring picture; see torsion_picture.h.
#include "spring/torsion/picture/torsion_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/geometry.h"

namespace zel {

double TorsionArmDirection(const TorsionPictureInput& in) {
  const double phi = 180 - in.FreeAngle;
  return in.PictureAngle == 1 ? phi + in.MaxAngle : phi;
}

namespace {

// Where arm 2 lies over arm 1 (φ above 180), cuts the edges of arm 1 where
// the outer edge, tip and inner edge of arm 2 cross them, left of arm 2's tip
// end. Points 11 and 12 bound the gap in the outer edge, 13 and 14 in the
// inner edge. Returns whether each edge is split.
void CrossArms(SpringKeyPoints& p, bool& splitOuter, bool& splitInner) {
  auto& x = p.KeyPtX;
  auto& y = p.KeyPtY;
  struct ArmLine {
    int a, b, tip;
  };
  const ArmLine arm2[] = {{5, 7, 7}, {8, 7, 8}, {8, 10, 8}};
  struct Edge {
    int from, to, gapStart, gapEnd;
  };
  const Edge edges[] = {{1, 3, 11, 12}, {2, 9, 13, 14}};
  for (const Edge& e : edges) {
    for (const ArmLine& l : arm2) {
      double x1 = x[e.from], y1 = y[e.from], x2 = x[e.to], y2 = y[e.to];
      double x3 = x[l.a], y3 = y[l.a], x4 = x[l.b], y4 = y[l.b];
      std::int16_t found = 0;
      double cx = 0, cy = 0;
      IntersectLines(found, cx, cy, x1, y1, x2, y2, x3, y3, x4, y4);
      if (found == 0) continue;
      const double xe = x[l.tip];
      if (x[e.from] < cx && cx < x[e.gapStart] && xe < cx) x[e.gapStart] = cx;
      if (x[e.gapEnd] < cx && cx < x[e.to] && xe < cx) x[e.gapEnd] = cx;
    }
  }
  splitOuter = x[1] < x[11] && x[11] < x[12] && x[12] < x[3];
  splitInner = x[2] < x[13] && x[13] < x[14] && x[14] < x[9];
}

}  // namespace

SpringPicture BuildTorsionPicture(const TorsionPictureInput& in, const SpringViewInput& view) {
  bool splitOuter = false, splitInner = false;
  SpringPictureSteps steps;
  steps.keyPointCount = kTorsionKeyPoints;
  steps.listSize = 20;
  steps.mirror = in.ArcReverse == 1;
  steps.mirrorKind = SpringMirror::NegateX;
  steps.keyPoints = [&](SpringKeyPoints& p) {
    auto& x = p.KeyPtX;
    auto& y = p.KeyPtY;
    const double ro = in.CoilDiaOuter / 2, ri = in.CoilDiaInner / 2;
    const double l = std::sqrt(std::max(0.0, ro * ro - ri * ri));
    const double m1 = std::max(in.ArmLength1, l), m2 = std::max(in.ArmLength2, l);
    const double phi = TorsionArmDirection(in);
    const double s = SinDeg(phi), c = CosDeg(phi);
    x[1] = -m1, y[1] = -ro;
    x[2] = -m1, y[2] = -ri;
    x[3] = 0, y[3] = -ro;
    x[4] = 0, y[4] = -ri;
    x[5] = ro * s, y[5] = -ro * c;
    x[6] = ri * s, y[6] = -ri * c;
    x[7] = x[5] + m2 * c, y[7] = y[5] + m2 * s;
    x[8] = x[6] + m2 * c, y[8] = y[6] + m2 * s;
    x[9] = -l, y[9] = -ri;
    x[10] = x[6] + l * c, y[10] = y[6] + l * s;
    x[11] = x[3], y[11] = y[3];
    x[12] = x[1], y[12] = y[1];
    x[13] = x[9], y[13] = y[9];
    x[14] = x[2], y[14] = y[2];
    if (phi > 180) CrossArms(p, splitOuter, splitInner);
    const double r = std::sqrt(ro * ro + std::pow(std::max(in.ArmLength1, in.ArmLength2), 2));
    x[15] = -r, y[15] = -r;
    x[16] = r, y[16] = r;
    return true;
  };
  const double ri = in.CoilDiaInner / 2;
  steps.primitives = [&](SpringKeyPoints& p, SpringPrimitiveList& list) {
    auto line = [&](int a, int b) { list.AddLine(p.KeyPtX[a], p.KeyPtY[a], p.KeyPtX[b], p.KeyPtY[b]); };
    list.AddCircle(0, 0, ri);
    list.AddArc(p.KeyPtX[10], p.KeyPtY[10], 0, 0, p.KeyPtX[5], p.KeyPtY[5]);
    line(1, 2);
    if (splitOuter) {
      line(1, 11);
      line(12, 3);
    } else {
      line(1, 3);
    }
    if (splitInner) {
      line(2, 13);
      line(14, 9);
    } else {
      line(2, 9);
    }
    line(5, 7);
    line(7, 8);
    line(6, 8);
  };
  // Out of range the screen stays blank; the outputs still get the spring.
  steps.listOutsideView = true;
  return BuildSpringPicture(steps, view);
}

}  // namespace zel
