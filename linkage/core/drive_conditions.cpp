#include "linkage/core/drive_conditions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zel::linkage {

CollectedDrive CollectDriveConditions(const LinkageModel& model) {
  CollectedDrive c;
  const int nodes = model.NodeCount();
  for (int r = 1; r <= kDriveRows; ++r) {
    const DriveRow& d = model.Drives[static_cast<size_t>(r - 1)];
    if (d.Kind != kDriveStretch && d.Kind != kDriveRotate) continue;
    if (d.N1 < 1 || d.N1 > nodes || d.N2 < 1 || d.N2 > nodes || d.N1 == d.N2) continue;
    if (d.EndStep < d.StartStep) continue;
    c.LastStep = std::max(c.LastStep, d.EndStep);
    c.Entries.push_back({d.N1, d.N2, d.Kind, r, d.StartStep, d.EndStep, d.Amount});
  }
  return c;
}

std::string DriveRowProblem(const LinkageModel& model) {
  const int nodes = model.NodeCount();
  for (int r = 1; r <= kDriveRows; ++r) {
    const DriveRow& d = model.Drives[static_cast<size_t>(r - 1)];
    if (d.Kind != kDriveStretch && d.Kind != kDriveRotate) continue;
    const std::string row = "駆動条件 No" + std::to_string(r) + " の";
    const std::pair<int, const char*> ends[] = {{d.N1, "節点1"}, {d.N2, "節点2"}};
    for (const auto& [node, box] : ends) {
      if (node < 1) return row + box + "が設定されていません．";
      if (node > nodes)
        return row + box + "（" + std::to_string(node) + "）がありません．節点数は " + std::to_string(nodes) +
               " です．";
    }
    if (d.N1 == d.N2) return row + "節点1と節点2が同じ節点です．";
    if (d.EndStep < d.StartStep) return row + "終了ｽﾃｯﾌﾟが開始ｽﾃｯﾌﾟより前です．";
  }
  return {};
}

std::vector<StepDrive> StepDrivesAt(const CollectedDrive& drive, int step, double factor) {
  std::vector<StepDrive> out;
  out.reserve(drive.Entries.size());
  for (const CollectedDriveEntry& e : drive.Entries) {
    const int lo = std::min(e.N1, e.N2), hi = std::max(e.N1, e.N2);
    const bool active = e.StartStep <= step && step <= e.EndStep;
    const double inc = active ? e.Amount * factor : 0.0;
    if (e.Kind == kDriveStretch)
      out.push_back({lo, hi, inc});
    else
      out.push_back({hi, lo, inc});
  }
  return out;
}

int RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);  // the default rounding: halves to even
  const double lim = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(r, -lim, lim));
}

}  // namespace zel::linkage
