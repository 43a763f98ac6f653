/*
 * Checks the plane frame solver in two ways: against closed-form beam results, and against plainer
 * reference calculations whose doubles must agree exactly. Structures are set up through Frame,
 * solved by SolveFrame and read back from the public arrays of FemEngine, whose used indices begin
 * at 1. Two tests skip the structure, fill FemBandK and FemRhs directly and call the elimination
 * steps themselves. The solver overwrites FemRhs with the solution, so the loads for a reference
 * run have to be copied or rebuilt separately. Random cases use fixed seeds, so a failing trial
 * can be repeated with the same standard library.
 */
#include "shaft/core/fem_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace zel {
namespace {

// Two-node-per-element frame builder for the solver tests.
struct Frame {
  FemEngine fem;
  // Both counts must be set before AllocateFemArrays, and the arrays must exist before Node or
  // Element writes into them.
  Frame(int nodes, int elements) {
    fem.FemNodeCount = nodes;
    fem.FemElemCount = elements;
    fem.AllocateFemArrays();
  }
  // A flag of 1 leaves that direction (x, y, rotation) free and 0 restrains it. After SolveFrame
  // the same FemDof entries hold equation numbers, with 0 still meaning restrained. The leading 0
  // fills the unused slot 0.
  void Node(int n, double x, double y, int fx, int fy, int fr) {
    fem.FemX[n] = x;
    fem.FemY[n] = y;
    fem.FemDof[n] = {0, fx, fy, fr};
  }
  // The section is artificial: the area is used for FemAs as well, and FemZ is simply inertia /
  // 25.
  void Element(int e, int a, int b, double area, double inertia, double modulus) {
    fem.FemConn[e] = {0, a, b};
    fem.FemA[e] = area;
    fem.FemAs[e] = area;
    fem.FemI[e] = inertia;
    fem.FemZ[e] = inertia / 25;
    fem.FemE[e] = modulus;
  }
};

// The elimination of the expanded dense system, written out plainly: the
// reference the band elimination must match bit for bit.
struct DenseResult {
  // Uses the same code as FemError: 1 means that some column had no usable pivot, and x then stays
  // all zero.
  int error = 0;
  std::vector<double> x;
};

// Takes rhs by value with entry 0 unused, and reads only FemEqCount, FemBandWidth and FemBandK, so
// the engine is left unchanged.
DenseResult DenseSolve(const FemEngine& fem, std::vector<double> rhs) {
  const int n = fem.FemEqCount;
  const int w = fem.FemBandWidth;
  std::vector<std::vector<double>> a(n + 1, std::vector<double>(n + 2, 0.0));
  // Each band row occupies w + 1 doubles, and its slot 0 is unused. Column w holds the diagonal
  // and lower columns hold entries further to the left.
  auto band = [&](int r, int c) { return fem.FemBandK[static_cast<size_t>(r) * (w + 1) + c]; };
  for (int i = 0; i <= w - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // Entry (j, j - i) lies i places left of the diagonal, so it comes from band column w - i.
      // With w = 3, entry (5, 4) has i = 1 and is read from band(5, 2).
      a[j][j - i] = band(j, w - i);
      // Only the lower half is stored, so the upper half is mirrored from it. The diagonal, i = 0,
      // has no mirror.
      if (i > 0) a[j - i][j] = band(j, w - i);
    }
  }
  for (int r = 1; r <= n; ++r) a[r][n + 1] = rhs[r];
  DenseResult out;
  out.x.assign(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    int k = i;
    bool found = false;
    for (; k <= n; ++k) {
      // Takes the first entry of at least 1e-10 in magnitude, not the largest. Another pivot rule
      // would exchange different rows and change the rounding, so the exact comparison would fail.
      // Smaller entries are set to zero for good.
      if (std::fabs(a[k][i]) < 1e-10) a[k][i] = 0;
      if (a[k][i] != 0) {
        found = true;
        break;
      }
    }
    if (!found) {
      out.error = 1;
      return out;
    }
    if (k != i) {
      for (int c = i; c <= n + 1; ++c) std::swap(a[i][c], a[k][c]);
    }
    // Runs from right to left so that the pivot a[i][i] is divided last. Going the other way would
    // turn it into 1 first and leave the rest of the row unscaled.
    for (int c = n + 1; c >= i; --c) a[i][c] = a[i][c] / a[i][i];
    // Rows i + 1 to k already have a zero in column i: the search cleared them, and row k received
    // the old row i. Starting at k + 1 therefore misses nothing.
    for (int r = k + 1; r <= n; ++r) {
      // Column i itself is not updated below the pivot, because neither the later steps nor the
      // back substitution read it again.
      for (int c = i + 1; c <= n + 1; ++c) a[r][c] = a[r][c] - a[i][c] * a[r][i];
    }
  }
  // Back substitution by columns: once x[m] is known, its share is removed from the right-hand
  // side of every row above.
  for (int m = n; m >= 1; --m) {
    out.x[m] = a[m][n + 1] / a[m][m];
    for (int r = m - 1; r >= 1; --r) a[r][n + 1] = a[r][n + 1] - out.x[m] * a[r][m];
  }
  return out;
}

