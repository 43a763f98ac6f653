#include "spring/tension/app/tension_reference_figure.h"

#include <cmath>

namespace zel {

namespace {

// The figure is laid out on a 560 × 480 grid, y downwards.
constexpr double kWidth = 560, kHeight = 480;
constexpr double kAxisY = 170;      // the spring's axis
constexpr double kCoilR = 42;       // outer radius of the coils
constexpr double kWire = 9;         // wire diameter
constexpr double kBodyLeft = 170, kBodyRight = 390;
constexpr Color kInk = Rgb(0, 0, 0);
constexpr Color kBack = Rgb(150, 150, 150);
constexpr Color kDimension = Rgb(0, 70, 200);
constexpr Color kLoad = Rgb(200, 0, 0);

void Arrowhead(Canvas& pic, double x, double y, double dx, double dy, Color c) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len, uy = dy / len;
  const double s = 7, w = 3;
  pic.Line(x, y, x - ux * s - uy * w, y - uy * s + ux * w, c);
  pic.Line(x, y, x - ux * s + uy * w, y - uy * s - ux * w, c);
}

// A dimension between two points with arrowheads at both ends.
void Dimension(Canvas& pic, double x1, double y1, double x2, double y2, Color c = kDimension) {
  pic.Line(x1, y1, x2, y2, c);
  Arrowhead(pic, x2, y2, x2 - x1, y2 - y1, c);
  Arrowhead(pic, x1, y1, x1 - x2, y1 - y2, c);
}

void Label(Canvas& pic, double x, double y, const char* text, Color c = kDimension) {
  pic.SetForeColor(c);
  pic.Print(x, y, text);
}

// One hook: a ring of the wire standing in the axis plane, touching the body.
void Hook(Canvas& pic, double cx) {
  const double r = kCoilR - kWire / 2;
  pic.SetDrawWidth(2);
  pic.Circle(cx, kAxisY, r, kInk);
  pic.Circle(cx, kAxisY, r - kWire, kInk);
  pic.SetDrawWidth(1);
}

}  // namespace

