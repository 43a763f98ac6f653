// The half round hook (HookKind 2): a half circle at each end, its inside
// the coil's inner diameter, bulging away from the coil; the near one is
// free at the top and runs straight into the first coil at its bottom. The
// far hook by the fraction of the coils: the near hook mirrored end for end
// (0), edge-on as a bar with a bend below the axis (0.25), a half circle of
// its own joined at the top (0.5), edge-on with the bend above the axis
// (0.75).
//
// Points: P1 half circle centre; P2, P3 its free end; P4, P5 its lower end;
// P6 the first bottom point, P7, P8 the wire's edges there; P9, P10 the
// first (back) strand's edges; P11 the first top point, P12–P15 the strands'
// edges there; P16 the next bottom point, P17, P18 the front strand's edges
// there; P19–P22 the next back strand; P23–P40 the far hook.
#include <cmath>

#include "common/geometry.h"
#include "spring/tension/picture/hook_steps.h"

namespace zel::tension_hooks {

void HalfRoundHookKeyPoints(HookRun& run) {
  HookRun& k = run;
  const double R = k.R, Ri = k.Ri, Ro = k.Ro, r = k.r, L = k.L, Di = k.Di;
  k.p = (L - 2 * k.H - 2 * r) / k.n / 2;
  const double p = k.p;
  // Step 1: lead angle.
  k.h = Atan2Deg(k.D, p);
  const double ch = CosDeg(k.h), sh = SinDeg(k.h);

  // Step 2: near hook, first strand and one body period.
  k.P(1, Ri, 0);
  k.P(2, k.X(1), Ri);
  k.P(3, k.X(1), Ro);
  k.P(4, k.X(1), -Ri);
  k.P(5, k.X(1), -Ro);
  k.P(6, r + k.X(1), -R);
  k.P(7, k.X(6), k.Y(6) - r);
  k.P(8, k.X(6), k.Y(6) + r);
  k.P(9, k.X(6) - r * ch, k.Y(6) + r * sh);
  k.P(10, k.X(6) + r * ch, k.Y(6) - r * sh);
  k.P(11, p + k.X(6), R);
  k.P(12, k.X(11) - r * ch, k.Y(11) + r * sh);
  k.P(13, k.X(11) + r * ch, k.Y(11) - r * sh);
  k.P(14, k.X(11) - r * ch, k.Y(11) - r * sh);
  k.P(15, k.X(11) + r * ch, k.Y(11) + r * sh);
  k.P(16, 2 * p + k.X(6), k.Y(6));
  k.P(17, k.X(16) - r * ch, k.Y(16) - r * sh);
  k.P(18, k.X(16) + r * ch, k.Y(16) + r * sh);
  k.P(19, 2 * p + k.X(12), k.Y(12));
  k.P(20, 2 * p + k.X(9), k.Y(9));
  // The first strand's left edge starts on the straight piece's inner edge.
  k.Lines(4, 8, 9, 12);
  k.Take(9);
  // The inner corners of the bends above and below the axis.
  k.Lines(10, 13, 14, 17);
  k.Take(13);
  k.Lines(15, 18, 19, 20);
  k.Take(20);
  k.P(21, 2 * p + k.X(13), k.Y(13));
  k.P(22, 2 * p + k.X(10), k.Y(10));

  // Step 3: far hook by the fraction of the coils.
  const double t = BendOffset(r, k.h);
  // The last back strand from its bottom P23 up to the top P26: P24 where
  // its left edge comes out from behind the front strand (Y20 as moved).
  auto lastBackStrand = [&] {
    k.P(24, k.X(23), k.Y(20));
    k.P(25, k.X(23) + r * ch, k.Y(23) - r * sh);
    k.P(26, p + k.X(23), R);
    k.P(27, k.X(26) - r * ch, k.Y(26) + r * sh);
    k.P(28, k.X(26) + r * ch, k.Y(26) - r * sh);
  };
  if (k.Quarter(0)) {
    // The near hook mirrored end for end about X = L/2.
    for (int i = 23; i <= 31; ++i) k.P(i, L - k.X(32 - i), k.Y(32 - i));
  }
  if (k.Quarter(0.25)) {
    // A quarter coil up the back to the axis, the hook edge-on, the bend
    // below the axis.
    k.P(23, L - Di / 2 - r - p / 2, -R);
    k.P(24, k.X(23) - r * ch, k.Y(23) + r * sh);
    k.P(25, k.X(23) + r * ch, k.Y(23) - r * sh);
    k.P(26, k.X(23) + r * ch, k.Y(23) + r * sh);
    k.P(27, k.X(26) - p, k.Y(15));
    k.P(28, p / 2 + k.X(23), 0);
    k.P(29, t + k.X(28), -2 * r);
    k.P(30, k.X(29) - r * ch, k.Y(29) + r * sh);
    k.P(31, k.X(29) - 3 * r * ch, k.Y(29) + 3 * r * sh);
    k.P(32, k.X(29), -r);
    k.P(34, r + k.X(28), -r);
    k.P(35, k.X(34), r);
    k.P(36, L, 0);
    k.P(37, L + r, 0);
    k.P(38, k.X(37), -r);
    k.P(39, k.X(37), r);
    k.LineCircle(34, 35, 29, 3 * r, kPickLargerY);
    k.Take(33);
    // Where the outer bend disappears behind the last front strand, the
    // quarter strand's left edge is hidden.
    k.LineCircle(27, 26, 29, 3 * r, kPickLargerY);
    if (k.found != 0 && k.iy > k.Y(31)) {
      k.Take(31);
      k.Take(24);
    } else {
      k.Lines(26, 27, 24, 31);
      k.Take(24);
    }
  }
  if (k.Quarter(0.5)) {
    // Half a coil up the back to the top, a half circle of its own.
    k.P(23, L - Di / 2 - r - p, -R);
    lastBackStrand();
    k.P(29, k.X(26), k.Y(26) - r);
    k.P(30, k.X(26), k.Y(26) + r);
    k.P(31, r + k.X(26), k.Y(29));
    k.P(32, k.X(31), k.Y(30));
    k.P(33, k.X(31), -k.Y(31));
    k.P(34, k.X(31), -k.Y(32));
    k.P(35, k.X(31), 0);
    k.Lines(29, 31, 28, 25);
    k.Take(28);
  }
  if (k.Quarter(0.75)) {
    // Half a coil up the back, over the top and a quarter coil down the
    // front to the axis, the hook edge-on, the bend above the axis.
    k.P(23, L - Di / 2 - r - 1.5 * p, -R);
    lastBackStrand();
    k.P(29, k.X(26) - r * ch, k.Y(26) - r * sh);
    k.P(30, k.X(26) + r * ch, k.Y(26) + r * sh);
    k.P(31, p / 2 + k.X(26), 0);
    k.P(32, t + k.X(31), 2 * r);
    k.P(33, k.X(32) - r * ch, k.Y(32) - r * sh);
    k.P(34, k.X(32) - 3 * r * ch, k.Y(32) - 3 * r * sh);
    k.P(35, k.X(32), r);
    k.P(36, k.X(32), -r);
    k.P(37, L, 0);
    k.P(38, L + r, 0);
    k.P(39, k.X(38), -r);
    k.P(40, k.X(38), r);
    k.LineCircle(28, 25, 32, 3 * r, kPickSmallerY);
    if (k.found != 0 && k.iy < k.Y(34)) {
      k.Take(28);
    } else {
      k.Lines(29, 34, 28, 25);
      k.Take(28);
    }
  }
}

void HalfRoundHookPrimitives(HookRun& run) {
  HookRun& k = run;
  // Near hook and the first strand.
  k.Arc(1, 2, 4);
  k.Arc(1, 3, 5);
  k.Line(2, 3);
  k.Line(4, 8);
  k.Line(5, 7);
  k.Arc(6, 7, 8);
  k.Line(9, 12);
  k.Line(10, 13);

  // Body.
  for (int i = 1; i <= k.W; ++i) {
    k.Arc(11, 15, 14);
    k.Line(14, 17);
    k.Line(15, 18);
    k.Arc(16, 17, 18);
    if (i == k.W) break;
    k.Line(19, 20);
    k.Line(21, 22);
    k.Advance(11, 22);
  }

  // Far hook.
  if (k.Quarter(0)) {
    k.Line(23, 28);
    k.Line(25, 27);
    k.Arc(31, 28, 29);
    k.Arc(31, 27, 30);
    k.Line(29, 30);
  }
  if (k.Quarter(0.25)) {
    k.Line(34, 38);
    k.Line(35, 39);
    k.Line(34, 35);
    k.Line(25, 30);
    if (k.AcrossGreater(31, 24)) k.Line(24, 31);
    k.Arc(37, 38, 39);
    k.Arc(29, 32, 30);
    k.Arc(29, 33, 31);
  }
  if (k.Quarter(0.5)) {
    k.Line(24, 27);
    k.Line(25, 28);
    k.Arc(26, 30, 29);
    k.Line(29, 31);
    k.Line(30, 32);
    k.Arc(35, 34, 32);
    k.Arc(35, 33, 31);
    k.Line(33, 34);
  }
  if (k.Quarter(0.75)) {
    k.Line(24, 27);
    k.Line(25, 28);
    k.Arc(26, 30, 29);
    k.Line(29, 34);
    k.Line(30, 33);
    k.Arc(32, 33, 35);
    k.Arc(32, 34, 36);
    k.Line(35, 40);
    k.Line(36, 39);
    k.Arc(38, 39, 40);
  }
}

}  // namespace zel::tension_hooks
