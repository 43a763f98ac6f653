// The torsion spring calculation; see torsion_calc.h.
#include "spring/torsion/core/torsion_calc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/geometry.h"
#include "common/textio.h"
#include "spring/common/spring_tables.h"
#include "spring/common/wire_search.h"

namespace zel {

namespace {

SpringMessage CalcFailure(const char* text) { return {kTorsionCalcTitle, text, vbCritical, -1}; }

}  // namespace

SpringMessage CheckTorsionInputs(const TorsionSpringData& data) {
  std::string text;
  if (Val(data.TxtMaxAng) <= 0) text = "最大動作角を入力してください．";
  if (Val(data.TxtBaneK) <= 0) text = RateCaption(data.RateBasis) + "を入力してください．";
  if (std::string wire = WireBoxCheckText(data, data.MaterialIndex, TorsionStressCaption(data.WireBasis));
      !wire.empty()) {
    text = std::move(wire);
  }
  if (Val(data.TxtDia) <= 0) text = "コイル径を入力してください．";
  if (text.empty()) return {};
  return {kTorsionCheckTitle, text, vbCritical, kTorsionInputTab};
}

double FitTurnsToFreeAngle(double n, double freeAngle) {
  const double e = (180 - freeAngle) / 180 * 0.5;
  const double whole = std::floor(n);
  if (std::fabs((n - whole) - e) >= 0.5) return whole + 1 + e;
  return whole + e;
}

bool CalcTorsionSpring(TorsionSpringData& data) {
  const double d = data.WireDia;
  const double e = data.Material.Modulus;
  const std::optional<double> allowStress = AllowableStress(data.Material, d);
  if (!allowStress) return false;
  data.AllowStress = *allowStress;

  const double c = Val(data.TxtDia);
  switch (data.DiaBasis) {
    case kDiaOuter:
      data.CoilDiaOuter = c;
      data.CoilDiaInner = c - 2 * d;
      data.CoilDiaMean = c - d;
      break;
    case kDiaMean:
      data.CoilDiaMean = c;
      data.CoilDiaOuter = c + d;
      data.CoilDiaInner = c - d;
      break;
    default:
      data.CoilDiaInner = c;
      data.CoilDiaOuter = c + 2 * d;
      data.CoilDiaMean = c + d;
      break;
  }
  const double meanDia = data.CoilDiaMean;
  const double arms = data.ArmLength1 + data.ArmLength2;

  const double v = Val(data.TxtBaneK);
  double n = v;
  if (data.RateBasis != kRateTurns) {
    if (data.RateBasis == kRateMaxTorque) {
      data.MaxTorque = v / data.UnitFactor;
      data.SpringRate = data.MaxTorque / data.MaxAngle;
    } else {
      data.SpringRate = v / data.UnitFactor;
    }
    if (data.SpringRate == 0 || meanDia == 0) return false;
    n = (d * d * d * d * e / data.SpringRate - 389 * arms) / 3667 / meanDia;
  }
  if (!std::isfinite(n)) return false;
  n = FitTurnsToFreeAngle(n, data.FreeAngle);
  data.ActiveTurns = n;

  const double denominator = 3667 * meanDia * n + 389 * arms;
  if (denominator == 0) return false;
  data.SpringRate = e * d * d * d * d / denominator;
  data.MaxTorque = data.SpringRate * data.MaxAngle;
  const double coil = meanDia * n;
  data.BendStress = coil > 0 ? e * d * data.MaxAngle / 360 / meanDia / n : kNoCoilStress;
  data.MaterialLength = kPi * meanDia * n + arms;
  data.SpringWeight = d * d * data.MaterialLength * kPi / 4 * data.Material.Density / 1000;

  for (double value : {data.AllowStress, data.CoilDiaInner, data.CoilDiaOuter, data.CoilDiaMean,
                       data.ActiveTurns, data.SpringRate, data.MaxTorque, data.BendStress,
                       data.MaterialLength, data.SpringWeight}) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

SpringMessage CalculateTorsion(TorsionSpringData& data) {
  SpringMessage message = CheckTorsionInputs(data);
  if (!message.Empty()) return message;

  // Young's modulus in field 4 of MAT_BANE3.CSV.
  data.Material = MaterialOfRow(data.Materials, std::clamp(data.MaterialIndex, 1, kMaxMaterials));

  data.MaxAngle = Val(data.TxtMaxAng);
  data.FreeAngle = Val(data.TxtFreeAng);
  data.ArmLength1 = Val(data.TxtArmL1);
  data.ArmLength2 = Val(data.TxtArmL2);

  // From here on the values are this run's: a refusal leaves no result valid.
  data.Calculated = 0;

  if (data.WireBasis == kWireDiameter) {
    data.WireDia = Val(GivenWireText(data));
    if (!CalcTorsionSpring(data) || !(data.AllowStress > 0)) return CalcFailure(kTorsionNoWire);
  } else {
    const WireSearchInput search = WireSearchOver(data.Material, data.Wires, data.WireFromList == 1, data.TxtStress,
                                                  data.UnitFactor, data.WireBasis == kStressPercent);
    // A spring that does not exist, or whose material allows no stress at the
    // diameter, never meets the target.
    const WireSearchResult found = SearchWireDiameter(search, [&](double d) {
      data.WireDia = d;
      WireTrial t;
      t.Eligible = CalcTorsionSpring(data) && data.BendStress > 0 && data.AllowStress > 0;
      t.Stress = data.BendStress;
      t.AllowStress = data.AllowStress;
      return t;
    });
    if (!found.Accepted()) return found.Message;
  }

  if (data.ActiveTurns > kTorsionMaxTurns) return CalcFailure(kTorsionTooManyTurns);
  data.Calculated = 1;
  return {};
}

}  // namespace zel
