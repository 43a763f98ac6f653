// The input reference figure of each cam program (PicSamp): a sketch of the
// cam and its follower, drawn in code, with the symbols of the dimension
// boxes of the "カムデータ" tab at the lengths they stand for, so that the
// user can tell which box holds which length.
#pragma once

#include "cam/core/cam_calc.h"
#include "common/canvas.h"

namespace zel::cam {

// Draws the figure of `follower` on `pic`, whose drawing area is
// widthPixels × heightPixels; the figure keeps its proportions.
void DrawFollowerFigure(Canvas& pic, CamFollower follower, double widthPixels, double heightPixels);

}  // namespace zel::cam
