// Tooth-number candidates for a module, a centre distance and a speed
// ratio: five pairs of standard gears with their centre distances and five
// pairs of profile-shifted gears with the shift sum that makes them fit the
// centre distance. The candidate dialog shows the 40 texts; the choice and
// its application stay with the dialog. A computation starts from nothing:
// a row holds the candidate of this computation or none, never one of an
// earlier list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel::gear {

struct ToothCandidates {
  std::array<std::int32_t, 5> stdZ1{}, stdZ2{};
  std::array<double, 5> stdDist{}, stdRatio{};
  std::array<std::int32_t, 5> shiftZ1{}, shiftZ2{};
  std::array<double, 5> shiftRatio{}, shiftSum{};
  std::array<double, 5> shiftXu1{}, shiftXu2{};  // undercut limits
  // LblSelDt: standard candidate n in 4(n−1)..4(n−1)+3, profile-shifted
  // candidate n in 20 + the same; empty for a row without a candidate.
  std::array<std::string, 40> labels;
};

// Whether row `index` (0..4 standard, 5..9 profile-shifted, as OptSel)
// holds a candidate. A profile-shifted pair that cannot reach the centre
// distance is none: its row is empty.
bool CandidateHeld(const ToothCandidates& c, int index);

enum class CandidateOutcome {
  Nothing,          // module 0, or a tooth number of 0 or 1 somewhere: labels stay empty
  PinionTooLarge,   // "小歯車歯数が10000を越えて異常です．…"
  GearTooLarge,     // "大歯車歯数が10000を越えて異常です．…"
  Filled,
};

// Message and title of the two refusals.
std::string CandidateMessage(CandidateOutcome outcome);
inline constexpr const char* kCandidateTitle = "歯数チェック";

// Computes the candidates into `c`, which holds nothing of before.
CandidateOutcome MakeToothNumberCandidates(double module, double centreDist, double ratio, double pressureAngleRad,
                                           double invAlpha, ToothCandidates& c);

}  // namespace zel::gear