TEST(FemEngine, SimpleBeamGivesTextbookMidSpanDeflection) {
  const double e = 21000, i = 306796.1576, a = 1963.495, f = 1000, l = 200;
  Frame fr(3, 2);
  fr.Node(1, 0, 0, 0, 0, 1);
  fr.Node(2, 100, 0, 1, 1, 1);
  fr.Node(3, 200, 0, 0, 0, 1);
  fr.Element(1, 1, 2, a, i, e);
  fr.Element(2, 2, 3, a, i, e);
  fr.fem.FemLoad[2][2] = f;
  fr.fem.SolveFrame();
  ASSERT_EQ(fr.fem.FemError, 0);
  // F l^3 / (48 E I) gives about 0.0259 here.
  EXPECT_NEAR(fr.fem.FemDisp[2][2], f * l * l * l / (48 * e * i), 1e-12);
  EXPECT_NEAR(fr.fem.FemDisp[2][3], 0, 1e-15);  // symmetric: no slope at mid-span
  EXPECT_NEAR(fr.fem.FemEndForce[1][3], 0, 1e-7);
  EXPECT_NEAR(fr.fem.FemEndForce[2][6], 0, 1e-7);
  // The mid-span moment is 1000 * 200 / 4 = 50000. Only its size is checked, so the sign
  // convention for moments does not matter.
  EXPECT_NEAR(std::fabs(fr.fem.FemEndForce[1][6]), f * l / 4, 1e-7);
}

TEST(FemEngine, FullyRestrainedStructureHasNoEquations) {
  Frame fr(2, 1);
  fr.Node(1, 0, 0, 0, 0, 0);
  fr.Node(2, 50, 0, 0, 0, 0);
  fr.Element(1, 1, 2, 100, 1000, 21000);
  // The load acts on a restrained direction, so it reaches no equation and must leave every result
  // at zero.
  fr.fem.FemLoad[2][2] = 10;
  fr.fem.SolveFrame();
  EXPECT_EQ(fr.fem.FemError, 0);
  EXPECT_EQ(fr.fem.FemEqCount, 0);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(fr.fem.FemDisp[2][j], 0);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(fr.fem.FemEndForce[1][j], 0);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(fr.fem.FemStress[1][j], 0);
}

