// The universal cam curve: six breakpoints T1..T6 that divide a normalised
// segment into seven pieces of sine-shaped or constant acceleration. The
// seven standard curves and every user curve of the free cam curve editor
// are of this one family, so the motion-law engine here integrates the
// acceleration numerically and needs no formula per curve.
//
// The cam calculators add one segment of a motion programme to their
// displacement table with AddCamCurveSegment; the free cam curve editor uses
// the same shape and area balancing to show a curve.
#pragma once

#include <array>
#include <span>

namespace zel {

// T1..T6 in elements 0..5, fractions of the segment, meant to be ascending
// within 0..1.
struct CamCurveShape {
  std::array<double, 6> T{};
  bool operator==(const CamCurveShape&) const = default;
};

inline constexpr int kStandardCamCurves = 7;
// Entries of a displacement table: index i is the cam angle i/10 degrees,
// 3600 is 360°, 3601 repeats index 1.
inline constexpr int kCamTableSize = 3602;

// The standard curve of list index 0..6 ("等速度" .. "変形等速度"); the linear
// curve for any other index.
CamCurveShape StandardCamCurve(int index);
// The name of standard curve 0..6 as the curve lists show it; "" otherwise.
const char* StandardCamCurveName(int index);

// T1 = T2 = T3 = 0 and T4 = T5 = T6 = 1, compared exactly.
bool IsLinearCamCurve(const CamCurveShape& curve);

// The areas of the sampled unit acceleration (3600 samples, left-closed
// rules): P the positive sum, Q the magnitude of the negative sum, and the
// amplitudes that scale the larger area down to the smaller one. `usable` is
// false when Q is 0: such a curve has no deceleration to bring the follower
// to rest and cannot be balanced (Ap and An then stay 1).
struct CamCurveBalance {
  double P = 0;
  double Q = 0;
  double Ap = 1;
  double An = 1;
  bool usable = true;
};
CamCurveBalance BalanceCamCurve(const CamCurveShape& curve);

// Whether a segment may use the curve: the linear curve always, any other
// only when its areas can be balanced.
bool CamCurveUsable(const CamCurveShape& curve);

// The scaled acceleration at x (0..1): `rightClosed` picks the one-sided
// value at a jump from the left (the right end of an integration step), the
// other the value from the right. Where no piece applies, `value` keeps what
// it held, as the integration expects.
void CamCurveAcceleration(const CamCurveShape& curve, double ap, double an, double x,
                          bool rightClosed, double& value);

// Adds one segment (start and end angle in degrees, relative displacement h)
// of the curve to `table` (kCamTableSize entries): the indices
// ⌊start·10⌋ + 1 .. ⌊end·10⌋ get the curve's displacement added, the later
// ones up to 3600 take the segment's end value. Nothing happens for a
// segment of less than 0.1°, for h = 0, for a curve that cannot be balanced
// or for angles whose indices fall outside 0..3600. Index 3601 is left to
// the caller.
void AddCamCurveSegment(std::span<double> table, double startAngle, double endAngle, double h,
                        const CamCurveShape& curve);

}  // namespace zel
