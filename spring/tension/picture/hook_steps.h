// The two steps of each hook shape of the tension spring picture, and the
// run they share: the frame values under the short names the hook
// constructions use, the half pitch, and the output variables of the
// intersection routines.
//
// Those output variables live for the whole key-point step: a routine that
// finds nothing leaves them as they were, so a point copied from them
// without a test takes the previous intersection of the same run (the
// origin before the first). Several constructions rely on that, and on
// IntersectLines snapping tiny coordinates in the key points handed to it.
//
// Point numbers are those of the hook constructions: Pk is key point k.
#pragma once

#include <cstdint>

#include "spring/common/picture/spring_picture.h"
#include "spring/tension/picture/tension_picture.h"

namespace zel::tension_hooks {

class HookRun {
 public:
  explicit HookRun(const TensionPictureInput& in);

  // ---- frame values ----
  const TensionPictureInput& in;
  double L, D, Di, R, Ri, Ro, r, H;
  double n;  // n', the coils drawn
  double f;  // n' less its whole part: 0, 0.25, 0.5 or 0.75 for a drawable spring
  int W;     // Int(n'), the whole coils, within the 16-bit range
  double p = 0;  // half pitch, set by the key-point step
  double h = 0;  // lead angle of a strand (degrees)
  double a = 0;  // angle of the straight wire's tangent points on a loop (degrees)

  // The key points the current step works on.
  void Use(SpringKeyPoints& points) { pts_ = &points; }
  double& X(int k) { return pts_->KeyPtX[k]; }
  double& Y(int k) { return pts_->KeyPtY[k]; }
  void P(int k, double x, double y) {
    X(k) = x;
    Y(k) = y;
  }

  // ---- intersections: the outputs stay in ix, iy, found ----
  std::int16_t found = 0;
  double ix = 0, iy = 0;
  // Line Pa–Pb with line Pc–Pd (the key points may be snapped).
  void Lines(int a, int b, int c, int d);
  // Line Pa–Pb with the circle about Pc.
  void LineCircle(int a, int b, int c, double radius, std::int16_t pick);
  // Pk = the output variables, whatever the last routine found.
  void Take(int k) { P(k, ix, iy); }

  // ---- primitives ----
  void Use(SpringPrimitiveList& list) { list_ = &list; }
  void Line(int a, int b);
  // Arc about Pc from Ps to Pe.
  void Arc(int c, int s, int e);

  // Tests along the axis: the axis coordinate after the turn (X, or Y when
  // upright); any ChkRot value but 0 and 1 fails them.
  bool AlongGreater(int a, int b);
  bool AlongEqual(int a, int b);
  // Tests across the axis, always decided as for the right-hand spring: the
  // transverse coordinate (Y, or −X when upright), negated back for a left-
  // hand spring so that both hands draw mirror images. Any ChkRot value but
  // 0 and 1 fails them.
  bool AcrossGreater(int a, int b);
  // Advances points from..to by 2·p along the axis (Y when ChkRot is 1,
  // else X).
  void Advance(int from, int to);

  bool Quarter(double value) const { return f == value; }

 private:
  double Across(int k);
  SpringKeyPoints* pts_ = nullptr;
  SpringPrimitiveList* list_ = nullptr;
};

// Half round and square/U/V edge-on far hooks: offset of the bend centre
// along the axis.
double BendOffset(double r, double h);

// The round and reverse round hooks' near loop P1–P3 and the straight wire
// P4–P8 into the first coil, entered at (R + along, across) from the loop
// centre P1; sets the tangent angle a.
void LoopAndStraightWire(HookRun& run, double along, double across);
// Their near loop's primitives: the inner and outer arc, the cut end, the
// straight wire's inner edge and, when it shows, its outer edge P5–P9.
void LoopPrimitives(HookRun& run);

void RoundHookKeyPoints(HookRun& run);
void RoundHookPrimitives(HookRun& run);
void ReverseRoundHookKeyPoints(HookRun& run);
void ReverseRoundHookPrimitives(HookRun& run);
void HalfRoundHookKeyPoints(HookRun& run);
void HalfRoundHookPrimitives(HookRun& run);
// Square, U and V hooks (HookKind 3 to 5).
void LegHookKeyPoints(HookRun& run);
void LegHookPrimitives(HookRun& run);

}  // namespace zel::tension_hooks
