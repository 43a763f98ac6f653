// Linear plane-frame solver: nodes in the X-Y plane with three degrees of
// freedom (X, Y, rotation), two-node Bernoulli frame elements, nodal loads.
//
// The caller sets FemNodeCount and FemElemCount, calls AllocateFemArrays,
// fills the inputs and FemMomentSign, calls SolveFrame and reads FemError and,
// when it is 0, the outputs. Every array is used from index 1. The arrays
// keep their memory from one solution to the next.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace zel {

// Working storage whose entries the solver writes before it reads them: it
// grows to the size asked for and keeps its memory, and is never filled, so
// that fresh memory is touched once, by the solution itself.
class FemWorkBuffer {
 public:
  FemWorkBuffer() = default;
  // Scratch: a copy starts empty.
  FemWorkBuffer(const FemWorkBuffer&) {}
  FemWorkBuffer& operator=(const FemWorkBuffer&) { return *this; }
  FemWorkBuffer(FemWorkBuffer&&) = default;
  FemWorkBuffer& operator=(FemWorkBuffer&&) = default;

  double* Ensure(std::size_t size) {
    if (size > capacity_) {
      data_ = std::make_unique_for_overwrite<double[]>(size);
      capacity_ = size;
    }
    return data_.get();
  }

 private:
  std::unique_ptr<double[]> data_;
  std::size_t capacity_ = 0;
};

using FemVec3 = std::array<double, 4>;              // index 1..3
using FemVec6 = std::array<double, 7>;              // index 1..6
using FemMat6 = std::array<std::array<double, 7>, 7>;  // index 1..6 x 1..6

// The local stiffness of a frame element, made of four values (the far-end
// bending term is half of Bending); [r][c] reads entry (r, c) of the 6 × 6
// matrix, 1-based, exactly as FrameElementStiffness fills FemK.
struct FemElemStiffness {
  double Axial = 0;     // E A / l
  double Shear = 0;     // 12 E I / l³
  double Coupling = 0;  // 6 E I / l²
  double Bending = 0;   // 4 E I / l

  double At(int r, int c) const;
  struct Row {
    const FemElemStiffness& k;
    int r;
    double operator[](int c) const { return k.At(r, c); }
  };
  Row operator[](int r) const { return {*this, r}; }
};

struct FemEngine {
  // ---- counts, set by the caller before AllocateFemArrays ----
  int FemNodeCount = 0;
  int FemElemCount = 0;

  // ---- inputs ----
  // 1 = free, 0 = restrained; SolveFrame replaces every free entry by its
  // equation number.
  std::vector<std::array<int, 4>> FemDof;
  std::vector<double> FemX, FemY;
  std::vector<FemVec3> FemLoad;              // force X, force Y, moment
  std::vector<std::array<int, 3>> FemConn;   // start node, end node
  std::vector<double> FemA;    // area (axial stiffness and stress)
  std::vector<double> FemAs;   // area that divides the end shear forces
  std::vector<double> FemI;    // second moment of area
  std::vector<double> FemE;    // elastic modulus
  std::vector<double> FemZ;    // section modulus
  std::vector<double> FemDensity;  // carried for the caller
  int FemMomentSign = 1;       // applied to both end moments of every element

  // ---- outputs ----
  // 0 solved; 1 singular stiffness; 2 an element of length 0. The shaft
  // calculation uses 3 for an implausible result.
  int FemError = 0;
  std::vector<double> FemLen;
  std::vector<FemVec3> FemDisp;       // X, Y, rotation; 0 where restrained
  std::vector<FemVec6> FemEndForce;   // N, V, M at the start; N, V, M at the end
  std::vector<std::array<double, 6>> FemStress;  // 1 axial, 2/3 shear, 4/5 bending

