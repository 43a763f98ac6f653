// The triangle-chaining step solver. Its comparisons with 0 and 1 are exact
// on purpose: the branch rules decide by the previous configuration, and a
// tolerance would move the lock-up points the run creeps towards.
#include "linkage/core/step_solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

#include "common/geometry.h"

namespace zel::linkage {

namespace {

double Sin(double degrees) { return std::sin(DegToRad(degrees)); }
double Cos(double degrees) { return std::cos(DegToRad(degrees)); }

// Atan2DegSnap on copies: it snaps the caller's variables, which here are
// intermediate values only.
double Direction(double dx, double dy) { return Atan2DegSnap(dx, dy); }

bool Known(std::int16_t state) { return state == kPairKnown || state == kPairFixed; }

// The word of a node row that holds node b's bit, and the bit.
int WordOf(int b) { return static_cast<unsigned>(b) >> 6; }
std::uint64_t BitOf(int b) { return std::uint64_t{1} << (static_cast<unsigned>(b) & 63u); }

// The bits of word w of a node row that stand for nodes above a.
std::uint64_t AboveBits(int a, int w) {
  const int r = a - w * 64;
  if (r < 0) return ~std::uint64_t{0};
  if (r >= 63) return 0;
  return ~std::uint64_t{0} << (r + 1);
}

// Outcomes of one triangle besides a failure code.
constexpr int kTriangleSolved = 0;
constexpr int kTrianglePassed = -1;

}  // namespace

double NormalizeAngle(double degrees) {
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

PairTable::PairTable() {
  for (int layer = 0; layer < 2; ++layer) elementPairs_[layer].reserve(kMaxNodes * (kMaxNodes - 1) / 2);
  memberPairs_.reserve(kMaxNodes * (kMaxNodes - 1) / 2);
  trig_.assign(kTrigSlots, SinCos{std::bit_cast<std::uint64_t>(0.0), Sin(0.0), Cos(0.0)});
}

void PairTable::FillFromNodes(const std::vector<LinkNode>& nodes) {
  const int n = std::min(static_cast<int>(nodes.size()), kMaxNodes);
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      double dx = nodes[b - 1].X - nodes[a - 1].X;
      double dy = nodes[b - 1].Y - nodes[a - 1].Y;
      Value(a, b) = std::sqrt(dx * dx + dy * dy);
      Value(b, a) = Atan2DegSnap(dx, dy);
    }
  }
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) Reference(a, b) = Value(a, b);
}

void PairTable::RestoreInitial() {
  Element[0] = ElementInitial[0];
  Element[1] = ElementInitial[1];
  State = StateInitial;
}

void PairTable::Fail(std::int16_t code, int nodeCount) {
  for (int a = 1; a <= nodeCount; ++a) {
    for (int b = 1; b <= nodeCount; ++b) {
      if (a == b) continue;
      Value(a, b) = ValueBackup(a, b);
      State(a, b) = StateBackup(a, b);
    }
  }
  SolveError = code;
}

inline PairTable::SinCos PairTable::TrigOf(double degrees) {
  const auto key = std::bit_cast<std::uint64_t>(degrees);
  SinCos& slot = trig_[static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 52)];
  if (slot.Key != key) slot = {key, Sin(degrees), Cos(degrees)};
  return slot;
}

inline double PairTable::ReadDirection(int from, int to) const {
  return from < to ? NormalizeAngle(Value(to, from)) : NormalizeAngle(Value(from, to) + 180);
}

inline void PairTable::WriteDirection(int from, int to, double direction) {
  if (from < to) {
    Value(to, from) = direction;
    return;
  }
  direction += 180;
  if (direction > 180) direction -= 360;
  Value(from, to) = direction;
}

// 8. Write-back of a side, its direction in the stored sense; its cells
// become known unless fixed.
inline void PairTable::StoreSide(int from, int to, double length, double direction) {
  const int lo = std::min(from, to), hi = std::max(from, to);
  Value(lo, hi) = length;
  WriteDirection(from, to, direction);
  if (State(lo, hi) == kPairUnknown) MarkKnown(lo, hi, false);
  if (State(hi, lo) == kPairUnknown) MarkKnown(lo, hi, true);
}

