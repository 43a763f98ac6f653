// The step solver: moves a planar linkage by one step without ever looking at
// node coordinates. The configuration is the distance and the direction of
// every node pair; the drives add their increments and the solver completes
// the open pairs triangle by triangle until every pair is known, or fails
// with a code and leaves its tables exactly as they were.
//
// A node pair a < b owns two cells of each 201 × 201 table: the length cell
// (a, b), lower node first, and the direction cell (b, a), higher node first,
// holding the direction from a to b in degrees. Node 0 is never used. The
// tables are allocated once with the PairTable; a call allocates nothing.
//
// A call keeps beside the states which quantities are known, as bits per
// node, so that the search goes straight to the triangles it can act on and
// the element rotation looks only at elements that just learnt a direction;
// both keep the order of the full scan, and with it every value, bit for
// bit. Its cost grows with the pairs it completes, not with the triangles
// and elements it would otherwise look at.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "linkage/core/linkage_model.h"

namespace zel::linkage {

inline constexpr int kPairDim = kMaxNodes + 1;  // 201

// Cell states.
enum : std::int16_t { kPairUnknown = 0, kPairKnown = 1, kPairFixed = 2 };

// Failure codes of SolveStepTriangles.
enum : std::int16_t {
  kSolveOk = 0,
  kSolveOverConstrained = 1,   // a triangle with exactly five of its six quantities known
  kSolveUnderConstrained = 2,  // a pair still unknown after the last pivot
  kSolveParallel = 21,         // three directions: the two open sides are parallel
  kSolveLineOutOfReach = 32,   // side and line: the known length cannot reach the line
  kSolveZeroSide = 33,         // side and line: the side of known length is 0 long
  kSolveNoTriangle = 43,       // three lengths violate the triangle inequality
  kSolveZeroLength = 44,       // three lengths: one of the two sides at Q is 0 long
};

// One drive entry of a call: the cell (first node lower for a length, higher
// for a direction) and the increment added to it.
struct StepDrive {
  int P = 0, Q = 0;
  double Increment = 0;
};

// A 201 × 201 table of one cell type.
template <typename T>
class PairGrid {
 public:
  PairGrid() : cells_(kPairDim * kPairDim, T{}) {}
  T& operator()(int a, int b) { return cells_[a * kPairDim + b]; }
  const T& operator()(int a, int b) const { return cells_[a * kPairDim + b]; }
  T* Row(int a) { return cells_.data() + a * kPairDim; }
  const T* Row(int a) const { return cells_.data() + a * kPairDim; }
  void Fill(T v) { std::fill(cells_.begin(), cells_.end(), v); }
  bool operator==(const PairGrid&) const = default;

 private:
  std::vector<T> cells_;
};

struct PairTable {
  PairGrid<double> Value;
  PairGrid<std::int16_t> State;
  PairGrid<double> ValueBackup;
  PairGrid<std::int16_t> StateBackup;
  PairGrid<double> Reference;  // Value of the initial configuration
  // Element(a, b, layer), a < b: 0 the highest, 1 the lowest element holding both nodes.
  PairGrid<std::int16_t> Element[2];
  // The initial membership and state tables, prepared by BuildLinkElements
  // and copied into Element and State at the start of every run.
  PairGrid<std::int16_t> ElementInitial[2];
  PairGrid<std::int16_t> StateInitial;

  std::int16_t SolveError = kSolveOk;
  int SolveTriangle[3] = {0, 0, 0};  // the triangle last examined, ascending

  PairTable();
  PairTable(const PairTable&) = delete;
  PairTable& operator=(const PairTable&) = delete;

  // Solves one step for nodes 1..nodeCount and elements 1..elementCount.
  // The caller sets SolveError to 0 first; on failure SolveError holds the
  // code and Value/State equal ValueBackup/StateBackup.
  void SolveStepTriangles(int nodeCount, int elementCount, const std::vector<StepDrive>& drives);

  // The initial configuration from node coordinates: lengths and directions
  // of every pair a < b, then the whole table, the diagonal included, copied
  // into Reference.
  void FillFromNodes(const std::vector<LinkNode>& nodes);

  // The working tables set back to the initial ones, as a run starts.
  void RestoreInitial();

 private:
  // One bit a node: bit b of row a stands for the pair of nodes a and b.
  using Word = std::uint64_t;
  static constexpr int kWords = (kPairDim + 63) / 64;
  using NodeBits = Word[kWords];

  // Examines and, when it can, solves the triangle c < d < e: 0 solved,
  // −1 passed over, above 0 a failure code.
  int ExamineTriangle(int c, int d, int e);
  // The triangle P, Q, R whose sides PQ and QR are known and PR is not.
  void SolveTwoSides(int P, int Q, int R);
  double Length(int a, int b) const { return Value(std::min(a, b), std::max(a, b)); }
  // The direction of the side in the sense from `from` to `to`, normalized.
  double ReadDirection(int from, int to) const;
  void StoreSide(int from, int to, double length, double direction);
  // The direction of the side in the sense from `from` to `to`, stored in
  // the sense of the lower node to the higher.
  void WriteDirection(int from, int to, double direction);
  // In the word of node row bits that holds `from`: the k from `from` on
  // (k ≠ i) whose triangle with i and j has four or five of its six
  // quantities known, the only triangles the search acts on; in
  // `twoSides` those of them with two sides known and the third open.
  Word ActedOn(int i, int j, int from, Word& twoSides) const;
  // A length or direction of pair lo < hi becomes known for this call.
  void MarkKnown(int lo, int hi, bool direction);
  void CountDirection(int lo, int hi);
  // Turns the open directions of every element that has some directions
  // known, rigidly with its reference pair.
  void ElementRotation();
  void RotateElement(int layer, int e);
  // The elements' pairs in scan order and what they know, for the call.
  void GatherElementPairs(int nodeCount, int elementCount);
  void Fail(std::int16_t code, int nodeCount);

  // What is known during a call, kept beside State: a bit a known length
  // and a bit a known direction for each pair, in both nodes' rows, and
  // the number of unknown cells.
  NodeBits lengthKnown_[kPairDim] = {};
  NodeBits directionKnown_[kPairDim] = {};
  int unknownCells_ = 0;

  // Sines and cosines of directions, by the direction's bits: the known
  // sides of a pivot's triangles are read again and again.
  struct SinCos {
    std::uint64_t Key;
    double Sin, Cos;
  };
  static constexpr int kTrigSlots = 4096;
  SinCos TrigOf(double degrees);
  std::vector<SinCos> trig_;

  // Pairs of each element, gathered once per call in scan order.
  int elementCount_ = 0;
  std::vector<int> memberPairs_;  // pairs of any element, in scan order
  std::vector<int> elementPairs_[2];  // a * kPairDim + b, grouped by element
  int elementPairStart_[2][kMaxElements + 2] = {};  // first index of element e, e = 1..elementCount + 1
  // Per layer and element: the pairs the element would turn (direction
  // unknown, length fixed). An element turns when it has such pairs and a
  // pair of known direction; the bits of `turnable_` say which have, bit e
  // for element e. The rotation's scan shifts by one past the last element.
  int turnablePairs_[2][kMaxElements + 2] = {};
  using ElementMask = std::uint32_t;
  static_assert(kMaxElements + 1 < std::numeric_limits<ElementMask>::digits,
                "a bit per element and one above the last must fit the element mask");
  ElementMask turnable_[2] = {0, 0};
};

// A direction in degrees brought into (−180, 180]: minus 360 above 180, then
// plus 360 below −180.
double NormalizeAngle(double degrees);

}  // namespace zel::linkage
