// The square, U and V hooks (HookKind 3 to 5), whose hook length the user
// enters. The wire leaves the first coil at its first bottom point, runs
// along the bottom towards the hook's inside, crosses the axis there and
// comes back along the top to its free end at X = H: with two square
// corners and a bar (square), a half circle of the coil's inner and outer
// radii (U), or two arms to a rounded tip on the axis (V). The three share
// the coil body and the far hooks: the near hook mirrored end for end (0),
// edge-on as a bar with a bend below the axis (0.25), the near hook turned
// through the middle (0.5), edge-on with the bend above the axis (0.75).
//
// Points: P1, P2 the line across the wire at the free end; P3–P12 the near
// hook by shape; P13 the first bottom point, P14, P15 the wire's edges
// there; P16, P17 the first rising strand; P18 the first top point, P19–P22
// the strands' edges there; P23 the next bottom point, P24, P25 the falling
// strand's edges there; P26–P29 the next rising strand; P30–P49 the far
// hook.
#include <cmath>

#include "common/geometry.h"
#include "spring/tension/picture/hook_steps.h"

namespace zel::tension_hooks {

namespace {

void SquareNearHook(HookRun& k) {
  const double r = k.r, Ri = k.Ri, Ro = k.Ro;
  k.P(3, r, Ri - r);
  k.P(4, r, Ri);
  k.P(5, r, Ro);
  k.P(6, 0, Ri - r);
  k.P(7, -2 * r, Ri - r);
  k.P(8, k.X(3), -k.Y(3));
  k.P(9, k.X(6), -k.Y(6));
  k.P(10, k.X(7), -k.Y(7));
  k.P(11, k.X(4), -k.Y(4));
  k.P(12, k.X(5), -k.Y(5));
}

void UNearHook(HookRun& k) {
  const double Ri = k.Ri, Ro = k.Ro;
  k.P(4, Ri, Ri);
  k.P(5, Ri, Ro);
  k.P(8, Ri, 0);
  k.P(9, k.X(4), k.Y(4));
  k.P(10, k.X(5), k.Y(5));
  k.P(11, Ri, -Ri);
  k.P(12, Ri, -Ro);
}

void VNearHook(HookRun& k) {
  const double r = k.r, Ri = k.Ri, H = k.H;
  // u: direction from the tip centre (r, 0) to (H, Ri); v: slant of the
  // arms, whose inner edge from P1 touches the tip's inner circle.
  const double u = Atan2Deg(H - r, Ri);
  double ratio = r / (Ri / SinDeg(u));
  const double v = u - AsinDeg(ratio);
  const double cv = CosDeg(v), sv = SinDeg(v);
  k.P(3, H - 2 * r * sv, Ri + 2 * r * cv);
  k.P(4, r, 0);
  k.P(5, r - r * sv, r * cv);
  k.P(6, r - 3 * r * sv, 3 * r * cv);
  k.P(7, k.X(5), -k.Y(5));
  k.P(8, k.X(6), -k.Y(6));
  k.P(9, H, -Ri);
  k.P(10, k.X(3), -k.Y(3));
  k.P(11, H, -Ri);
  k.P(12, H, -k.Ro);
}

}  // namespace

void LegHookKeyPoints(HookRun& run) {
  HookRun& k = run;
  const double R = k.R, Ri = k.Ri, r = k.r, L = k.L, H = k.H;
  // Step 1: half pitch and the free end.
  k.p = (L - 2 * H - 2 * r) / k.n / 2;
  const double p = k.p;
  k.P(1, H, Ri);
  k.P(2, H, k.Ro);

  // Step 2: near hook by shape.
  if (k.in.HookKind == kHookSquare) SquareNearHook(k);
  if (k.in.HookKind == kHookU) UNearHook(k);
  if (k.in.HookKind == kHookV) VNearHook(k);

  // Step 3: first strand and one body period.
  k.P(13, H + r, -R);
  k.P(14, k.X(13), k.Y(13) + r);
  k.P(15, k.X(13), k.Y(13) - r);
  k.h = Atan2Deg(k.D, p);
  const double ch = CosDeg(k.h), sh = SinDeg(k.h);
  k.P(16, k.X(13) - r * ch, k.Y(13) + r * sh);
  k.P(17, k.X(13) + r * ch, k.Y(13) - r * sh);
  k.P(18, p + k.X(13), R);
  k.P(19, k.X(18) - r * ch, k.Y(18) + r * sh);
  k.P(20, k.X(18) + r * ch, k.Y(18) - r * sh);
  k.P(21, k.X(18) - r * ch, k.Y(18) - r * sh);
  k.P(22, k.X(18) + r * ch, k.Y(18) + r * sh);
  k.P(23, 2 * p + k.X(13), k.Y(13));
  k.P(24, k.X(23) - r * ch, k.Y(23) - r * sh);
  k.P(25, k.X(23) + r * ch, k.Y(23) + r * sh);
  k.P(26, 2 * p + k.X(19), k.Y(19));
  k.P(27, 2 * p + k.X(16), k.Y(16));
  // The first rising strand's left edge starts on the lower leg's inner
  // edge, Y = −Ri; then the inner corners under the first top point and
  // over the next bottom point.
  k.Lines(16, 19, 11, 14);
  k.Take(16);
  k.Lines(17, 20, 21, 24);
  k.Take(20);
  k.Lines(22, 25, 26, 27);
  k.Take(27);
  k.P(28, 2 * p + k.X(20), k.Y(20));
  k.P(29, 2 * p + k.X(17), k.Y(17));

  // Step 4: far hook by the fraction of the coils.
  const double t = BendOffset(r, k.h);
  // The last rising strand from its bottom P30 up to the top P33: P31 where
  // its left edge comes out from behind the falling strand (Y27 as moved).
  auto lastRisingStrand = [&] {
    k.P(31, k.X(30), k.Y(27));
    k.P(32, k.X(30) + r * ch, k.Y(30) - r * sh);
    k.P(33, p + k.X(30), R);
    k.P(34, k.X(33) - r * ch, k.Y(33) + r * sh);
    k.P(35, k.X(33) + r * ch, k.Y(33) - r * sh);
  };
  if (k.Quarter(0)) {
    // The near hook mirrored end for end about X = L/2.
    for (int i = 30; i <= 45; ++i) k.P(i, L - k.X(46 - i), k.Y(46 - i));
  }
  if (k.Quarter(0.25)) {
    // A quarter coil up to the axis, the hook edge-on, the bend below.
    k.P(30, L - H - r - p / 2, -R);
    k.P(31, k.X(30) - r * ch, k.Y(30) + r * sh);
    k.P(32, k.X(30) + r * ch, k.Y(30) - r * sh);
    k.P(33, k.X(30) + r * ch, k.Y(30) + r * sh);
    k.P(34, k.X(33) - p, k.Y(22));
    k.P(35, p / 2 + k.X(30), 0);
    k.P(36, t + k.X(35), -2 * r);
    k.P(37, k.X(36) - r * ch, k.Y(36) + r * sh);
    k.P(38, k.X(36) - 3 * r * ch, k.Y(36) + 3 * r * sh);
    k.P(39, k.X(36), -r);
    k.P(40, k.X(36), r);
    k.P(41, r + k.X(35), -r);
    k.P(42, k.X(41), r);
    k.P(43, L, 0);
    k.P(44, L + r, 0);
    k.P(45, k.X(44), -r);
    k.P(46, k.X(44), r);
    // Where the outer bend meets the near end of the bar.
    k.LineCircle(41, 42, 36, 3 * r, kPickLargerY);
    k.Take(40);
    // Where the outer bend disappears behind the last falling strand, the
    // quarter strand's left edge is hidden.
    k.LineCircle(34, 33, 36, 3 * r, kPickLargerY);
    if (k.found != 0 && k.iy > k.Y(38)) {
      k.Take(38);
      k.Take(31);
    } else {
      k.Lines(33, 34, 31, 38);
      k.Take(31);
    }
  }
  if (k.Quarter(0.5)) {
    // Half a coil up to the top, the near hook turned through 180°.
    k.P(30, L - H - r - p, -R);
    lastRisingStrand();
    k.P(36, k.X(33), k.Y(33) - r);
    k.P(37, k.X(33), k.Y(33) + r);
    for (int i = 38; i <= 49; ++i) k.P(i, L - k.X(50 - i), -k.Y(50 - i));
    // The last rising strand's right edge ends on the upper leg's inner edge.
    k.Lines(36, 39, 35, 32);
    k.Take(35);
  }
  if (k.Quarter(0.75)) {
    // Over the last top point and a quarter coil down, the bend above.
    k.P(30, L - H - r - 1.5 * p, -R);
    lastRisingStrand();
    k.P(36, k.X(33) - r * ch, k.Y(33) - r * sh);
    k.P(37, k.X(33) + r * ch, k.Y(33) + r * sh);
    k.P(38, p / 2 + k.X(33), 0);
    k.P(39, t + k.X(38), 2 * r);
    k.P(40, k.X(39) - r * ch, k.Y(39) - r * sh);
    k.P(41, k.X(39) - 3 * r * ch, k.Y(39) - 3 * r * sh);
    k.P(42, k.X(39), r);
    k.P(43, k.X(39), -r);
    k.P(44, L, 0);
    k.P(45, L + r, 0);
    k.P(46, k.X(45), -r);
    k.P(47, k.X(45), r);
    k.LineCircle(35, 32, 39, 3 * r, kPickSmallerY);
    if (k.found != 0 && k.iy < k.Y(41)) {
      k.Take(35);
    } else {
      k.Lines(36, 41, 35, 32);
      k.Take(35);
    }
  }
}

void LegHookPrimitives(HookRun& run) {
  HookRun& k = run;
  const int kind = k.in.HookKind;
  // Near hook.
  k.Line(1, 2);
  if (kind == kHookSquare) {
    k.Line(1, 4);
    k.Line(2, 5);
    k.Arc(3, 4, 6);
    k.Arc(3, 5, 7);
    k.Line(6, 9);
    k.Line(7, 10);
    k.Arc(8, 9, 11);
    k.Arc(8, 10, 12);
  } else if (kind == kHookU) {
    k.Line(1, 4);
    k.Line(2, 5);
    k.Arc(8, 9, 11);
    k.Arc(8, 10, 12);
  } else {
    k.Arc(1, 2, 3);
    k.Line(1, 5);
    k.Line(3, 6);
    k.Arc(4, 5, 7);
    k.Arc(4, 6, 8);
    k.Line(7, 9);
    k.Line(8, 10);
    k.Arc(9, 10, 12);
  }
  // The lower leg, the wire's end at the first bottom point and the first
  // rising strand.
  k.Line(11, 14);
  k.Line(12, 15);
  k.Arc(13, 15, 14);
  k.Line(16, 19);
  k.Line(17, 20);

  // Body.
  for (int i = 1; i <= k.W; ++i) {
    k.Arc(18, 22, 21);
    k.Line(21, 24);
    k.Line(22, 25);
    k.Arc(23, 24, 25);
    if (i == k.W) break;
    k.Line(26, 27);
    k.Line(28, 29);
    k.Advance(18, 29);
  }

  // Far hook.
  if (k.Quarter(0)) {
    if (kind == kHookSquare) {
      k.Line(30, 35);
      k.Line(31, 34);
      k.Arc(38, 35, 37);
      k.Arc(38, 34, 36);
      k.Line(36, 39);
      k.Line(37, 40);
      k.Arc(43, 40, 42);
      k.Arc(43, 39, 41);
      k.Line(41, 44);
      k.Line(42, 45);
      k.Line(44, 45);
    } else if (kind == kHookU) {
      k.Line(30, 35);
      k.Line(31, 34);
      k.Arc(38, 35, 37);
      k.Arc(38, 34, 36);
      k.Line(41, 44);
      k.Line(42, 45);
      k.Line(44, 45);
    } else {
      k.Line(30, 35);
      k.Line(31, 34);
      k.Arc(35, 34, 36);
      k.Line(36, 38);
      k.Line(37, 39);
      k.Arc(42, 39, 41);
      k.Arc(42, 38, 40);
      k.Line(41, 45);
      k.Line(40, 43);
      k.Arc(45, 43, 44);
      k.Line(44, 45);
    }
  }
  if (k.Quarter(0.25)) {
    k.Line(41, 45);
    k.Line(42, 46);
    k.Line(41, 42);
    k.Line(32, 37);
    if (k.AcrossGreater(38, 31)) k.Line(31, 38);
    k.Arc(44, 45, 46);
    k.Arc(36, 39, 37);
    k.Arc(36, 40, 38);
  }
  if (k.Quarter(0.5)) {
    k.Line(31, 34);
    k.Line(32, 35);
    k.Arc(33, 37, 36);
    k.Line(36, 39);
    k.Line(37, 38);
    if (kind == kHookSquare) {
      k.Arc(42, 40, 38);
      k.Arc(42, 41, 39);
      k.Line(41, 44);
      k.Line(40, 43);
      k.Arc(47, 45, 43);
      k.Arc(47, 46, 44);
      k.Line(45, 48);
      k.Line(46, 49);
      k.Line(48, 49);
    } else if (kind == kHookU) {
      k.Arc(42, 40, 38);
      k.Arc(42, 41, 39);
      k.Line(45, 48);
      k.Line(46, 49);
      k.Line(48, 49);
    } else {
      k.Arc(39, 40, 38);
      k.Line(40, 42);
      k.Line(41, 43);
      k.Arc(46, 44, 42);
      k.Arc(46, 45, 43);
      k.Line(45, 49);
      k.Line(44, 47);
      k.Arc(49, 48, 47);
      k.Line(48, 49);
    }
  }
  if (k.Quarter(0.75)) {
    k.Line(31, 34);
    k.Line(32, 35);
    k.Arc(33, 37, 36);
    k.Line(36, 41);
    k.Line(37, 40);
    k.Arc(39, 40, 42);
    k.Arc(39, 41, 43);
    k.Line(42, 47);
    k.Line(43, 46);
    k.Arc(45, 46, 47);
  }
}

}  // namespace zel::tension_hooks
