// The tension spring window's side of its spring picture: the values of the
// data set and the window that the picture reads, handed over as plain
// numbers, and the drawing onto Pic1's canvas. The picture it returns stays
// with the window: its view drives pan and zoom, its list the outputs.
#pragma once

#include "common/canvas.h"
#include "spring/common/picture/spring_picture.h"

namespace zel {

struct TensionDrawValues {
  int HookKind = 0;
  double DrawLen = 0;  // free, set or working length, by LenChoice
  double MeanDia = 0, InnerDia = 0, OuterDia = 0, WireDia = 0;
  double HookLen = 0;
  double TotalTurns = 0;
  int ChkHook = 0;  // "フックの向きを旧ＪＩＳとする"
  int ChkRot = 0;   // "ばねを垂直に作図"
  int ArcReverse = 0;
  double BoxAspect = 1;  // Pic1's width over its height
  double PanX = 0, PanY = 0, ZoomScale = 1;
};

// Clears `pic`, builds the picture and replays it (blue, one pixel).
SpringPicture DrawTensionPicture(Canvas& pic, const TensionDrawValues& values);

}  // namespace zel