TEST(FemEngine, CantileverSolvesAndFreeStructureIsSingular) {
  const double e = 21000, i = 1000, a = 100, f = 5, l = 80;
  for (bool restrained : {true, false}) {
    Frame fr(2, 1);
    // Without restraints the frame can move as a rigid body, so the elimination runs out of usable
    // pivots and must report error 1 with the results still zero.
    fr.Node(1, 0, 0, restrained ? 0 : 1, restrained ? 0 : 1, restrained ? 0 : 1);
    fr.Node(2, l, 0, 1, 1, 1);
    fr.Element(1, 1, 2, a, i, e);
    fr.fem.FemLoad[2][2] = f;
    fr.fem.SolveFrame();
    if (restrained) {
      ASSERT_EQ(fr.fem.FemError, 0);
      // F l^3 / (3 E I) gives about 0.0406 here.
      EXPECT_NEAR(fr.fem.FemDisp[2][2], f * l * l * l / (3 * e * i), 1e-12);
    } else {
      EXPECT_EQ(fr.fem.FemError, 1);
      EXPECT_EQ(fr.fem.FemDisp[2][2], 0);
      EXPECT_EQ(fr.fem.FemEndForce[1][2], 0);
    }
  }
}

TEST(FemEngine, ZeroLengthElementStopsBeforeSolving) {
  // Solvable loads, but nodes 2 and 3 coincide; element 3 after it is fine.
  Frame fr(4, 3);
  fr.Node(1, 0, 0, 0, 0, 0);
  fr.Node(2, 50, 0, 1, 1, 1);
  fr.Node(3, 50, 0, 1, 1, 1);
  fr.Node(4, 100, 0, 0, 0, 0);
  for (int e = 1; e <= 3; ++e) fr.Element(e, e, e + 1, 100, 1000, 21000);
  fr.fem.FemLoad[2][2] = 10;
  fr.fem.SolveFrame();
  EXPECT_EQ(fr.fem.FemError, 2);
  EXPECT_EQ(fr.fem.FemDisp[2][2], 0);
  EXPECT_EQ(fr.fem.FemEndForce[1][2], 0);
  EXPECT_EQ(fr.fem.FemStress[1][4], 0);
  // Nothing after the faulty element was assembled.
  EXPECT_EQ(fr.fem.FemElemK[3][1][1], 0);
}

TEST(FemEngine, AxialStressIsPositiveInTension) {
  // An inclined bar fixed at its start, pulled or pushed along its axis.
  for (double angle : {0.0, 0.5, 2.0, -1.2}) {
    for (double sign : {1.0, -1.0}) {
      Frame fr(2, 1);
      fr.Node(1, 3, 4, 0, 0, 0);
      fr.Node(2, 3 + 100 * std::cos(angle), 4 + 100 * std::sin(angle), 1, 1, 1);
      fr.Element(1, 1, 2, 50, 400, 21000);
      fr.fem.FemLoad[2][1] = sign * 500 * std::cos(angle);
      fr.fem.FemLoad[2][2] = sign * 500 * std::sin(angle);
      fr.fem.SolveFrame();
      ASSERT_EQ(fr.fem.FemError, 0);
      // A force of 500 on an area of 50 gives a stress of 10.
      EXPECT_NEAR(fr.fem.FemStress[1][1], sign * 10, 1e-9) << angle;
    }
  }
}

