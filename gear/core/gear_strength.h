// Strength rating of the spur gear pair in its three stages, always in this
// order: tooth-root bending of metal gears, flank durability of metal gears,
// and bending of cast nylon gears. The nylon stage needs no metal material
// and no factor of the metal stages, so it runs whenever speed and widths
// are given, wherever the metal stages stopped. One call rates the pair from
// the texts and list indices of the strength page and returns every text the
// page shows, where the run stopped and whether a lookup out of its table
// beeped.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gear/core/gear_geometry.h"
#include "gear/core/gear_materials.h"

namespace zel::gear {

// Tooth form factor YF of a metal spur gear (30° tangent section, rack tip
// radius 0.375 m); nothing when the Newton solution does not settle within
// 100 steps.
std::optional<double> HagataKeisuu(double z, double x);
// Lewis form factor y of a cast nylon gear, interpolated in its table.
double HagataKeisuuNylon(double z);

// Dynamic load factor Kv (0: out of the table), overload factor Ko, life
// factor KL by hardness class, KHL, and the load distribution factor KHβ
// (0: out of the table).
double DynamicLoadFactor(int seidoIndex, double speed);
double OverloadFactor(int driverIndex, int drivenIndex);
int HardnessClass(const MaterialValues& material);
double LifeFactor(int kamiaiIndex, int hardnessClass);
double SurfaceLifeFactor(int kamiaiIndex);
double LoadDistributionFactor(double ratio, int supportIndex);

// What the page holds when a rating starts.
struct StrengthInput {
  GearPairInput pair;
  double workingAngleRad = 0;  // of the last geometry run
  double contactRatio = 0;     // ε of the last geometry run
  bool geometryValid = false;  // the last geometry run published its results
  std::string speedText;       // TxtN
  std::array<std::string, 2> widthText{"20", "20"};  // TxtB
  std::array<std::string, 2> reliefText{"0", "0"};   // TxtC
  std::string safetyFText = "1.2";   // TxtSF
  std::string safetyHText = "1.15";  // TxtSH
  std::array<int, 2> materialRow{100, 100};  // MatIndex
  int kamiai = 4, kajuHoko = 0, kafuka1 = 0, kafuka2 = 0, seido = 4;
  int dounendo = 4, arasa = 11, siji = 0, junkatuN = 1, ondoN = 3;
};

// Where the metal rating stopped (NoGeometry, NoSpeed and NoWidth stop the
// whole rating; from FormFactor on, the nylon rating has been given all the
// same).
enum class StrengthStop {
  NoGeometry,        // no published geometry or no contact ratio above 0
  NoSpeed,           // TxtN not above 0
  NoWidth,           // an effective width not above 0
  FormFactor,        // YF did not settle: "適用範囲外" in its row
  DynamicLoad,       // Kv out of the table
  NoMaterials,       // the material table holds no rows
  Material,          // a material row that cannot be rated
  BendingSafety,     // SF not above 0
  LoadDistribution,  // KHβ out of the table
  SurfaceSafety,     // SH not above 0
  Complete,          // every stage ran; the results are valid
};

struct StrengthRating {
  StrengthStop stop = StrengthStop::NoGeometry;
  bool beep = false;
  std::string gearSpeed;                 // LblNrpm2
  std::array<std::string, 16> bending;   // GridKeisuuF column 1
  std::array<std::string, 22> surface;   // GridKeisuuH column 1
  std::array<std::string, 3> power;      // LblPower
  std::array<std::string, 9> nylon;      // LblKeisuuN
  // The numbers behind the texts, for the outputs.
  double speed = 0, gearRpm = 0;
  std::array<double, 2> widthF{}, formFactor{}, forceF{}, forceH{}, nylonY{}, forceN{};
  double powerF = 0, powerH = 0, powerN = 0, sigmaB = 0, speedFactor = 0;
};

inline constexpr const char* kOutOfRange = "適用範囲外";

StrengthRating CalcGearStrength(const StrengthInput& in, const MaterialTable& materials);

}  // namespace zel::gear
