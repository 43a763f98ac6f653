// The tension spring's input checks, design calculation, turn rounding,
// initial-tension search and wire-diameter search; see tension_calc.h.
#include "spring/tension/core/tension_calc.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/textio.h"
#include "spring/common/spring_tables.h"
#include "spring/common/wire_search.h"

namespace zel {
namespace {

SpringMessage CalcFailure(const char* text) { return {kCalcTitle, text, vbCritical, -1}; }

bool HookFromBox(int hookKind) {
  return hookKind == kHookSquare || hookKind == kHookU || hookKind == kHookV;
}

// The end allowance of the body length: one and a half wire diameters for
// the reverse round hook, one for every other hook.
double EndAllowance(int hookKind) { return hookKind == kHookReverseRound ? 1.5 : 1.0; }

// G·d⁴ / (8·D³·n): the spring rate of n turns, or the turns of rate n.
double RateOf(double g, double d, double meanDia, double n) {
  return g * std::pow(d, 4) / (8 * std::pow(meanDia, 3) * n);
}

// The wire length of the body and both hooks, mm.
double WireLength(int hookKind, double d, double meanDia, double innerDia, double hookLen,
                  double n) {
  const double body = kPi * meanDia * n;
  switch (hookKind) {
    case kHookHalfRound: return body + kPi * meanDia;
    case kHookSquare: return body + 4 * (hookLen + d) + 2 * meanDia;
    case kHookU: return body + kPi * meanDia + 2 * (hookLen - innerDia / 2);
    case kHookV:
      return body + 4 * std::sqrt(std::pow(hookLen + d, 2) + std::pow(meanDia / 2, 2));
    default: return body + 1.625 * kPi * (hookLen + d);
  }
}

}  // namespace

SpringMessage CheckTensionInputs(const TensionSpringData& data) {
  const double loadLen = Val(data.TxtLoadLen);
  const double setLen = Val(data.TxtSetLen);
  const double load = Val(data.TxtLoad);
  const double baneK = Val(data.TxtBaneK);
  std::string text;
  if (loadLen <= setLen) text = "使用時長さが取付長さと等しいか短くなっています．";
  if (data.RateBasis == kRateSetLoad && load <= baneK) {
    text = "取付荷重が使用時荷重と等しいか大きくなっています．";
  }
  if (HookFromBox(data.HookKind) && Val(data.TxtHook) == 0) text = "フック長さを入力してください．";
  if (loadLen <= 0) text = "使用時長さを入力してください．";
  if (load <= 0) text = "使用時荷重を入力してください．";
  if (baneK <= 0) text = BaneKCaption(data.RateBasis) + "を入力してください．";
  if (std::string wire = WireBoxCheckText(data, MaterialRowOf(data), StressCaption(data.WireBasis)); !wire.empty()) {
    text = std::move(wire);
  }
  if (Val(data.TxtDia) <= 0) text = "コイル径を入力してください．";
  if (text.empty()) return {};
  return {kCheckTitle, text, vbCritical, kInputTab};
}

double RoundTurns(double n, int turnsRounding) {
  const double whole = std::floor(n);
  const double frac = n - whole;
  double rounded;
  if (turnsRounding == 0) {
    rounded = frac < 0.25 ? whole : frac < 0.75 ? whole + 0.5 : whole + 1;
  } else {
    rounded = frac < 0.5 ? whole + 0.25 : whole + 0.75;
  }
  return rounded <= 0 ? 0.5 : rounded;
}

double InitialTensionTurns(double target, double g, double d, double meanDia, double hookLen,
                           double e, double useLoad, double useLen) {
  // n and the step are counted in thousandths of a turn, so that the grid
  // points 10, 1, 0.1, 0.01 and 0.001 turns apart stay exact decimals and the
  // rounding of the turns afterwards sees 7.25 and not 7.2499999.
  long long n = 0;
  long long step = 10000;
  for (int round = 0; round < 5; ++round) {
    bool passed = false;
    for (int i = 0; i < 10; ++i) {
      n += step;
      const double turns = static_cast<double>(n) / 1000;
      const double body = (turns + e) * d;
      const double k = RateOf(g, d, meanDia, turns);
      const double freeLen = 2 * hookLen + body;
      const double p = useLoad - (useLen - freeLen) * k;
      if (p > target) {
        passed = true;
        break;
      }
    }
    if (passed) {
      n -= step;
      step /= 10;
    }
  }
  return static_cast<double>(n) / 1000;
}

SpringMessage CalcTensionSpring(TensionSpringData& data) {
  const double d = data.WireDia;
  const double uf = data.UnitFactor;
  const std::optional<double> allowStress = AllowableStress(data.Material, d);
  if (!allowStress) return CalcFailure("線径が０のため計算できません．");
  data.AllowStress = *allowStress;

  const double v = Val(data.TxtDia);
  if (data.DiaBasis == 0) {
    data.InnerDia = v;
    data.OuterDia = data.InnerDia + 2 * d;
    data.MeanDia = data.InnerDia + d;
  } else if (data.DiaBasis == 1) {
    data.OuterDia = v;
    data.InnerDia = data.OuterDia - 2 * d;
    data.MeanDia = data.OuterDia - d;
  } else {
    data.MeanDia = v;
    data.OuterDia = data.MeanDia + d;
    data.InnerDia = data.MeanDia - d;
  }
  const double meanDia = data.MeanDia;
  if (meanDia == 0) return CalcFailure("平均径が０のため計算できません．");

  const double c = meanDia / d;
  data.SpringIndex = c;
  if (c == 1) return CalcFailure("ばね指数が１（内径が０）のため計算できません．");
  data.WahlFactor = (4 * c - 1) / (4 * c - 4) + 0.615 / c;
  const double f = data.LoadKind == 1 ? data.WahlFactor : 1.0;

  switch (data.HookKind) {
    case kHookHalfRound: data.HookLen = data.InnerDia / 2; break;
    case kHookSquare:
    case kHookU:
    case kHookV: data.HookLen = Val(data.TxtHook); break;
    default: data.HookLen = data.InnerDia; break;
  }
  const double h = data.HookLen;
  const double e = EndAllowance(data.HookKind);
  const double g = data.Material.Modulus;

  double n = 0;
  switch (data.RateBasis) {
    case kRateSpringRate:
      data.SpringRate = Val(data.TxtBaneK) / uf;
      n = RateOf(g, d, meanDia, data.SpringRate);
      break;
    case kRateTotalTurns:
      n = Val(data.TxtBaneK);
      break;
    case kRateInitTension:
      n = InitialTensionTurns(Val(data.TxtBaneK) / uf, g, d, meanDia, h, e, data.UseLoad,
                              data.UseLen);
      break;
    case kRateFreeLength:
      data.FreeLen = Val(data.TxtBaneK);
      data.BodyLen = data.FreeLen - 2 * h;
      n = data.BodyLen / d - e;
      if (n == 0) return CalcFailure("自由長さから求めた総巻数が０のため計算できません．");
      break;
    default:
      data.SetLoad = Val(data.TxtBaneK) / uf;
      data.SpringRate = (data.UseLoad - data.SetLoad) / (data.UseLen - data.SetLen);
      n = RateOf(g, d, meanDia, data.SpringRate);
      break;
  }

  n = RoundTurns(n, data.TurnsRounding);
  data.TotalTurns = n;
  const double k = RateOf(g, d, meanDia, n);
  data.SpringRate = k;
  data.SetLoad = data.UseLoad - (data.UseLen - data.SetLen) * k;
  data.BodyLen = (n + e) * d;
  data.FreeLen = 2 * h + data.BodyLen;
  data.InitTension = data.UseLoad - (data.UseLen - data.FreeLen) * k;

  const double section = kPi * std::pow(d, 3);
  data.SetStress = 8 * meanDia * data.SetLoad / section * f;
  data.UseStress = 8 * meanDia * data.UseLoad / section * f;

  const double length = WireLength(data.HookKind, d, meanDia, data.InnerDia, h, n);
  data.Weight = kPi / 4 * std::pow(d, 2) * length * data.Material.Density / 1000;

  data.InitTensionMin =
      section * (0.02831439393952 * c * c - 1.222840909093 * c + 14.297424242448) / (8 * meanDia);
  data.InitTensionMax =
      section * (0.034090909091 * c * c - 1.812121212124 * c + 25.72121212125) / (8 * meanDia);

  for (double value :
       {data.AllowStress, data.InnerDia, data.OuterDia, data.MeanDia, data.SpringIndex,
        data.WahlFactor, data.HookLen, data.TotalTurns, data.SpringRate, data.SetLoad,
        data.BodyLen, data.FreeLen, data.InitTension, data.SetStress, data.UseStress,
        data.Weight, data.InitTensionMin, data.InitTensionMax}) {
    if (!std::isfinite(value)) {
      return CalcFailure("計算結果が数値で表せない値になりました．入力値を確認してください．");
    }
  }
  return {};
}

SpringMessage CalculateTension(TensionSpringData& data) {
  SpringMessage message = CheckTensionInputs(data);
  if (!message.Empty()) return message;

  data.Material = MaterialOfRow(data.Materials, MaterialRowOf(data));

  data.UseLen = Val(data.TxtLoadLen);
  data.UseLoad = Val(data.TxtLoad) / data.UnitFactor;
  data.SetLen = Val(data.TxtSetLen);

  // From here on the data set holds values of this run: a refusal leaves no
  // result marked valid.
  data.ResultsValid = 0;

  if (data.WireBasis == kWireGiven) {
    data.WireDia = Val(GivenWireText(data));
    message = CalcTensionSpring(data);
    if (!message.Empty()) return message;
  } else {
    const WireSearchInput in = WireSearchOver(data.Material, data.Wires, data.WireFromList == 1, data.TxtStress,
                                              data.UnitFactor, data.WireBasis == kWireStressPercent);
    // A candidate whose spring cannot be calculated ends the search with
    // the calculation's message.
    const WireSearchResult found = SearchWireDiameter(in, [&data](double d) {
      WireTrial t;
      data.WireDia = d;
      t.Message = CalcTensionSpring(data);
      t.Stress = data.UseStress;
      t.AllowStress = data.AllowStress;
      return t;
    });
    if (!found.Accepted()) return found.Message;
  }

  if (data.TotalTurns > kMaxTurns) return CalcFailure(kTooManyTurns);
  data.ResultsValid = 1;
  return {};
}

}  // namespace zel