  // ---- work state ----
  int FemEqCount = 0;
  // Columns of the band store: one more than the widest offset two
  // equations of one element can have.
  int FemBandWidth = 0;
  // Lower half of the global stiffness: (r, c) with c <= r at
  // (r, FemBandWidth - (r - c)); row-major, FemBandWidth + 1 columns a row.
  // It still holds the stiffness after the solution.
  std::vector<double> FemBandK;
  std::vector<double> FemRhs;  // load vector; the solution after solving
  // The widest offset at which the stiffness holds a non-zero entry.
  int FemHalfBand = 0;
  // The elimination in the band's own rows (EliminateInBand): row r of
  // FemBandU holds, at 1 .. FemHalfBand, the normalised entries right of the
  // diagonal and, at 0, the zero the entries beyond them became (0 / pivot,
  // whose sign the back substitution carries on); FemBandY the normalised
  // right-hand side. FemBandRow is the row being eliminated.
  FemWorkBuffer FemBandU, FemBandY, FemBandRow;
  // The expanded system of the elimination with row exchanges, kept as a
  // band: row r holds columns r - FemHalfBand .. r + 2 * FemHalfBand (room
  // for the fill-in that row exchanges bring) followed by its right-hand
  // side. Everything outside that band is zero throughout the elimination.
  std::vector<double> FemMatrix;
  // Element matrices of the steps below, and the local stiffness of every
  // element assembled so far.
  FemMat6 FemT{}, FemK{}, FemKg{};
  std::vector<FemElemStiffness> FemElemK;
  FemVec6 FemUe{}, FemDe{}, FemFe{};

  // Band store access, 1-based like the rest.
  double& BandK(int r, int c) { return FemBandK[static_cast<std::size_t>(r) * (FemBandWidth + 1) + c]; }

  // Re-dimensions every node and element array for indexes 0 .. max(counts)
  // + 10, all entries 0.
  void AllocateFemArrays();
  // The whole solution; the outcome is in FemError and the outputs.
  void SolveFrame();

  // Steps of SolveFrame on the element matrices FemT, FemK and FemKg.
  void FrameElementTransform(double x1, double y1, double x2, double y2, double& length);
  void FrameElementStiffness(double a, double l, double e, double i);
  void TransformStiffness();
  // Solves the band store with FemRhs: EliminateInBand, or when that cannot,
  // ExpandBand and GaussSolve. The solution replaces FemRhs.
  void AssembleBand();
  // FemHalfBand from the band store.
  void FindHalfBand();
  // The elimination of GaussSolve for a system that needs no row exchange,
  // done row by row in the band: every operation that can change a value is
  // the same, in the same order, so the solution is the same to the bit.
  // False, with FemRhs untouched, when a pivot falls below the threshold
  // (a row exchange or a singular system) or a value is not finite; the
  // expanded elimination then takes over.
  bool EliminateInBand();
  // Expands the band store into FemMatrix, moving FemRhs into it.
  void ExpandBand();
  void GaussSolve();
  void ElementLocalDisp();
  void ElementEndForces();

 private:
  // Equation numbers of element e's six degrees of freedom (0: restrained).
  void ElementDofs(int e, std::array<int, 7>& d) const;
  // FemKg, or FemFe (with FemDe) from FemUe, of an element with direction
  // cosines c and s, from its terms that are not structurally zero. Each sum
  // keeps its order and only loses terms that are exactly ±0, so the values
  // are those of the full products; false, nothing computed, when a value
  // that a skipped term multiplies could make it other than ±0 (not
  // finite, or near overflow).
  bool SparseGlobalStiffness(double c, double s, const FemElemStiffness& k);
  bool SparseEndForces(double c, double s, const FemElemStiffness& k);

  double& M(int r, int c) { return FemMatrix[static_cast<std::size_t>(r) * RowWidth() + (c - r + FemHalfBand)]; }
  double& MRhs(int r) { return FemMatrix[static_cast<std::size_t>(r) * RowWidth() + 3 * FemHalfBand + 1]; }
  std::size_t RowWidth() const { return static_cast<std::size_t>(3 * FemHalfBand + 2); }
};

}  // namespace zel
