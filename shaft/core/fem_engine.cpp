#include "shaft/core/fem_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zel {

// Stiffness and transformation of each element are worked out where they are
// used, from their non-zero terms only, and the band is eliminated in its own
// rows when no row exchange is needed: the same operations as the plain
// matrix products and the expanded elimination wherever a value can change,
// so every result is the same to the bit, without the memory of a matrix per
// element or of the expanded system.
namespace {

template <typename T>
void Reset(std::vector<T>& v, size_t size) {
  v.assign(size, T{});
}

FemElemStiffness LocalStiffness(double a, double l, double e, double i) {
  FemElemStiffness k;
  k.Axial = e * a / l;
  k.Shear = 12 * e * i / (l * l * l);
  k.Coupling = 6 * e * i / (l * l);
  k.Bending = 4 * e * i / l;
  return k;
}

// Below this magnitude no sum of two products with a direction cosine
// overflows.
constexpr double kSafeMagnitude = 1e300;

}  // namespace

double FemElemStiffness::At(int r, int c) const {
  if (r < c) std::swap(r, c);  // symmetric: the lower triangle as set
  switch (r * 10 + c) {
    case 11: return Axial;
    case 22: return Shear;
    case 32: return Coupling;
    case 33: return Bending;
    case 41: return -Axial;
    case 44: return Axial;
    case 52: return -Shear;
    case 53: return -Coupling;
    case 55: return Shear;
    case 62: return Coupling;
    case 63: return Bending / 2;
    case 65: return -Coupling;
    case 66: return Bending;
    default: return 0;
  }
}

void FemEngine::AllocateFemArrays() {
  const size_t size = static_cast<size_t>(std::max(FemNodeCount, FemElemCount) + 10) + 1;
  Reset(FemDof, size);
  Reset(FemX, size);
  Reset(FemY, size);
  Reset(FemLoad, size);
  Reset(FemConn, size);
  Reset(FemA, size);
  Reset(FemAs, size);
  Reset(FemI, size);
  Reset(FemE, size);
  Reset(FemZ, size);
  Reset(FemDensity, size);
  Reset(FemLen, size);
  Reset(FemDisp, size);
  Reset(FemEndForce, size);
  Reset(FemStress, size);
  Reset(FemElemK, size);
}

void FemEngine::ElementDofs(int e, std::array<int, 7>& d) const {
  const int a = FemConn[e][1];
  const int b = FemConn[e][2];
  for (int j = 1; j <= 3; ++j) {
    d[j] = FemDof[a][j];
    d[j + 3] = FemDof[b][j];
  }
}

