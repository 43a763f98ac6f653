// The tension spring picture: the side view of the calculated spring with
// hidden strands left out, at the length the window chose, right- or left-
// hand, horizontal or upright, with one of the six hook shapes at each end.
//
// Two layers: BuildTensionSpringPicture computes the key points, the view
// values and the primitive list from the frame values alone (no window, no
// data set), and DrawTensionSpring replays that onto the picture box's
// canvas. The window keeps the returned picture: its list feeds the report
// picture and the DXF and CAD outputs, its view the pan and zoom.
//
// Every hook is constructed right-handed and horizontal, X along the axis
// from the inside of the near hook (X = 0) to the inside of the far hook
// (X = DrawLen), Y upward across it; the frame then mirrors and turns the
// points. How the far hook looks depends on the fractional part of the
// coils drawn (CoilCount), in quarter turns.
#pragma once

#include "common/canvas.h"
#include "spring/common/picture/spring_picture.h"

namespace zel {

// HookKind: the hook shapes in the order of the hook option buttons.
enum TensionHookKind : int {
  kHookRound = 0,
  kHookReverseRound = 1,
  kHookHalfRound = 2,
  kHookSquare = 3,
  kHookU = 4,
  kHookV = 5,
};

struct TensionPictureInput {
  int HookKind = kHookRound;
  double DrawLen = 0;    // free, set or working length drawn between the hook insides (mm)
  double HalfMean = 0;   // MeanDia / 2
  double HalfInner = 0;  // InnerDia / 2
  double HalfOuter = 0;  // OuterDia / 2
  double HalfWire = 0;   // WireDia / 2
  double HookLen = 0;    // inside of the hook to the end of the coil body (mm)
  // Coils drawn: TotalTurns − 0.5, plus 0.5 with ChkHook (TensionCoilCount).
  double CoilCount = 0;
  int ChkRot = 0;      // value of "ばねを垂直に作図": 1 draws the axis upward
  int ArcReverse = 0;  // 1 for a left-hand spring
  // The picture box's width over its height, and the pan and zoom.
  double BoxAspect = 1;
  double PanX = 0, PanY = 0;
  double ZoomScale = 1;
};

// The coils drawn for TotalTurns: half a coil less, and with the hook option
// "フックの向きを旧ＪＩＳとする" checked (value 1) half a coil more again,
// which turns the far hook by half a turn in the picture only.
double TensionCoilCount(double totalTurns, int chkHook);

struct TensionSpringPicture {
  SpringPicture Picture;
  // Advance along the axis per half coil and the slant of a strand
  // (degrees); 0 when the spring has no picture.
  double HalfPitch = 0;
  double LeadAngle = 0;
};

// The picture of one spring. A half pitch whose divisor (CoilCount, for the
// reverse round hook CoilCount + 0.5) is not above 0 has no coil body to
// draw: the picture is then left empty, as for a view out of range.
TensionSpringPicture BuildTensionSpringPicture(const TensionPictureInput& input);

// Builds the picture and replays it onto the canvas: cleared white, the
// spring in blue. The window keeps `picture` until the next drawing.
void DrawTensionSpring(Canvas& pic, const TensionPictureInput& input, TensionSpringPicture& picture);

}  // namespace zel
