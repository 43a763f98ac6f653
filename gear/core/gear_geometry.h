// Geometry of a pair of external spur gears cut by a 20° rack with a bottom
// clearance of 0.25 m: working pressure angle, centre distance, diameters,
// tooth thicknesses, contact ratio, span and over-pin measurements, undercut
// and pointed-tip verdicts, and the 54 texts the result labels show. The
// window reads its boxes into GearPairInput, runs CalcGearGeometry and shows
// what it returns; the over-pin measurement for a user's pin is here too.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel::gear {

inline constexpr int kResultTextCount = 56;  // 0..53 shown, 54 and 55 spare

// The pair as the boxes give it; element 0 the pinion, 1 the gear.
struct GearPairInput {
  double module = 0;               // ModuleM
  std::array<std::int32_t, 2> teeth{};  // TeethZ
  std::array<double, 2> shift{};   // ShiftX
};

// The calculator's fixed rack data.
struct GearConstants {
  double pressureAngle = 20;                              // degrees
  double pressureAngleRad = 20 * 0.017453292519943278;    // PressureAngleRad
  double invAlpha = 0;                                    // InvAlpha
  double clearanceCoef = 0.25;                            // ClearanceCoef
  double tipRadiusCoef = 0.375;                           // TipRadiusCoef
  GearConstants();
};

// Results of the last run. A run that stops early leaves what it did not
// reach as the previous run left it; only the error flags start afresh.
struct GearGeometry {
  std::array<double, 2> teethReal{};
  double invWorkingAngle = 0, workingAngle = 0, workingAngleRad = 0;
  double centreDistCoefY = 0, centreDistA = 0;
  std::array<double, 2> pitchDia{}, baseDia{}, workingDia{}, addendum{};
  double wholeDepth = 0;
  std::array<double, 2> tipDia{}, rootDia{}, thickness{}, halfAngleTheta{};
  std::array<double, 2> chordThickness{}, chordHeight{};
  double normalPitch = 0, contactLength = 0, contactRatio = 0;
  std::array<double, 2> tipAngle{}, invTipAngle{}, tipHalfAngle{}, tipThickness{};
  std::array<double, 2> spanTeeth{}, spanSize{};
  std::array<double, 2> pinContactAngle{}, pinCentreAngle{}, pinDia{}, overPin{};
  std::array<double, 2> undercutXu{}, speedRatio{};
  double clearance = 0;
  std::array<double, 2> shiftAmount{};
  std::array<std::string, 2> kind;
  std::array<std::int16_t, 2> error{};
  std::array<std::string, kResultTextCount> resultText;
};

// How a run ended.
enum class GeometryOutcome {
  NotPositive,  // m × z1 × z2 not above 0: nothing computed or shown
  NoPinSum,     // 2 x + z is 0 for a gear: ended before any text
  Refused,      // a shift too small or an impossible pair: only the message changes
  Published,    // every text is ready to show
};

// The messages of a pair refused as impossible, besides the two of a shift
// too small.
inline constexpr const char* kWorkingAngleOutOfRange = "かみあい圧力角が範囲外になります．転位係数を確認してください．";
inline constexpr const char* kTipInsideRoot = "歯先円直径が歯底円直径以下になります．転位係数を確認してください．";
inline constexpr const char* kPinionTipNegative = "小歯車の歯先歯厚が負になります．転位係数を確認してください．";
inline constexpr const char* kGearTipNegative = "大歯車の歯先歯厚が負になります．転位係数を確認してください．";

struct GeometryRun {
  GeometryOutcome outcome = GeometryOutcome::NotPositive;
  std::string message;  // MsgLbl after a Refused or Published run
};

// A published run also puts the over-pin measurements over the ideal pins as
// their texts show them (four decimals) into the over-pin results, as a box
// change would: what the labels and the outputs show does not depend on
// whether the boxes' texts changed.
GeometryRun CalcGearGeometry(const GearPairInput& in, const GearConstants& k, GearGeometry& g);

// The over-pin measurement of gear `gear` over a pin of diameter `pin`. False
// when the pin centre's angle has a cosine of 0 (the measurement then keeps
// its value).
bool OverPinForPin(const GearPairInput& in, const GearConstants& k, int gear, double pin, double& measurement);

// The label text of an over-pin measurement: cut to four decimals after
// adding 0.00005, written "0.0000" (a zero shows "0.0000").
std::string OverPinText(double measurement);

// The over-pin step of a box change: the pin read from the box text replaces
// the gear's pin, its measurement is recomputed, and both labels' texts are
// rewritten into resultText 44 and 45. False for an empty text (the caller
// empties only that label) — nothing changes then.
bool ApplyOverPinText(const GearPairInput& in, const GearConstants& k, int gear, const std::string& boxText,
                      GearGeometry& g);

}  // namespace zel::gear
