// The torsion spring data set: the whole state of one torsion coil spring
// calculation, owned by the main window for the life of the program: the
// option indexes, the seven input texts as typed, the constants of the chosen
// material, every calculated value, the material table MAT_BANE3.CSV and the
// wire list read at start, and the flag that the results belong to the inputs.
//
// Torques are held in kgf·mm, spring constants in kgf·mm/deg and stresses and
// Young's modulus in kgf/mm² in either unit system; the input texts are in the
// shown system and UnitFactor turns held values into shown ones.
#pragma once

#include <optional>
#include <string>

#include "spring/common/spring_material.h"
#include "spring/common/spring_results.h"
#include "spring/common/spring_tables.h"
#include "spring/common/spring_units.h"

namespace zel {

inline constexpr const char* kTorsionCaption = "ねじりコイルばね";
inline constexpr const char* kTorsionMaterialFile = "MAT_BANE3.CSV";

// RateBasis: what TxtBaneK holds.
enum TorsionRateBasis : int { kRateMaxTorque = 0, kRateSpringConstant = 1, kRateTurns = 2 };
// WireBasis: what TxtStress holds.
enum TorsionWireBasis : int { kStressPercent = 0, kStressValue = 1, kWireDiameter = 2 };
// DiaBasis: which coil diameter TxtDia holds.
enum TorsionDiaBasis : int { kDiaInner = 0, kDiaOuter = 1, kDiaMean = 2 };

struct TorsionSpringData {
  // ---- options ----
  int MaterialIndex = 4;  // record of MAT_BANE3.CSV, 1..MaterialCount
  int UnitIndex = kUnitSI;
  double UnitFactor = 9.80665;
  int DiaBasis = kDiaInner;
  int RateBasis = kRateMaxTorque;
  int WireBasis = kStressPercent;
  int WireFromList = 0;
  int ArcReverse = 0;  // the winding, OptRot: 0 right hand "右巻", 1 left hand "左巻"

  // ---- the input boxes as typed ----
  std::string TxtDia = "0", TxtStress = "80", TxtBaneK = "0", TxtFreeAng = "90", TxtMaxAng = "0",
              TxtArmL1 = "0", TxtArmL2 = "0";
  std::string ComboSenkeiText;  // the wire diameter picked from the list

  // ---- constants of the chosen material ----
  SpringMaterial Material;  // Modulus: Young's modulus E; Coef: the allowable bending stress

  // ---- the torsion spring values ----
  double WireDia = 0, CoilDiaInner = 0, CoilDiaOuter = 0, CoilDiaMean = 0;
  double ActiveTurns = 0, SpringRate = 0;
  double FreeAngle = 90, MaxAngle = 0, ArmLength1 = 0, ArmLength2 = 0;
  double MaxTorque = 0, BendStress = 0, AllowStress = 0;
  double MaterialLength = 0, SpringWeight = 0;

  // ---- tables read at start ----
  MaterialTable Materials;
  WireDiameterList Wires;

  int Calculated = 0;
};

// The unit captions of a unit system: LblTanStress, LblTanLoad (torque),
// LblTanBaneK and the title of the grid's E column.
struct TorsionUnitLabels {
  std::string Stress, Torque, Rate, EColumnTitle;
};
TorsionUnitLabels TorsionUnitLabelsFor(int unitIndex);

// MAT_BANE3.CSV of `folder` through the spring calculators' material reader
// (field 4 holds E); nothing when it is missing or unreadable. `notes`
// as for ReadMaterialTable.
std::optional<MaterialTable> ReadTorsionMaterials(const std::string& folder, TableNotes* notes = nullptr);
SpringMessage MissingTorsionMaterialMessage();

// The material grid's title of column `col` (0..7) and the text of record
// `row`; column 4 is E, shown as Int(E·9.80665 + 0.5) under SI units.
std::string TorsionGridTitle(const MaterialTable& table, int col, int unitIndex);
std::string TorsionGridText(const MaterialTable& table, int row, int col, int unitIndex);

// Captions of the labels that name the quantity of TxtBaneK and TxtStress.
std::string RateCaption(int rateBasis);
std::string TorsionStressCaption(int wireBasis);

}  // namespace zel