void FemEngine::SolveFrame() {
  FemError = 0;

  // Equation numbers, node by node, X before Y before rotation.
  FemEqCount = 0;
  for (int node = 1; node <= FemNodeCount; ++node) {
    for (int j = 1; j <= 3; ++j) {
      if (FemDof[node][j] != 0) FemDof[node][j] = ++FemEqCount;
    }
  }

  int span = 0;
  for (int e = 1; e <= FemElemCount; ++e) span = std::max(span, std::abs(FemConn[e][1] - FemConn[e][2]));

  // Two equations of one element are at most 3 · span + 2 apart.
  FemBandWidth = 3 * span + 3;
  if (FemBandWidth > FemEqCount) FemBandWidth = FemEqCount;
  FemBandK.assign(static_cast<size_t>(FemEqCount + 1) * (FemBandWidth + 1), 0.0);
  FemRhs.assign(static_cast<size_t>(FemEqCount) + 1, 0.0);

  std::array<int, 7> d{};
  for (int e = 1; e <= FemElemCount; ++e) {
    const int a = FemConn[e][1];
    const int b = FemConn[e][2];
    // The length and direction as FrameElementTransform gives them.
    const double dx = FemX[b] - FemX[a];
    const double dy = FemY[b] - FemY[a];
    const double l = std::sqrt(dx * dx + dy * dy);
    FemLen[e] = l;
    if (l == 0) {
      FemError = 2;
      return;
    }
    FemElemK[e] = LocalStiffness(FemA[e], l, FemE[e], FemI[e]);
    if (!SparseGlobalStiffness(dx / l, dy / l, FemElemK[e])) {
      FrameElementTransform(FemX[a], FemY[a], FemX[b], FemY[b], FemLen[e]);
      FrameElementStiffness(FemA[e], l, FemE[e], FemI[e]);
      TransformStiffness();
    }
    // The lower triangle: (J, L) at (J, FemBandWidth + L - J), which the
    // band width always holds. An element adds one term to an entry, so the
    // order within it does not matter.
    ElementDofs(e, d);
    for (int j = 1; j <= 6; ++j) {
      const int J = d[j];
      if (J == 0) continue;
      double* const row = &BandK(J, FemBandWidth - J);  // row[L]: entry (J, L)
      for (int k = 1; k <= 6; ++k) {
        const int L = d[k];
        if (L != 0 && L <= J) row[L] += FemKg[j][k];
      }
    }
  }

  for (int node = 1; node <= FemNodeCount; ++node) {
    for (int j = 1; j <= 3; ++j) {
      const int q = FemDof[node][j];
      if (q != 0) FemRhs[q] = FemLoad[node][j];
    }
  }

  AssembleBand();
  if (FemError != 0) return;

  for (int node = 1; node <= FemNodeCount; ++node) {
    for (int j = 1; j <= 3; ++j) {
      const int q = FemDof[node][j];
      FemDisp[node][j] = q != 0 ? FemRhs[q] : 0.0;
    }
  }

  for (int e = 1; e <= FemElemCount; ++e) {
    const int a = FemConn[e][1];
    const int b = FemConn[e][2];
    ElementDofs(e, d);
    for (int j = 1; j <= 6; ++j) {
      const int q = d[j];
      FemUe[j] = q != 0 ? FemRhs[q] : 0.0;
    }
    const double l = FemLen[e];
    if (!SparseEndForces((FemX[b] - FemX[a]) / l, (FemY[b] - FemY[a]) / l, FemElemK[e])) {
      double length = 0;
      FrameElementTransform(FemX[a], FemY[a], FemX[b], FemY[b], length);
      for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) FemK[r][c] = FemElemK[e].At(r, c);
      }
      ElementLocalDisp();
      ElementEndForces();
    }
    FemFe[3] *= FemMomentSign;
    FemFe[6] *= FemMomentSign;
    for (int j = 1; j <= 6; ++j) FemEndForce[e][j] = FemFe[j];

    auto& s = FemStress[e];
    s.fill(0.0);
    if (FemA[e] != 0) {
      s[1] = std::fabs(FemFe[1] / FemA[e]);
      if (FemFe[1] > FemFe[4]) s[1] = -s[1];
      s[2] = FemFe[2] / FemAs[e];
      s[3] = -FemFe[5] / FemAs[e];
    }
    if (FemZ[e] != 0) {
      s[4] = FemFe[3] / FemZ[e];
      s[5] = -FemFe[6] / FemZ[e];
    }
  }
}

// The sums of TransformStiffness (kt = K·T, Kg = Tᵀ·kt) over the terms whose
// T entry is not structurally zero, in the order of the full sums. A skipped
// term is a finite value times 0, ±0, which leaves a sum that starts from +0
// as it was.
bool FemEngine::SparseGlobalStiffness(double c, double s, const FemElemStiffness& k) {
  const double ka = k.Axial, kb = k.Shear, kc = k.Coupling, kd = k.Bending, kh = kd / 2;
  if (!(std::fabs(ka) < kSafeMagnitude && std::fabs(kb) < kSafeMagnitude && std::fabs(kc) < kSafeMagnitude &&
        std::fabs(kd) < kSafeMagnitude && std::fabs(c) <= 2 && std::fabs(s) <= 2)) {
    return false;
  }
  const double ms = -s;
  // FemK as FrameElementStiffness fills it.
  const double K[7][7] = {{0, 0, 0, 0, 0, 0, 0},        {0, ka, 0, 0, -ka, 0, 0},
                          {0, 0, kb, kc, 0, -kb, kc},   {0, 0, kc, kd, 0, -kc, kh},
                          {0, -ka, 0, 0, ka, 0, 0},     {0, 0, -kb, -kc, 0, kb, -kc},
                          {0, 0, kc, kh, 0, -kc, kd}};
  // T: (1,1) c, (1,2) s, (2,1) -s, (2,2) c, (3,3) 1, the same at 4..6.
  double kt[7][7];
  for (int r = 1; r <= 6; ++r) {
    double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0;
    t1 += K[r][1] * c;
    t1 += K[r][2] * ms;
    t2 += K[r][1] * s;
    t2 += K[r][2] * c;
    t3 += K[r][3] * 1.0;
    t4 += K[r][4] * c;
    t4 += K[r][5] * ms;
    t5 += K[r][4] * s;
    t5 += K[r][5] * c;
    t6 += K[r][6] * 1.0;
    kt[r][1] = t1;
    kt[r][2] = t2;
    kt[r][3] = t3;
    kt[r][4] = t4;
    kt[r][5] = t5;
    kt[r][6] = t6;
  }
  for (int col = 1; col <= 6; ++col) {
    double g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0;
    g1 += c * kt[1][col];
    g1 += ms * kt[2][col];
    g2 += s * kt[1][col];
    g2 += c * kt[2][col];
    g3 += 1.0 * kt[3][col];
    g4 += c * kt[4][col];
    g4 += ms * kt[5][col];
    g5 += s * kt[4][col];
    g5 += c * kt[5][col];
    g6 += 1.0 * kt[6][col];
    FemKg[1][col] = g1;
    FemKg[2][col] = g2;
    FemKg[3][col] = g3;
    FemKg[4][col] = g4;
    FemKg[5][col] = g5;
    FemKg[6][col] = g6;
  }
  return true;
}

