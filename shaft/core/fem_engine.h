// Linear plane-frame solver: nodes in the X-Y plane with three degrees of
// freedom (X, Y, rotation), two-node Bernoulli frame elements, nodal loads.
//
// The caller sets FemNodeCount and FemElemCount, calls AllocateFemArrays,
// fills the inputs and FemMomentSign, calls SolveFrame and reads FemError and,
// when it is 0, the outputs. Every array is used from index 1.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace zel {

using FemVec3 = std::array<double, 4>;              // index 1..3
using FemVec6 = std::array<double, 7>;              // index 1..6
using FemMat6 = std::array<std::array<double, 7>, 7>;  // index 1..6 x 1..6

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
  std::vector<std::array<int, 7>> FemElemDof;
  int FemBandWidth = 0;
  // Lower half of the global stiffness: (r, c) with c <= r at
  // (r, FemBandWidth - (r - c)); row-major, FemBandWidth + 1 columns a row.
  std::vector<double> FemBandK;
  std::vector<double> FemRhs;  // load vector; the solution after solving
  // The expanded system of the elimination, kept as a band: row r holds
  // columns r - FemHalfBand .. r + 2 * FemHalfBand (room for the fill-in that
  // row exchanges bring) followed by its right-hand side. Everything outside
  // that band is zero throughout the elimination.
  std::vector<double> FemMatrix;
  int FemHalfBand = 0;
  FemMat6 FemT{}, FemK{}, FemKg{};
  std::vector<FemMat6> FemElemT, FemElemK;
  FemVec6 FemUe{}, FemDe{}, FemFe{};

  // Band store access, 1-based like the rest.
  double& BandK(int r, int c) { return FemBandK[static_cast<std::size_t>(r) * (FemBandWidth + 1) + c]; }

  // Re-dimensions every node and element array for indexes 0 .. max(counts)
  // + 10, all entries 0.
  void AllocateFemArrays();
  // The whole solution; the outcome is in FemError and the outputs.
  void SolveFrame();

  // Steps of SolveFrame.
  void FrameElementTransform(double x1, double y1, double x2, double y2, double& length);
  void FrameElementStiffness(double a, double l, double e, double i);
  void TransformStiffness();
  // Expands the band store into the elimination system and solves it.
  void AssembleBand();
  void GaussSolve();
  void ElementLocalDisp();
  void ElementEndForces();

 private:
  double& M(int r, int c) { return FemMatrix[static_cast<std::size_t>(r) * RowWidth() + (c - r + FemHalfBand)]; }
  double& MRhs(int r) { return FemMatrix[static_cast<std::size_t>(r) * RowWidth() + 3 * FemHalfBand + 1]; }
  std::size_t RowWidth() const { return static_cast<std::size_t>(3 * FemHalfBand + 2); }
};

}  // namespace zel