// A cell of pair lo < hi, unknown until now, becomes known for this call.
inline void PairTable::MarkKnown(int lo, int hi, bool direction) {
  (direction ? State(hi, lo) : State(lo, hi)) = kPairKnown;
  --unknownCells_;
  NodeBits* bits = direction ? directionKnown_ : lengthKnown_;
  bits[lo][WordOf(hi)] |= BitOf(hi);
  bits[hi][WordOf(lo)] |= BitOf(lo);
  if (direction && (Element[0](lo, hi) | Element[1](lo, hi)) != 0) CountDirection(lo, hi);
}

// The direction of an element's pair became known: the element may turn.
void PairTable::CountDirection(int lo, int hi) {
  const bool fixedLength = State(lo, hi) == kPairFixed;
  for (int layer = 0; layer < 2; ++layer) {
    const int e = Element[layer](lo, hi);
    if (e < 1 || e > elementCount_) continue;
    if (fixedLength) --turnablePairs_[layer][e];
    if (turnablePairs_[layer][e] > 0) {
      turnable_[layer] |= ElementMask{1} << e;
    } else {
      turnable_[layer] &= ~(ElementMask{1} << e);
    }
  }
}

inline PairTable::Word PairTable::ActedOn(int i, int j, int from, Word& twoSides) const {
  // Known quantities of pair (i, j): 0, 1 or 2; those of (i, k) and (j, k)
  // are added bit-parallel over k. Rows hold no bits beyond the node count.
  const int w = WordOf(from);
  const bool lenIJ = (lengthKnown_[i][WordOf(j)] & BitOf(j)) != 0;
  const bool dirIJ = (directionKnown_[i][WordOf(j)] & BitOf(j)) != 0;
  const Word a1 = lengthKnown_[i][w], a2 = directionKnown_[i][w];
  const Word b1 = lengthKnown_[j][w], b2 = directionKnown_[j][w];
  // Sum of the four bits = ones + 2·twos + 4·fours.
  const Word x = a1 ^ a2, u = b1 ^ b2;
  const Word ones = x ^ u;
  const Word twos = (a1 & a2) ^ (b1 & b2) ^ (x & u);
  const Word fours = a1 & a2 & b1 & b2;
  Word acted = 0;
  if (lenIJ && dirIJ) {  // two or three more
    acted = twos;
    twoSides = (a1 & a2 & ~(b1 | b2)) | (b1 & b2 & ~(a1 | a2));
  } else if (lenIJ || dirIJ) {  // three or four more
    acted = (twos & ones) | fours;
  } else {  // all four
    acted = fours;
    twoSides = fours;
  }
  const Word keep = (~Word{0} << (static_cast<unsigned>(from) & 63u)) & (w == WordOf(i) ? ~BitOf(i) : ~Word{0});
  twoSides &= keep;
  return acted & keep;
}

// 7, 8 for two fully known sides PQ and QR, P < R: the third from their
// sum. PQ and QR keep their lengths and states; their directions are
// written back as read.
void PairTable::SolveTwoSides(int P, int Q, int R) {
  const double Lpq = Length(P, Q), Lqr = Length(Q, R);
  const double Apq = ReadDirection(P, Q), Aqr = ReadDirection(Q, R);
  const SinCos qr = TrigOf(Aqr), pq = TrigOf(Apq);
  const double Apr = Direction(Lqr * qr.Cos + Lpq * pq.Cos, Lqr * qr.Sin + Lpq * pq.Sin);
  const double Lpr = Lqr * Cos(Aqr - Apr) + Lpq * Cos(Apq - Apr);
  WriteDirection(P, Q, Apq);
  WriteDirection(Q, R, Aqr);
  Value(P, R) = Lpr;
  Value(R, P) = Apr;
  MarkKnown(P, R, false);
  MarkKnown(P, R, true);
}

