#include "gear/core/gear_candidates.h"

#include <cmath>

#include "common/geometry.h"
#include "gear/core/gear_math.h"

namespace zel::gear {

std::string CandidateMessage(CandidateOutcome outcome) {
  switch (outcome) {
    case CandidateOutcome::PinionTooLarge:
      return "小歯車歯数が10000を越えて異常です．中心距離を確認してください．";
    case CandidateOutcome::GearTooLarge:
      return "大歯車歯数が10000を越えて異常です．中心距離を確認してください．";
    default:
      return {};
  }
}

bool CandidateHeld(const ToothCandidates& c, int index) {
  if (index < 0 || index >= 10) return false;
  const size_t n = static_cast<size_t>(index % 5);
  return index < 5 ? c.stdZ1[n] != 0 && c.stdZ2[n] != 0 : c.shiftZ1[n] != 0 && c.shiftZ2[n] != 0;
}

CandidateOutcome MakeToothNumberCandidates(double module, double centreDist, double ratio, double pressureAngleRad,
                                           double invAlpha, ToothCandidates& c) {
  c = ToothCandidates{};
  if (module == 0) return CandidateOutcome::Nothing;
  const double sum = 2 * centreDist / module;
  const double za = std::floor(sum * ratio / (ratio + 1) + 0.5);
  const double zb = std::floor(sum / (ratio + 1) + 0.5);
  const double big1 = za >= zb ? zb : za;
  const double big2 = za >= zb ? za : zb;
  // Compared before they become whole numbers, so that a wild centre
  // distance cannot overflow the tooth numbers.
  if (!(big1 <= 10000)) return CandidateOutcome::PinionTooLarge;
  if (!(big2 <= 10000)) return CandidateOutcome::GearTooLarge;
  const auto z1 = static_cast<std::int32_t>(big1);
  const auto z2 = static_cast<std::int32_t>(big2);
  if (static_cast<std::int64_t>(z1) * z2 == 0) return CandidateOutcome::Nothing;

  const std::int32_t stdD1[5] = {0, -1, 1, 0, 0}, stdD2[5] = {0, 1, -1, -1, 1};
  const std::int32_t shD1[5] = {0, 0, 0, -1, 1}, shD2[5] = {0, 1, -1, -1, 1};
  const double cosA = std::cos(pressureAngleRad), tanA = std::tan(pressureAngleRad);
  const double sin2 = std::sin(pressureAngleRad) * std::sin(pressureAngleRad);
  for (size_t n = 0; n < 5; ++n) {
    const std::int32_t a1 = z1 + stdD1[n], a2 = z2 + stdD2[n];
    if (static_cast<std::int64_t>(a1) * a2 == 0) {
      c = ToothCandidates{};
      return CandidateOutcome::Nothing;
    }
    c.stdZ1[n] = a1;
    c.stdZ2[n] = a2;
    c.stdDist[n] = (a1 + a2) * module / 2;
    c.stdRatio[n] = static_cast<double>(a1) / a2;

    const std::int32_t b1 = z1 + shD1[n], b2 = z2 + shD2[n];
    const double s = static_cast<double>(b1) + b2;
    c.shiftZ1[n] = b1;
    c.shiftZ2[n] = b2;
    c.shiftRatio[n] = static_cast<double>(b1) / b2;
    const double y = centreDist / module - s / 2;
    const double cosW = cosA / (2 * y / s + 1);
    if (cosW >= 1) {
      // No shift makes the pair fit: no candidate.
      c.shiftZ1[n] = c.shiftZ2[n] = 0;
      c.shiftRatio[n] = c.shiftSum[n] = 0;
    } else {
      const double w = AcosDeg(cosW) * kDegToRad;
      const double invW = std::tan(w) - w;
      c.shiftSum[n] = (invW - invAlpha) * s / 2 / tanA;
      c.shiftXu1[n] = 1 - b1 * sin2 / 2;
      c.shiftXu2[n] = 1 - b2 * sin2 / 2;
    }
    if (ratio > 1) {
      if (c.stdRatio[n] != 0) c.stdRatio[n] = 1 / c.stdRatio[n];
      if (c.shiftRatio[n] != 0) c.shiftRatio[n] = 1 / c.shiftRatio[n];
    }
  }
  for (size_t n = 0; n < 5; ++n) {
    std::string* row = &c.labels[4 * n];
    row[0] = std::to_string(c.stdZ1[n]);
    row[1] = std::to_string(c.stdZ2[n]);
    row[2] = PatternText(c.stdRatio[n], 1, 6);
    row[3] = PatternText(c.stdDist[n], 1, 6);
    if (!CandidateHeld(c, static_cast<int>(5 + n))) continue;
    row = &c.labels[20 + 4 * n];
    row[0] = std::to_string(c.shiftZ1[n]);
    row[1] = std::to_string(c.shiftZ2[n]);
    row[2] = PatternText(c.shiftRatio[n], 1, 6);
    row[3] = PatternText(c.shiftSum[n], 1, 6);
  }
  return CandidateOutcome::Filled;
}

}  // namespace zel::gear
