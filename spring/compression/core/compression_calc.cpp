// The compression spring's input checks, calculation and calculate button;
// see compression_calc.h.
#include "spring/compression/core/compression_calc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/geometry.h"
#include "common/textio.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"
#include "spring/common/wire_search.h"

namespace zel {
namespace {

SpringMessage CheckFailure(const char* text) { return {kCompCheckTitle, text, vbCritical, kCompInputTab}; }
SpringMessage CalcFailure(const char* text) { return {kCompCalcTitle, text, vbCritical, -1}; }

// G d⁴ / (8 D³): the spring constant of one active turn.
double OneTurnRate(double g, double d, double meanDia) {
  return g * std::pow(d, 4) / (8 * std::pow(meanDia, 3));
}

}  // namespace

SpringMessage CheckCompressionInputs(const CompressionSpringData& data) {
  const double setLen = Val(data.TxtSetLen);
  const double loadLen = Val(data.TxtLoadLen);
  const double load = Val(data.TxtLoad);
  const double baneK = Val(data.TxtBaneK);
  std::string text;
  if (loadLen >= setLen) text = "最大荷重時長さが取付長さと等しいか長くなっています．";
  if (data.RateBasis == kCompRateSetLoad && load <= baneK) {
    text = "取付荷重が最大荷重と等しいか大きくなっています．";
  }
  if (loadLen <= 0) text = "最大荷重時長さを入力してください．";
  if (load <= 0) text = "最大荷重を入力してください．";
  if (setLen <= 0) text = "取付長さを入力してください．";
  if (baneK <= 0) text = CompressionBaneKCaption(data.RateBasis) + "を入力してください．";
  if (std::string wire = WireBoxCheckText(data, MaterialRowOf(data), CompressionStressCaption(data.WireBasis));
      !wire.empty()) {
    text = std::move(wire);
  }
  if (Val(data.TxtDia) <= 0) text = "コイル径を入力してください．";
  if (Val(data.TxtZamaki) > 10) text = "座巻き数が過大です．";
  if (text.empty()) return {};
  return {kCompCheckTitle, text, vbCritical, kCompInputTab};
}

double RoundHalfTurns(double n) {
  const double whole = std::floor(n);
  const double f = n - whole;
  const double rounded = f < 0.25 ? whole : f <= 0.75 ? whole + 0.5 : whole + 1;
  return rounded <= 0 ? 0.5 : rounded;
}

SpringMessage CalcCompressionSpring(CompressionSpringData& data) {
  const double d = data.WireDia;
  const double uf = data.UnitFactor;
  const std::optional<double> allowStress = AllowableStress(data.Material, d);
  if (!allowStress) return CheckFailure(kCompWireZero);
  data.AllowStress = *allowStress;
  const double v = Val(data.TxtDia);
  if (data.DiaBasis == 0) {
    data.CoilDiaInner = v;
    data.CoilDiaOuter = v + 2 * d;
    data.CoilDiaMean = v + d;
  } else if (data.DiaBasis == 1) {
    data.CoilDiaOuter = v;
    data.CoilDiaInner = v - 2 * d;
    data.CoilDiaMean = v - d;
  } else {
    data.CoilDiaMean = v;
    data.CoilDiaOuter = v + d;
    data.CoilDiaInner = v - d;
  }
  const double D = data.CoilDiaMean;
  const double c = D / d;
  data.SpringIndex = c;
  if (!(c > 1)) return CheckFailure(kCompCoilTooSmall);
  data.WahlFactor = (4 * c - 1) / (4 * c - 4) + 0.615 / c;
  const double w = data.LoadType == 1 ? data.WahlFactor : 1.0;

  const double K = OneTurnRate(data.Material.Modulus, d, D);
  const double P2 = data.MaxLoad;
  const double L1 = data.SetLength, L2 = data.MaxLength;
  const double baneK = Val(data.TxtBaneK);
  double n = 0, k = 0;
  switch (data.RateBasis) {
    case kCompRateSpringRate:
      k = baneK / uf;
      n = K / k;
      data.SetLoad = P2 - k * (L1 - L2);
      break;
    case kCompRateActiveTurns:
      n = baneK;
      k = K / n;
      data.SetLoad = P2 - k * (L1 - L2);
      break;
    default:
      data.SetLoad = baneK / uf;
      k = (P2 - data.SetLoad) / (L1 - L2);
      n = K / k;
      break;
  }
  if (data.HalfTurnFlag == 1) {
    n = RoundHalfTurns(n);
    k = K / n;
    data.SetLoad = P2 - k * (L1 - L2);
  }
  data.ActiveTurns = n;
  data.SpringRate = k;
  data.TotalTurns = n + 2 * data.EndTurns;
  data.FreeLength = data.SetLoad / k + L1;

  switch (data.GrindBasis) {
    case kGrindQuarter: data.TipThickness = d / 4; break;
    case kGrindGiven: data.TipThickness = std::min(Val(data.TxtZaken), d); break;
    default: data.TipThickness = d; break;
  }
  const double t = data.TipThickness;
  data.SolidLength = (data.TotalTurns - 1) * d + 2 * t;
  data.SolidLoad = P2 + k * (L2 - data.SolidLength);

  const double stressPerLoad = w * 8 * D / (kPi * std::pow(d, 3));
  data.SetStress = stressPerLoad * data.SetLoad;
  data.MaxStress = stressPerLoad * P2;
  data.SolidStress = stressPerLoad * data.SolidLoad;

  data.SpringWeight = (kPi * d * d / 4) * (kPi * D) * (data.TotalTurns - (d - t) / d) *
                      data.Material.Density / 1000;

  const double lambda = data.FreeLength / D;
  data.BucklingLoad = lambda > 5.2
                          ? k * data.FreeLength * (0.1595 * std::log(1 / (lambda - 5.2)) + 0.3636)
                          : kNoBuckling;

  for (double value : {data.AllowStress, data.WahlFactor, data.SpringRate, data.ActiveTurns,
                       data.TotalTurns, data.FreeLength, data.SolidLength, data.SetLoad,
                       data.SolidLoad, data.SetStress, data.MaxStress, data.SolidStress,
                       data.SpringWeight, data.BucklingLoad}) {
    if (!std::isfinite(value)) return CalcFailure(kCompNotANumber);
  }
  return {};
}

SpringMessage CalculateCompression(CompressionSpringData& data) {
  SpringMessage message = CheckCompressionInputs(data);
  if (!message.Empty()) return message;

  data.Material = MaterialOfRow(data.Materials, MaterialRowOf(data));
  data.MaxLength = Val(data.TxtLoadLen);
  data.MaxLoad = Val(data.TxtLoad) / data.UnitFactor;
  data.SetLength = Val(data.TxtSetLen);
  data.EndTurns = Val(data.TxtZamaki);

  if (data.WireBasis == kCompWireGiven) {
    data.WireDia = Val(GivenWireText(data));
    message = CalcCompressionSpring(data);
    if (!message.Empty()) return message;
  } else {
    const WireSearchInput in = WireSearchOver(data.Material, data.Wires, data.WireFromList == 1, data.TxtStress,
                                              data.UnitFactor, data.WireBasis == kCompWirePercent);
    // A candidate that makes no spring, or whose allowable stress is not
    // above 0, never fits; the search goes on past it.
    auto trial = [&data](double d) {
      WireTrial t;
      data.WireDia = d;
      t.Eligible = CalcCompressionSpring(data).Empty() && data.AllowStress > 0;
      t.Stress = data.MaxStress;
      t.AllowStress = data.AllowStress;
      return t;
    };
    const WireSearchResult found = SearchWireDiameter(in, trial);
    if (!found.Accepted()) return found.Message;
  }
  if (!(data.AllowStress > 0)) return CalcFailure(kCompAllowNotPositive);
  if (data.TotalTurns > kCompMaxTurns) return CalcFailure(kCompTooManyTurns);
  // The tip thickness box shows what the spring was made with.
  if (data.GrindBasis == kGrindGiven && Val(data.TxtZaken) > data.TipThickness) {
    data.TxtZaken = ValueText(data.TipThickness);
  }
  data.Calculated = 1;
  return {};
}

}  // namespace zel
