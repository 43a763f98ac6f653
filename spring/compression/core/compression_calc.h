// The design calculation of the compression spring: the input checks of the
// calculate button, the calculation of one spring for the wire diameter in
// the data set (CalcCompressionSpring), the half-turn rounding, and the
// whole calculate button with the shared wire-diameter search and the turns
// limit.
//
// Messages come back as data; the window shows them through the platform
// layer. A diameter that cannot make a spring (a wire of 0, a coil not wider
// than its wire), an allowable stress not above 0 and a value that is not a
// number are refused with a message rather than carried into the labels, the
// table or a file; in the search such a candidate simply does not fit.
#pragma once

#include "spring/common/spring_results.h"
#include "spring/compression/core/compression_data.h"

namespace zel {

inline constexpr const char* kCompCheckTitle = "データチェック";
inline constexpr const char* kCompCalcTitle = "ばね計算";
inline constexpr const char* kCompNoWireFound = "適合する線径が見つかりませんでした．";
inline constexpr const char* kCompTooManyTurns = "総巻き数が１０００を越えました．";
inline constexpr const char* kCompWireZero = "線径が０のため計算できません．";
inline constexpr const char* kCompCoilTooSmall =
    "コイル径が線径以下のため計算できません．コイル径か線径を見直してください．";
inline constexpr const char* kCompAllowNotPositive =
    "許容応力が０以下のため計算できません．材料データを確認してください．";
inline constexpr const char* kCompNotANumber =
    "計算結果が数値で表せない値になりました．入力値を確認してください．";
inline constexpr double kCompMaxTurns = 1000;
// The tab the input-check message turns Tab1 to ("設計データ入力").
inline constexpr int kCompInputTab = 2;

// The nine input checks on the typed texts (TxtStress's, or the wire list's
// in its place: WireBoxCheckText); each failing check replaces the
// message, so the last failing one wins. Empty when all pass.
SpringMessage CheckCompressionInputs(const CompressionSpringData& data);

// Active turns rounded to halves: a fraction below 0.25 down, from 0.25 to
// 0.75 to the half, above 0.75 up; a result not above 0 becomes 0.5.
double RoundHalfTurns(double n);

// One spring for WireDia, steps 1 to 12. A message titled "データチェック"
// (tab 2) when the wire is 0 or the coil not wider than the wire, titled
// "ばね計算" when a value is not a finite number; the values reached so far
// stay.
SpringMessage CalcCompressionSpring(CompressionSpringData& data);

// The calculate button without the window: checks, material copy, the given
// diameter or the search, the allowable-stress and turns limits. On success
// Calculated is 1 and the message empty, and TxtZaken holds the tip
// thickness the calculation took where one was given: a thickness typed
// larger than the wire is limited to the wire's diameter, and the box is to
// show that number (ValueText). A failed check changes nothing; a
// failed search or limit leaves the values of the last candidate and
// Calculated as it was.
SpringMessage CalculateCompression(CompressionSpringData& data);

}  // namespace zel
