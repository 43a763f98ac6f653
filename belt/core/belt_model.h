// The belt calculator's model: the twenty pulley rows as entered, the belt
// kinds read at start, the move inputs, every result of the belt path, and
// the texts the window shows for them. The window owns one BeltModel for its
// whole life; the path engine, the move search, the picture, the files and
// the outputs all read and write it under the names the window uses.
//
// Arrays hold 22 elements (0 to 21): the active-pulley arrays repeat their
// element 0 at element SpanCount so that the closing span needs no special
// case.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

inline constexpr int kBeltRows = 20;
inline constexpr int kBeltArraySize = 22;
inline constexpr int kBeltKindMax = 100;
inline constexpr const char* kFlatBeltName = "平ベルト";

// List indices of a row's turning direction (CombRot).
enum BeltRotation : std::int16_t { kRotForward = 0, kRotOff = 1, kRotReversed = 2 };

template <typename T>
using BeltArray = std::array<T, kBeltArraySize>;
template <typename T>
using KindArray = std::array<T, kBeltKindMax + 1>;

struct BeltModel {
  // ---- pulley table, by row (0 to 19 = pulleys 1 to 20) ----
  BeltArray<double> PulleyX{}, PulleyY{};
  BeltArray<std::int16_t> PulleyTeeth{};
  BeltArray<double> BackPulleyOD{}, FlatPulleyOD{};
  BeltArray<std::int16_t> PulleyRot{};  // BeltRotation; row 0 is always forward
  BeltArray<std::string> PulleyXText, PulleyYText, PulleyTeethText, BackPulleyODText, FlatPulleyODText;
  BeltArray<double> PitchDia{};
  double BeltThickness = 0;
  std::string BeltThicknessText;

  // ---- belt kinds; entry BeltKindCount is the flat belt ----
  KindArray<std::string> BeltKindName;
  KindArray<double> BeltKindPitch{}, BeltKindCorr{};
  std::int16_t BeltKindCount = 0;
  // The chosen list index of the kind list; -1 when nothing is chosen.
  int KindIndex = -1;

  // ---- path results ----
  BeltArray<std::int16_t> RotSign{};
  std::int16_t SpanCount = 0;
  BeltArray<std::int16_t> ActRow{}, ActReversed{};
  BeltArray<double> ActPitchDia{}, ActRadius{}, ActX{}, ActY{};
  BeltArray<double> SpanCentreDist{}, SpanDir{}, SpanSinRatio{}, SpanDisc{}, SpanLength{};
  BeltArray<double> ExitAngle{}, EntryAngle{}, ContactAngle{}, ArcLength{};
  BeltArray<double> SpanStartX{}, SpanStartY{}, SpanEndX{}, SpanEndY{};
  BeltArray<std::int16_t> CrossFlag{};
  double BeltLength = 0;
  std::int16_t PathInvalid = 0;
  std::int16_t PathStopSpan = 0;
  double CrossSlope1 = 0, CrossSlope2 = 0, CrossX = 0, CrossY = 0;

  // ---- move inputs (texts empty when not entered) ----
  double MovePulleyNo = 0, TargetLength = 0, MoveDirection = 0, MoveRadius = 0, MoveCentreX = 0,
         MoveCentreY = 0;
  std::string MovePulleyNoText, TargetLengthText, MoveDirectionText, MoveRadiusText, MoveCentreXText,
      MoveCentreYText;
  // ---- move work values ----
  double SavedX = 0, SavedY = 0, MinLength = 0, SavedLength = 0;
  std::int16_t SavedRot = 0;
  double MoveStep = 0, StepX = 0, StepY = 0, StartAngle = 0, MoveAngle = 0, RefLength = 0;

  // ---- what the window shows ----
  BeltArray<std::string> PitchText, AngleText, CrossText;  // PLbl, ALbl, KLbl by row
  std::string BeltLengthText;                              // BLenLbl(0)
  std::string LimitText = "(>00000.000)";                  // BLenLbl(1)
  std::string StatusText;                                  // StsLbl
  bool StatusVisible = false;
  std::int16_t CrossPresent = 0;
  std::int16_t ResultValid = 0;

  // Kinds: the flat belt is the entry after the table's kinds.
  bool FlatKind() const { return KindIndex >= 0 && KindIndex >= BeltKindCount; }
  bool ToothedKind() const { return KindIndex >= 0 && KindIndex < BeltKindCount; }
  // A toothed belt's row of tooth number 0: a back pulley, which its
  // diameter sizes.
  bool BackPulleyRow(int row) const {
    return ToothedKind() && !PulleyTeethText[row].empty() && PulleyTeeth[row] == 0;
  }
  // Row of the pulley to move, -1 when no valid pulley number is held.
  int MoveRow() const;
};

}  // namespace zel