void PairTable::SolveStepTriangles(int nodeCount, int elementCount,
                                   const std::vector<StepDrive>& drives) {
  const int n = std::clamp(nodeCount, 0, kMaxNodes);
  const int m = std::clamp(elementCount, 0, kMaxElements);

  // 1. Backup and reset. Unknown directions keep their previous values: they
  // are the memory that decides the branch choices below. The bits of what
  // is known start with the fixed cells, each in its own row here.
  int unknown = 0;
  for (int a = 0; a <= n; ++a) {
    std::fill(std::begin(lengthKnown_[a]), std::end(lengthKnown_[a]), Word{0});
    std::fill(std::begin(directionKnown_[a]), std::end(directionKnown_[a]), Word{0});
  }
  for (int a = 1; a <= n; ++a) {
    // Cells 1..n of the row but the diagonal: the directions of the pairs
    // with lower nodes, then the lengths of those with higher ones.
    double* value = Value.Row(a);
    std::int16_t* state = State.Row(a);
    std::copy(value + 1, value + a, ValueBackup.Row(a) + 1);
    std::copy(value + a + 1, value + n + 1, ValueBackup.Row(a) + a + 1);
    std::copy(state + 1, state + a, StateBackup.Row(a) + 1);
    std::copy(state + a + 1, state + n + 1, StateBackup.Row(a) + a + 1);
    for (int b = 1; b < a; ++b) {
      if (state[b] == kPairFixed) {
        directionKnown_[a][WordOf(b)] |= BitOf(b);
      } else {
        state[b] = kPairUnknown;
        ++unknown;
      }
    }
    for (int b = a + 1; b <= n; ++b) {
      if (state[b] == kPairFixed) {
        lengthKnown_[a][WordOf(b)] |= BitOf(b);
      } else {
        state[b] = kPairUnknown;
        value[b] = 0;
        ++unknown;
      }
    }
  }
  unknownCells_ = unknown;

  // 2, 3. Drives: a stretched length is held from the previous configuration
  // and stays fixed; a turned direction is known for this call only. Entries
  // on the same cell add up.
  // A drive naming a node outside the tables has no cell to act on.
  auto inTables = [](const StepDrive& d) {
    return d.P >= 1 && d.P <= kMaxNodes && d.Q >= 1 && d.Q <= kMaxNodes && d.P != d.Q;
  };
  // A cell of a node beyond the count is not searched and not counted.
  auto note = [&](int a, int b, std::int16_t was) {
    if (a > n || b > n || was != kPairUnknown) return;
    --unknownCells_;
    (a < b ? lengthKnown_ : directionKnown_)[a][WordOf(b)] |= BitOf(b);
  };
  for (const StepDrive& d : drives) {
    if (!inTables(d)) continue;
    const std::int16_t was = State(d.P, d.Q);
    if (d.P < d.Q) {
      State(d.P, d.Q) = kPairFixed;
      Value(d.P, d.Q) = ValueBackup(d.P, d.Q);
    } else {
      State(d.P, d.Q) = kPairKnown;
    }
    note(d.P, d.Q, was);
  }
  for (const StepDrive& d : drives)
    if (inTables(d)) Value(d.P, d.Q) += d.Increment;
  // Each row holds the bits of both its cells' pairs: mirror them, bit by
  // set bit (few cells are known before the search).
  for (int a = 1; a <= n; ++a)
    for (int w = 0; w < kWords; ++w) {
      for (Word up = lengthKnown_[a][w] & AboveBits(a, w); up != 0; up &= up - 1) {
        const int b = w * 64 + std::countr_zero(up);
        lengthKnown_[b][WordOf(a)] |= BitOf(a);
      }
      for (Word down = directionKnown_[a][w] & ~AboveBits(a, w); down != 0; down &= down - 1) {
        const int b = w * 64 + std::countr_zero(down);
        directionKnown_[b][WordOf(a)] |= BitOf(a);
      }
    }

  GatherElementPairs(n, m);

  // 4. Search, pivot by pivot, without restart. A triangle with fewer than
  // four or all six of its quantities known is passed over unchanged, so
  // the search visits only the others, in the order of the full scan.
  auto record = [this](int i, int j, int k) {
    // j < k: i goes before, between or after them.
    SolveTriangle[0] = std::min(i, j);
    SolveTriangle[1] = i < j ? j : std::min(i, k);
    SolveTriangle[2] = std::max(i, k);
  };
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n - 1; ++j) {
      if (j == i) continue;
      // The acted-on bits of k's word, read again only when a solve may have
      // changed them for the k still ahead: a solve of pair (i, k) or (j, k)
      // leaves them as they were, one of (i, j) or a turn does not.
      Word acted = 0, twoSides = 0;
      bool current = false;
      for (int k = j + 1; k <= n;) {
        if (!current) {
          twoSides = 0;
          acted = ActedOn(i, j, k, twoSides);
          current = true;
        }
        if (acted == 0) {
          k = (WordOf(k) + 1) * 64;
          current = false;
          continue;
        }
        k = WordOf(k) * 64 + std::countr_zero(acted);
        acted &= acted - 1;
        if ((twoSides & BitOf(k)) != 0) {
          // Two sides known, the third open; Q is the node they share.
          if ((lengthKnown_[i][WordOf(j)] & BitOf(j)) == 0) {
            SolveTwoSides(std::min(i, j), k, std::max(i, j));
            current = false;
          } else if ((lengthKnown_[i][WordOf(k)] & BitOf(k)) == 0) {
            SolveTwoSides(std::min(i, k), j, std::max(i, k));
          } else {
            SolveTwoSides(j, i, k);
          }
        } else {
          record(i, j, k);
          const int outcome = ExamineTriangle(SolveTriangle[0], SolveTriangle[1], SolveTriangle[2]);
          if (outcome > 0) {
            Fail(static_cast<std::int16_t>(outcome), n);
            return;
          }
          current = false;
        }
        if ((turnable_[0] | turnable_[1]) != 0) {
          ElementRotation();
          current = false;
        }
        ++k;
        if (k % 64 == 0) current = false;
      }
    }
    // The last triangle of the pivot's scan: (i, n − 1, n), or (n − 2, n − 1,
    // n) for the last two pivots.
    if (n >= 3) record(i < n - 1 ? i : n - 2, n - 1, n);
    if (unknownCells_ == 0) return;
  }
  Fail(kSolveUnderConstrained, n);
}


