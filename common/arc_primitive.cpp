#include "common/arc_primitive.h"

#include <cmath>

#include "common/geometry.h"

namespace zel {

ArcPieces ArcPrimitivePieces(double x1, double y1, double cx, double cy, double x2, double y2,
                             int arcReverse) {
  double sx = x1, sy = y1, ex = x2, ey = y2;
  if (arcReverse != 0) {
    sx = x2;
    sy = y2;
    ex = x1;
    ey = y1;
  }
  ArcPieces arc;
  arc.radius = std::sqrt((sx - cx) * (sx - cx) + (sy - cy) * (sy - cy));
  double dx1 = sx - cx, dy1 = sy - cy, dx2 = ex - cx, dy2 = ey - cy;
  const double a1 = Atan2DegSnap(dx1, dy1);
  const double a2 = Atan2DegSnap(dx2, dy2);
  auto one = [&](double from, double to) {
    arc.count = 1;
    arc.startDeg[0] = from;
    arc.endDeg[0] = to;
  };
  auto two = [&](double from, double to) {
    arc.count = 2;
    arc.startDeg[0] = from;
    arc.endDeg[0] = 360;
    arc.startDeg[1] = 0;
    arc.endDeg[1] = to;
  };
  if (a1 >= 0) {
    if (a2 > 0) {
      if (a2 > a1) {
        one(a1, a2);
      } else {
        two(a1, a2);
      }
    } else {
      one(a1, a2 + 360);
    }
  } else if (a2 > 0) {
    two(a1 + 360, a2);
  } else if (a1 > a2) {
    // The long way round takes both directions again without the snap; a
    // snapped component moves a direction by less than 1e-8 degrees.
    const double b1 = Atan2Deg(sx - cx, sy - cy);
    const double b2 = Atan2Deg(ex - cx, ey - cy);
    two(b1 + 360, b2 + 360);
  } else {
    one(a1 + 360, a2 + 360);
  }
  return arc;
}

void DrawArcPrimitive(Canvas& pic, double x1, double y1, double cx, double cy, double x2,
                      double y2, int arcReverse) {
  const ArcPieces arc = ArcPrimitivePieces(x1, y1, cx, cy, x2, y2, arcReverse);
  const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
  const float fr = static_cast<float>(arc.radius);
  for (int i = 0; i < arc.count; ++i) {
    pic.Arc(fcx, fcy, fr, static_cast<float>(arc.startDeg[i]), static_cast<float>(arc.endDeg[i]), 1.0);
  }
}

}  // namespace zel
