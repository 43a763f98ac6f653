#include "chain/core/chain_layout.h"

#include <cmath>

#include "common/geometry.h"

namespace zel {

// ---- geometry ------------------------------------------------------------------------------

void IntersectCircleArc(std::int16_t& found, double& x1, double& y1, double& x2, double& y2, double cx1, double cy1,
                        double r1, double cx2, double cy2, double r2) {
  found = 0;
  const double d = Distance3D(cx1, cy1, 0, cx2, cy2, 0);
  if (!(d > 0) || r1 == 0) return;
  double dx = cx2 - cx1, dy = cy2 - cy1;
  const double g = Atan2DegSnap(dx, dy);
  if (!(r1 + r2 > d)) return;
  const double l = AcosDeg((r1 * r1 + d * d - r2 * r2) / 2 / r1 / d);
  x1 = cx1 + r1 * CosDeg(g + l);
  y1 = cy1 + r1 * SinDeg(g + l);
  x2 = cx1 + r1 * CosDeg(g - l);
  y2 = cy1 + r1 * SinDeg(g - l);
  found = 1;
}

namespace {

bool InsideArc(double t, double a1, double a2) { return (a1 <= t && t <= a2) || (a1 <= t + 360 && t + 360 <= a2); }

double DirectionFrom(double cx, double cy, double x, double y) {
  double dx = x - cx, dy = y - cy;
  double t = Atan2DegSnap(dx, dy);
  if (t < 0) t += 360;
  return t;
}

}  // namespace

void IntersectLineArc(std::int16_t& found, double& x, double& y, double xa, double ya, double xb, double yb, double cx,
                      double cy, double r, double& a1, double& a2) {
  found = 0;
  if (a1 < 0) a1 += 360;
  if (a2 < a1) a2 += 360;
  if (xa == xb) {
    x = xa;
    const double rest = r * r - (x - cx) * (x - cx);
    if (!(rest > 0)) return;
    y = cy + std::sqrt(rest);
    if (InsideArc(DirectionFrom(cx, cy, x, y), a1, a2)) {
      found = 1;
      return;
    }
    y = cy - std::sqrt(rest);
    if (InsideArc(DirectionFrom(cx, cy, x, y), a1, a2)) found = 1;
    return;
  }
  const double k = (yb - ya) / (xb - xa);
  const double v = k * (xa - cx) - (ya - cy);
  const double q = r * r * (k * k + 1) - v * v;
  if (q < 0 || !std::isfinite(q)) return;
  for (const double sign : {1.0, -1.0}) {
    x = cx + (k * v + sign * std::sqrt(q)) / (k * k + 1);
    y = cy + k * (x - cx) - v;
    if (InsideArc(DirectionFrom(cx, cy, x, y), a1, a2)) {
      found = 1;
      return;
    }
  }
}

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

int SpanPitches(double distance, double pitch) {
  const double twoDecimals = std::nearbyint(distance / pitch * 100) / 100;
  return static_cast<int>(std::nearbyint(twoDecimals));
}

// ---- the plates ----------------------------------------------------------------------------

namespace {

struct Pt {
  double x = 0, y = 0;
};

Pt Polar(const Pt& q, double r, double a) { return {q.x + r * CosDeg(a), q.y + r * SinDeg(a)}; }

double Dist(const Pt& a, const Pt& b) { return Distance3D(a.x, a.y, 0, b.x, b.y, 0); }

bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Appends only entries whose every value is a number: a broken construction
// leaves a gap, never a NaN in a file.
// A dimension the chain's row does not give (0) draws no circle or arc.
void Circle(EntityList& list, const Pt& c, double r) {
  if (Finite({c.x, c.y, r}) && r > 0) list.AddCircle(c.x, c.y, r);
}
void Arc(EntityList& list, const Pt& s, const Pt& c, const Pt& e) {
  if (Finite({s.x, s.y, c.x, c.y, e.x, e.y}) && Dist(s, c) > 0) list.AddArc(s.x, s.y, c.x, c.y, e.x, e.y);
}
void Line(EntityList& list, const Pt& a, const Pt& b) {
  if (Finite({a.x, a.y, b.x, b.y})) list.AddLine(a.x, a.y, b.x, b.y);
}

// The crossing of two circles nearer `ref` (the first unless the second is
// strictly nearer); `uncut` when there is none, so that the end arc is drawn
// whole.
Pt CrossingNear(const Pt& c1, double r1, const Pt& c2, double r2, const Pt& ref, const Pt& uncut) {
  std::int16_t found = 0;
  Pt a, b;
  IntersectCircleArc(found, a.x, a.y, b.x, b.y, c1.x, c1.y, r1, c2.x, c2.y, r2);
  if (found == 0 || !Finite({a.x, a.y, b.x, b.y})) return uncut;
  return Dist(b, ref) < Dist(a, ref) ? b : a;
}

Pt LineCrossing(const Pt& a, const Pt& b, const Pt& c, double r, double a1, double a2, const Pt& uncut, bool& found) {
  std::int16_t f = 0;
  Pt out;
  IntersectLineArc(f, out.x, out.y, a.x, a.y, b.x, b.y, c.x, c.y, r, a1, a2);
  found = f != 0 && Finite({out.x, out.y});
  return found ? out : uncut;
}

// Points 5 to 17 and 20 to 22 of a pair (index as numbered), from pins 1 to
// 4 and directions D1 to D3; points 18 and 19 are the caller's.
void PairPoints(std::array<Pt, 35>& p, double pitch, const std::array<double, 7>& plate, double d1, double d2,
                double d3) {
  const double pd2 = plate[2], pd3 = plate[3], pd4 = plate[4];
  p[5] = Polar(p[1], pitch, d1 - 60);
  p[6] = Polar(p[1], pitch, d1 + 60);
  p[7] = Polar(p[2], pitch, d2 - 60);
  p[8] = Polar(p[2], pitch, d2 + 60);
  p[9] = Polar(p[3], pitch, d3 - 60);
  p[10] = Polar(p[3], pitch, d3 + 60);
  p[11] = Polar(p[1], pd2, d1 - 60);
  p[12] = Polar(p[2], pd2, d1 - 120);
  p[13] = Polar(p[2], pd2, d1 + 120);
  p[14] = Polar(p[1], pd2, d1 + 60);
  // Without a crossing the outer plate's rear end runs whole to its apex.
  const Pt rearApex = Polar(p[2], pd3, d2 + 180);
  p[15] = CrossingNear(p[5], pd4, p[2], pd3, p[1], rearApex);
  p[16] = Polar(p[2], pd3, d2 - 60);
  p[17] = Polar(p[3], pd3, d2 - 120);
  p[20] = Polar(p[3], pd3, d2 + 120);
  p[21] = Polar(p[2], pd3, d2 + 60);
  p[22] = CrossingNear(p[6], pd4, p[2], pd3, p[1], rearApex);
}

// Records 3 to 12 of the pair: the inner plate whole, the outer plate's
// ends cut at the inner plates' waists.
void PairOutline(EntityList& list, const std::array<Pt, 35>& p) {
  Arc(list, p[14], p[1], p[11]);
  Arc(list, p[12], p[5], p[11]);
  Arc(list, p[12], p[2], p[13]);
  Arc(list, p[14], p[6], p[13]);
  Arc(list, p[15], p[2], p[16]);
  Arc(list, p[17], p[7], p[16]);
  Arc(list, p[17], p[3], p[18]);
  Arc(list, p[19], p[3], p[20]);
  Arc(list, p[21], p[8], p[20]);
  Arc(list, p[21], p[2], p[22]);
}

double RoundDown(double v) { return std::floor(v * 1000000) / 1000000; }

}  // namespace

void DrawLinkPair(EntityList& list, double pitch, const std::array<double, 7>& plate, const double* xs,
                  const double* ys) {
  std::array<Pt, 35> p{};
  for (int i = 1; i <= 4; ++i) p[i] = {RoundDown(xs[i - 1]), RoundDown(ys[i - 1])};
  const double d1 = Atan2Deg(p[2].x - p[1].x, p[2].y - p[1].y);
  const double d2 = Atan2Deg(p[3].x - p[2].x, p[3].y - p[2].y);
  const double d3 = Atan2Deg(p[4].x - p[3].x, p[4].y - p[3].y);
  PairPoints(p, pitch, plate, d1, d2, d3);
  const Pt frontApex = Polar(p[3], plate[3], d2);
  p[18] = CrossingNear(p[9], plate[4], p[3], plate[3], p[4], frontApex);
  p[19] = CrossingNear(p[10], plate[4], p[3], plate[3], p[4], frontApex);
  Circle(list, p[1], plate[1]);
  Circle(list, p[2], plate[1]);
  PairOutline(list, p);
}

void DrawOffsetLink(EntityList& list, double pitch, const std::array<double, 7>& plate, const double* xs,
                    const double* ys) {
  std::array<Pt, 35> p{};
  for (int i = 1; i <= 4; ++i) p[i] = {xs[i - 1], ys[i - 1]};
  p[23] = {xs[4], ys[4]};
  auto direction = [](const Pt& a, const Pt& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    return Atan2DegSnap(dx, dy);
  };
  const double d1 = direction(p[1], p[2]);
  const double d2 = direction(p[2], p[3]);
  const double d3 = direction(p[3], p[4]);
  const double d4 = direction(p[4], p[23]);
  double ratio = (plate[3] - plate[2]) / pitch;
  const double taper = AsinDeg(ratio);
  PairPoints(p, pitch, plate, d1, d2, d3);
  const double pd2 = plate[2], pd3 = plate[3], pd4 = plate[4];
  p[24] = Polar(p[4], pitch, d4 - 60);
  p[25] = Polar(p[4], pitch, d4 + 60);
  p[26] = Polar(p[3], pd2, d3 + 90 + taper);
  p[27] = Polar(p[3], pd2, d3 - 90 - taper);
  p[28] = Polar(p[4], pd3, d3 - 90 - taper);
  p[31] = Polar(p[4], pd3, d3 + 90 + taper);
  bool found = false;
  const Pt frontApex = Polar(p[3], pd3, d3);
  p[18] = LineCrossing(p[27], p[28], p[3], pd3, d3 - 90, d3, frontApex, found);
  p[19] = LineCrossing(p[31], p[26], p[3], pd3, d3, d3 + 90, frontApex, found);
  const Pt wideApex = Polar(p[4], pd3, d3);
  p[29] = CrossingNear(p[24], pd4, p[4], pd3, p[23], wideApex);
  p[30] = CrossingNear(p[25], pd4, p[4], pd3, p[23], wideApex);
  p[32] = Polar(p[4], pitch, d3);
  bool crank33 = false, crank34 = false;
  p[33] = LineCrossing(p[27], p[28], p[32], plate[6], d3 + 90, d3 + 270, Pt{}, crank33);
  p[34] = LineCrossing(p[31], p[26], p[32], plate[6], d3 + 90, d3 + 270, Pt{}, crank34);
  for (int i = 1; i <= 3; ++i) Circle(list, p[i], plate[1]);
  PairOutline(list, p);
  Arc(list, p[26], p[3], p[27]);
  Line(list, p[27], p[28]);
  Arc(list, p[28], p[4], p[29]);
  Arc(list, p[30], p[4], p[31]);
  Line(list, p[31], p[26]);
  // A crank circle that misses a side has no arc to draw, and a row without
  // the offset dimension (field 13 of 0) has no crank.
  const bool cranked = plate[6] > pitch;
  if (cranked && crank33 && crank34) Arc(list, p[34], p[32], p[33]);
}

// ---- the layout ----------------------------------------------------------------------------

namespace {

class PinLayer {
 public:
  PinLayer(ChainLayout& out, double pitch) : out_(out), pitch_(pitch) {
    out_.PinX.assign(1, 0.0);
    out_.PinY.assign(1, 0.0);
    out_.PinCount = 0;
  }