void PairTable::GatherElementPairs(int n, int m) {
  elementCount_ = m;
  // The pairs of any element, in scan order.
  memberPairs_.clear();
  for (int a = 1; a <= n; ++a) {
    const std::int16_t *high = Element[0].Row(a), *low = Element[1].Row(a);
    int b = a + 1;
    // Four cells at a time past the rows' long empty stretches.
    for (; b + 4 <= n + 1; b += 4) {
      std::uint64_t h, l;
      std::memcpy(&h, high + b, sizeof h);
      std::memcpy(&l, low + b, sizeof l);
      if ((h | l) == 0) continue;
      for (int t = b; t < b + 4; ++t)
        if ((high[t] | low[t]) != 0) memberPairs_.push_back(a * kPairDim + t);
    }
    for (; b <= n; ++b)
      if ((high[b] | low[b]) != 0) memberPairs_.push_back(a * kPairDim + b);
  }
  for (int layer = 0; layer < 2; ++layer) {
    int* start = elementPairStart_[layer];
    int known[kMaxElements + 2] = {};  // pairs of known direction
    int* turnable = turnablePairs_[layer];
    std::fill(start, start + kMaxElements + 2, 0);
    std::fill(turnable, turnable + kMaxElements + 2, 0);
    // Counted first (element e's count in start[e + 1]), then placed: within
    // an element the pairs keep the scan order, a ascending, then b.
    for (const int pair : memberPairs_) {
      const int a = pair / kPairDim, b = pair % kPairDim;
      const int e = Element[layer](a, b);
      if (e < 1 || e > m) continue;
      ++start[e + 1];
      if (Known(State(b, a))) {
        ++known[e];
      } else if (State(a, b) == kPairFixed) {
        ++turnable[e];
      }
    }
    for (int e = 1; e <= m; ++e) start[e + 1] += start[e];
    std::vector<int>& pairs = elementPairs_[layer];
    pairs.resize(static_cast<size_t>(start[m + 1]));
    int placed[kMaxElements + 2];
    std::copy(start, start + m + 2, placed);
    for (const int pair : memberPairs_) {
      const int e = Element[layer](pair / kPairDim, pair % kPairDim);
      if (e >= 1 && e <= m) pairs[static_cast<size_t>(placed[e]++)] = pair;
    }
    turnable_[layer] = 0;
    for (int e = 1; e <= m; ++e)
      if (known[e] > 0 && turnable[e] > 0) turnable_[layer] |= ElementMask{1} << e;
  }
}