// Random plane frames: nodes scattered in the plane, elements between nodes up
// to `reach` numbers apart, restrained enough to be well posed.
TEST(FemEngine, BandEliminationEqualsDenseEliminationOnRandomFrames) {
  std::mt19937 rng(20240601);
  std::uniform_real_distribution<double> coord(-500, 500), load(-1000, 1000), unit(0.5, 2.0);
  for (int trial = 0; trial < 60; ++trial) {
    const int nodes = 2 + static_cast<int>(rng() % 30);
    const int reach = 1 + static_cast<int>(rng() % 4);
    std::vector<std::pair<int, int>> conn;
    for (int a = 2; a <= nodes; ++a) {
      // Limiting the step to a - 1 keeps a - back at 1 or more, so each node is joined to an
      // existing lower one.
      const int back = 1 + static_cast<int>(rng() % std::min(reach, a - 1));
      conn.emplace_back(a - back, a);  // keeps the frame connected
      if (rng() % 3 == 0 && a > 2) {
        const int other = a - 1 - static_cast<int>(rng() % std::min(reach, a - 1));
        if (other >= 1 && other != a - back) conn.emplace_back(a, other);  // either direction
      }
    }
    Frame fr(nodes, static_cast<int>(conn.size()));
    for (int n = 1; n <= nodes; ++n) {
      // Node 1 is always fixed. As the frame is connected, this alone rules out rigid-body motion
      // and a singular matrix.
      const bool fixed = n == 1 || rng() % 7 == 0;
      fr.Node(n, coord(rng), coord(rng), fixed ? 0 : 1, fixed ? 0 : 1, fixed ? 0 : 1);
      for (int j = 1; j <= 3; ++j) fr.fem.FemLoad[n][j] = load(rng);
    }
    for (size_t e = 0; e < conn.size(); ++e) {
      fr.Element(static_cast<int>(e) + 1, conn[e].first, conn[e].second, 100 * unit(rng),
                 2000 * unit(rng), 21000 * unit(rng));
    }
    fr.fem.FemMomentSign = 1;
    fr.fem.SolveFrame();
    ASSERT_EQ(fr.fem.FemError, 0) << trial;

    // FemRhs holds the solution by now, so the right-hand side is rebuilt from FemLoad through the
    // equation numbers in FemDof. Loads on restrained directions drop out.
    std::vector<double> rhs(fr.fem.FemEqCount + 1, 0.0);
    for (int n = 1; n <= nodes; ++n) {
      for (int j = 1; j <= 3; ++j) {
        if (fr.fem.FemDof[n][j] != 0) rhs[fr.fem.FemDof[n][j]] = fr.fem.FemLoad[n][j];
      }
    }
    const DenseResult dense = DenseSolve(fr.fem, rhs);
    ASSERT_EQ(dense.error, 0);
    for (int q = 1; q <= fr.fem.FemEqCount; ++q) {
      ASSERT_EQ(fr.fem.FemRhs[q], dense.x[q]) << "trial " << trial << " equation " << q;
    }
  }
}

// Symmetric band systems with zero and tiny diagonals force row exchanges and
// the threshold; singular ones must fail the same way.
TEST(FemEngine, BandEliminationEqualsDenseEliminationWithRowExchanges) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> value(-10, 10);
  int singular = 0;
  for (int trial = 0; trial < 200; ++trial) {
    FemEngine fem;
    fem.FemEqCount = 3 + static_cast<int>(rng() % 40);
    fem.FemBandWidth = std::min(fem.FemEqCount, 1 + static_cast<int>(rng() % 6));
    const int n = fem.FemEqCount;
    const int w = fem.FemBandWidth;
    fem.FemBandK.assign(static_cast<size_t>(n + 1) * (w + 1), 0.0);
    for (int r = 1; r <= n; ++r) {
      // In the first rows some columns lie outside the matrix: with w = 3, column 1 of row 1 would
      // be matrix column -1. DenseSolve does not read them, so their random values must not affect
      // the solver either.
      for (int c = 1; c <= w; ++c) {
        const int kind = static_cast<int>(rng() % 10);
        double v = value(rng);
        if (kind < 2) v = 0;
        if (kind == 2) v = 5e-11;  // below the pivot threshold
        fem.BandK(r, c) = v;
      }
    }
    // With w = 1 the matrix is diagonal, so this zero makes the system singular.
    fem.BandK(1, w) = 0;  // the first pivot must come from another row
    if (trial % 5 == 0 && n > 4) {
      for (int c = 1; c <= w; ++c) fem.BandK(4, c) = 0;  // an empty row and column
      // Column 4 below the diagonal is stored in the following rows. With w = 3, entry (5, 4) is
      // in band column 2 and entry (6, 4) in band column 1.
      for (int r = 5; r <= std::min(n, 4 + w - 1); ++r) fem.BandK(r, w - (r - 4)) = 0;
    }
    std::vector<double> rhs(n + 1);
    fem.FemRhs.assign(n + 1, 0.0);
    for (int r = 1; r <= n; ++r) rhs[r] = fem.FemRhs[r] = value(rng);

    const DenseResult dense = DenseSolve(fem, rhs);
    fem.AssembleBand();
    ASSERT_EQ(fem.FemError, dense.error) << trial;
    if (dense.error != 0) {
      ++singular;
      continue;
    }
    for (int q = 1; q <= n; ++q) ASSERT_EQ(fem.FemRhs[q], dense.x[q]) << trial << " " << q;
  }
  // The two bounds make sure that both outcomes, singular and solvable, really occur among the 200
  // trials.
  EXPECT_GT(singular, 0);
  EXPECT_LT(singular, 150);
}

