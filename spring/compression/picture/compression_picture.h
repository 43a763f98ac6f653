// The compression spring picture: the side view of the calculated spring,
// its end turns ground or not, in outline or section, at the set, maximum-
// load, solid or free length, right- or left-hand, upright or horizontal.
//
// BuildCompressionSpringPicture computes the key points, the view and the
// primitive list from the values alone; DrawCompressionSpring replays it onto
// the picture box's canvas. The spring is constructed upright and right-
// handed: X across the coil (0 on the axis), Y along the axis from the lower
// seat (0) to the upper seat (the drawn length); the frame mirrors X for a
// left-hand spring and turns the points for a horizontal one.
//
// The primitive list is built whatever the view: a pan or zoom that pushes
// the view beyond the frame's limit only leaves the picture box blank, so the
// drawing outputs of a calculated spring never write an empty drawing.
#pragma once

#include "common/canvas.h"
#include "spring/common/picture/spring_picture.h"

namespace zel {

// OptLen: the length drawn.
enum CompressionDrawLength : int { kDrawSet = 0, kDrawMax = 1, kDrawSolid = 2, kDrawFree = 3 };

struct CompressionPictureInput {
  double MeanDia = 0, WireDia = 0, TipThickness = 0, TotalTurns = 0;
  double SetLength = 0, MaxLength = 0, SolidLength = 0, FreeLength = 0;
  int OptDraw = 0;   // 0 outline "外形図", 1 section "断面図"
  int OptLen = kDrawSet;
  int ChkRot = 0;    // 1: horizontal
  int ArcReverse = 0;
  double BoxAspect = 1;
  double PanX = 0, PanY = 0;
  double ZoomScale = 1;
};

// Total turns drawn: rounded to halves (below .25 down, up to .75 to the
// half, above up), at least 2.5.
double CompressionDrawTurns(double totalTurns);

struct CompressionSpringPicture {
  SpringPicture Picture;
  double DrawLength = 0;
  double DrawTurns = 0;
  double HalfPitch = 0;  // axial rise of the wire over half a turn
  int FrontHalfTurns = 0;
};

CompressionSpringPicture BuildCompressionSpringPicture(const CompressionPictureInput& input);

// Builds the picture and replays it onto the canvas; `picture` keeps it.
void DrawCompressionSpring(Canvas& pic, const CompressionPictureInput& input,
                           CompressionSpringPicture& picture);

}  // namespace zel
