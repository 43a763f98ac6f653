// The compression spring data set: the whole state of one compression coil
// spring calculation, owned by the main window for the life of the program.
// It holds the option indexes, the eight input texts as typed, the selected
// material's properties, every calculated value, the tables read at start,
// the result table and comments, and the flags Calculated and DataChanged.
//
// Forces are held in kgf, spring constants in kgf/mm and stresses and G in
// kgf/mm² in either unit system; the input texts are in the shown system, and
// UnitFactor turns held values into shown ones.
#pragma once

#include <string>

#include "spring/common/spring_material.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"
#include "spring/common/spring_units.h"

namespace zel {

inline constexpr const char* kCompressionCaption = "圧縮コイルばね";

// RateBasis: what TxtBaneK holds.
enum CompressionRateBasis : int {
  kCompRateSetLoad = 0,      // 取付荷重を指定
  kCompRateSpringRate = 1,   // ばね定数を指定
  kCompRateActiveTurns = 2,  // 有効巻数を指定
};

// WireBasis: what TxtStress holds.
enum CompressionWireBasis : int {
  kCompWirePercent = 0,  // % of the allowable stress at the maximum load
  kCompWireStress = 1,   // stress at the maximum load
  kCompWireGiven = 2,    // wire diameter
};

// GrindBasis: the ends.
enum CompressionGrindBasis : int {
  kGrindQuarter = 0,  // ground, tip 25 % of d
  kGrindGiven = 1,    // ground, tip in TxtZaken
  kGrindNone = 2,     // not ground
};

// The buckling load of a spring that cannot buckle.
inline constexpr double kNoBuckling = 999999;

struct CompressionSpringData {
  // ---- option indexes ----
  int MatIndex = 4;
  int UnitMode = kUnitSI;
  int LoadType = 0;   // 0 static, 1 dynamic
  int DiaBasis = 0;   // TxtDia: 0 inner, 1 outer, 2 mean diameter
  int WireBasis = kCompWirePercent;
  int RateBasis = kCompRateSetLoad;
  int GrindBasis = kGrindQuarter;
  int HalfTurnFlag = 0;  // ChkYuko
  int WireFromList = 0;  // ChkSenkei
  int ArcReverse = 0;    // the winding, OptRot: 0 right hand "右巻", 1 left hand "左巻"

  // ---- input texts, as typed ----
  std::string TxtDia, TxtStress, TxtBaneK, TxtSetLen, TxtLoad, TxtLoadLen, TxtZamaki, TxtZaken;
  std::string ComboSenkeiText;

  double UnitFactor = 9.80665;

  // ---- the selected material, copied before every calculation ----
  SpringMaterial Material;  // Modulus: the shear modulus G

  // ---- calculated values (mm, kgf, kgf/mm², g) ----
  double WireDia = 0;
  double AllowStress = 0;
  double CoilDiaInner = 0, CoilDiaOuter = 0, CoilDiaMean = 0;
  double SpringIndex = 0, WahlFactor = 0;
  double SpringRate = 0;
  double ActiveTurns = 0;
  double EndTurns = 1;
  double TotalTurns = 0;
  double TipThickness = 0;
  double SetLength = 0, MaxLength = 0, FreeLength = 0, SolidLength = 0;
  double SetLoad = 0, MaxLoad = 0, SolidLoad = 0;
  double SetStress = 0, MaxStress = 0, SolidStress = 0;
  double BucklingLoad = 0;
  double SpringWeight = 0;

  int Calculated = 0;
  int DataChanged = 0;
  std::string BaseCaption = kCompressionCaption;

  MaterialTable Materials;
  WireDiameterList Wires;
  SpringResults Results;
};

// The material row a calculation reads: MatIndex, or row 0 (never filled)
// when it lies outside the table's arrays.
int MaterialRowOf(const CompressionSpringData& data);

// New data: the dimensions, loads and lengths 0, one end turn, Calculated 0,
// the texts "0", "80", "0", "0", "0", "0", "1", "0", half turns on and the
// option indexes LoadType, DiaBasis, WireBasis, RateBasis and GrindBasis 0.
// The unit system, the material row, WireFromList and AllowStress stay.
void ResetCompressionData(CompressionSpringData& data);

// The unit system alone (no texts converted); the captions to show.
SpringUnitSystem ApplyCompressionUnitSystem(CompressionSpringData& data, int unitMode);

// The user's unit switch: TxtStress under WireBasis 1, TxtBaneK under
// RateBasis 0 and 1, and TxtLoad converted, the system applied, results
// stale. False, nothing changed, when `unitMode` is already shown.
bool SwitchCompressionUnits(CompressionSpringData& data, int unitMode);

// Captions of LblBaneK and LblStress for a basis.
std::string CompressionBaneKCaption(int rateBasis);
std::string CompressionStressCaption(int wireBasis);

}  // namespace zel