// ElementLocalDisp (De = T·Ue) and ElementEndForces (Fe = K·De) over the
// terms whose matrix entry is not structurally zero, in the order of the full
// sums; exact while Ue and De are finite.
bool FemEngine::SparseEndForces(double c, double s, const FemElemStiffness& k) {
  if (!(std::fabs(c) <= 2 && std::fabs(s) <= 2)) return false;
  for (int j = 1; j <= 6; ++j) {
    if (!std::isfinite(FemUe[j])) return false;
  }
  const double ms = -s;
  const FemVec6& u = FemUe;
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, d6 = 0;
  d1 += c * u[1];
  d1 += s * u[2];
  d2 += ms * u[1];
  d2 += c * u[2];
  d3 += 1.0 * u[3];
  d4 += c * u[4];
  d4 += s * u[5];
  d5 += ms * u[4];
  d5 += c * u[5];
  d6 += 1.0 * u[6];
  if (!(std::isfinite(d1) && std::isfinite(d2) && std::isfinite(d3) && std::isfinite(d4) && std::isfinite(d5) &&
        std::isfinite(d6))) {
    return false;
  }
  FemDe = {0, d1, d2, d3, d4, d5, d6};
  const double ka = k.Axial, kb = k.Shear, kc = k.Coupling, kd = k.Bending, kh = kd / 2;
  double f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0;
  f1 += ka * d1;
  f1 += -ka * d4;
  f2 += kb * d2;
  f2 += kc * d3;
  f2 += -kb * d5;
  f2 += kc * d6;
  f3 += kc * d2;
  f3 += kd * d3;
  f3 += -kc * d5;
  f3 += kh * d6;
  f4 += -ka * d1;
  f4 += ka * d4;
  f5 += -kb * d2;
  f5 += -kc * d3;
  f5 += kb * d5;
  f5 += -kc * d6;
  f6 += kc * d2;
  f6 += kh * d3;
  f6 += -kc * d5;
  f6 += kd * d6;
  FemFe = {0, f1, f2, f3, f4, f5, f6};
  return true;
}

void FemEngine::FrameElementTransform(double x1, double y1, double x2, double y2, double& length) {
  FemError = 0;
  const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  length = l;
  if (l == 0) {
    FemError = 2;
    return;
  }
  const double c = (x2 - x1) / l;
  const double s = (y2 - y1) / l;
  for (auto& row : FemT) row.fill(0.0);
  FemT[1][1] = c;
  FemT[1][2] = s;
  FemT[2][1] = -s;
  FemT[2][2] = c;
  FemT[3][3] = 1;
  FemT[4][4] = c;
  FemT[4][5] = s;
  FemT[5][4] = -s;
  FemT[5][5] = c;
  FemT[6][6] = 1;
}

void FemEngine::FrameElementStiffness(double a, double l, double e, double i) {
  const FemElemStiffness k = LocalStiffness(a, l, e, i);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) FemK[r][c] = k.At(r, c);
  }
}

void FemEngine::TransformStiffness() {
  FemMat6 kt{};  // FemK · FemT
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      double sum = 0;
      for (int m = 1; m <= 6; ++m) sum += FemK[r][m] * FemT[m][c];
      kt[r][c] = sum;
    }
  }
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      double sum = 0;
      for (int m = 1; m <= 6; ++m) sum += FemT[m][r] * kt[m][c];
      FemKg[r][c] = sum;
    }
  }
}

void FemEngine::AssembleBand() {
  FindHalfBand();
  if (EliminateInBand()) return;
  ExpandBand();
  GaussSolve();
}

