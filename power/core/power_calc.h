// The drive-train calculation of the shaft power calculator: a control
// shaft (row 0), eight driven shafts (rows 1..8) and four linear parts
// (rows 9..12) referred to the control shaft; the rated power, the power
// after a speed change and the start, brake and speed-change torques or
// times. Also the unit and control-method switches' conversions of the box
// texts, the captions that follow them and the assistant labels, so that the
// window only moves texts. Plain C++.
#pragma once

#include <array>
#include <string>

#include "common/switched_texts.h"

namespace zel::power {

inline constexpr int kRows = 13;        // 0 control shaft, 1..8 driven, 9..12 linear
inline constexpr int kFirstLinear = 9;
inline constexpr int kControlBoxes = 4;  // start, brake, change, rpm after the change
inline constexpr double kG = 9.80665;
inline constexpr double kPi = 3.14159265358979;

// 4 × g × 60 / 2 / π: the "375" of the acceleration-time formula.
double GD2Constant();

using RowTexts = std::array<std::string, kRows>;

// The texts of the input boxes, as typed.
struct PowerInputs {
  std::string Title;
  RowTexts Name, Nrpm, GD2, Fuka;
  std::array<std::string, kControlBoxes> Seigyo;
  bool operator==(const PowerInputs&) const = default;
};

using RowValues = std::array<double, kRows>;

// The window's data model. Torques and loads are held in kgf·m and kgf,
// inertia as GD² in kgf·m²; the SI arrays are derived copies. The result
// arrays keep their values between calculations.
struct PowerModel {
  int UnitSI = 0;         // 0 GD² in engineering units, 1 I in SI units
  int ControlByTime = 0;  // 0 torques given, 1 times given
  double GD2Const = GD2Constant();
  RowValues RowSpeed{}, RowGD2{}, RowLoadKgf{};
  std::array<double, 4> CtrlTorqueKgf{}, CtrlTorqueN{}, CtrlTime{};  // 1..3
  // Whether the last calculation computed step k's torque and time (1..3)
  // from the inputs as they stand; the values of a step it did not compute
  // are held from an earlier one.
  std::array<bool, 4> CtrlGiven{};
  double ChangedRpm = 0;
  RowValues EqGD2{}, EqInertia{}, EqLoadKgf{}, EqLoadN{};
  std::array<double, 5> PowerKw{};
  RowValues RevStart{}, RevBrake{}, RevChange{};
};

// The captions of the result labels; an empty text is an empty label.
struct PowerLabels {
  std::array<std::string, 5> LblPower;
  std::array<std::string, 2> LblNrpm, LblT1, LblT2, LblT3;
  RowTexts LblTouGD2, LblTouFuka, LblN1, LblN2, LblN3;
  bool operator==(const PowerLabels&) const = default;
};

// The inputs whose box holds no number (a blank where the box requires one,
// a sign or a point alone). A result computed from such an input would be
// one of a 0 the box does not show: it is shown as nothing.
struct NoNumberInputs {
  std::array<bool, kRows> Nrpm{}, GD2{}, Fuka{};
  std::array<bool, kControlBoxes> Seigyo{};
};

// Reads the boxes into the model, computes and writes every label. Returns
// whether the outputs may run: the control shaft's rated speed is above 0
// and every result is a finite number. When they may not, the labels are
// empty and the results keep their previous values (inputs so absurd that a
// result overflows are taken like a missing speed). A label that depends on
// an input of `noNumber` is empty, and the control values of a step that
// depends on one keep their previous values, from which a switch of the
// control method fills its boxes; a rated speed without a number is no
// rated speed.
bool CalcPower(PowerModel& model, const PowerInputs& in, PowerLabels& labels,
               const NoNumberInputs& noNumber = {});

// ---- units and control method ------------------------------------------------

// The captions that follow the unit system.
struct UnitCaptions {
  std::array<std::string, 7> LblGD2;    // 0..6
  std::array<std::string, 5> LblFuka1;  // 0..4; 0 and 1 never change
};
UnitCaptions UnitCaptionsOf(int unitSI);

// LblSeigyo(0..3) for the control method.
std::array<std::string, 4> ControlCaptionsOf(int controlByTime);

// The key of a box in the switches' kept texts: its column (1 GD², 2 load,
// 3 control) and its row.
constexpr int SwitchedBoxKey(int column, int row) { return column * 100 + row; }

// Rewrites the entered numbers into the unit system `toUnitSI`: GD² and I of
// the shafts × 0.25 or 4, loads and (in the torque method) the control
// torques × g or 1/g, each written with the digits that hold it
// (SwitchedNumberText). Weights, speeds, times and the rpm after the change
// stay as typed. A box the last switch rewrote and nobody edited since gets
// back, on the way back, the text typed into it (`kept`, which the method
// switch shares).
void ConvertUnits(PowerInputs& in, int toUnitSI, int controlByTime, SwitchedTexts& kept);

// The control boxes 0..2 after a switch of the control method from
// `fromMethod` to the model's: on the way back to the method (and, for a
// torque, the unit) a box was typed in, with no edit of it or of the drive
// since, the typed text; else the value of the new method's quantity that
// the last calculation computed from the inputs as they stand, with the
// digits that hold it, where it is above 0; else the text typed in that
// method before, or a blank. A value held from inputs that are gone, or a
// time or torque of 0 or below, never goes into a box.
void FillControlBoxes(const PowerModel& model, PowerInputs& in, int fromMethod, SwitchedTexts& kept);

// Tells `kept` which control boxes lost their way back to a text typed in
// the other method: those whose value there is computed from an input that
// holds another number now than right after the last switch (`atSwitch`).
// Each step's value is computed from the drive (every row's speed, GD² and
// load), the change step's also from the speed after the change. An input
// retyped to the number it held, or changed and changed back, is no edit
// (SameNumberText); a control box's own edit `kept` sees by itself.
void StaleControlBoxes(const PowerInputs& atSwitch, const PowerInputs& now, SwitchedTexts& kept);

// ---- input assistant -----------------------------------------------------------

enum class AssistBox { Nrpm, GD2, Fuka, Seigyo };
// The assistant's label for the box `index` of a column, from the captions in force.
std::string AssistLabel(AssistBox box, int index, const UnitCaptions& units,
                        const std::array<std::string, 4>& controlCaptions);

}  // namespace zel::power
