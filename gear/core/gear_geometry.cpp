#include "gear/core/gear_geometry.h"

#include <cmath>

#include "common/geometry.h"
#include "gear/core/gear_math.h"

namespace zel::gear {

GearConstants::GearConstants() { invAlpha = std::tan(pressureAngleRad) - pressureAngleRad; }

namespace {

bool IsOdd(double z) { return std::floor(z / 2) * 2 != z; }

// The over-pin measurement over a pin whose centre lies at pressure angle
// phi (radians) on a gear of z teeth.
double MeasurementOver(double z, double m, double cosAlpha, double phi, double pin) {
  double dm = z * m * cosAlpha / std::cos(phi);
  if (IsOdd(z)) dm *= std::cos(90.0 / z * kDegToRad);
  return dm + pin;
}

void FormatResultTexts(const GearPairInput& in, const GearConstants& k, GearGeometry& g) {
  const bool shifted = in.shift[0] != 0 || in.shift[1] != 0;
  const double values[54] = {0, 0,
                             g.speedRatio[0], g.speedRatio[1], g.centreDistA, g.centreDistCoefY,
                             k.pressureAngle, k.invAlpha, g.workingAngle, g.invWorkingAngle, in.shift[0] + in.shift[1], g.clearance,
                             g.pitchDia[0], g.pitchDia[1], g.baseDia[0], g.baseDia[1],
                             g.workingDia[0], g.workingDia[1], g.addendum[0], g.addendum[1], g.wholeDepth,
                             g.tipDia[0], g.tipDia[1], g.rootDia[0], g.rootDia[1],
                             g.thickness[0], g.thickness[1], g.halfAngleTheta[0], g.halfAngleTheta[1],
                             g.chordThickness[0], g.chordThickness[1], g.chordHeight[0], g.chordHeight[1],
                             g.normalPitch, g.contactLength, g.contactRatio,
                             g.tipThickness[0], g.tipThickness[1], g.spanTeeth[0], g.spanTeeth[1],
                             g.spanSize[0], g.spanSize[1], g.pinDia[0], g.pinDia[1],
                             g.overPin[0], g.overPin[1], g.undercutXu[0], g.undercutXu[1],
                             0, 0, 0, 0, g.shiftAmount[0], g.shiftAmount[1]};
  g.resultText[0] = g.kind[0];
  g.resultText[1] = g.kind[1];
  for (int i = 2; i <= 53; ++i) {
    if (i >= 48 && i <= 51) continue;  // verdicts below
    double v = values[i];
    std::string& t = g.resultText[static_cast<size_t>(i)];
    if (v == 0) {
      t = (i < 20 && shifted) ? "0" : "";
    } else if (i == 38 || i == 39) {
      t = FixedText(v, 0) + "     ";
    } else {
      t = FixedText(v, 4);
    }
  }
}

// Why a pair that the shift checks let through still cannot be cut, or
// nothing: the formulas give numbers for any shift, but a working pressure
// angle outside (0°, 90°), a whole depth of 0 or less (the tip circle on or
// inside the root circle) or flanks that cross below the tip circle describe
// no gear, and rating them gives nonsense such as negative powers.
std::string ImpossiblePairMessage(const GearGeometry& g) {
  if (!(g.workingAngle > 0 && g.workingAngle < 90)) return kWorkingAngleOutOfRange;
  if (!(g.tipDia[0] > g.rootDia[0]) || !(g.tipDia[1] > g.rootDia[1])) return kTipInsideRoot;
  if (g.tipThickness[0] < 0) return kPinionTipNegative;
  if (g.tipThickness[1] < 0) return kGearTipNegative;
  return {};
}

}  // namespace

GeometryRun CalcGearGeometry(const GearPairInput& in, const GearConstants& k, GearGeometry& g) {
  GeometryRun run;
  g.error = {0, 0};
  const double m = in.module;
  const std::int32_t z1i = in.teeth[0], z2i = in.teeth[1];
  // The product as the classic 32-bit integer times the module; the boxes
  // hold at most 9999 teeth, so it stays in range.
  if (static_cast<double>(static_cast<std::int64_t>(z1i) * z2i) * m <= 0) return run;

  const double alpha = k.pressureAngleRad;
  const double cosA = std::cos(alpha), tanA = std::tan(alpha), sinA = std::sin(alpha);
  const double z1 = z1i, z2 = z2i;
  g.teethReal = {z1, z2};
  const double x1 = in.shift[0], x2 = in.shift[1];
  g.invWorkingAngle = 2 * tanA * (x1 + x2) / (z1 + z2) + k.invAlpha;
  for (int i = 0; i < 2; ++i) g.shiftAmount[static_cast<size_t>(i)] = in.shift[static_cast<size_t>(i)] * m;

  g.workingAngle = StepAngleForInvolute(g.invWorkingAngle, FullPass::StepBack);
  g.workingAngleRad = g.workingAngle * kDegToRad;
  const double cosW = std::cos(g.workingAngleRad);

  g.centreDistCoefY = (z1 + z2) / 2 * (cosA / cosW - 1);
  g.centreDistA = ((z1 + z2) / 2 + g.centreDistCoefY) * m;
  const double y = g.centreDistCoefY;

  for (size_t i = 0; i < 2; ++i) {
    g.pitchDia[i] = g.teethReal[i] * m;
    g.baseDia[i] = g.pitchDia[i] * cosA;
    g.workingDia[i] = g.baseDia[i] / cosW;
  }
  g.addendum[0] = (1 + y - x2) * m;
  g.addendum[1] = (1 + y - x1) * m;
  g.wholeDepth = (2.25 + y - (x1 + x2)) * m;
  for (size_t i = 0; i < 2; ++i) {
    g.tipDia[i] = g.pitchDia[i] + 2 * g.addendum[i];
    g.rootDia[i] = g.tipDia[i] - 2 * g.wholeDepth;
  }

  for (size_t i = 0; i < 2; ++i) {
    const double z = g.teethReal[i], x = in.shift[i];
    g.thickness[i] = (kHalfPi + 2 * x * tanA) * m;
    g.halfAngleTheta[i] = 360 * x * tanA / (kPi * z) + 90 / z;
    const double theta = g.halfAngleTheta[i] * kDegToRad;
    g.chordThickness[i] = z * m * std::sin(theta);
    g.chordHeight[i] = z * m / 2 * (1 - std::cos(theta)) + g.addendum[i];
  }

  std::array<double, 2> q{};
  for (size_t i = 0; i < 2; ++i) {
    q[i] = (g.tipDia[i] / 2) * (g.tipDia[i] / 2) - (g.baseDia[i] / 2) * (g.baseDia[i] / 2);
  }
  if (q[0] >= 0 && q[1] >= 0) {
    g.normalPitch = kPi * m * cosA;
    g.contactLength = std::sqrt(q[1]) + std::sqrt(q[0]) - g.centreDistA * std::sin(g.workingAngleRad);
    g.contactRatio = g.contactLength / g.normalPitch;
  } else {
    g.normalPitch = g.contactLength = g.contactRatio = 0;
    for (size_t i = 0; i < 2; ++i)
      if (q[i] < 0) g.error[i] = 1;
  }

  for (size_t i = 0; i < 2; ++i) {
    const double z = g.teethReal[i], x = in.shift[i];
    // A tip diameter of exactly 0 would divide by zero: it is a tip inside
    // the base circle as far as the gear is concerned.
    if (g.tipDia[i] == 0 || g.baseDia[i] / g.tipDia[i] > 1) {
      g.tipAngle[i] = g.invTipAngle[i] = g.tipHalfAngle[i] = g.tipThickness[i] = 0;
      g.error[i] = 1;
    } else {
      g.tipAngle[i] = DegToRad(AcosDeg(g.baseDia[i] / g.tipDia[i]));
      g.invTipAngle[i] = std::tan(g.tipAngle[i]) - g.tipAngle[i];
      g.tipHalfAngle[i] = (2 * x * tanA / z + kHalfPi / z + k.invAlpha - g.invTipAngle[i]) * kRadToDeg;
      g.tipThickness[i] = g.tipDia[i] * g.tipHalfAngle[i] * kDegToRad;
    }
  }

  for (size_t i = 0; i < 2; ++i) {
    const double z = g.teethReal[i], x = in.shift[i];
    const double qs = (1 + 2 * x / z) * (1 + 2 * x / z) - cosA * cosA;
    if (qs > 0) {
      const double raw = (z / kPi) * (std::sqrt(qs) / cosA - k.invAlpha - 2 * x * tanA / z) + 0.5;
      double zm = std::floor(raw + 0.5);
      if (zm <= 1) zm = 2;
      g.spanTeeth[i] = zm;
      g.spanSize[i] = m * cosA * (kPi * (zm - 0.5) + z * k.invAlpha) + 2 * x * m * sinA;
    } else {
      g.spanTeeth[i] = g.spanSize[i] = 0;
      g.error[i] = 1;
    }
  }

  for (size_t i = 0; i < 2; ++i) {
    const double z = g.teethReal[i], x = in.shift[i];
    if (2 * x + z == 0) {
      run.outcome = GeometryOutcome::NoPinSum;
      return run;
    }
    const double w = 2 * (kPi / (2 * z) - k.invAlpha - 2 * x * tanA / z);
    const double cosContact = z * cosA / (z + 2 * x);
    bool ok = false;
    if (cosContact > 0 && cosContact < 1) {
      g.pinContactAngle[i] = AcosDeg(cosContact);
      const double phi = std::tan(g.pinContactAngle[i] * kDegToRad) + w / 2;
      g.pinCentreAngle[i] = phi;
      g.pinDia[i] = z * m * cosA * (std::tan(phi) - phi + w / 2);
      if (std::cos(phi) != 0) {
        g.overPin[i] = MeasurementOver(z, m, cosA, phi, g.pinDia[i]);
        ok = true;
      }
    }
    if (!ok) {
      g.pinDia[i] = g.overPin[i] = 0;
      g.error[i] = 1;
    }
  }

  for (size_t i = 0; i < 2; ++i) {
    g.undercutXu[i] = 1 - g.teethReal[i] * sinA * sinA / 2;
    g.kind[i] = in.shift[i] != 0 ? "転位平歯車" : "標準平歯車";
  }
  g.speedRatio = {z1 / z2, z2 / z1};
  g.clearance = k.clearanceCoef * m;

  FormatResultTexts(in, k, g);
  if (x1 == 0 && x2 == 0) {
    for (int i : {7, 9, 16, 17, 52, 53}) g.resultText[static_cast<size_t>(i)].clear();
  }
  for (size_t i = 0; i < 2; ++i) {
    const double z = g.teethReal[i], x = in.shift[i];
    const bool undercut = (z < 17 && x == 0) || (x != 0 && g.undercutXu[i] > x);
    g.resultText[48 + i] = undercut ? "  有り" : "  無し";
    g.resultText[50 + i] = g.tipThickness[i] > 0 ? "  無し" : "  有り";
  }

  if (g.error[0] == 1) run.message = "小歯車転位係数が過小です．";
  if (g.error[1] == 1) run.message = "大歯車転位係数が過小です．";
  if (run.message.empty()) run.message = ImpossiblePairMessage(g);
  if (!run.message.empty()) {
    run.outcome = GeometryOutcome::Refused;
    return run;
  }
  // The boxes show the ideal pins to four decimals: the measurements are
  // those over the pins as shown, however the window came to show them.
  for (int i = 0; i < 2; ++i) ApplyOverPinText(in, k, i, g.resultText[static_cast<size_t>(42 + i)], g);
  run.outcome = GeometryOutcome::Published;
  return run;
}

bool OverPinForPin(const GearPairInput& in, const GearConstants& k, int gear, double pin, double& measurement) {
  const size_t i = gear == 0 ? 0 : 1;
  const double m = in.module, z = in.teeth[i], x = in.shift[i];
  const double alpha = k.pressureAngleRad;
  const double cosA = std::cos(alpha), tanA = std::tan(alpha);
  const double invPhi = pin / (m * z * cosA) - kHalfPi / z + (tanA - alpha) + 2 * x * tanA / z;
  const double phi = StepAngleForInvolute(invPhi, FullPass::Keep) * kDegToRad;
  if (std::cos(phi) == 0) return false;
  measurement = MeasurementOver(z, m, cosA, phi, pin);
  return true;
}

std::string OverPinText(double measurement) {
  return FixedText(std::floor((measurement + 0.00005) * 10000) / 10000, 4);
}

bool ApplyOverPinText(const GearPairInput& in, const GearConstants& k, int gear, const std::string& boxText,
                      GearGeometry& g) {
  if (boxText.empty()) return false;
  const size_t i = gear == 0 ? 0 : 1;
  const double pin = BoxNumber(boxText);
  g.pinDia[i] = pin;
  double dm = 0;
  if (OverPinForPin(in, k, gear, pin, dm)) g.overPin[i] = dm;
  for (size_t j = 0; j < 2; ++j) g.resultText[44 + j] = OverPinText(g.overPin[j]);
  return true;
}

}  // namespace zel::gear