void FemEngine::FindHalfBand() {
  const int n = FemEqCount;
  const int w = FemBandWidth;
  // The widest offset that holds a non-zero entry; everything beyond it is
  // zero in the expanded system and stays zero through the elimination.
  FemHalfBand = 0;
  for (int i = w - 1; i > 0 && FemHalfBand == 0; --i) {
    for (int j = i + 1; j <= n; ++j) {
      if (BandK(j, w - i) != 0) {
        FemHalfBand = i;
        break;
      }
    }
  }
}

// GaussSolve without row exchanges, row by row: row r takes the updates of
// the rows above it in their order (i ascending) before it is normalised,
// which gives every entry the operations, and the order of them, that the
// column-by-column elimination gives it. Those left out are the updates by
// the zeros right of a pivot row's band, 0 · f: with f finite they leave an
// entry as it was, since an entry under elimination is never -0 (it starts
// as a band value that is not -0 and changes only by subtraction of a
// product, and x - y is -0 only when x is). In the back substitution those
// zeros (0 / pivot, signed) do count and are carried.
namespace {

struct BandRows {
  int n, h, w;
  const double* k;  // the band store, w + 1 a row
  const double* rhs;
  double* u;  // h + 1 a row
  double* y;
  double* a;  // the row under elimination: a[h + d] is column r + d
};

// Row r of the forward elimination; false when it cannot be done without a
// row exchange or a value is not finite. kH is the half band when known at
// compile time (0: b.h); kInside: the whole band of the row lies within the
// system, so that no bound needs checking.
template <int kH, bool kInside>
bool ForwardRow(const BandRows& b, int r) {
  const int h = kH > 0 ? kH : b.h;
  const int n = b.n;
  const size_t stride = static_cast<size_t>(b.w) + 1;
  double* const a = b.a;
  bool negativeZero = false;
  for (int d = kInside ? h : std::min(h, r - 1); d >= 0; --d) {
    const double v = b.k[static_cast<size_t>(r) * stride + static_cast<size_t>(b.w - d)];
    negativeZero |= v == 0 && std::signbit(v);
    a[h - d] = v;
  }
  for (int d = 1, last = kInside ? h : std::min(h, n - r); d <= last; ++d) {
    const double v = b.k[static_cast<size_t>(r + d) * stride + static_cast<size_t>(b.w - d)];
    negativeZero |= v == 0 && std::signbit(v);
    a[h + d] = v;
  }
  if (negativeZero) return false;
  const size_t uw = static_cast<size_t>(h) + 1;
  double y = b.rhs[r];
  bool finite = true;
  for (int i = kInside ? r - h : std::max(1, r - h); i <= r - 1; ++i) {
    const double f = a[h + i - r];
    finite &= std::isfinite(f);
    const double* const ui = b.u + static_cast<size_t>(i) * uw;
    double* const ai = a + (h + i - r);  // ai[d]: column i + d
    for (int d = 1, last = kInside ? h : std::min(h, n - i); d <= last; ++d) ai[d] = ai[d] - ui[d] * f;
    y = y - b.y[i] * f;
  }
  // The pivot search of GaussSolve accepts the diagonal itself.
  const double p = a[h];
  if (!finite || std::fabs(p) < 1e-10 || p == 0 || !std::isfinite(p)) return false;
  b.y[r] = y / p;
  double* const ur = b.u + static_cast<size_t>(r) * uw;
  for (int d = 1, last = kInside ? h : std::min(h, n - r); d <= last; ++d) ur[d] = a[h + d] / p;
  ur[0] = 0.0 / p;
  return true;
}

// Row r of the back substitution into x (the pivots are p / p = 1 exactly).
template <int kH, bool kInside>
void BackRow(const BandRows& b, int r, double* x) {
  const int h = kH > 0 ? kH : b.h;
  const double* const ur = b.u + static_cast<size_t>(r) * (static_cast<size_t>(h) + 1);
  double y = b.y[r];
  for (int m = kInside ? r + 2 * h : std::min(b.n, r + 2 * h); m > r + h; --m) y = y - x[m] * ur[0];
  for (int m = kInside ? r + h : std::min(b.n, r + h); m >= r + 1; --m) y = y - x[m] * ur[m - r];
  x[r] = y;
}

template <int kH>
bool EliminateRows(const BandRows& b, double* x) {
  const int n = b.n;
  const int h = kH > 0 ? kH : b.h;
  for (int r = 1; r <= n; ++r) {
    const bool ok = r > h && r + h <= n ? ForwardRow<kH, true>(b, r) : ForwardRow<kH, false>(b, r);
    if (!ok) return false;
  }
  for (int r = n; r >= 1; --r) {
    if (r + 2 * h <= n) {
      BackRow<kH, true>(b, r, x);
    } else {
      BackRow<kH, false>(b, r, x);
    }
  }
  return true;
}

}  // namespace

