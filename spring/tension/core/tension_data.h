// The tension spring data set: the whole state of one tension coil spring
// calculation, owned by the main window for the life of the program. It holds
// the option indexes (how the spring is designed), the seven input texts as
// typed, the selected material's properties, every calculated value, the
// material table and wire list read at start, the result table and comments,
// and the flags ResultsValid and DataChanged.
//
// Forces are held in kgf, spring constants in kgf/mm and stresses and G in
// kgf/mm² in either unit system; the input texts are in the shown system, and
// UnitFactor turns held values into shown ones. The option handlers, the data
// file and the unit switch keep the indexes in step with the controls.
#pragma once

#include <string>

#include "spring/common/spring_material.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"
#include "spring/common/spring_units.h"

namespace zel {

inline constexpr const char* kTensionCaption = "引張コイルばね";

// RateBasis: what TxtBaneK holds.
enum TensionRateBasis : int {
  kRateSetLoad = 0,      // 取付荷重を指定
  kRateSpringRate = 1,   // ばね定数を指定
  kRateTotalTurns = 2,   // 総巻数を指定
  kRateInitTension = 3,  // 初張力を指定
  kRateFreeLength = 4,   // 自由長さを指定
};

// WireBasis: what TxtStress holds.
enum TensionWireBasis : int {
  kWireStressPercent = 0,  // percent of the allowable stress
  kWireStress = 1,         // working stress
  kWireGiven = 2,          // wire diameter
};

// HookKind.
enum TensionHookKind : int {
  kHookRound = 0,
  kHookReverseRound = 1,
  kHookHalfRound = 2,
  kHookSquare = 3,
  kHookU = 4,
  kHookV = 5,
};

struct TensionSpringData {
  // ---- option indexes ----
  int MatIndex = 1;       // row of the material table, 1..MatCount
  int UnitMode = kUnitSI; // 0 SI, 1 engineering units
  int LoadKind = 0;       // 0 static, 1 dynamic
  int DiaBasis = 0;       // TxtDia holds 0 the inner, 1 the outer, 2 the mean diameter
  int RateBasis = kRateSetLoad;
  int WireBasis = kWireStressPercent;
  int HookKind = kHookRound;
  int TurnsRounding = 0;  // 0 turns *.0 or *.5, 1 turns *.25 or *.75
  int WireFromList = 0;   // 1: the wire diameter comes from the wire list
  int ArcReverse = 0;     // the winding, OptRot: 0 right hand "右巻", 1 left hand "左巻"

  // ---- input texts, as typed ----
  std::string TxtDia = "0";      // coil diameter named by DiaBasis, mm
  std::string TxtStress = "64";  // by WireBasis: %, shown stress unit, mm
  std::string TxtBaneK = "0";    // by RateBasis: set load, rate, turns, initial tension, free length
  std::string TxtSetLen = "0";   // set length, mm; 0: no set state
  std::string TxtLoad = "0";     // working load, shown force unit
  std::string TxtLoadLen = "0";  // working length, mm
  std::string TxtHook = "0";     // hook length of the square, U and V hooks, mm
  // The text of ComboSenkei, the wire size picked from the list; the wire
  // diameter with WireBasis 2 and WireFromList 1.
  std::string ComboSenkeiText;

  // ---- unit system ----
  double UnitFactor = 9.80665;  // 9.80665 under SI units, exactly 1 under engineering units

  // ---- the selected material, copied before every calculation ----
  SpringMaterial Material;  // Modulus: the shear modulus G

  // ---- calculated values ----
  double AllowStress = 0;     // kgf/mm², at WireDia
  double InnerDia = 0;        // mm
  double OuterDia = 0;        // mm
  double MeanDia = 0;         // mm
  double WireDia = 0;         // mm
  double SpringRate = 0;      // kgf/mm
  double SpringIndex = 0;     // D / d
  double Weight = 0;          // g, with hooks
  double TotalTurns = 0;
  double WahlFactor = 0;
  double SetLen = 0;          // mm
  double UseLen = 0;          // mm
  double BodyLen = 0;         // mm, coiled body without hooks
  double HookLen = 0;         // mm, end of the body to the inside of the hook
  double SetLoad = 0;         // kgf
  double UseLoad = 0;         // kgf
  double FreeLen = 0;         // mm, between the insides of the hooks
  double InitTension = 0;     // kgf
  double InitTensionMin = 0;  // kgf
  double InitTensionMax = 0;  // kgf
  double SetStress = 0;       // kgf/mm²
  double UseStress = 0;       // kgf/mm²

  // ---- flags and names ----
  int ResultsValid = 0;  // 1 while the shown results match the inputs
  int DataChanged = 0;   // 1 when changed since last opened, saved or reset
  std::string BaseCaption = kTensionCaption;

  // ---- tables read at start ----
  MaterialTable Materials;
  WireDiameterList Wires;

  // ---- result table and evaluation comments of the last calculation ----
  SpringResults Results;
};

// The material row a calculation reads: MatIndex, or row 0 (never filled:
// empty texts and zero values) when MatIndex lies outside the table's arrays.
int MaterialRowOf(const TensionSpringData& data);

// The data part of ResetData: the dimensions, loads and lengths of new data
// set to 0, ResultsValid 0, the texts to their start values and the option
// indexes LoadKind, DiaBasis, WireBasis, RateBasis, HookKind and
// TurnsRounding to 0. UnitMode, MatIndex, WireFromList and the other
// calculated values stay. The window selects the options, resets its picture
// options, updates the output buttons and sets its caption.
void ResetTensionData(TensionSpringData& data);

// Applies the unit system `unitMode` to the data set alone: UnitMode and
// UnitFactor. The texts are left as they stand, as a whole-data load needs
// (its texts are already in that system). Returns the captions to show.
SpringUnitSystem ApplyTensionUnitSystem(TensionSpringData& data, int unitMode);

// The user's unit switch: converts the typed texts that carry a force or a
// stress (TxtStress when WireBasis is 1, TxtBaneK when RateBasis is 0, 1 or 3,
// TxtLoad always) from the shown system into `unitMode`, applies it, and sets
// ResultsValid 0 and DataChanged 1. False, and nothing changed, when
// `unitMode` is already shown. The window asks UnitSwitchQuestion first when
// the undo list holds steps, and afterwards redraws the material chart,
// rewrites its unit labels and G column and empties the undo list.
bool SwitchTensionUnits(TensionSpringData& data, int unitMode);

// The caption of LblBaneK for a RateBasis: "取付荷重", "ばね定数",
// "総巻数(巻)", "初張力", "自由長さ(mm)".
std::string BaneKCaption(int rateBasis);
// The caption of LblStress for a WireBasis.
std::string StressCaption(int wireBasis);

}  // namespace zel
