// The design calculation of the torsion spring: the input checks of the
// calculate button, one spring for one wire diameter (CalcTorsionSpring) with
// the turns fitted to the free angle, the wire-diameter search and the turn
// limit (CalculateTorsion).
//
// The window's calculate button runs CalculateTorsion and, when it ends with
// Calculated 1, the results, the spring picture and the output buttons.
// Messages come back as data; the window shows them through the platform
// layer. A trial whose divisor is zero (the mean diameter with a torque or
// spring constant given, the denominator of the spring constant) or whose
// values are not finite numbers is a spring that does not exist: it never
// meets the target, and a given wire diameter that makes one, like a material
// whose allowable stress is not above 0 there, ends with the message of a
// search that found nothing. So no NaN or infinity reaches a label or a file.
#pragma once

#include "spring/common/spring_results.h"
#include "spring/torsion/core/torsion_data.h"

namespace zel {

inline constexpr const char* kTorsionCheckTitle = "データチェック";
inline constexpr const char* kTorsionCalcTitle = "ばね計算";
inline constexpr const char* kTorsionNoWire = "適合する線径が見つかりませんでした．";
inline constexpr const char* kTorsionTooManyTurns = "有効巻き数が１０００を越えました．";
inline constexpr double kTorsionMaxTurns = 1000;
// The tab the input-check message turns Tab1 to ("設計データ入力").
inline constexpr int kTorsionInputTab = 2;
// The bending stress of a spring without coil (D·N not above 0).
inline constexpr double kNoCoilStress = 999999999999999.0;

// The input checks on the typed texts, in the order maximum angle, TxtBaneK,
// TxtStress (or the wire list in its place: WireBoxCheckText), coil
// diameter; each failing one replaces the message, so the
// last wins. Empty when all pass.
SpringMessage CheckTorsionInputs(const TorsionSpringData& data);

// The turns fitted to the free angle θ0: the number of the form
// (integer + e), e = (180 − θ0) / 180 × 0.5, nearest to n, ties going up.
double FitTurnsToFreeAngle(double n, double freeAngle);

// One spring for data.WireDia: allowable stress, coil diameters, first turns
// by RateBasis, fitted turns, spring constant, torque, bending stress,
// developed length and weight. Reads TxtDia and TxtBaneK, UnitFactor, the
// material constants and the angles and arm lengths. False when the wire is
// not above 0, a divisor is zero or a value is not a finite number (the
// values reached stay).
bool CalcTorsionSpring(TorsionSpringData& data);

// The calculate button without the window: checks, material constants of
// MaterialIndex, angles and arms, the given or searched wire diameter and the
// turn limit. Calculated 1 and an empty message on success; else the message
// to show, Calculated unchanged after a failed check and 0 once the
// calculation has run.
SpringMessage CalculateTorsion(TorsionSpringData& data);

}  // namespace zel