// Comparing the bit patterns tells -0.0 from 0.0, which == treats as equal. Copying with memcpy
// avoids the undefined behaviour of reading a double through an integer pointer.
std::uint64_t Bits(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  return u;
}

// The element arithmetic of SolveFrame, from non-zero terms only, gives the
// band and the end forces that the full matrix products give, to the bit:
// inclined and axis-parallel elements, a section without area (whose
// stiffness holds -0 entries) and restrained ends.
TEST(FemEngine, ElementArithmeticEqualsTheFullMatrixProductsToTheBit) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> coord(-300, 300), load(-500, 500), unit(0.5, 2.0);
  for (int trial = 0; trial < 40; ++trial) {
    const int nodes = 3 + static_cast<int>(rng() % 12);
    Frame fr(nodes, nodes - 1);
    for (int n = 1; n <= nodes; ++n) {
      // Node 3 holds the end of the element without area.
      const bool fixed = n == 1 || n == 3 || rng() % 5 == 0;
      const double x = trial % 2 == 0 ? 40.0 * n : coord(rng);
      const double y = trial % 2 == 0 ? 0.0 : coord(rng);
      fr.Node(n, x, y, fixed ? 0 : 1, fixed ? 0 : 1, fixed ? 0 : 1);
      for (int j = 1; j <= 3; ++j) fr.fem.FemLoad[n][j] = load(rng);
    }
    for (int e = 1; e < nodes; ++e) {
      // Element 2 has no axial stiffness. On the straight line, the nodes after it could slide
      // along the axis if node 3 were not fixed.
      fr.Element(e, e, e + 1, e == 2 ? 0.0 : 100 * unit(rng), 2000 * unit(rng), 21000 * unit(rng));
    }
    fr.fem.FemMomentSign = trial % 3 == 0 ? -1 : 1;
    fr.fem.SolveFrame();
    ASSERT_EQ(fr.fem.FemError, 0) << trial;

    // The band and the end forces again, through the full products.
    FemEngine ref = fr.fem;
    // The copy keeps the geometry, sections and equation numbers of the solved frame. Only the
    // band is cleared, to be summed again in the same element order, since another order could
    // round differently.
    std::fill(ref.FemBandK.begin(), ref.FemBandK.end(), 0.0);
    for (int e = 1; e < nodes; ++e) {
      const int a = ref.FemConn[e][1], b = ref.FemConn[e][2];
      double length = 0;
      // The three calls build on each other: the transform yields the length that the stiffness
      // needs, and TransformStiffness then leaves the global matrix in FemKg.
      ref.FrameElementTransform(ref.FemX[a], ref.FemY[a], ref.FemX[b], ref.FemY[b], length);
      ref.FrameElementStiffness(ref.FemA[e], length, ref.FemE[e], ref.FemI[e]);
      ref.TransformStiffness();
      int d[7];
      for (int j = 1; j <= 3; ++j) {
        d[j] = ref.FemDof[a][j];
        d[j + 3] = ref.FemDof[b][j];
      }
      for (int j = 1; j <= 6; ++j) {
        for (int k = 1; k <= 6; ++k) {
          // Only the lower half is added, with the diagonal in column FemBandWidth. With a band
          // width of 6, entry (8, 5) goes to column 6 + 5 - 8 = 3.
          if (d[j] != 0 && d[k] != 0 && d[k] <= d[j]) ref.BandK(d[j], ref.FemBandWidth + d[k] - d[j]) += ref.FemKg[j][k];
        }
        // FemRhs holds the displacements after the solve, and restrained directions have none.
        ref.FemUe[j] = d[j] != 0 ? fr.fem.FemRhs[d[j]] : 0.0;
      }
      ref.ElementLocalDisp();
      ref.ElementEndForces();
      // The sign convention applies only to the two end moments, entries 3 and 6, and is put on
      // after the forces are computed.
      ref.FemFe[3] *= ref.FemMomentSign;
      ref.FemFe[6] *= ref.FemMomentSign;
      for (int j = 1; j <= 6; ++j) {
        ASSERT_EQ(Bits(fr.fem.FemEndForce[e][j]), Bits(ref.FemFe[j])) << trial << " element " << e << " " << j;
      }
    }
    for (size_t i = 0; i < ref.FemBandK.size(); ++i) {
      ASSERT_EQ(Bits(fr.fem.FemBandK[i]), Bits(ref.FemBandK[i])) << trial << " band entry " << i;
    }
  }
}