int PairTable::ExamineTriangle(int c, int d, int e) {
  // The sides cd, de and ce, each from its lower node to its higher; bit s
  // of `len` and `dir` tells whether side s's length or direction is known.
  const int lo[3] = {c, d, c}, hi[3] = {d, e, e};
  unsigned len = 0, dir = 0;
  for (int s = 0; s < 3; ++s) {
    len |= static_cast<unsigned>(Known(State(lo[s], hi[s]))) << s;
    dir |= static_cast<unsigned>(Known(State(hi[s], lo[s]))) << s;
  }
  constexpr int kOnes[8] = {0, 1, 1, 2, 1, 2, 2, 3};
  const int nL = kOnes[len], nD = kOnes[dir], nB = kOnes[len & dir];
  if (nL == 3 && nD == 3) return kTrianglePassed;
  enum class Case { None, ThreeDirections, ThreeLengths, TwoSides, SideAndLine };
  Case kind = Case::None;
  if (nL == 1 && nD == 3) kind = Case::ThreeDirections;
  else if (nL == 3 && nD == 1) kind = Case::ThreeLengths;
  else if (nL == 2 && nD == 2 && nB == 2) kind = Case::TwoSides;
  else if (nL == 2 && nD == 2 && nB == 1) kind = Case::SideAndLine;
  if (nL + nD == 5) return kSolveOverConstrained;
  if (kind == Case::None) return kTrianglePassed;

  // The first side with the given bits.
  auto first = [](unsigned bits) { return std::countr_zero(bits); };
  auto third = [&](int s) { return c + d + e - lo[s] - hi[s]; };
  int P = 0, Q = 0, R = 0;
  switch (kind) {
    case Case::TwoSides: {
      const int open = first(~(len | dir) & 7u);
      P = lo[open];
      R = hi[open];
      Q = third(open);
      break;
    }
    case Case::ThreeDirections: {
      const int s = first(len);
      P = lo[s];
      Q = hi[s];
      R = third(s);
      break;
    }
    case Case::SideAndLine: {
      const int full = first(len & dir);
      const int line = first(dir & ~len);
      // P is the node the fully known side shares with the side of known
      // direction only.
      P = (lo[full] == lo[line] || lo[full] == hi[line]) ? lo[full] : hi[full];
      Q = lo[full] == P ? hi[full] : lo[full];
      R = lo[line] == P ? hi[line] : lo[line];
      break;
    }
    case Case::ThreeLengths: {
      const int s = first(dir);
      P = lo[s];
      Q = hi[s];
      R = third(s);
      break;
    }
    case Case::None:
      break;
  }

  if (kind == Case::TwoSides) {
    SolveTwoSides(P, Q, R);
    return kTriangleSolved;
  }
  double Lpq = Length(P, Q), Lqr = Length(Q, R), Lpr = Length(P, R);
  double Apq = ReadDirection(P, Q), Aqr = ReadDirection(Q, R), Apr = ReadDirection(P, R);

  switch (kind) {
    case Case::ThreeDirections:
      if (Sin(Aqr - Apr) == 0) return kSolveParallel;
      Lqr = -Lpq * Sin(Apq - Apr) / Sin(Aqr - Apr);
      Lpr = Lpq * Sin(Apq - Aqr) / Sin(Apr - Aqr);
      break;
    case Case::SideAndLine: {
      // Aqr still holds the previous direction of QR: keep the sign of
      // cos(Aqr − Apr).
      const double gap = std::fabs(Apr - Aqr);
      const double sign = (gap <= 90 || gap >= 270) ? 1 : -1;
      if (Lqr == 0) return kSolveZeroSide;
      const double t = -Lpq * Sin(Apq - Apr) / Lqr;
      if (t * t > 1) return kSolveLineOutOfReach;
      Aqr = Apr + Direction(sign * std::sqrt(1 - t * t), t);
      Lpr = Lqr * Cos(Aqr - Apr) + Lpq * Cos(Apq - Apr);
      break;
    }
    case Case::ThreeLengths: {
      // Keep the turning sense from PQ to QR of the previous configuration;
      // a previous QR along PQ turns counter-clockwise.
      const bool clockwise = (Apq > 0 && Apq - 180 < Aqr && Aqr < Apq) ||
                             (Apq <= 0 && (Aqr < Apq || Aqr > Apq + 180));
      const double sign = clockwise ? -1 : 1;
      if (Lpq * Lqr == 0) return kSolveZeroLength;
      const double cosine = (Lpr * Lpr - Lqr * Lqr - Lpq * Lpq) / ((Lqr + Lqr) * Lpq);
      if (cosine * cosine > 1) return kSolveNoTriangle;
      Aqr = Apq + Direction(cosine, sign * std::sqrt(1 - cosine * cosine));
      const SinCos qr = TrigOf(Aqr), pq = TrigOf(Apq);
      Apr = Direction(Lqr * qr.Cos + Lpq * pq.Cos, Lqr * qr.Sin + Lpq * pq.Sin);
      break;
    }
    case Case::TwoSides:
    case Case::None:
      break;
  }
  StoreSide(P, Q, Lpq, Apq);
  StoreSide(Q, R, Lqr, Aqr);
  StoreSide(P, R, Lpr, Apr);
  return kTriangleSolved;
}

