// The round hook (HookKind 0): a full loop at each end, its inside the
// coil's inner diameter, the wire entering the first coil at the top of the
// coil. The near loop is seen face-on; the far hook by the fraction of the
// coils: the near hook turned through the middle (0), the loop edge-on
// entered from the top (0.25), the near hook mirrored end for end (0.5), the
// loop edge-on entered from the bottom with the mark of the cut end (0.75).
//
// Points: P1 loop centre; P2, P3 cut end at 67.5°; P4, P5 where the straight
// wire leaves the loop; P6 wire centre entering the first coil; P7, P8 the
// straight wire's edges there; P9 where its outer edge disappears behind the
// first strand; P10–P14 the first front strand; P15, P16 the back strand at
// P12; P17 one pitch beyond P7; P18, P19 where the back strand's edges
// disappear; P20–P33 the far hook.
#include <cmath>

#include "common/geometry.h"
#include "spring/tension/picture/hook_steps.h"

namespace zel::tension_hooks {

void LoopAndStraightWire(HookRun& k, double along, double across) {
  const double R = k.R, Ri = k.Ri, Ro = k.Ro, r = k.r;
  // The loop with its cut end at 67.5°.
  k.P(1, Ri, 0);
  k.P(2, Ri * CosDeg(67.5) + k.X(1), Ri * SinDeg(67.5));
  k.P(3, Ro * CosDeg(67.5) + k.X(1), Ro * SinDeg(67.5));
  // The straight wire's inner edge is the inner common tangent of the
  // loop's inner circle and the wire's circle of radius r about the entry
  // point; c is where it crosses the line from P1 to the entry point.
  const double s = std::sqrt(across * across + (along + R) * (along + R));
  const double c = Ri * s / (Ri + r);
  k.a = AcosDeg(Ri / c) - Atan2Deg(along + R, across);
  const double a = k.a;
  k.P(4, Ri * CosDeg(a) + k.X(1), k.Y(1) - Ri * SinDeg(a));
  k.P(5, Ro * CosDeg(a) + k.X(1), k.Y(1) - Ro * SinDeg(a));
  k.P(6, (R + k.X(1)) + along, across);
  k.P(7, k.X(6) - r * CosDeg(a), r * SinDeg(a) + k.Y(6));
  k.P(8, r * CosDeg(a) + k.X(6), k.Y(6) - r * SinDeg(a));
}

void LoopPrimitives(HookRun& k) {
  k.Arc(1, 2, 4);
  k.Arc(1, 3, 5);
  k.Line(2, 3);
  k.Line(4, 7);
  if (k.AlongGreater(9, 5)) k.Line(5, 9);
}

void RoundHookKeyPoints(HookRun& run) {
  HookRun& k = run;
  const double R = k.R, Ri = k.Ri, Ro = k.Ro, r = k.r, L = k.L, Di = k.Di;
  // Step 1: half pitch.
  k.p = (L - 2 * k.H - 2 * r) / k.n / 2;
  const double p = k.p;

  // Steps 2 and 3: near loop and the straight wire to the top of the first
  // coil, entered at (R + p/2, R) from P1.
  LoopAndStraightWire(k, p / 2, R);
  const double a = k.a;

  // Step 4: first strand and one body period.
  k.h = Atan2Deg(k.D, p);
  const double ch = CosDeg(k.h), sh = SinDeg(k.h);
  k.P(10, k.X(6) - r * ch, k.Y(6) - r * sh);
  k.P(11, r * ch + k.X(6), r * sh + k.Y(6));
  k.P(12, p + k.X(6), -R);
  k.P(13, k.X(12) - r * ch, k.Y(12) - r * sh);
  k.P(14, r * ch + k.X(12), r * sh + k.Y(12));
  k.P(15, k.X(12) - r * ch, r * sh + k.Y(12));
  k.P(16, r * ch + k.X(12), k.Y(12) - r * sh);
  k.P(17, 2 * p + k.X(7), k.Y(7));
  k.Lines(5, 8, 10, 13);
  k.Take(9);
  // Where the first strand's left edge crosses the loop's outer circle
  // before it meets the straight wire, the loop's outer arc ends there and
  // the straight wire's outer edge vanishes.
  k.LineCircle(10, 13, 1, Ro, kPickSmallerY);
  if (k.ix < k.X(9)) {
    k.Take(5);
    k.Take(9);
  }
  k.P(8, r * ch + k.X(6), k.Y(6) - r * sh);
  k.Lines(15, 17, 11, 14);
  k.Take(18);
  {
    double x2 = 2 * p + k.X(8), y2 = k.Y(8);
    double x3 = 2 * p + k.X(10), y3 = k.Y(10), x4 = 2 * p + k.X(13), y4 = k.Y(13);
    IntersectLines(k.found, k.ix, k.iy, k.X(16), k.Y(16), x2, y2, x3, y3, x4, y4);
    k.Take(19);
  }

  // Step 5: far hook by the fraction of the coils.
  const double q = R / (1 - sh);
  // The last back strand up to its top P20, seen between the front strands.
  auto lastBackStrand = [&] {
    k.P(21, k.X(20) - r * ch, r * sh + k.Y(20));
    k.P(22, r * ch + k.X(20), k.Y(20) - r * sh);
    k.P(23, k.X(20) - r * ch, k.Y(20) - r * sh);
    k.P(24, r * ch + k.X(20), r * sh + k.Y(20));
    k.P(25, k.X(21) - (k.X(17) - k.X(18)), k.Y(18));
    k.P(26, k.X(22) - p, k.Y(16));
  };
  if (k.Quarter(0)) {
    // The near hook turned through 180° about (L/2, 0).
    for (int i = 20; i <= 28; ++i) k.P(i, L - k.X(29 - i), -k.Y(29 - i));
  }
  if (k.Quarter(0.25)) {
    // Loop edge-on, entered from the top of the last back strand.
    k.P(20, L - Di - r, R);
    lastBackStrand();
    // The bend of radius q about P27 passes through P20 and touches the axis.
    k.P(27, q * ch + k.X(20), q * sh + k.Y(20));
    k.P(28, k.X(27), r);
    k.P(29, k.X(27), -r);
    k.LineCircle(22, 26, 27, r + q, kPickSmallerY);
    k.Take(22);
    k.P(30, L, 0);
    k.P(31, L + r, 0);
    k.P(32, k.X(31), -r);
    k.P(33, k.X(32), r);
  }
  if (k.Quarter(0.5)) {
    // The near hook mirrored end for end, its loop built afresh.
    k.P(20, L - Di - r - p / 2, R);
    lastBackStrand();
    k.P(27, L - k.X(1), 0);
    k.P(28, k.X(27) - Ri * CosDeg(a), k.Y(27) - Ri * SinDeg(a));
    k.P(29, k.X(27) - Ro * CosDeg(a), k.Y(27) - Ro * SinDeg(a));
    k.P(30, k.X(27) - Ri * CosDeg(67.5), k.Y(2));
    k.P(31, k.X(27) - Ro * CosDeg(67.5), k.Y(3));
    k.Lines(23, 29, 22, 26);
    k.Take(22);
    k.LineCircle(22, 26, 27, Ro, kPickSmallerY);
    if (k.ix > k.X(22)) k.Take(22);
  }
  if (k.Quarter(0.75)) {
    // Loop edge-on, entered from the bottom of the last front strand.
    k.P(20, L - Di - r, -R);
    k.P(21, k.X(20) - r * ch, r * sh + k.Y(20));
    k.P(22, r * ch + k.X(20), k.Y(20) - r * sh);
    k.P(23, k.X(22) - p, k.Y(11));
    k.P(24, q * ch + k.X(20), k.Y(20) - q * sh);
    k.P(25, k.X(24), -r);
    k.P(26, k.X(24), r);
    // The mark of the cut end across the bar.
    k.P(27, L - Ri - R * CosDeg(67.5), r);
    k.P(28, k.X(27), -r);
    k.P(29, std::sqrt(3.0) * r + k.X(27), 0);
    k.P(30, L, 0);
    k.P(31, L + r, 0);
    k.P(32, k.X(31), -r);
    k.P(33, k.X(32), r);
    // The last front strand's right edge, from its point at the bottom of
    // the coil, with the bend's outer circle.
    {
      double x1 = k.X(22), y1 = k.Y(14);
      IntersectLineCircle(k.found, k.ix, k.iy, x1, y1, k.X(23), k.Y(23), k.X(24), k.Y(24), r + q,
                          kPickSmallerX);
      k.Take(21);
    }
    IntersectCircles(k.found, k.ix, k.iy, k.X(29), k.Y(29), 2 * r, k.X(24), k.Y(24), r + q, kPickSmallerX);
    k.Take(26);
  }
}

void RoundHookPrimitives(HookRun& run) {
  HookRun& k = run;
  LoopPrimitives(k);

  // Body: a bend over the top, the front strand, a bend at the bottom, and
  // between two front strands the visible edges of the back strand.
  int m = k.W;
  if (k.Quarter(0.75)) ++m;
  for (int i = 1; i <= m; ++i) {
    k.Arc(6, 11, 10);
    k.Line(10, 13);
    k.Line(11, 14);
    k.Arc(12, 13, 14);
    if (i == m) break;
    k.Line(17, 18);
    k.Line(16, 19);
    k.Advance(6, 19);
  }

  // Far hook.
  if (k.Quarter(0)) {
    k.Line(22, 25);
    if (k.AlongGreater(24, 20)) k.Line(20, 24);
    k.Arc(28, 27, 25);
    k.Arc(28, 26, 24);
    k.Line(26, 27);
  }
  if (k.Quarter(0.25)) {
    k.Line(21, 25);
    k.Line(22, 26);
    k.Arc(20, 24, 23);
    k.Arc(27, 24, 28);
    k.Arc(27, 23, 29);
    k.Line(28, 33);
    k.Line(29, 32);
    k.Arc(31, 32, 33);
  }
  if (k.Quarter(0.5)) {
    k.Line(21, 25);
    k.Line(22, 26);
    k.Arc(20, 24, 23);
    k.Line(23, 29);
    k.Line(24, 28);
    k.Arc(27, 29, 31);
    k.Arc(27, 28, 30);
    k.Line(30, 31);
  }
  if (k.Quarter(0.75)) {
    k.Arc(24, 26, 21);
    k.Arc(24, 25, 22);
    k.Line(28, 32);
    k.Line(27, 33);
    k.Arc(29, 27, 28);
    k.Arc(31, 32, 33);
  }
}

}  // namespace zel::tension_hooks