void DrawTensionReferenceFigure(Canvas& pic) {
  pic.SetAutoRedraw(true);
  pic.Cls(kWhite);
  pic.Scale(0, 0, kWidth, kHeight);
  pic.SetFontSize(9);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(LineStyle::Solid);
  pic.SetFillStyle(FillStyle::None);

  // The coiled body: close-wound turns, the back strands grey, the front black.
  const double aspect = kCoilR / (kWire * 0.6);
  for (double x = kBodyLeft + kWire / 2; x <= kBodyRight - kWire / 2 + 0.01; x += kWire) {
    pic.Arc(x, kAxisY, kCoilR, 90, 270, aspect, kBack);
  }
  pic.SetDrawWidth(2);
  for (double x = kBodyLeft + kWire / 2; x <= kBodyRight - kWire / 2 + 0.01; x += kWire) {
    pic.Arc(x, kAxisY, kCoilR, 270, 90, aspect, kInk);
  }
  pic.Line(kBodyLeft, kAxisY - kCoilR, kBodyRight, kAxisY - kCoilR, kInk);
  pic.Line(kBodyLeft, kAxisY + kCoilR, kBodyRight, kAxisY + kCoilR, kInk);
  pic.SetDrawWidth(1);
  // The round hooks at both ends.
  const double hookR = kCoilR - kWire / 2;
  const double leftHook = kBodyLeft - hookR, rightHook = kBodyRight + hookR;
  Hook(pic, leftHook);
  Hook(pic, rightHook);
  // Axis.
  pic.SetDrawStyle(LineStyle::DashDot);
  pic.Line(40, kAxisY, kWidth - 40, kAxisY, kBack);
  pic.SetDrawStyle(LineStyle::Solid);

  // The coil seen along its axis, top right: outer, mean and inner diameter
  // and the wire between them.
  const double ex = 440, ey = 66, eo = 36, ei = eo - kWire * 0.9;
  pic.SetDrawWidth(2);
  pic.Circle(ex, ey, eo, kInk);
  pic.Circle(ex, ey, ei, kInk);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(LineStyle::DashDot);
  pic.Circle(ex, ey, (eo + ei) / 2, kBack);
  pic.SetDrawStyle(LineStyle::Solid);
  Dimension(pic, ex - eo, ey + eo + 14, ex + eo, ey + eo + 14);
  Label(pic, ex + eo + 6, ey + eo + 6, "Do");
  Dimension(pic, ex - ei, ey, ex + ei, ey);
  Label(pic, ex - 8, ey - 18, "Di");
  pic.Line(ex - eo, ey + 4, ex - eo, ey + eo + 20, kBack);
  pic.Line(ex + eo, ey + 4, ex + eo, ey + eo + 20, kBack);
  const double em = (eo + ei) / 2;
  Dimension(pic, ex - em, ey - eo - 14, ex + em, ey - eo - 14);
  pic.Line(ex - em, ey - eo - 20, ex - em, ey - 4, kBack);
  pic.Line(ex + em, ey - eo - 20, ex + em, ey - 4, kBack);
  Label(pic, ex + em + 6, ey - eo - 22, "D");
  // Wire diameter above the body.
  Dimension(pic, kBodyLeft + 60, kAxisY - kCoilR - 22, kBodyLeft + 60, kAxisY - kCoilR);
  Dimension(pic, kBodyLeft + 60 + kWire, kAxisY - kCoilR - 22, kBodyLeft + 60 + kWire, kAxisY - kCoilR);
  Label(pic, kBodyLeft + 75, kAxisY - kCoilR - 32, "d 線径");

  // Hook length and free length below the spring: from the body's end to the
  // inside of the hook, and between the insides of the hooks.
  const double leftInside = leftHook - hookR + kWire, rightInside = rightHook + hookR - kWire;
  const double yDim = kAxisY + kCoilR + 30;
  for (double x : {leftInside, kBodyLeft, kBodyRight, rightInside}) {
    pic.Line(x, kAxisY + kCoilR * 0.2, x, yDim + 58, kBack);
  }
  Dimension(pic, leftInside, yDim, kBodyLeft, yDim);
  Label(pic, leftInside + 2, yDim + 4, "H");
  Dimension(pic, kBodyRight, yDim, rightInside, yDim);
  Label(pic, kBodyRight + 4, yDim + 4, "H");
  Dimension(pic, leftInside, yDim + 50, rightInside, yDim + 50);
  Label(pic, (leftInside + rightInside) / 2 - 55, yDim + 30, "L0 自由長さ");

  // Set and working lengths with their loads, measured from the same hook.
  const double setEnd = rightInside + 20, useEnd = rightInside + 50;
  const double ySet = yDim + 105, yUse = yDim + 150;
  pic.Line(leftInside, yDim + 58, leftInside, yUse + 8, kBack);
  pic.Line(setEnd, ySet - 8, setEnd, ySet + 8, kBack);
  pic.Line(useEnd, yUse - 8, useEnd, yUse + 8, kBack);
  Dimension(pic, leftInside, ySet, setEnd, ySet);
  Label(pic, leftInside + 10, ySet - 20, "取付長さ");
  Dimension(pic, leftInside, yUse, useEnd, yUse);
  Label(pic, leftInside + 10, yUse - 20, "使用時長さ");
  // The loads pulling at the right end.
  pic.SetDrawWidth(2);
  pic.Line(setEnd, ySet, setEnd + 45, ySet, kLoad);
  Arrowhead(pic, setEnd + 45, ySet, 1, 0, kLoad);
  pic.Line(useEnd, yUse, useEnd + 45, yUse, kLoad);
  Arrowhead(pic, useEnd + 45, yUse, 1, 0, kLoad);
  pic.SetDrawWidth(1);
  Label(pic, setEnd - 60, ySet - 20, "取付荷重", kLoad);
  Label(pic, useEnd - 70, yUse - 20, "使用時荷重", kLoad);
  // The load pulling at the left end, drawn at the hook.
  pic.SetDrawWidth(2);
  pic.Line(leftHook - hookR, kAxisY, leftHook - hookR - 50, kAxisY, kLoad);
  Arrowhead(pic, leftHook - hookR - 50, kAxisY, -1, 0, kLoad);
  pic.Line(rightHook + hookR, kAxisY, rightHook + hookR + 50, kAxisY, kLoad);
  Arrowhead(pic, rightHook + hookR + 50, kAxisY, 1, 0, kLoad);
  pic.SetDrawWidth(1);
  Label(pic, 14, kAxisY - 24, "P", kLoad);
  Label(pic, kWidth - 30, kAxisY - 24, "P", kLoad);

  // The key to the boxes.
  Label(pic, 20, 16, "Di 内径　D 平均径　Do 外径", kInk);
  Label(pic, 20, 36, "d 線径　H フック長さ", kInk);
  Label(pic, 20, 56, "L0 自由長さ（フック内側間）", kInk);
  pic.SetForeColor(kInk);
}

}  // namespace zel