  bool Append(const Pt& q) {
    if (out_.PinCount >= kMaxLaidPins || !Finite({q.x, q.y})) return false;
    out_.PinX.push_back(q.x);
    out_.PinY.push_back(q.y);
    ++out_.PinCount;
    return true;
  }

  Pt Last(int back = 0) const {
    const auto i = static_cast<size_t>(out_.PinCount - back);
    return {out_.PinX[i], out_.PinY[i]};
  }

  // Start shift of point s about the driver.
  void StartShift(int s, int t1, double r1, double f) {
    auto& x = out_.Path.X;
    auto& y = out_.Path.Y;
    const double alpha = 360.0 / t1;
    const double theta = Atan2Deg(x[s], y[s]);
    x[s] = r1 * CosDeg(theta - f * alpha);
    y[s] = r1 * SinDeg(theta - f * alpha);
  }

  // Span from point a to point b on the wheel about c with radius r.
  bool Span(int a, int b, const Pt& c, double r, bool first) {
    auto& x = out_.Path.X;
    auto& y = out_.Path.Y;
    const Pt pa{x[a], y[a]}, pb{x[b], y[b]};
    const int n = SpanPitches(Dist(pb, pa), pitch_);
    if (n <= 0) return false;
    std::int16_t found = 0;
    Pt p1, p2;
    IntersectCircleArc(found, p1.x, p1.y, p2.x, p2.y, pa.x, pa.y, n * pitch_, c.x, c.y, r);
    if (found == 0) return false;
    const Pt nb = Dist(p1, pb) < Dist(p2, pb) ? p1 : p2;
    x[b] = nb.x;
    y[b] = nb.y;
    for (int i = first ? 0 : 1; i <= n; ++i) {
      if (!Append({pa.x + (nb.x - pa.x) * i / n, pa.y + (nb.y - pa.y) * i / n})) return false;
    }
    return true;
  }

