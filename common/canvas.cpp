#include "common/canvas.h"

#include <cmath>

namespace zel {

void Canvas::Scale(double left, double top, double right, double bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  DoScale();
}

void Canvas::Cls(Color background) { DoCls(background); }

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
  DoLine(CurrentPen(color), x1, y1, x2, y2);
}

void Canvas::Circle(double cx, double cy, double r) { Circle(cx, cy, r, foreColor_); }

void Canvas::Circle(double cx, double cy, double r, Color color) {
  DoEllipse(CurrentPen(color), cx, cy, r, 1.0, true, 0, 360, fillStyle_ == FillStyle::Solid, fillColor_);
}

void Canvas::Arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect) {
  Arc(cx, cy, r, startDeg, endDeg, aspect, foreColor_);
}

void Canvas::Arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect, Color color) {
  DoEllipse(CurrentPen(color), cx, cy, r, aspect, false, startDeg, endDeg, false, fillColor_);
}

void Canvas::Print(double x, double y, const std::string& text) {
  DoText(CurrentPen(foreColor_), x, y, text, fontSize_);
}

double Canvas::TextWidth(const std::string& text) const {
  const double pixels = DoPictureSize().width;
  return pixels > 0 ? DoTextSize(text, fontSize_).width / pixels * std::fabs(right_ - left_) : 0;
}

double Canvas::TextHeight(const std::string& text) const {
  const double pixels = DoPictureSize().height;
  return pixels > 0 ? DoTextSize(text, fontSize_).height / pixels * std::fabs(bottom_ - top_) : 0;
}

}  // namespace zel
