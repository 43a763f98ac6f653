/*
 * Turns the typed texts of a drive train into numbers and then into label texts, and rewrites the
 * box texts when the unit system or control method is switched. CalcPower lets Compute fill a copy
 * of the model, keeps that copy only if AllFinite accepts it, writes the labels and has
 * ClearUnknown empty those that rest on a box without a number. ConvertUnits, FillControlBoxes and
 * StaleControlBoxes share the caller's SwitchedTexts and must use the same box keys.
 * FillControlBoxes also relies on the control values and CtrlGiven flags left by the last
 * CalcPower.
 */
#include "power/core/power_calc.h"

#include <cmath>
#include <optional>

#include "common/format.h"
#include "common/switched_texts.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/units.h"

namespace zel::power {

namespace {

size_t U(int i) { return static_cast<size_t>(i); }

// Rejects infinities and NaN alike. An array added to PowerModel has to be added here too, or an
// overflow in it would reach the stored model.
bool AllFinite(const PowerModel& m) {
  auto ok = [](const auto& values) {
    for (double v : values) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  };
  return ok(m.RowSpeed) && ok(m.RowGD2) && ok(m.RowLoadKgf) && ok(m.CtrlTorqueKgf) &&
         ok(m.CtrlTorqueN) && ok(m.CtrlTime) && std::isfinite(m.ChangedRpm) && ok(m.EqGD2) &&
         ok(m.EqInertia) && ok(m.EqLoadKgf) && ok(m.EqLoadN) && ok(m.PowerKw) && ok(m.RevStart) &&
         ok(m.RevBrake) && ok(m.RevChange);
}

// The label text of a model value; the formatter may set the value to 0.
std::string Show(double& value, int decimals) { return FormatTrimSigned(value, decimals); }

// Steps 3 to 11 of the calculation on the model; false when the control
// shaft has no rated speed (the results are then not computed). `computed`
// says which control steps got their torque and time from these inputs.
bool Compute(PowerModel& m, const PowerInputs& in, std::array<bool, 4>& computed) {
  const double g = kG;
  const double pi = kPi;
  for (int r = 0; r < kRows; ++r) {
    m.RowSpeed[U(r)] = Val(in.Nrpm[U(r)]);
    const double gd2 = Val(in.GD2[U(r)]);
    const double load = Val(in.Fuka[U(r)]);
    if (m.UnitSI == 1) {
      m.RowGD2[U(r)] = r < kFirstLinear ? 4 * gd2 : gd2;
      m.RowLoadKgf[U(r)] = load / g;
    } else {
      m.RowGD2[U(r)] = gd2;
      m.RowLoadKgf[U(r)] = load;
    }
  }
  for (int k = 1; k <= 3; ++k) {
    // Box 0 belongs to step 1, hence k - 1. Only the given quantity is written; the other one
    // keeps its earlier value until it is computed below.
    const double v = Val(in.Seigyo[U(k - 1)]);
    if (m.ControlByTime != 0) {
      m.CtrlTime[U(k)] = v;
    } else if (m.UnitSI == 0) {
      m.CtrlTorqueKgf[U(k)] = v;
      m.CtrlTorqueN[U(k)] = v * g;
    } else {
      m.CtrlTorqueN[U(k)] = v;
      m.CtrlTorqueKgf[U(k)] = v / g;
    }
  }
  m.ChangedRpm = Val(in.Seigyo[3]);
  const double N0 = m.RowSpeed[0];
  const double N2 = m.ChangedRpm;
  // Guards the divisions by N0 that follow, and in this form refuses NaN too. By now the inputs
  // are in the model, while the result arrays are still the earlier ones.
  if (!(N0 > 0)) return false;

  // Inertia and load referred to the control shaft; element 0 the total.
  for (int r = 0; r < kRows; ++r) {
    const double v = m.RowSpeed[U(r)];
    if (r < kFirstLinear) {
      // Inertia goes with the square of the speed ratio, load with the ratio itself: at 500 rpm
      // against 1000, a GD² of 8 counts as 2 and a load of 10 as 5.
      m.EqGD2[U(r)] = (v / N0) * (v / N0) * m.RowGD2[U(r)];
      m.EqLoadKgf[U(r)] = m.RowLoadKgf[U(r)] * v / N0;
    } else {
      // The travel per control-shaft revolution divided by π, which is the diameter of a drum
      // giving that travel. At 1 m/s and 60 rpm it is 1 m / π = 0.318 m, and a weight of 100 kgf
      // counts as about 10.1 kgf·m².
      const double f = v * 60 / N0 / pi;
      m.EqGD2[U(r)] = f * f * m.RowGD2[U(r)];
      m.EqLoadKgf[U(r)] = m.RowLoadKgf[U(r)] * 60 * v / N0 / 2 / pi;
    }
  }
  // Element 0 was freshly set to the control shaft's own share above, so adding rows 1 to 12 makes
  // it the total and nothing piles up between calculations.
  for (int r = 1; r < kRows; ++r) m.EqGD2[0] += m.EqGD2[U(r)];
  for (int r = 1; r < kRows; ++r) m.EqLoadKgf[0] += m.EqLoadKgf[U(r)];
  for (int r = 0; r < kRows; ++r) {
    m.EqInertia[U(r)] = m.EqGD2[U(r)] / 4;
    m.EqLoadN[U(r)] = m.EqLoadKgf[U(r)] * g;
  }
  const double GD = m.EqGD2[0];
  const double TL = m.EqLoadKgf[0];
  const double C = m.GD2Const;
  // Torque times angular speed, in kW: 10 kgf·m at 1000 rpm gives about 10.27.
  m.PowerKw[0] = g / 1000 * TL * 2 * pi * N0 / 60;
  m.PowerKw[1] = g / 1000 * TL * 2 * pi * N2 / 60;

  // Torques from times or times from torques; a zero divisor keeps the
  // element's previous value.
  auto& T = m.CtrlTorqueKgf;
  auto& t = m.CtrlTime;
  if (m.ControlByTime != 0) {
    // Repeats the conditions of the assignments below; the two must change together, or CtrlGiven
    // would vouch for a held value.
    computed = {false, t[1] != 0, t[2] != 0, t[3] != 0};
    // The load adds to the torque needed to start and helps when braking. With GD² 10, 1000 rpm, 2
    // s and a load of 5, the start takes 13.35 + 5 = 18.35 kgf·m and the brake 13.35 - 5 = 8.35.
    if (t[1] != 0) T[1] = GD / C * N0 / t[1] + TL;
    if (t[2] != 0) T[2] = GD / C * N0 / t[2] - TL;
    if (t[3] != 0) {
      // Speeding up is treated like a start, slowing down like a brake; equal speeds take the
      // second form and give -TL.
      T[3] = N2 > N0 ? GD / C * (N2 - N0) / t[3] + TL : GD / C * (N0 - N2) / t[3] - TL;
    }
  } else {
    computed = {false, T[1] - TL != 0, T[2] + TL != 0, N2 > N0 ? T[3] - TL != 0 : T[3] + TL != 0};
    // The time formula solved the other way. A start torque below the load gives a negative time,
    // which the tests for values above 0 later keep out of labels and boxes.
    if (T[1] - TL != 0) t[1] = GD / C * N0 / (T[1] - TL);
    if (T[2] + TL != 0) t[2] = GD / C * N0 / (T[2] + TL);
    if (N2 > N0) {
      if (T[3] - TL != 0) t[3] = GD / C * (N2 - N0) / (T[3] - TL);
    } else {
      if (T[3] + TL != 0) t[3] = GD / C * (N0 - N2) / (T[3] + TL);
    }
  }
  for (int k = 1; k <= 3; ++k) m.CtrlTorqueN[U(k)] = T[U(k)] * g;
  m.PowerKw[2] = g / 1000 * T[1] * 2 * pi * N0 / 60;
  m.PowerKw[3] = g / 1000 * T[2] * 2 * pi * N0 / 60;
  // Uses the higher of the two speeds, where the same torque takes the most power.
  m.PowerKw[4] = g / 1000 * T[3] * 2 * pi * (N0 > N2 ? N0 : N2) / 60;

  // Revolutions (distance for the linear parts) under uniform acceleration.
  m.RevStart[0] = N0 / 2 / 60 * t[1];
  m.RevBrake[0] = N0 / 2 / 60 * t[2];
  // Mean speed times duration: from 1000 to 1500 rpm in 3 s makes 1250 / 60 × 3 = 62.5
  // revolutions.
  m.RevChange[0] = (N0 + N2) / 2 / 60 * t[3];
  for (int r = 1; r < kRows; ++r) {
    // For a linear part this is metres per control-shaft revolution: 2 m/s at 1000 rpm gives 0.12,
    // so 50 revolutions move it 6 m.
    const double f = r < kFirstLinear ? m.RowSpeed[U(r)] / N0 : 60 / N0 * m.RowSpeed[U(r)];
    if (r < kFirstLinear) {
      m.RevStart[U(r)] = m.RevStart[0] / N0 * m.RowSpeed[U(r)];
      m.RevBrake[U(r)] = m.RevBrake[0] / N0 * m.RowSpeed[U(r)];
      m.RevChange[U(r)] = m.RevChange[0] / N0 * m.RowSpeed[U(r)];
    } else {
      m.RevStart[U(r)] = m.RevStart[0] * f;
      m.RevBrake[U(r)] = m.RevBrake[0] * f;
      m.RevChange[U(r)] = m.RevChange[0] * f;
    }
  }
  return true;
}

// What the inputs without a number leave unknown: a row's referred
// inertia and load, the totals, the speed after the change and each control
// step (1..3), whose torque and time both come from the totals.
struct UnknownResults {
  std::array<bool, kRows> EqGD2{}, EqLoad{}, Speed{};
  bool TotalGD2 = false, TotalLoad = false, ChangedRpm = false;
  std::array<bool, 4> Step{};
};

UnknownResults UnknownOf(const NoNumberInputs& none) {
  UnknownResults u;
  for (size_t r = 0; r < U(kRows); ++r) {
    u.Speed[r] = none.Nrpm[r];
    // Both referred values contain the row's speed, so a missing speed makes both unknown.
    u.EqGD2[r] = none.Nrpm[r] || none.GD2[r];
    u.EqLoad[r] = none.Nrpm[r] || none.Fuka[r];
    // The totals sum over the rows, so a single unknown row is enough to spoil them.
    u.TotalGD2 = u.TotalGD2 || u.EqGD2[r];
    u.TotalLoad = u.TotalLoad || u.EqLoad[r];
  }
  u.ChangedRpm = none.Seigyo[3];
  for (size_t k = 1; k <= 3; ++k) {
    u.Step[k] = u.TotalGD2 || u.TotalLoad || none.Seigyo[k - 1] || (k == 3 && u.ChangedRpm);
  }
  return u;
}

// Empties the labels of what `u` leaves unknown; row 0's referred values
// are the totals.
void ClearUnknown(PowerLabels& l, const UnknownResults& u) {
  RowTexts* stepRevolutions[] = {nullptr, &l.LblN1, &l.LblN2, &l.LblN3};
  std::array<std::string, 2>* stepPairs[] = {nullptr, &l.LblT1, &l.LblT2, &l.LblT3};
  for (size_t r = 0; r < U(kRows); ++r) {
    if (r == 0 ? u.TotalGD2 : u.EqGD2[r]) l.LblTouGD2[r].clear();
    if (r == 0 ? u.TotalLoad : u.EqLoad[r]) l.LblTouFuka[r].clear();
    for (size_t k = 1; k <= 3; ++k) {
      if (u.Step[k] || u.Speed[r]) (*stepRevolutions[k])[r].clear();
    }
  }
  // The rated power needs no inertia, so a missing GD² alone leaves it on show.
  if (u.TotalLoad) l.LblPower[0].clear();
  if (u.TotalLoad || u.ChangedRpm) l.LblPower[1].clear();
  if (u.ChangedRpm) l.LblNrpm[1].clear();
  for (size_t k = 1; k <= 3; ++k) {
    if (!u.Step[k]) continue;
    // Steps 1 to 3 have their power in elements 2 to 4, after the rated power and the power at the
    // changed speed.
    l.LblPower[k + 1].clear();
    *stepPairs[k] = {};
  }
}

}  // namespace

// Comes to about 374.59 with the constants of the header.
double GD2Constant() { return 4 * kG * 60 / 2 / kPi; }

bool CalcPower(PowerModel& model, const PowerInputs& in, PowerLabels& labels, const NoNumberInputs& noNumber) {
  labels = PowerLabels{};
  // Until this calculation gives them, no control value is of these inputs.
  model.CtrlGiven = {};
  // Leaves before any new input reaches the model; only CtrlGiven has been cleared, so a method
  // switch after this finds no computed value.
  if (noNumber.Nrpm[0]) return false;
  const PowerModel previous = model;
  // Starting from the stored model is what lets an element that Compute does not write keep its
  // earlier value.
  PowerModel m = model;
  std::array<bool, 4> stepComputed{};
  const bool computed = Compute(m, in, stepComputed);
  if (!AllFinite(m)) return false;  // the model keeps its previous values
  // Stored even without a rated speed, so the model then holds the new inputs beside the earlier
  // results.
  model = m;
  if (!computed) return false;

  const bool si = m.UnitSI == 1;
  for (int r = 0; r < kRows; ++r) {
    if (m.RowSpeed[U(r)] == 0) continue;
    // Show takes a reference and may set the number in m to 0, which is why m is stored once more
    // at the end.
    labels.LblTouGD2[U(r)] = Show(si ? m.EqInertia[U(r)] : m.EqGD2[U(r)], 6);
    labels.LblTouFuka[U(r)] = Show(si ? m.EqLoadN[U(r)] : m.EqLoadKgf[U(r)], 6);
    if (m.CtrlTime[1] > 0 && m.CtrlTorqueKgf[1] > 0) labels.LblN1[U(r)] = Show(m.RevStart[U(r)], 3);
    if (m.CtrlTime[2] > 0 && m.CtrlTorqueKgf[2] > 0) labels.LblN2[U(r)] = Show(m.RevBrake[U(r)], 3);
    if (m.CtrlTime[3] > 0 && m.CtrlTorqueKgf[3] > 0) labels.LblN3[U(r)] = Show(m.RevChange[U(r)], 3);
  }
  labels.LblPower[0] = Show(m.PowerKw[0], 6);
  labels.LblNrpm[0] = Show(m.RowSpeed[0], 6);
  if (m.ChangedRpm != 0) {
    labels.LblPower[1] = Show(m.PowerKw[1], 6);
    labels.LblNrpm[1] = Show(m.ChangedRpm, 6);
  }
  labels.LblPower[2] = Show(m.PowerKw[2], 3);
  labels.LblPower[3] = Show(m.PowerKw[3], 3);
  if (m.ChangedRpm != 0) labels.LblPower[4] = Show(m.PowerKw[4], 3);
  std::array<std::string, 2>* pairs[] = {nullptr, &labels.LblT1, &labels.LblT2, &labels.LblT3};
  for (int k = 1; k <= 3; ++k) {
    double& torque = si ? m.CtrlTorqueN[U(k)] : m.CtrlTorqueKgf[U(k)];
    if (m.CtrlTime[U(k)] > 0 && torque > 0) {
      (*pairs[k])[0] = Show(torque, 3);
      (*pairs[k])[1] = Show(m.CtrlTime[U(k)], 3);
    }
  }
  // Tests the text and not the number: a typed 0 still shows the change step as slowing to
  // standstill, an empty box shows nothing for it.
  if (in.Seigyo[3].empty()) {
    labels.LblT3 = {};
    labels.LblN3 = {};
  }
  const UnknownResults unknown = UnknownOf(noNumber);
  ClearUnknown(labels, unknown);
  for (size_t k = 1; k <= 3; ++k) {
    m.CtrlGiven[k] = stepComputed[k] && !unknown.Step[k];
    if (!unknown.Step[k]) continue;
    // The new values were computed with a box that holds no number, so the step goes back to what
    // it held before this call.
    m.CtrlTorqueKgf[k] = previous.CtrlTorqueKgf[k];
    m.CtrlTorqueN[k] = previous.CtrlTorqueN[k];
    m.CtrlTime[k] = previous.CtrlTime[k];
  }
  model = m;  // with the values the formatter set to 0
  return true;
}

UnitCaptions UnitCaptionsOf(int unitSI) {
  UnitCaptions c;
  if (unitSI == 1) {
    c.LblGD2 = {"Ｉ", "Ｉ", "質量(kg)", "等価総 Ｉ", "等価 Ｉ", "等価 Ｉ", "(kg･m^2)"};
    c.LblFuka1 = {"負荷ﾄﾙｸ", "負荷ﾄﾙｸ", "負荷抵抗(N)", "(N･m)", "(N･m)"};
  } else {
    c.LblGD2 = {"GD^2", "GD^2", "重量(kgf)", "等価総GD^2", "等価GD^2", "等価GD^2", "(kgf･m^2)"};
    c.LblFuka1 = {"負荷ﾄﾙｸ", "負荷ﾄﾙｸ", "負荷抵抗(kgf)", "(kgf･m)", "(kgf･m)"};
  }
  return c;
}

std::array<std::string, 4> ControlCaptionsOf(int controlByTime) {
  if (controlByTime == 1) return {"起動時間", "制動時間", "変速時間", "変速後回転数"};
  return {"起動時平均ﾄﾙｸ", "制動時平均ﾄﾙｸ", "変速時平均ﾄﾙｸ", "変速後回転数"};
}

namespace {

// What a control box holds: a time, or a torque in a unit system.
constexpr int kTorqueQuantity = 0, kTimeQuantity = 1;
// A time has no unit in its state, so switching the unit system leaves a time box in the same
// state.
int ControlState(int controlByTime, int unitSI) {
  return controlByTime == 1 ? SwitchState(kTimeQuantity) : SwitchState(kTorqueQuantity, unitSI);
}

}  // namespace

void ConvertUnits(PowerInputs& in, int toUnitSI, int controlByTime, SwitchedTexts& kept) {
  const bool si = toUnitSI == 1;
  // The old system is taken to be the opposite of the new one, so call this only on a real change;
  // a repeated call would scale the numbers again.
  const int from = si ? 0 : 1;
  auto convert = [&](std::string& text, int key, std::string converted) {
    text = kept.Switch(key, text, SwitchState(0, from), SwitchState(0, toUnitSI), converted);
  };
  // Stops before the linear rows, whose number is the same in kg and kgf.
  for (int r = 0; r < kFirstLinear; ++r) {
    convert(in.GD2[U(r)], SwitchedBoxKey(1, r), ScaledNumberText(in.GD2[U(r)], si ? 0.25 : 4));
  }
  for (int r = 0; r < kRows; ++r) {
    convert(in.Fuka[U(r)], SwitchedBoxKey(2, r), ConvertForceText(in.Fuka[U(r)], !si));
  }
  // Times need no conversion, and the loop stops before box 3, the rpm after the change.
  if (controlByTime == 0) {
    for (int k = 0; k < 3; ++k) {
      in.Seigyo[U(k)] = kept.Switch(SwitchedBoxKey(3, k), in.Seigyo[U(k)], ControlState(0, from),
                                    ControlState(0, toUnitSI), ConvertForceText(in.Seigyo[U(k)], !si));
    }
  }
}

void FillControlBoxes(const PowerModel& m, PowerInputs& in, int fromMethod, SwitchedTexts& kept) {
  // Expects the model to be switched to the new method already, with fromMethod naming the one
  // just left.
  for (int k = 1; k <= 3; ++k) {
    const double v = m.ControlByTime == 1 ? m.CtrlTime[U(k)]
                     : m.UnitSI == 1      ? m.CtrlTorqueN[U(k)]
                                          : m.CtrlTorqueKgf[U(k)];
    std::optional<std::string> given;
    // Left empty for a held value or one of 0 or below, so that Switch falls back on a kept text
    // or a blank.
    if (m.CtrlGiven[U(k)] && v > 0) given = SwitchedNumberText(v);
    std::string& text = in.Seigyo[U(k - 1)];
    text = kept.Switch(SwitchedBoxKey(3, k - 1), text, ControlState(fromMethod, m.UnitSI),
                       ControlState(m.ControlByTime, m.UnitSI), given);
  }
}

void StaleControlBoxes(const PowerInputs& atSwitch, const PowerInputs& now, SwitchedTexts& kept) {
  const auto changed = [](const RowTexts& a, const RowTexts& b) {
    for (size_t r = 0; r < a.size(); ++r) {
      if (!SameNumberText(a[r], b[r])) return true;
    }
    return false;
  };
  // A change in one row touches all three control boxes, because every step is computed from the
  // totals.
  const bool drive = changed(atSwitch.Nrpm, now.Nrpm) || changed(atSwitch.GD2, now.GD2) ||
                     changed(atSwitch.Fuka, now.Fuka);
  const bool changeSpeed = !SameNumberText(atSwitch.Seigyo[3], now.Seigyo[3]);
  for (int k = 0; k < 3; ++k) {
    if (drive || (k == 2 && changeSpeed)) kept.Stale(SwitchedBoxKey(3, k));
  }
}

std::string AssistLabel(AssistBox box, int n, const UnitCaptions& u,
                        const std::array<std::string, 4>& control) {
  const std::string num = std::to_string(n);
  // Numbers the linear parts from 1: row 9 becomes No1 and row 12 No4. The text is used only for
  // those rows.
  const std::string linear = "直動部No" + std::to_string(n - 8);
  const std::string shaft = n == 0 ? std::string("制御軸：") : "従動軸No" + num + "：";
  switch (box) {
    case AssistBox::Nrpm:
      if (n == 0) return "制御軸：定格回転数(rpm)";
      return n < kFirstLinear ? shaft + "回転数(rpm)" : linear + "：速度(m/s)";
    case AssistBox::GD2:
      // Joins the caption with its unit in element 6; row 3 in SI units reads 従動軸No3：Ｉ(kg･m^2).
      return n < kFirstLinear ? shaft + u.LblGD2[0] + u.LblGD2[6] : linear + u.LblGD2[2];
    case AssistBox::Fuka:
      return n < kFirstLinear ? shaft + u.LblFuka1[0] + u.LblFuka1[3] : linear + u.LblFuka1[2];
    case AssistBox::Seigyo:
      // Here n counts control boxes and not rows, so anything outside 0 to 3 gives an empty label.
      return n >= 0 && n < 4 ? control[U(n)] : std::string();
  }
  return {};
}

}  // namespace zel::power
