#include "spring/tension/app/zevo2_picture.h"

#include "spring/tension/picture/tension_picture.h"

namespace zel {

SpringPicture DrawTensionPicture(Canvas& pic, const TensionDrawValues& v) {
  TensionPictureInput in;
  in.HookKind = v.HookKind;
  in.DrawLen = v.DrawLen;
  in.HalfMean = v.MeanDia / 2;
  in.HalfInner = v.InnerDia / 2;
  in.HalfOuter = v.OuterDia / 2;
  in.HalfWire = v.WireDia / 2;
  in.HookLen = v.HookLen;
  in.CoilCount = TensionCoilCount(v.TotalTurns, v.ChkHook);
  in.ChkRot = v.ChkRot;
  in.ArcReverse = v.ArcReverse;
  in.BoxAspect = v.BoxAspect;
  in.PanX = v.PanX;
  in.PanY = v.PanY;
  in.ZoomScale = v.ZoomScale;
  TensionSpringPicture picture;
  DrawTensionSpring(pic, in, picture);
  return picture.Picture;
}

}  // namespace zel
