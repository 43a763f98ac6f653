// The design calculation of the tension spring: the input checks of the
// calculate button, the calculation of one spring for the wire diameter in
// the data set (CalcTensionSpring), the wire-diameter search, the rounding of
// the turns and the initial-tension search.
//
// The calculate button of the window runs CalculateTension and, when it ends
// with ResultsValid 1, BuildTensionResults, its spring picture and its output
// buttons. Messages come back as data; the window shows them through the
// platform layer. A wire not above 0, a division that would have a zero
// divisor (spring index 1, mean diameter 0, no turns from the free length)
// and a value that is not a number end the calculation with a message
// instead.
#pragma once

#include "common/geometry.h"
#include "spring/common/spring_results.h"
#include "spring/tension/core/tension_data.h"

namespace zel {

// π is kPi (common/geometry.h), 3.14159265358979.

inline constexpr const char* kCheckTitle = "データチェック";
inline constexpr const char* kCalcTitle = "ばね計算";
inline constexpr const char* kTooManyTurns = "総巻き数が１０００を越えました．";
inline constexpr double kMaxTurns = 1000;
// The tab the input-check message turns Tab1 to ("設計データ入力").
inline constexpr int kInputTab = 2;

// The input checks of the calculate button on the typed texts (TxtStress's,
// or the wire list's in its place: WireBoxCheckText); each failing
// check replaces the message, so the last one in the order of the checks
// wins. An empty message when all pass; else titled "データチェック" with the
// critical icon and Tab kInputTab.
SpringMessage CheckTensionInputs(const TensionSpringData& data);

// One spring for the wire diameter in WireDia: allowable stress, coil
// diameters, index and Wahl factor, hook length, turns (by RateBasis) and
// their rounding, rate, loads, lengths, initial tension, stresses, weight and
// the initial-tension band. Reads the option indexes, TxtDia, TxtBaneK,
// TxtHook, UnitFactor, the material properties, WireDia, SetLen, UseLen and
// UseLoad. A message titled "ばね計算" when the wire is not above 0, a
// divisor is zero or a value is not a finite number; the values reached so
// far stay.
SpringMessage CalcTensionSpring(TensionSpringData& data);

// The turns n rounded: under TurnsRounding 0 to whole or half turns (a
// fraction below 0.25 down, from 0.75 up), under 1 to *.25 or *.75; a result
// of 0 or less becomes 0.5.
double RoundTurns(double n, int turnsRounding);

// The initial-tension search of RateBasis 3, before rounding: the turns whose
// initial tension stays just below `target` (kgf), narrowed in five rounds of
// up to ten steps of 10, 1, 0.1, 0.01 and 0.001 turns; 500 when the target is
// never passed. Reads G, d, D, H, the end allowance `e`, UseLoad and UseLen.
double InitialTensionTurns(double target, double g, double d, double meanDia, double hookLen,
                           double e, double useLoad, double useLen);

// The work of the calculate button without the window: the input checks, the
// copy of material row MatIndex, the lengths and the working load, then the
// given diameter or the wire-diameter search, and the turns limit. On success
// ResultsValid is 1 and the message empty; on a refused calculation the
// message to show, ResultsValid unchanged after a failed input check and 0
// once the calculation has run (its values no longer match the results shown).
SpringMessage CalculateTension(TensionSpringData& data);

}  // namespace zel
