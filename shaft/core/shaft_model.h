// The stepped shaft of the shaft calculator: nodes along the axis with their
// supports and loads, elements between consecutive nodes with their
// diameters and sections, the material, the calculation conditions and the
// result variables of the last calculation.
//
// Node i is at index i (1 .. NodeCount); element i lies between nodes i and
// i + 1 and is indexed by its start node. Index 0 is never used.
#pragma once

#include <array>
#include <string>

#include "common/format.h"
#include "common/units.h"

namespace zel {

inline constexpr int kShaftMaxNodes = 100;

// Support kinds as the node table shows them.
inline constexpr const char* kSupportFree = "自由";
inline constexpr const char* kSupportSimple = "支持";
inline constexpr const char* kSupportFixed = "固定";

// The material of new data.
inline constexpr const char* kDefaultMaterial = "一般構造用鋼";

// The subdivisions the accuracy 任意 asks for, as a data file holds them: a
// 16-bit count. The box takes 2 and more (kLeastSubdivision); a file of an
// earlier version may hold less, which the calculation raises to 2.
inline constexpr NumberRange kDivSettingRange{0, 32767, true};

struct ShaftModel {
  template <typename T>
  using PerIndex = std::array<T, kShaftMaxNodes + 1>;

  // ---- nodes ----
  int NodeCount = 0;
  PerIndex<double> NodeX{};            // mm
  PerIndex<std::string> NodeSupport;   // "自由", "支持" or "固定"
  PerIndex<double> LoadF{};            // concentrated transverse load (force)
  PerIndex<double> LoadD{};            // distributed load intensity at the node (force/mm)
  PerIndex<double> LoadM{};            // bending moment load (force·mm)
  PerIndex<double> LoadT{};            // torsional moment load (force·mm)

  // ---- elements ----
  PerIndex<double> DiaOut{};  // mm
  PerIndex<double> DiaIn{};   // mm, 0 for a solid shaft
  PerIndex<double> LoadE{};   // uniform distributed load (force/mm)
  PerIndex<double> SecA{};    // mm²
  PerIndex<double> SecZ{};    // mm³
  PerIndex<double> SecZp{};   // mm³
  PerIndex<double> SecI{};    // mm⁴
  PerIndex<double> SecIp{};   // mm⁴

  // ---- material, as texts ----
  std::string MatName = kDefaultMaterial;
  std::string MatE;
  std::string MatG;
  std::string MatDensity;  // g/cm³
  std::string MatSymbol;
  std::string MatStrengthBend;
  std::string MatStrengthShear;
  std::string MatStrengthTorsion;

  // ---- calculation conditions ----
  int UnitSystem = 0;             // 0 SI, 1 engineering units
  double UnitFactor = kGravityFactor;  // force unit per kgf
  int AccuracyIndex = 1;          // 0 low, 1 standard, 2 high, 3 free
  std::string AccuracyText = "標準";
  int DivSetting = 4;             // subdivisions per element asked for (kDivSettingRange)
  int SelfWeightOn = 0;
  std::string GravityText = "1";  // multiples of standard gravity

  // ---- results of the last calculation ----
  int ResultValid = 0;
  int SubDiv = 2;
  PerIndex<double> TorqueSum{};   // torque carried by element i
  PerIndex<double> ElemTwist{};   // twist angle of element i, in the shown unit
  double TotalWeight = 0;         // kg
  double ShaftLength = 0;         // mm

  ShaftModel() { NodeSupport.fill(kSupportFree); }
};

// Cross-section area, section modulus, polar section modulus and second
// moments of area of element e from its outer and inner diameter; all five
// are 0 when the outer diameter is 0 or smaller than the inner one.
void CalcSectionProperties(ShaftModel& model, int e);

// Largest minus smallest NodeX; 0 with fewer than two nodes.
double ShaftLengthOf(const ShaftModel& model);

// Empties node slot i (X 0, free, no loads) or element slot i (no
// diameters, no load, no sections), as new data leaves them.
void ClearNodeSlot(ShaftModel& model, int i);
void ClearElementSlot(ShaftModel& model, int i);

// Empties every slot that no row of the table holds: node and element slots
// past NodeCount, and index 0, which the editors write into while they are
// closed. Whatever a row later added or read there holds comes from the
// user, the row it copies or the file, never from a row deleted or data
// closed before.
void ClearSlotsPastCount(ShaftModel& model);

// New data: no nodes, every node and element slot cleared, every support
// free, no shaft length, the default material, no results.
void ResetShaftData(ShaftModel& model);

// Clears the concentrated, distributed and bending-moment loads of every
// node and the element loads; the torsional moments stay.
void ClearBendingLoads(ShaftModel& model);

// The loads of nodes 1 .. NodeCount (LoadF, LoadD, LoadT, LoadM and the
// element load LoadE) put into the other unit system.
void ConvertShaftLoads(ShaftModel& model, bool toEngineering);

// Puts the model into another unit system (0 SI, 1 engineering units): when
// the system changes, the loads and the five unit-bearing material texts
// (E, G and the three strengths) are converted, an empty text staying empty;
// UnitSystem and UnitFactor follow.
void ConvertShaftUnits(ShaftModel& model, int unitSystem);

// Captions of the unit labels for a unit system (0 SI, else engineering).
struct ShaftUnitLabels {
  std::string Length;  // "(mm)"
  std::string Angle;   // "(rad)" / "(deg)"
  std::string Force;   // "(N)" / "(kgf)"
  std::string Moment;  // "(N･mm)" / "(kgf･mm)"
  std::string Stress;  // "(N/mm2)" / "(kgf/mm2)"
};
ShaftUnitLabels UnitLabelsFor(int unitSystem);

}  // namespace zel
