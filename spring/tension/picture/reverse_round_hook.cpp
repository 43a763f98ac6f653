// The reverse round hook (HookKind 1): a full loop at each end as with the
// round hook, the wire entering the first coil three quarters of the mean
// radius above the axis; the coil body is half a coil longer. The far hook
// by the fraction of the coils: the near hook turned through the middle
// with its first strand (0), the loop edge-on as a bar (0.25), the near hook
// mirrored end for end and corrected (0.5), the bar with the mark of the
// cut end (0.75).
//
// Points: P1 loop centre; P2, P3 cut end at 67.5°; P4, P5 where the
// straight wire leaves the loop; P6 wire centre entering the first coil,
// P7, P8 the straight wire's edges there; P9 where its outer edge
// disappears; P10, P11 the first front strand at P6; P12 its bottom, P13,
// P14 its edges there; P15, P16 the back strand's edges at P12; P17 the top
// of the back strand, P18–P21 the strands' edges there; P22, P23 where the
// back strand's edges disappear; P24–P26 the next bottom; P27–P45 the far
// hook.
#include <cmath>

#include "common/geometry.h"
#include "spring/tension/picture/hook_steps.h"

namespace zel::tension_hooks {

void ReverseRoundHookKeyPoints(HookRun& run) {
  HookRun& k = run;
  const double R = k.R, Ri = k.Ri, Ro = k.Ro, r = k.r, L = k.L, Di = k.Di;
  // Step 1: half pitch over half a coil more.
  k.p = (L - 2 * k.H - 2 * r) / (k.n + 0.5) / 2;
  const double p = k.p;

  // Steps 2 and 3: near loop and the wire into the first coil, which
  // starts at (R + p·0.125, R·0.75) from the loop centre.
  LoopAndStraightWire(k, p * 0.125, R * 0.75);
  const double a = k.a;

  // Step 4: first strand and one body period.
  k.h = Atan2Deg(k.D, p);
  const double ch = CosDeg(k.h), sh = SinDeg(k.h);
  k.P(10, k.X(6) - r * ch, k.Y(6) - r * sh);
  k.P(11, r * ch + k.X(6), r * sh + k.Y(6));
  k.P(12, p * 0.875 + k.X(6), -R);
  k.P(13, k.X(12) - r * ch, k.Y(12) - r * sh);
  k.P(14, r * ch + k.X(12), r * sh + k.Y(12));
  k.P(15, k.X(12) - r * ch, r * sh + k.Y(12));
  k.P(16, r * ch + k.X(12), k.Y(12) - r * sh);
  k.Lines(5, 8, 10, 13);
  k.Take(9);
  k.LineCircle(10, 13, 1, Ro, kPickSmallerY);
  if (k.found != 0 && k.ix < k.X(9)) {
    k.Take(5);
    k.Take(9);
  }
  k.P(17, p + k.X(12), R);
  k.P(18, k.X(17) - r * ch, r * sh + k.Y(17));
  k.P(19, r * ch + k.X(17), k.Y(17) - r * sh);
  k.P(20, k.X(17) - r * ch, k.Y(17) - r * sh);
  k.P(21, r * ch + k.X(17), r * sh + k.Y(17));
  k.Lines(15, 18, 11, 14);
  k.Take(22);
  {
    double x4 = 2 * p + k.X(13), y4 = k.Y(13);
    IntersectLines(k.found, k.ix, k.iy, k.X(16), k.Y(16), k.X(19), k.Y(19), k.X(20), k.Y(20), x4, y4);
    k.Take(23);
  }
  k.P(24, 2 * p + k.X(12), k.Y(12));
  k.P(25, 2 * p + k.X(13), k.Y(13));
  k.P(26, 2 * p + k.X(14), k.Y(14));

  // Step 5: far hook by the fraction of the coils.
  if (k.Quarter(0)) {
    // The near hook with its first strand turned through 180° about (L/2, 0).
    for (int i = 27; i <= 40; ++i) k.P(i, L - k.X(41 - i), -k.Y(41 - i));
  }
  if (k.Quarter(0.25)) {
    // A back strand up to the axis, then the loop edge-on as a bar.
    k.P(27, L - Di - r, 0);
    k.P(28, k.X(27), -r);
    k.P(29, k.X(27), r);
    k.P(30, k.X(27) - r * ch, r * sh + k.Y(27));
    k.P(31, r * ch + k.X(27), k.Y(27) - r * sh);
    k.P(32, k.X(30) - p / 2, k.Y(15));
    k.P(33, k.X(31) - p / 2, k.Y(16));
    k.P(34, k.X(33), k.Y(14));
    k.P(35, k.X(34) - p, k.Y(21));
    k.P(38, L, 0);
    k.P(39, L + r, 0);
    k.P(40, L + r, -r);
    k.P(41, L + r, r);
    // The last front strand's edge P34–P35 over the wire's end circle.
    k.LineCircle(34, 35, 27, r, kPickLargerY);
    if (k.found != 0) {
      k.Take(36);
      k.LineCircle(34, 35, 27, r, kPickSmallerY);
      k.Take(37);
      k.P(32, k.X(30), k.Y(30));
    } else {
      k.Lines(32, 30, 34, 35);
      k.Take(32);
    }
    k.Lines(40, 28, 34, 35);
    if (k.ix > k.X(28)) k.Take(28);
    k.Lines(40, 28, 31, 33);
    k.Take(31);
  }
  if (k.Quarter(0.5)) {
    // The near hook mirrored end for end about X = L/2, then corrected.
    const int from[] = {6, 11, 10, 22, 13, 8, 7, 5, 4, 3, 2, 1};
    for (int i = 0; i < 12; ++i) k.P(27 + i, L - k.X(from[i]), k.Y(from[i]));
    // The tangent point, also where P5 was moved to the first strand's edge.
    k.P(34, k.X(38) - Ro * CosDeg(a), k.Y(38) - Ro * SinDeg(a));
    k.LineCircle(29, 31, 38, Ro, kPickSmallerY);
    if (k.found != 0 && k.iy < k.Y(34)) {
      k.Take(29);
    } else {
      k.Lines(29, 31, 32, 34);
      k.Take(29);
    }
    k.P(39, k.X(31), k.Y(14));
    k.P(40, k.X(39) - p, k.Y(21));
    k.LineCircle(39, 40, 38, Ro, kPickSmallerY);
    if (k.found != 0) {
      k.Take(34);
      k.P(30, k.X(28), k.Y(28));
    }
    k.LineCircle(39, 40, 27, r, kPickLargerY);
    if (k.found != 0) k.Take(32);
  }
  if (k.Quarter(0.75)) {
    // Over the top and a front strand down to the axis, then the bar.
    k.P(27, L - Di - r - p / 2, R);
    k.P(28, k.X(27) - r * ch, r * sh + k.Y(27));
    k.P(29, r * ch + k.X(27), k.Y(27) - r * sh);
    k.P(30, k.X(28) - (k.X(18) - k.X(22)), k.Y(22));
    k.P(31, k.X(29) - p, k.Y(16));
    k.P(32, k.X(27) - r * ch, k.Y(27) - r * sh);
    k.P(33, r * ch + k.X(27), r * sh + k.Y(27));
    k.P(34, p / 2 + k.X(27), 0);
    k.P(35, k.X(34) - r * ch, k.Y(34) - r * sh);
    k.P(36, r * ch + k.X(34), r * sh + k.Y(34));
    k.P(37, k.X(34), -r);
    k.P(38, k.X(34), r);
    k.P(39, L, 0);
    k.P(40, L + r, 0);
    k.P(41, k.X(40), -r);
    k.P(42, k.X(40), r);
    // The mark of the cut end across the bar.
    k.P(43, L - Ri - R * CosDeg(67.5), r);
    k.P(44, k.X(43), -r);
    k.P(45, std::sqrt(3.0) * r + k.X(43), 0);
    k.Lines(33, 36, 38, 42);
    k.Take(38);
    k.LineCircle(29, 31, 34, r, kPickSmallerY);
    if (k.found != 0) k.Take(29);
    k.Lines(28, 35, 29, 31);
    if (k.ix < k.X(35)) k.Take(29);
    k.Lines(37, 41, 29, 31);
    if (k.ix > k.X(37)) k.Take(29);
  }
}

void ReverseRoundHookPrimitives(HookRun& run) {
  HookRun& k = run;
  // Near hook and the first front strand.
  LoopPrimitives(k);
  k.Arc(6, 11, 10);
  k.Line(10, 13);
  k.Line(11, 14);
  k.Arc(12, 13, 14);

  // Body: the back strand and its upper bend, then the next front strand
  // and its lower bend.
  for (int i = 1; i <= k.W; ++i) {
    k.Line(18, 22);
    k.Line(16, 23);
    k.Arc(17, 21, 20);
    if (k.Quarter(0) && i == k.W) break;
    k.Line(20, 25);
    k.Line(21, 26);
    k.Arc(24, 25, 26);
    k.Advance(16, 26);
  }

  // Far hook.
  if (k.Quarter(0)) {
    k.Line(27, 30);
    k.Line(28, 31);
    k.Arc(35, 30, 31);
    k.Line(34, 37);
    if (k.AlongGreater(36, 32)) k.Line(32, 36);
    k.Arc(40, 39, 37);
    k.Arc(40, 38, 36);
    k.Line(38, 39);
  }
  if (k.Quarter(0.25)) {
    k.Line(33, 31);
    k.Line(28, 40);
    k.Line(29, 41);
    k.Arc(39, 40, 41);
    if (k.AcrossGreater(30, 32)) {
      k.Line(30, 32);
      k.Arc(27, 29, 28);
    } else {
      k.Arc(27, 29, 36);
      if (k.AlongEqual(28, 27) && k.AlongGreater(28, 37)) k.Arc(27, 37, 28);
    }
  }
  if (k.Quarter(0.5)) {
    if (k.AcrossGreater(28, 30)) {
      k.Line(30, 28);
      k.Line(31, 29);
    }
    k.Arc(27, 33, 32);
    k.Line(32, 34);
    k.Line(33, 35);
    k.Arc(38, 34, 36);
    k.Arc(38, 35, 37);
    k.Line(36, 37);
  }
  if (k.Quarter(0.75)) {
    k.Line(28, 30);
    k.Line(29, 31);
    k.Arc(27, 33, 32);
    k.Line(32, 35);
    k.Line(33, 36);
    k.Arc(34, 35, 36);
    k.Line(37, 41);
    k.Line(38, 42);
    k.Arc(40, 41, 42);
    k.Arc(45, 43, 44);
  }
}

}  // namespace zel::tension_hooks
