// The shared wire-diameter search; see wire_search.h.
#include "spring/common/wire_search.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr const char* kNoWireFoundText = "適合する線径が見つかりませんでした．";
constexpr const char* kSearchTitle = "ばね計算";

}  // namespace

double WireStepCandidate(double minDia, double maxDia, long j) {
  // j = -1 is one step below the smallest diameter, 0 the smallest itself.
  const double hundredths = std::round(minDia * 100);
  const bool onGrid = std::fabs(minDia * 100 - hundredths) < 1e-6;
  double d = onGrid ? (hundredths + static_cast<double>(j)) / 100
                    : minDia + static_cast<double>(j) / 100;
  if (j == 0) d = minDia;
  if (std::fabs(d - maxDia) < 1e-9) d = maxDia;
  return d;
}

WireSearchResult SearchWireDiameter(const WireSearchInput& input, const WireTrialFunction& trial) {
  WireSearchResult result;
  result.Target = input.TypedTarget / input.UnitFactor;
  WireTrial last;
  bool met = false;
  // One candidate: its spring and, under the percentage, the target at its
  // allowable stress. True when the search ends here.
  auto run = [&](double d) {
    ++result.Trials;
    result.WireDia = d;
    last = trial(d);
    if (!last.Message.Empty()) return true;
    if (input.TargetIsPercent) result.Target = input.TypedTarget * last.AllowStress / 100;
    met = last.Eligible && result.Target > last.Stress;
    return met;
  };
  if (input.FromList) {
    const int count = input.Wires ? std::min(input.Wires->WireCount, kMaxWires) : 0;
    for (int i = 1; i <= count; ++i) {
      if (run(input.Wires->WireList[i])) break;
    }
  } else {
    for (long j = -1; j < kMaxWireSearchTrials; ++j) {
      const double d = WireStepCandidate(input.MinDia, input.MaxDia, j);
      if (d > input.MaxDia) break;
      if (run(d)) break;
    }
  }
  if (!last.Message.Empty()) {
    result.Message = last.Message;
    return result;
  }
  // A step search that ran past the largest diameter has no candidate left
  // (its next step lies beyond the range); a list's last entry may stand.
  const bool ranOut = !input.FromList && !met;
  const bool fits = !ranOut && result.Trials > 0 && last.Eligible && input.MinDia <= result.WireDia &&
                    result.WireDia <= input.MaxDia && result.Target >= last.Stress &&
                    std::isfinite(last.Stress);
  if (!fits) result.Message = SpringMessage{kSearchTitle, kNoWireFoundText, vbCritical, -1};
  return result;
}

}  // namespace zel
