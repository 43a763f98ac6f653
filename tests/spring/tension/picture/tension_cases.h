// The springs of the hook constructions' worked examples: mean diameter 20,
// wire 2 (inner 18, outer 22), drawn right-handed and horizontal in a
// square box unless a case says otherwise.
#pragma once

#include <string>
#include <vector>

#include "spring/tension/picture/tension_picture.h"

namespace zel::test {

inline TensionPictureInput TensionSpring(int hookKind, double drawLen, double coilCount, double hookLen = 0) {
  TensionPictureInput in;
  in.HookKind = hookKind;
  in.DrawLen = drawLen;
  in.HalfMean = 10;
  in.HalfInner = 9;
  in.HalfOuter = 11;
  in.HalfWire = 1;
  in.CoilCount = coilCount;
  // The round hooks' length is the inner diameter, the half round hook's
  // half of it; the others take the entered one.
  if (hookKind == kHookRound || hookKind == kHookReverseRound) {
    in.HookLen = 18;
  } else if (hookKind == kHookHalfRound) {
    in.HookLen = 9;
  } else {
    in.HookLen = hookLen;
  }
  return in;
}

struct TensionCase {
  std::string name;
  TensionPictureInput input;
  int count;  // primitives appended; −1 when the example names none
};

// Every example of the six hooks, and the reverse round hook's quarter
// fractions, which it names without a count.
inline std::vector<TensionCase> TensionCases() {
  return {
      {"round f0", TensionSpring(kHookRound, 59, 10), 66},
      {"round f0.5", TensionSpring(kHookRound, 58, 9.5), 64},
      {"round f0.25", TensionSpring(kHookRound, 59.5, 10.25), 70},
      {"round f0.75", TensionSpring(kHookRound, 58.5, 9.75), 68},
      {"round f0 L80", TensionSpring(kHookRound, 80, 10), 68},
      {"reverse f0", TensionSpring(kHookReverseRound, 60, 10), 72},
      {"reverse f0.5 L61", TensionSpring(kHookReverseRound, 61, 10.5), 74},
      {"reverse f0.5 L81", TensionSpring(kHookReverseRound, 81, 10.5), 76},
      {"reverse f0.25", TensionSpring(kHookReverseRound, 60.5, 10.25), -1},
      {"reverse f0.75", TensionSpring(kHookReverseRound, 61.5, 10.75), -1},
      {"half f0.25", TensionSpring(kHookHalfRound, 60, 9.25), 67},
      {"half f0.25 L200", TensionSpring(kHookHalfRound, 200, 3.25), 32},
      {"half f0.75", TensionSpring(kHookHalfRound, 60, 9.75), 70},
      {"half f0.75 L200", TensionSpring(kHookHalfRound, 200, 3.75), -1},
      {"half f0", TensionSpring(kHookHalfRound, 60, 9), 65},
      {"half f0.5", TensionSpring(kHookHalfRound, 60, 9.5), 68},
      {"square f0", TensionSpring(kHookSquare, 60, 9, 8), 77},
      {"square f0.25", TensionSpring(kHookSquare, 60, 9.25, 8), 73},
      {"square f0.25 L200", TensionSpring(kHookSquare, 200, 3.25, 8), 38},
      {"square f0.5", TensionSpring(kHookSquare, 60, 9.5, 8), 80},
      {"square f0.75", TensionSpring(kHookSquare, 60, 9.75, 8), 76},
      {"square f0.75 L200", TensionSpring(kHookSquare, 200, 3.75, 8), 40},
      {"U f0", TensionSpring(kHookU, 60, 9, 12), 69},
      {"V f0", TensionSpring(kHookV, 60, 9, 12), 77},
      {"square n0.5", TensionSpring(kHookSquare, 60, 0.5, 8), 28},
      {"U n0.5", TensionSpring(kHookU, 60, 0.5, 12), 20},
      {"V n0.5", TensionSpring(kHookV, 60, 0.5, 12), 28},
  };
}

}  // namespace zel::test
