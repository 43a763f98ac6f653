// The marks of the spring windows' reference figures; see reference_marks.h.
#include "spring/common/picture/reference_marks.h"

#include <cmath>

namespace zel {

void RefArrowhead(Canvas& pic, double x, double y, double dx, double dy, Color c) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  const double s = 7, w = 3;
  pic.Line(x, y, x - ux * s - uy * w, y - uy * s + ux * w, c);
  pic.Line(x, y, x - ux * s + uy * w, y - uy * s - ux * w, c);
}

void RefDimension(Canvas& pic, double x1, double y1, double x2, double y2, Color c) {
  pic.Line(x1, y1, x2, y2, c);
  RefArrowhead(pic, x2, y2, x2 - x1, y2 - y1, c);
  RefArrowhead(pic, x1, y1, x1 - x2, y1 - y2, c);
}

void RefLabel(Canvas& pic, double x, double y, const char* text, Color c) {
  pic.SetForeColor(c);
  pic.Print(x, y, text);
}

void RefCoilEndView(Canvas& pic, double cx, double cy, double outerR, double wire) {
  const double eo = outerR, ei = outerR - wire, em = (eo + ei) / 2;
  pic.SetDrawWidth(2);
  pic.Circle(cx, cy, eo, kRefInk);
  pic.Circle(cx, cy, ei, kRefInk);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(LineStyle::DashDot);
  pic.Circle(cx, cy, em, kRefBack);
  pic.SetDrawStyle(LineStyle::Solid);
  RefDimension(pic, cx - eo, cy + eo + 14, cx + eo, cy + eo + 14);
  RefLabel(pic, cx + eo + 6, cy + eo + 6, "Do");
  RefDimension(pic, cx - ei, cy, cx + ei, cy);
  RefLabel(pic, cx - 8, cy - 18, "Di");
  pic.Line(cx - eo, cy + 4, cx - eo, cy + eo + 20, kRefBack);
  pic.Line(cx + eo, cy + 4, cx + eo, cy + eo + 20, kRefBack);
  RefDimension(pic, cx - em, cy - eo - 14, cx + em, cy - eo - 14);
  pic.Line(cx - em, cy - eo - 20, cx - em, cy - 4, kRefBack);
  pic.Line(cx + em, cy - eo - 20, cx + em, cy - 4, kRefBack);
  RefLabel(pic, cx + em + 6, cy - eo - 22, "D");
}

void RefCoilSide(Canvas& pic, double left, double right, double axisY, double r, double wire) {
  const double aspect = r / (wire * 0.6);
  for (double x = left + wire / 2; x <= right - wire / 2 + 0.01; x += wire) {
    pic.Arc(x, axisY, r, 90, 270, aspect, kRefBack);
  }
  pic.SetDrawWidth(2);
  for (double x = left + wire / 2; x <= right - wire / 2 + 0.01; x += wire) {
    pic.Arc(x, axisY, r, 270, 90, aspect, kRefInk);
  }
  pic.Line(left, axisY - r, right, axisY - r, kRefInk);
  pic.Line(left, axisY + r, right, axisY + r, kRefInk);
  pic.SetDrawWidth(1);
}

void BeginReferenceFigure(Canvas& pic) {
  pic.SetAutoRedraw(true);
  pic.Cls(kWhite);
  pic.Scale(0, 0, kRefWidth, kRefHeight);
  pic.SetFontSize(9);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(LineStyle::Solid);
  pic.SetFillStyle(FillStyle::None);
}

}  // namespace zel
