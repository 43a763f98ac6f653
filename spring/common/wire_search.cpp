// The shared wire-diameter search; see wire_search.h.
#include "spring/common/wire_search.h"

#include <algorithm>
#include <cmath>

#include "common/textio.h"

namespace zel {

namespace {

constexpr const char* kNoWireFoundText = "適合する線径が見つかりませんでした．";
constexpr const char* kSearchTitle = "ばね計算";

}  // namespace

// The formula depends on whether the range starts on a whole hundredth. From 0.29, where 0.29 *
// 100 falls a hair short of 29, rounding gives 29 and step 3 is 32 / 100, or 0.32. From 0.125 the
// 12.5 is no whole hundredth, so step 2 adds 0.02 and gives 0.145.
double WireStepCandidate(double minDia, double maxDia, long j) {
  const double hundredths = std::round(minDia * 100);
  const bool onGrid = std::fabs(minDia * 100 - hundredths) < 1e-6;
  double d = onGrid ? (hundredths + static_cast<double>(j)) / 100
                    : minDia + static_cast<double>(j) / 100;
  if (j == 0) d = minDia;
  // A sum landing a hair above the largest diameter would fail the search's d <= MaxDia test, and
  // the end of the range would go untried.
  if (std::fabs(d - maxDia) < 1e-9) d = maxDia;
  return d;
}

std::vector<double> WireListCandidates(const WireDiameterList& wires, double minDia, double maxDia) {
  std::vector<double> sizes;
  // Entries count from 1, and a count above kMaxWires is cut to it.
  const int count = std::min(wires.WireCount, kMaxWires);
  for (int i = 1; i <= count; ++i) {
    const double w = wires.WireList[static_cast<size_t>(i)];
    if (minDia <= w && w <= maxDia) sizes.push_back(w);
  }
  std::stable_sort(sizes.begin(), sizes.end());
  return sizes;
}

WireSearchInput WireSearchOver(const SpringMaterial& material, const WireDiameterList& wires, bool fromList,
                               const std::string& typedTarget, double unitFactor, bool targetIsPercent) {
  WireSearchInput in;
  in.FromList = fromList;
  // Only the pointer is kept, so the list must outlive the search.
  in.Wires = &wires;
  in.MinDia = material.MinDia;
  in.MaxDia = material.MaxDia;
  in.TypedTarget = Val(typedTarget);
  in.UnitFactor = unitFactor;
  in.TargetIsPercent = targetIsPercent;
  return in;
}

WireSearchResult SearchWireDiameter(const WireSearchInput& input, const WireTrialFunction& trial) {
  WireSearchResult result;
  result.Target = input.TypedTarget / input.UnitFactor;
  // One candidate: its spring and, under the percentage, the target at its
  // allowable stress. The search ends at a trial's own message or at the
  // first candidate that meets the target.
  auto run = [&](double d) {
    ++result.Trials;
    result.WireDia = d;
    const WireTrial t = trial(d);
    if (!t.Message.Empty()) {
      result.Message = t.Message;
      return true;
    }
    if (input.TargetIsPercent) result.Target = input.TypedTarget * t.AllowStress / 100;
    // With 80 % typed and an allowable stress of 100 the target is 80: a stress of 79.9 is
    // accepted, 80 is not.
    return t.Eligible && result.Target > t.Stress;
  };
  bool ended = false;
  if (input.FromList) {
    const std::vector<double> sizes =
        input.Wires ? WireListCandidates(*input.Wires, input.MinDia, input.MaxDia) : std::vector<double>{};
    for (double d : sizes) {
      if ((ended = run(d))) break;
    }
  } else {
    for (long j = 0; j < kMaxWireSearchTrials; ++j) {
      const double d = WireStepCandidate(input.MinDia, input.MaxDia, j);
      // A smallest diameter clearly above the largest stops here before any trial, which leads to
      // the message below.
      if (!(d <= input.MaxDia)) break;
      if ((ended = run(d))) break;
    }
  }
  if (!ended) result.Message = SpringMessage{kSearchTitle, kNoWireFoundText, vbCritical, -1};
  return result;
}

}  // namespace zel
