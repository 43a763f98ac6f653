#include "fits/core/fit_calc.h"

#include <cmath>

#include "common/format.h"
#include "common/textio.h"

namespace zel::fits {

int SizeRange(float size) {
  for (int r = 1; r <= kSizeRanges; ++r) {
    if (size <= static_cast<float>(kRangeLimits[static_cast<size_t>(r)])) return r;
  }
  return 0;
}

std::string DeviationText(double mm) { return FormatDecimalsBetween(mm, 3, 4); }

std::string DeviationLabel(const std::string& prefix, float micrometres) {
  return prefix + DeviationText(micrometres / 1000.0f);
}

double LabelDeviation(const std::string& prefix, float micrometres) {
  return Val(DeviationLabel(prefix, micrometres));
}

std::string ClearanceText(float mm) {
  const float micrometres = std::fabs(mm) * 1000.0f;
  std::string text = FormatDecimalsBetween(static_cast<double>(micrometres), 1, 2);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

namespace {

Color BackOf(float clearance) {
  if (clearance > 0) return kClearanceBack;
  if (clearance == 0) return kZeroBack;
  return kInterferenceBack;
}

struct FitKind {
  const char* maxCaption;
  const char* minCaption;
  const char* kind;
};

// The first matching row of the kind-of-fit table; nothing for any other pair.
// As ISO 286-1 has it, a clearance fit may close to a minimum clearance of 0
// (H7/h6) and an interference fit may open to a maximum clearance of 0
// (P7/h6 up to 3 mm): only a pair that can fall either way is a transition fit.
std::optional<FitKind> KindOf(float maxClearance, float minClearance) {
  if (maxClearance > 0 && minClearance > 0) return FitKind{"最大すきま(μｍ)", "最小すきま(μｍ)", "すきまばめ"};
  if (maxClearance > 0 && minClearance == 0) return FitKind{"最大すきま(μｍ)", "最小すきま(μｍ)", "すきまばめ"};
  if (maxClearance > 0 && minClearance < 0) return FitKind{"最大すきま(μｍ)", "最大しめしろ(μｍ)", "中間ばめ"};
  if (maxClearance == 0 && minClearance < 0) return FitKind{"最小しめしろ(μｍ)", "最大しめしろ(μｍ)", "しまりばめ"};
  if (maxClearance < 0 && minClearance < 0) return FitKind{"最小しめしろ(μｍ)", "最大しめしろ(μｍ)", "しまりばめ"};
  return std::nullopt;
}

}  // namespace

FitResult CalcFit(const FitInputs& in) {
  FitResult res;
  res.NominalSize = static_cast<float>(Val(in.SizeText));
  const ToleranceClass* shaft = in.Shafts ? in.Shafts->Class(in.ShaftClassNo) : nullptr;
  const ToleranceClass* hole = in.Holes ? in.Holes->Class(in.HoleClassNo) : nullptr;
  if (res.NominalSize == 0 || !shaft || !hole) return res;

  const int r = SizeRange(res.NominalSize);
  if (r == 0) {
    res.Outcome = FitOutcome::OutOfRange;
    res.LblKubun = kOutOfRangeText;
    res.MaxBack = res.MinBack = kNoResultBack;
    return res;
  }
  res.RangeLowText = std::to_string(kRangeLimits[static_cast<size_t>(r - 1)]);
  res.RangeHighText = std::to_string(kRangeLimits[static_cast<size_t>(r)]);

  const auto ri = static_cast<size_t>(r);
  res.LblUp[0] = DeviationLabel(shaft->UpperPrefix, shaft->UpperDev[ri]);
  res.LblLo[0] = DeviationLabel(shaft->LowerPrefix, shaft->LowerDev[ri]);
  res.LblUp[1] = DeviationLabel(hole->UpperPrefix, hole->UpperDev[ri]);
  res.LblLo[1] = DeviationLabel(hole->LowerPrefix, hole->LowerDev[ri]);
  const double size = res.NominalSize;
  res.LblUp[2] = DeviationText(Val(res.LblUp[0]) + size);
  res.LblLo[2] = DeviationText(Val(res.LblLo[0]) + size);
  res.LblUp[3] = DeviationText(Val(res.LblUp[1]) + size);
  res.LblLo[3] = DeviationText(Val(res.LblLo[1]) + size);

  // A class's value missing at the range (one of its two or both): its 0
  // is no deviation, and the fit would be computed from it. A missing value
  // shows nothing, its deviation and limit size alike, so that no 0.000 or
  // size stands beside the refusal as if it were the class's.
  bool missing = false;
  const ToleranceClass* classes[] = {shaft, hole};
  for (size_t k = 0; k < 2; ++k) {
    const ToleranceClass& c = *classes[k];
    for (const auto& [blank, labels] : {std::pair{c.UpperBlank[ri], &res.LblUp}, std::pair{c.LowerBlank[ri], &res.LblLo}}) {
      if (!blank) continue;
      missing = true;
      (*labels)[k].clear();
      (*labels)[k + 2].clear();
    }
  }
  if (missing) {
    res.Outcome = FitOutcome::NoData;
    res.LblKubun = res.RangeLowText + "をこえ" + res.RangeHighText + "以下";
    res.LblHame[2] = kNoDataText;
    res.MaxBack = res.MinBack = kNoResultBack;
    return res;
  }

  res.es = Val(res.LblUp[0]);
  res.ei = Val(res.LblLo[0]);
  res.ES = Val(res.LblUp[1]);
  res.EI = Val(res.LblLo[1]);
  if ((res.es == 0 && res.ei == 0) || (res.ES == 0 && res.EI == 0)) {
    res.Outcome = FitOutcome::NoData;
    res.LblHame[2] = kNoDataText;
    res.MaxBack = res.MinBack = kNoResultBack;
    return res;
  }

  res.MaxClearance = static_cast<float>(res.ES - res.ei);
  res.MinClearance = static_cast<float>(res.EI - res.es);
  if (const std::optional<FitKind> kind = KindOf(res.MaxClearance, res.MinClearance)) {
    res.LblHame[0] = kind->maxCaption;
    res.LblHame[1] = kind->minCaption;
    res.LblHame[2] = kind->kind;
  }
  res.MaxBack = BackOf(res.MaxClearance);
  res.MinBack = BackOf(res.MinClearance);
  res.LblMax = ClearanceText(res.MaxClearance);
  res.LblMin = ClearanceText(res.MinClearance);
  res.LblKubun = res.RangeLowText + "をこえ" + res.RangeHighText + "以下";
  res.Outcome = FitOutcome::Complete;
  return res;
}

}  // namespace zel::fits