void PairTable::ElementRotation() {
  // Layer 0 and then layer 1, elements ascending; an element that an
  // earlier one's turn makes turnable is turned in the same pass when it
  // comes later in that order, else at the next solved triangle.
  for (int layer = 0; layer < 2; ++layer) {
    for (int e = 0;;) {
      const ElementMask later = turnable_[layer] & ~((ElementMask{2} << e) - 1);
      if (later == 0) break;
      e = std::countr_zero(later);
      RotateElement(layer, e);
    }
  }
}

// The element's pairs of unknown direction and fixed length turn with its
// reference pair, the last of known direction.
void PairTable::RotateElement(int layer, int e) {
  const int* start = elementPairStart_[layer];
  const std::vector<int>& pairs = elementPairs_[layer];
  const int first = start[e], last = start[e + 1];
  int ref = -1;
  for (int p = last - 1; p >= first && ref < 0; --p) {
    const int a = pairs[static_cast<size_t>(p)] / kPairDim, b = pairs[static_cast<size_t>(p)] % kPairDim;
    if (Known(State(b, a))) ref = p;
  }
  if (ref < 0) return;
  const int ra = pairs[static_cast<size_t>(ref)] / kPairDim, rb = pairs[static_cast<size_t>(ref)] % kPairDim;
  const double refDir = Value(rb, ra), refInitial = Reference(rb, ra);
  for (int p = first; p < last; ++p) {
    const int a = pairs[static_cast<size_t>(p)] / kPairDim, b = pairs[static_cast<size_t>(p)] % kPairDim;
    if (State(b, a) != kPairUnknown || State(a, b) != kPairFixed) continue;
    Value(b, a) = NormalizeAngle(refDir + Reference(b, a) - refInitial);
    MarkKnown(a, b, true);
  }
}

}  // namespace zel::linkage
