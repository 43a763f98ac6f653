#include "spring/tension/app/tension_reference_figure.h"

#include "spring/common/picture/reference_marks.h"

namespace zel {

namespace {

// On the grid of the reference figures (kRefWidth × kRefHeight, y downwards).
constexpr double kAxisY = 170;      // the spring's axis
constexpr double kCoilR = 42;       // outer radius of the coils
constexpr double kWire = 9;         // wire diameter
constexpr double kBodyLeft = 170, kBodyRight = 390;
constexpr Color kInk = kRefInk;
constexpr Color kBack = kRefBack;
constexpr Color kLoad = kRefLoad;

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
  BeginReferenceFigure(pic);

  // The coiled body: close-wound turns, the back strands grey, the front black.
  RefCoilSide(pic, kBodyLeft, kBodyRight, kAxisY, kCoilR, kWire);
  // The round hooks at both ends.
  const double hookR = kCoilR - kWire / 2;
  const double leftHook = kBodyLeft - hookR, rightHook = kBodyRight + hookR;
  Hook(pic, leftHook);
  Hook(pic, rightHook);
  // Axis.
  pic.SetDrawStyle(LineStyle::DashDot);
  pic.Line(40, kAxisY, kRefWidth - 40, kAxisY, kBack);
  pic.SetDrawStyle(LineStyle::Solid);

  // The coil seen along its axis, top right: outer, mean and inner diameter
  // and the wire between them.
  RefCoilEndView(pic, 440, 66, 36, kWire * 0.9);
  // Wire diameter above the body.
  RefDimension(pic, kBodyLeft + 60, kAxisY - kCoilR - 22, kBodyLeft + 60, kAxisY - kCoilR);
  RefDimension(pic, kBodyLeft + 60 + kWire, kAxisY - kCoilR - 22, kBodyLeft + 60 + kWire, kAxisY - kCoilR);
  RefLabel(pic, kBodyLeft + 75, kAxisY - kCoilR - 32, "d 線径");

  // Hook length and free length below the spring: from the body's end to the
  // inside of the hook, and between the insides of the hooks.
  const double leftInside = leftHook - hookR + kWire, rightInside = rightHook + hookR - kWire;
  const double yDim = kAxisY + kCoilR + 30;
  for (double x : {leftInside, kBodyLeft, kBodyRight, rightInside}) {
    pic.Line(x, kAxisY + kCoilR * 0.2, x, yDim + 58, kBack);
  }
  RefDimension(pic, leftInside, yDim, kBodyLeft, yDim);
  RefLabel(pic, leftInside + 2, yDim + 4, "H");
  RefDimension(pic, kBodyRight, yDim, rightInside, yDim);
  RefLabel(pic, kBodyRight + 4, yDim + 4, "H");
  RefDimension(pic, leftInside, yDim + 50, rightInside, yDim + 50);
  RefLabel(pic, (leftInside + rightInside) / 2 - 55, yDim + 30, "L0 自由長さ");

  // Set and working lengths with their loads, measured from the same hook.
  const double setEnd = rightInside + 20, useEnd = rightInside + 50;
  const double ySet = yDim + 105, yUse = yDim + 150;
  pic.Line(leftInside, yDim + 58, leftInside, yUse + 8, kBack);
  pic.Line(setEnd, ySet - 8, setEnd, ySet + 8, kBack);
  pic.Line(useEnd, yUse - 8, useEnd, yUse + 8, kBack);
  RefDimension(pic, leftInside, ySet, setEnd, ySet);
  RefLabel(pic, leftInside + 10, ySet - 20, "取付長さ");
  RefDimension(pic, leftInside, yUse, useEnd, yUse);
  RefLabel(pic, leftInside + 10, yUse - 20, "使用時長さ");
  // The loads pulling at the right end.
  pic.SetDrawWidth(2);
  pic.Line(setEnd, ySet, setEnd + 45, ySet, kLoad);
  RefArrowhead(pic, setEnd + 45, ySet, 1, 0, kLoad);
  pic.Line(useEnd, yUse, useEnd + 45, yUse, kLoad);
  RefArrowhead(pic, useEnd + 45, yUse, 1, 0, kLoad);
  pic.SetDrawWidth(1);
  RefLabel(pic, setEnd - 60, ySet - 20, "取付荷重", kLoad);
  RefLabel(pic, useEnd - 70, yUse - 20, "使用時荷重", kLoad);
  // The load pulling at the left end, drawn at the hook.
  pic.SetDrawWidth(2);
  pic.Line(leftHook - hookR, kAxisY, leftHook - hookR - 50, kAxisY, kLoad);
  RefArrowhead(pic, leftHook - hookR - 50, kAxisY, -1, 0, kLoad);
  pic.Line(rightHook + hookR, kAxisY, rightHook + hookR + 50, kAxisY, kLoad);
  RefArrowhead(pic, rightHook + hookR + 50, kAxisY, 1, 0, kLoad);
  pic.SetDrawWidth(1);
  RefLabel(pic, 14, kAxisY - 24, "P", kLoad);
  RefLabel(pic, kRefWidth - 30, kAxisY - 24, "P", kLoad);

  // The key to the boxes.
  RefLabel(pic, 20, 16, "Di 内径　D 平均径　Do 外径", kInk);
  RefLabel(pic, 20, 36, "d 線径　H フック長さ", kInk);
  RefLabel(pic, 20, 56, "L0 自由長さ（フック内側間）", kInk);
  pic.SetForeColor(kInk);
}

}  // namespace zel
