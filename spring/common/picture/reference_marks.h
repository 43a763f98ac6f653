// The marks of the spring windows' input reference figures (PicSanko): an
// arrowhead, a dimension line with arrowheads at both ends, a label, the
// coil seen along its axis with its three diameters and a close-wound coil
// from the side. The
// figures are fixed drawings on a grid with y downwards; these marks keep
// their look the same in every spring window.
#pragma once

#include "common/canvas.h"

namespace zel {

// The grid every reference figure is laid out on, y downwards; it fills the
// picture box.
inline constexpr double kRefWidth = 560, kRefHeight = 480;

// Ink of the reference figures: the spring, its hidden strands, dimensions
// and loads.
inline constexpr Color kRefInk = Rgb(0, 0, 0);
inline constexpr Color kRefBack = Rgb(150, 150, 150);
inline constexpr Color kRefDimension = Rgb(0, 70, 200);
inline constexpr Color kRefLoad = Rgb(200, 0, 0);

// An arrowhead at (x, y) pointing along (dx, dy); nothing for a zero direction.
void RefArrowhead(Canvas& pic, double x, double y, double dx, double dy, Color c);
// A dimension between two points with arrowheads at both ends.
void RefDimension(Canvas& pic, double x1, double y1, double x2, double y2, Color c = kRefDimension);
// A text with its top-left corner at (x, y).
void RefLabel(Canvas& pic, double x, double y, const char* text, Color c = kRefDimension);
// The coil seen along its axis about (cx, cy): the outer and inner circles
// of a wire `wire` thick, the mean circle dash-dotted, and the dimensions Do
// below, Di across the middle and D above.
void RefCoilEndView(Canvas& pic, double cx, double cy, double outerR, double wire);
// A close-wound coil seen from the side, its turns `wire` apart from `left`
// to `right` about the axis at `axisY` with an outer radius `r`: each
// turn's back strand grey, its front strand and the body's outline above
// and below in the thick ink; the pen is thin again after it.
void RefCoilSide(Canvas& pic, double left, double right, double axisY, double r, double wire);
// Clears `pic` to white and sets the figures' grid, their font and a thin
// solid pen.
void BeginReferenceFigure(Canvas& pic);

}  // namespace zel