// A band system solved row by row in the band equals the expanded
// elimination to the bit, signed zeros included (negative pivots, zero
// right-hand sides); a pivot below the threshold or a -0 in the band leaves
// it to the expanded elimination, FemRhs untouched.
TEST(FemEngine, EliminationInTheBandEqualsTheExpandedOneToTheBit) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> value(-10, 10);
  for (int trial = 0; trial < 300; ++trial) {
    FemEngine fem;
    fem.FemEqCount = 1 + static_cast<int>(rng() % 60);
    fem.FemBandWidth = std::min(fem.FemEqCount, 1 + static_cast<int>(rng() % 9));
    const int n = fem.FemEqCount;
    const int w = fem.FemBandWidth;
    fem.FemBandK.assign(static_cast<size_t>(n + 1) * (w + 1), 0.0);
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c < w; ++c) fem.BandK(r, c) = rng() % 4 == 0 ? 0.0 : value(rng);
      // The diagonal is 90 to 110 in size, against at most 10 for the other entries.
      fem.BandK(r, w) = (rng() % 2 == 0 ? 1 : -1) * (100 + value(rng));  // no exchange needed
    }
    fem.FemRhs.assign(n + 1, 0.0);
    for (int r = 1; r <= n; ++r) fem.FemRhs[r] = rng() % 3 == 0 ? 0.0 : value(rng);
    fem.FindHalfBand();
    // Copied before the elimination, because EliminateInBand replaces FemRhs with the solution and
    // the expanded run needs the original right-hand side.
    FemEngine expanded = fem;
    ASSERT_TRUE(fem.EliminateInBand()) << trial;
    expanded.ExpandBand();
    expanded.GaussSolve();
    ASSERT_EQ(expanded.FemError, 0);
    for (int q = 1; q <= n; ++q) ASSERT_EQ(Bits(fem.FemRhs[q]), Bits(expanded.FemRhs[q])) << trial << " " << q;

    // Entry (2, 1), changed below, exists only with at least two equations and a band width of at
    // least two.
    if (n < 2 || w < 2 || fem.FemHalfBand < 1) continue;
    for (const bool negativeZero : {false, true}) {
      FemEngine left = expanded;
      // The uniform 1.5 makes any write to FemRhs before the refusal visible.
      left.FemRhs = std::vector<double>(n + 1, 1.5);
      if (negativeZero) {
        left.BandK(2, w - 1) = -0.0;  // entry (2, 1)
      } else {
        left.BandK(1, w) = 4e-11;  // the first pivot, below the threshold
      }
      EXPECT_FALSE(left.EliminateInBand()) << trial;
      EXPECT_EQ(left.FemRhs, std::vector<double>(n + 1, 1.5));
    }
  }
}

}  // namespace
}  // namespace zel
