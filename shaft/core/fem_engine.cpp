#include "shaft/core/fem_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zel {

namespace {

template <typename T>
void Reset(std::vector<T>& v, size_t size) {
  v.assign(size, T{});
}

}  // namespace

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
  Reset(FemElemDof, size);
  Reset(FemElemT, size);
  Reset(FemElemK, size);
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
  for (int e = 1; e <= FemElemCount; ++e) {
    const int a = FemConn[e][1];
    const int b = FemConn[e][2];
    for (int j = 1; j <= 3; ++j) {
      FemElemDof[e][j] = FemDof[a][j];
      FemElemDof[e][j + 3] = FemDof[b][j];
    }
    span = std::max(span, std::abs(a - b));
  }

  FemBandWidth = 6 * span + 5;
  if (FemBandWidth > FemEqCount) FemBandWidth = FemEqCount;
  FemBandK.assign(static_cast<size_t>(FemEqCount + 1) * (FemBandWidth + 1), 0.0);
  FemRhs.assign(static_cast<size_t>(FemEqCount) + 1, 0.0);

  for (int e = 1; e <= FemElemCount; ++e) {
    const int a = FemConn[e][1];
    const int b = FemConn[e][2];
    FrameElementTransform(FemX[a], FemY[a], FemX[b], FemY[b], FemLen[e]);
    if (FemError == 2) return;
    FrameElementStiffness(FemA[e], FemLen[e], FemE[e], FemI[e]);
    TransformStiffness();
    FemElemK[e] = FemK;
    FemElemT[e] = FemT;
    for (int j = 1; j <= 6; ++j) {
      for (int k = 1; k <= 6; ++k) {
        const int J = FemElemDof[e][j];
        const int L = FemElemDof[e][k];
        if (J == 0 || L == 0 || J < L) continue;
        const int w = FemBandWidth + L - J;
        if (w > 0) BandK(J, w) += FemKg[j][k];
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
    FemK = FemElemK[e];
    FemT = FemElemT[e];
    for (int j = 1; j <= 6; ++j) {
      const int q = FemElemDof[e][j];
      FemUe[j] = q != 0 ? FemRhs[q] : 0.0;
    }
    ElementLocalDisp();
    ElementEndForces();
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
  const double ka = e * a / l;
  const double kb = 12 * e * i / (l * l * l);
  const double kc = 6 * e * i / (l * l);
  const double kd = 4 * e * i / l;
  const double kh = kd / 2;
  for (auto& row : FemK) row.fill(0.0);
  // Lower triangle, then mirrored.
  FemK[1][1] = ka;
  FemK[2][2] = kb;
  FemK[3][2] = kc;
  FemK[3][3] = kd;
  FemK[4][1] = -ka;
  FemK[4][4] = ka;
  FemK[5][2] = -kb;
  FemK[5][3] = -kc;
  FemK[5][5] = kb;
  FemK[6][2] = kc;
  FemK[6][3] = kh;
  FemK[6][5] = -kc;
  FemK[6][6] = kd;
  for (int r = 1; r <= 6; ++r) {
    for (int c = r + 1; c <= 6; ++c) FemK[r][c] = FemK[c][r];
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
  GaussSolve();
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
