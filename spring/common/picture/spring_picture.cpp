#include "spring/common/picture/spring_picture.h"

#include <cmath>

#include "common/arc_primitive.h"

namespace zel {

SpringExtent SpringExtentOf(const SpringKeyPoints& points, int count) {
  SpringExtent e;
  const auto& x = points.KeyPtX;
  const auto& y = points.KeyPtY;
  e.MinX = e.MaxX = x[1];
  e.MinY = e.MaxY = y[1];
  for (int k = 2; k <= count; ++k) {
    if (x[k] > e.MaxX) e.MaxX = x[k];
    if (x[k] < e.MinX) e.MinX = x[k];
    if (y[k] > e.MaxY) e.MaxY = y[k];
    if (y[k] < e.MinY) e.MinY = y[k];
  }
  return e;
}

SpringView SpringViewOf(const SpringKeyPoints& points, int count, const SpringViewInput& input) {
  return SpringViewOfExtent(SpringExtentOf(points, count), input);
}

SpringView SpringViewOfExtent(const SpringExtent& extent, const SpringViewInput& input) {
  SpringView v;
  v.ViewMinX = extent.MinX;
  v.ViewMaxX = extent.MaxX;
  v.ViewMinY = extent.MinY;
  v.ViewMaxY = extent.MaxY;
  v.ViewCX = (v.ViewMaxX + v.ViewMinX) / 2;
  v.ViewCY = (v.ViewMaxY + v.ViewMinY) / 2;
  const double spanX = v.ViewMaxX - v.ViewMinX;
  const double spanY = v.ViewMaxY - v.ViewMinY;
  v.ViewHalf = (spanY >= spanX ? spanY : spanX) / 2 * 1.2;
  v.ViewUnit = v.ViewHalf / 100;

  // The box's ratio is held in single precision, as the picture box gives it.
  const double ratio = static_cast<float>(input.BoxAspect);
  double ax = 1, ay = 1;
  if (ratio >= 1) {
    ax = ratio;
  } else {
    ay = 1 / ratio;
  }
  const double z = v.ViewHalf * input.ZoomScale;
  v.ViewLeft = input.PanX * v.ViewHalf + v.ViewCX - z * ax;
  v.ViewRight = input.PanX * v.ViewHalf + v.ViewCX + z * ax;
  v.ViewTop = input.PanY * v.ViewHalf + v.ViewCY + z * ay;
  v.ViewBottom = input.PanY * v.ViewHalf + v.ViewCY - z * ay;
  return v;
}

bool SpringViewInRange(const SpringView& v) {
  // Written as "not above" so that a NaN edge counts as out of range too.
  for (double edge : {v.ViewLeft, v.ViewTop, v.ViewRight, v.ViewBottom}) {
    if (!(std::fabs(edge) <= kSpringViewLimit)) return false;
  }
  return true;
}

namespace {

void Mirror(SpringKeyPoints& p, int count, SpringMirror kind) {
  for (int k = 1; k <= count; ++k) {
    if (kind == SpringMirror::NegateY) {
      p.KeyPtY[k] = -p.KeyPtY[k];
    } else {
      p.KeyPtX[k] = -p.KeyPtX[k];
    }
  }
}

void Turn(SpringKeyPoints& p, int count, SpringTurn kind) {
  for (int k = 1; k <= count; ++k) {
    const double x = p.KeyPtX[k], y = p.KeyPtY[k];
    if (kind == SpringTurn::Counterclockwise) {
      p.KeyPtX[k] = -y;
      p.KeyPtY[k] = x;
    } else {
      p.KeyPtX[k] = y;
      p.KeyPtY[k] = -x;
    }
  }
}

}  // namespace

SpringPicture BuildSpringPicture(const SpringPictureSteps& steps, const SpringViewInput& view) {
  SpringPicture picture;
  picture.List.Clear(steps.listSize);
  const int count = steps.keyPointCount;
  SpringKeyPoints& points = picture.Final;
  const bool hasPicture = !steps.keyPoints || steps.keyPoints(points);
  picture.Built = points;
  if (steps.mirror) Mirror(points, count, steps.mirrorKind);
  if (steps.turn) Turn(points, count, steps.turnKind);
  picture.View = steps.extent ? SpringViewOfExtent(steps.extent(points), view)
                              : SpringViewOf(points, count, view);
  if (!hasPicture) return picture;
  const bool inRange = SpringViewInRange(picture.View);
  if (!inRange && !steps.listOutsideView) return picture;
  if (steps.primitives) steps.primitives(points, picture.List);
  picture.Drawn = inRange;
  return picture;
}

void DrawSpringPrimitives(Canvas& pic, const SpringPrimitiveList& list, int arcReverse) {
  auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  for (int i = 1; i <= list.PrimCount; ++i) {
    const std::string& kind = list.PrimKind[i];
    if (kind == "L") {
      pic.Line(f(list.PrimX1[i]), f(list.PrimY1[i]), f(list.PrimX2[i]), f(list.PrimY2[i]));
    } else if (kind == "A") {
      DrawArcPrimitive(pic, list.PrimX1[i], list.PrimY1[i], list.PrimCX[i], list.PrimCY[i], list.PrimX2[i],
                       list.PrimY2[i], arcReverse);
    } else if (kind == "C") {
      pic.Circle(f(list.PrimCX[i]), f(list.PrimCY[i]), f(list.PrimR[i]));
    }
  }
}

void ReplaySpringPicture(Canvas& pic, const SpringPicture& picture, int arcReverse) {
  pic.Cls(kWhite);
  pic.SetForeColor(kSpringPictureColor);
  pic.SetDrawWidth(1);
  if (!picture.Drawn) return;
  const SpringView& v = picture.View;
  pic.Scale(v.ViewLeft, v.ViewTop, v.ViewRight, v.ViewBottom);
  DrawSpringPrimitives(pic, picture.List, arcReverse);
}

}  // namespace zel
