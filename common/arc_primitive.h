// One arc of a picture's entity list drawn on the canvas: the arc runs
// counter-clockwise (Y upward) from its start point to its end point about
// its centre, with the radius from the centre to the start point; the end
// point gives only the end direction.
//
// The canvas draws an arc between two directions without ever being given
// a negative angle, so an arc that passes the direction 0° (+X) becomes two
// pieces, the first up to 360° and the second from 0°. The rule is kept as a
// pure function apart from the drawing, so that the pictures that replay
// such lists (the springs, the chain) share it and tests can read it.
#pragma once

#include "common/canvas.h"

namespace zel {

// The pieces of one arc: `count` (1 or 2) ranges of directions in degrees,
// each from `startDeg` to `endDeg` counter-clockwise, 0 to 360, about the
// centre with the radius `radius`.
struct ArcPieces {
  double radius = 0;
  int count = 0;
  double startDeg[2] = {0, 0};
  double endDeg[2] = {0, 0};
};

// The pieces of the arc from (x1, y1) about (cx, cy) to (x2, y2). While
// `arcReverse` is not 0 (a mirrored, left-hand picture) start and end swap
// first, so the mirrored arc still runs counter-clockwise; the radius is
// then taken to the end point. An end direction of 0° counts as 360°, so
// equal start and end directions from 0° to 180° give a full circle; below
// 0° they give one piece from the direction to itself.
ArcPieces ArcPrimitivePieces(double x1, double y1, double cx, double cy, double x2, double y2,
                             int arcReverse);

// Draws the pieces of ArcPrimitivePieces with the canvas's arc in the
// drawing colour, every value in single precision.
void DrawArcPrimitive(Canvas& pic, double x1, double y1, double cx, double cy, double x2,
                      double y2, int arcReverse);

}  // namespace zel