  // The next pin of a wrap on the wheel about c.
  bool Step(const Pt& c, double r) {
    std::int16_t found = 0;
    Pt p1, p2;
    const Pt last = Last();
    IntersectCircleArc(found, p1.x, p1.y, p2.x, p2.y, last.x, last.y, pitch_, c.x, c.y, r);
    if (found == 0) return false;
    const Pt before = Last(1);
    return Append(Dist(p2, before) > Dist(p1, before) ? p2 : p1);
  }

  bool Wrap(const Pt& c, double r, int e) {
    auto& x = out_.Path.X;
    auto& y = out_.Path.Y;
    while (Dist(Last(), {x[e], y[e]}) > pitch_ / 2) {
      if (!Step(c, r)) return false;
    }
    x[e] = Last().x;
    y[e] = Last().y;
    return true;
  }

  bool ClosingWrap(double r1, int totalLinks) {
    do {
      if (!Step({0, 0}, r1)) return false;
    } while (out_.PinCount <= totalLinks);
    return true;
  }

 private:
  ChainLayout& out_;
  double pitch_;
};

void CentreMarks(EntityList& list, double x, double y, double half) {
  list.AddLine(x - half, y, x + half, y);
  list.AddLine(x, y - half, x, y + half);
}

}  // namespace

ChainLayout LayoutChain(const LayoutInputs& in) {
  ChainLayout out;
  if ((in.X2 == 0 && in.Y2 == 0) || in.T1 == 0 || in.T2 == 0) return out;
  const bool tensioner = in.TensionState == 2 || in.TensionState == 3;

  double xmin = 999999, ymin = 999999, xmax = -999999, ymax = -999999;
  auto take = [&](double x, double y) {
    xmin = std::fmin(xmin, x);
    xmax = std::fmax(xmax, x);
    ymin = std::fmin(ymin, y);
    ymax = std::fmax(ymax, y);
  };
  take(-in.R1, -in.R1);
  take(in.R1, in.R1);
  take(in.X2 - in.R2, in.Y2 - in.R2);
  take(in.X2 + in.R2, in.Y2 + in.R2);
  if (tensioner) {
    for (int i : {3, 7, 8}) take(in.Base.X[i], in.Base.Y[i]);
  }
  out.CX = (xmin + xmax) / 2;
  out.CY = (ymin + ymax) / 2;
  out.H = 1.2 * (ymax - ymin >= xmax - xmin ? ymax - out.CY : xmax - out.CX);
  out.ImgXMin = out.CX - out.H;
  out.ImgXMax = out.CX + out.H;
  out.ImgYMin = out.CY - out.H;
  out.ImgYMax = out.CY + out.H;
  out.ViewUnit = 1.2 * out.H;
  out.ViewStep = out.ViewUnit / 100;

  EntityList& list = out.List;
  list.Clear(in.TotalLinks * 6 + 20);
  const double mark = 0.05 * out.H;
  list.AddCircle(0, 0, in.R1);
  list.AddCircle(in.X2, in.Y2, in.R2);
  CentreMarks(list, 0, 0, mark);
  CentreMarks(list, in.X2, in.Y2, mark);
  out.PathEntries = list.PrimCount;
  out.Outcome = LayoutOutcome::Done;
  if (in.TensionState == 0) return out;

  out.Path = in.Base;
  auto& px = out.Path.X;
  auto& py = out.Path.Y;
  PinLayer pins(out, in.Pitch);
  const Pt driver{0, 0}, driven{in.X2, in.Y2};
  bool laid;
  if (!tensioner) {
    pins.StartShift(3, in.T1, in.R1, in.FineShift);
    laid = pins.Span(3, 5, driven, in.R2, true) && pins.Wrap(driven, in.R2, 6) && pins.Span(6, 4, driver, in.R1, false) &&
           pins.ClosingWrap(in.R1, in.TotalLinks);
  } else {
    const Pt idler{px[3], py[3]};
    const double rt = in.TensionerRadius;
    pins.StartShift(4, in.T1, in.R1, in.FineShift);
    laid = pins.Span(4, 5, driven, in.R2, true) && pins.Wrap(driven, in.R2, 9) && pins.Span(9, 8, idler, rt, false) &&
           pins.Wrap(idler, rt, 7) && pins.Span(7, 6, driver, in.R1, false) && pins.ClosingWrap(in.R1, in.TotalLinks);
  }
  if (!laid) {
    // Abandoned: the wheels alone, as the picture shows them.
    out.Outcome = LayoutOutcome::Abandoned;
    out.PinCount = 0;
    out.PinX.assign(1, 0.0);
    out.PinY.assign(1, 0.0);
    return out;
  }
  if (!tensioner) {
    list.AddLine(px[3], py[3], px[5], py[5]);
    list.AddLine(px[4], py[4], px[6], py[6]);
  } else {
    list.AddCircle(px[3], py[3], in.TensionerRadius);
    CentreMarks(list, px[3], py[3], mark);
    list.AddLine(px[4], py[4], px[5], py[5]);
    list.AddLine(px[6], py[6], px[7], py[7]);
    list.AddLine(px[8], py[8], px[9], py[9]);
  }
  out.PathEntries = list.PrimCount;

  // The closing pin stays at PinCount + 1; the loop repeats after it, so
  // that the plates can run past the end.
  const int n = --out.PinCount;
  out.PinX.resize(static_cast<size_t>(2 * n + 4));
  out.PinY.resize(static_cast<size_t>(2 * n + 4));
  for (int i = 2; i <= n + 3; ++i) {
    out.PinX[static_cast<size_t>(n + i)] = out.PinX[static_cast<size_t>(i)];
    out.PinY[static_cast<size_t>(n + i)] = out.PinY[static_cast<size_t>(i)];
  }
  if (in.ShowLinks && n >= 3) {
    const int m = in.LinkShift < 0 ? 0 : (in.LinkShift > n ? n : in.LinkShift);
    const double* xs = out.PinX.data();
    const double* ys = out.PinY.data();
    const int lastPair = n % 2 == 1 ? n + m - 4 : n + m - 1;
    for (int i = m + 1; i <= lastPair; i += 2) DrawLinkPair(list, in.Pitch, in.PlateDims, xs + i, ys + i);
    if (n % 2 == 1) DrawOffsetLink(list, in.Pitch, in.PlateDims, xs + (n + m - 2), ys + (n + m - 2));
  }
  return out;
}

}  // namespace zel