bool FemEngine::EliminateInBand() {
  const int n = FemEqCount;
  const int h = FemHalfBand;
  const BandRows b{n,
                   h,
                   FemBandWidth,
                   FemBandK.data(),
                   FemRhs.data(),
                   FemBandU.Ensure((static_cast<size_t>(n) + 1) * (static_cast<size_t>(h) + 1)),
                   FemBandY.Ensure(static_cast<size_t>(n) + 1),
                   FemBandRow.Ensure(2 * static_cast<size_t>(h) + 1)};
  // The forward pass leaves FemRhs as it was; only a finished one writes it.
  bool done = false;
  switch (h) {
    case 1: done = EliminateRows<1>(b, FemRhs.data()); break;
    case 2: done = EliminateRows<2>(b, FemRhs.data()); break;
    case 3: done = EliminateRows<3>(b, FemRhs.data()); break;
    case 4: done = EliminateRows<4>(b, FemRhs.data()); break;
    case 5: done = EliminateRows<5>(b, FemRhs.data()); break;
    case 6: done = EliminateRows<6>(b, FemRhs.data()); break;
    default: done = EliminateRows<0>(b, FemRhs.data()); break;
  }
  if (done) FemError = 0;
  return done;
}

void FemEngine::ExpandBand() {
  const int n = FemEqCount;
  const int w = FemBandWidth;
  FemMatrix.assign((static_cast<size_t>(n) + 1) * RowWidth(), 0.0);
  for (int i = 0; i <= FemHalfBand && i < w; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const double v = BandK(j, w - i);
      M(j, j - i) = v;
      if (i > 0) M(j - i, j) = v;
    }
  }
  for (int r = 1; r <= n; ++r) {
    MRhs(r) = FemRhs[r];
    FemRhs[r] = 0;
  }
}

void FemEngine::GaussSolve() {
  FemError = 0;
  const int n = FemEqCount;
  const int h = FemHalfBand;
  for (int i = 1; i <= n; ++i) {
    const int lastRow = std::min(n, i + h);
    const int lastCol = std::min(n, i + 2 * h);
    // The first row whose entry reaches the threshold is the pivot row;
    // entries below it are set to exactly 0 on the way.
    int k = i;
    for (; k <= lastRow; ++k) {
      double& a = M(k, i);
      if (std::fabs(a) < 1e-10) a = 0;
      if (a != 0) break;
    }
    if (k > lastRow) {
      FemError = 1;
      return;
    }
    if (k != i) {
      for (int c = i; c <= lastCol; ++c) std::swap(M(i, c), M(k, c));
      std::swap(MRhs(i), MRhs(k));
    }
    // Normalise the pivot row, the pivot itself last.
    MRhs(i) = MRhs(i) / M(i, i);
    for (int c = lastCol; c >= i; --c) M(i, c) = M(i, c) / M(i, i);
    for (int r = k + 1; r <= lastRow; ++r) {
      const double f = M(r, i);
      for (int c = i + 1; c <= lastCol; ++c) M(r, c) = M(r, c) - M(i, c) * f;
      MRhs(r) = MRhs(r) - MRhs(i) * f;
    }
  }
  for (int m = n; m >= 1; --m) {
    FemRhs[m] = MRhs(m) / M(m, m);
    const int firstRow = std::max(1, m - 2 * h);
    for (int r = m - 1; r >= firstRow; --r) MRhs(r) = MRhs(r) - FemRhs[m] * M(r, m);
  }
}

void FemEngine::ElementLocalDisp() {
  for (int r = 1; r <= 6; ++r) {
    double sum = 0;
    for (int c = 1; c <= 6; ++c) sum += FemT[r][c] * FemUe[c];
    FemDe[r] = sum;
  }
}

void FemEngine::ElementEndForces() {
  for (int r = 1; r <= 6; ++r) {
    double sum = 0;
    for (int c = 1; c <= 6; ++c) sum += FemK[r][c] * FemDe[c];
    FemFe[r] = sum;
  }
}

}  // namespace zel
