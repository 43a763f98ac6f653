// The tension picture from plain values, apart from the data set's header
// (both name the hook shapes).
#include "spring/tension/picture/tension_picture.h"

namespace zel::test {

SpringPicture PictureFromValues(int hookKind, double drawLen, double meanDia, double innerDia, double outerDia,
                                double wireDia, double hookLen, double totalTurns, int arcReverse, int chkRot) {
  TensionPictureInput in;
  in.HookKind = hookKind;
  in.DrawLen = drawLen;
  in.HalfMean = meanDia / 2;
  in.HalfInner = innerDia / 2;
  in.HalfOuter = outerDia / 2;
  in.HalfWire = wireDia / 2;
  in.HookLen = hookLen;
  in.CoilCount = TensionCoilCount(totalTurns, 0);
  in.ChkRot = chkRot;
  in.ArcReverse = arcReverse;
  in.BoxAspect = 7500.0 / 4500.0;
  return BuildTensionSpringPicture(in).Picture;
}

}  // namespace zel::test
