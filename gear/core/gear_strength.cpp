#include "gear/core/gear_strength.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_helpers.h"
#include "gear/core/gear_math.h"

namespace zel::gear {

std::optional<double> HagataKeisuu(double z, double x) {
  const double alpha = 62.8318530717958 / 180;
  const double r = 0.375, hr = 1.25 - r;
  const double alphaA = ArcCos(std::cos(alpha) * z / (z + 2 * (x + 1)));
  const double psi = (kHalfPi + 2 * x * std::tan(alpha)) / z + Inv(alpha) - Inv(alphaA);
  const double gamma = alphaA - psi;
  double theta = kPi / 4;
  bool settled = false;
  for (int step = 0; step < 100; ++step) {
    const double next = theta - ThetaStd(theta, z, hr, alpha, r, x) / ThetaDash(theta, hr, x, z);
    const bool done = std::fabs(next / theta - 1) < 0.0005;
    theta = next;
    if (done) {
      settled = true;
      break;
    }
  }
  if (!settled || !std::isfinite(theta)) return std::nullopt;
  const double rho = (hr - x) / std::sin(theta) + r;
  const double hF = (z / 2) * (1 - std::cos(theta - kPi / 6)) + rho * std::sin(kPi / 6) +
                    (z / 2) * (std::cos(alpha) / std::cos(gamma) - 1);
  const double sF = 2 * ((z / 2) * std::sin(theta - kPi / 6) - rho * std::cos(kPi / 6));
  return 6 * hF * std::cos(gamma) / (sF * sF * std::cos(alpha));
}

double HagataKeisuuNylon(double z) {
  static const int t[20] = {12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 34, 38, 40, 50, 60, 75, 100, 150, 300, 3000};
  static const double y[20] = {0.415, 0.468, 0.503, 0.522, 0.544, 0.559, 0.572, 0.588, 0.597, 0.606,
                               0.628, 0.651, 0.657, 0.694, 0.713, 0.735, 0.757, 0.779, 0.801, 0.823};
  if (z <= 12) return y[0] - (y[1] - y[0]) / 2 * (z - 12);
  if (z >= 3000) return y[19] + (y[19] - y[18]) / 2700 * (z - 3000);
  int k = 1;
  while (t[k] < z) ++k;
  return y[k - 1] + (y[k] - y[k - 1]) / (t[k] - t[k - 1]) * (z - t[k - 1]);
}

double DynamicLoadFactor(int seidoIndex, double speed) {
  static const double table[7][7] = {
      {0, 0, 1.0, 1.0, 1.1, 1.2, 1.3},       {0, 1.0, 1.05, 1.1, 1.2, 1.3, 1.5},
      {1.0, 1.1, 1.15, 1.2, 1.3, 1.5, 0},    {1.0, 1.2, 1.3, 1.4, 1.5, 0, 0},
      {1.0, 1.3, 1.4, 1.5, 0, 0, 0},         {1.1, 1.4, 1.5, 0, 0, 0, 0},
      {1.2, 1.5, 0, 0, 0, 0, 0}};
  if (seidoIndex < 0 || seidoIndex > 6) return 0;
  static const double upper[6] = {1, 3, 5, 8, 12, 18};
  int band = 6;
  for (int b = 0; b < 6; ++b) {
    if (speed <= upper[b]) {
      band = b;
      break;
    }
  }
  return table[seidoIndex][band];
}

double OverloadFactor(int driverIndex, int drivenIndex) {
  static const double table[3][3] = {{1.0, 1.25, 1.75}, {1.25, 1.5, 2.0}, {1.5, 1.75, 2.25}};
  if (driverIndex < 0 || driverIndex > 2 || drivenIndex < 0 || drivenIndex > 2) return 0;
  return table[driverIndex][drivenIndex];
}

int HardnessClass(const MaterialValues& material) {
  if (material.designation.find("浸炭") != std::string::npos) return 3;
  if (material.hardness > 220) return 2;
  if (material.hardness > 120) return 1;
  return 0;
}

double LifeFactor(int kamiaiIndex, int hardnessClass) {
  static const double table[3][4] = {{1.0, 1.4, 1.5, 1.5}, {1.0, 1.2, 1.4, 1.5}, {1.0, 1.1, 1.1, 1.1}};
  if (kamiaiIndex >= 1 && kamiaiIndex <= 3 && hardnessClass >= 0 && hardnessClass <= 3)
    return table[kamiaiIndex - 1][hardnessClass];
  return 1.0;
}

double SurfaceLifeFactor(int kamiaiIndex) {
  static const double table[5] = {1.0, 1.5, 1.3, 1.15, 1.0};
  if (kamiaiIndex < 0 || kamiaiIndex > 4) return 1.0;
  return table[kamiaiIndex];
}

double LoadDistributionFactor(double ratio, int supportIndex) {
  // Rows 0.2 .. 2.0; a value marked only-approached stands at the row where
  // its support's range ends.
  static const double table[10][4] = {
      {1.0, 1.0, 1.1, 1.2},   {1.0, 1.1, 1.3, 1.45}, {1.05, 1.2, 1.5, 1.65}, {1.1, 1.3, 1.7, 1.85},
      {1.2, 1.45, 1.85, 2.0}, {1.3, 1.6, 2.0, 2.15}, {1.4, 1.8, 2.1, 0},     {1.5, 2.05, 2.2, 0},
      {1.8, 0, 0, 0},         {2.1, 0, 0, 0}};
  static const double rows[10] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};
  static const double rangeEnd[4] = {2.0, 1.6, 1.6, 1.2};
  if (supportIndex < 0 || supportIndex > 3) return 0;
  const auto s = static_cast<size_t>(supportIndex);
  if (ratio < 0.2) return table[0][s];
  if (supportIndex == 0) {
    if (ratio > 2.0) return 0;
    if (ratio == 2.0) return table[9][0];
  } else if (ratio >= rangeEnd[s]) {
    return 0;
  }
  for (size_t k = 0; k < 9; ++k) {
    if (ratio >= rows[k] && ratio < rows[k + 1]) {
      return table[k][s] + (ratio - rows[k]) * (table[k + 1][s] - table[k][s]) / 0.2;
    }
  }
  return 0;
}

namespace {

// What every stage takes from the page once speed and widths are known.
struct StageBase {
  double m = 0;
  std::array<double, 2> z{}, d{}, b{}, c{}, bF{};
  double v = 0;
};

// The metal stages, tooth-root bending and flank durability, in one run;
// gives where they stopped.
StrengthStop RateMetal(const StrengthInput& in, const MaterialTable& materials, const StageBase& s,
                       StrengthRating& out) {
  const double m = s.m, v = s.v;
  const std::array<double, 2>&z = s.z, &d = s.d, &b = s.b, &c = s.c, &bF = s.bF;
  const double ks = in.kajuHoko == 1 ? 2.0 / 3.0 : 1.0;
  out.bending[1] = FormatSignificantTrim(bF[0]);
  out.bending[2] = FormatSignificantTrim(bF[1]);

  for (size_t i = 0; i < 2; ++i) {
    const auto yf = HagataKeisuu(z[i], in.pair.shift[i]);
    if (!yf) {
      out.bending[3 + i] = kOutOfRange;
      out.beep = true;
      return StrengthStop::FormFactor;
    }
    out.formFactor[i] = *yf;
    out.bending[3 + i] = FormatSignificantTrim(*yf);
  }
  const double yEps = 1 / in.contactRatio;
  out.bending[5] = FormatSignificantTrim(yEps);

  const std::array<std::optional<MaterialValues>, 2> mat = {MaterialValuesOf(materials, in.materialRow[0]),
                                                            MaterialValuesOf(materials, in.materialRow[1])};
  std::array<double, 2> kl{1.0, 1.0};
  for (size_t i = 0; i < 2; ++i) {
    if (mat[i] && in.kamiai != 0 && in.kamiai != 4) kl[i] = LifeFactor(in.kamiai, HardnessClass(*mat[i]));
    out.bending[6 + i] = FormatSignificantTrim(kl[i]);
  }
  out.bending[8] = FormatSignificantTrim(1.0);

  const double kv = DynamicLoadFactor(in.seido, v);
  if (kv == 0) {
    out.bending[9] = kOutOfRange;
    out.beep = true;
    return StrengthStop::DynamicLoad;
  }
  out.bending[9] = FormatSignificantTrim(kv);
  const double ko = OverloadFactor(in.kafuka1, in.kafuka2);
  out.bending[10] = FormatSignificantTrim(ko);
  // A table of its title line only has nothing to rate a metal gear with:
  // the material grid says so, and the allowable stresses stay blank.
  if (materials.Count() == 0) return StrengthStop::NoMaterials;
  // A row that holds no numbers where the rating needs them stops the
  // rating like a factor out of its table.
  if (!mat[0] || !mat[1]) {
    for (size_t i = 0; i < 2; ++i) out.bending[11 + i] = mat[i] ? FormatSignificantTrim(mat[i]->sigmaFlim) : kOutOfRange;
    out.beep = true;
    return StrengthStop::Material;
  }
  out.bending[11] = FormatSignificantTrim(mat[0]->sigmaFlim);
  out.bending[12] = FormatSignificantTrim(mat[1]->sigmaFlim);
  out.bending[13] = FormatSignificantTrim(ks);

  const double sf = BoxNumber(in.safetyFText);
  if (!(sf > 0)) return StrengthStop::BendingSafety;
  for (size_t i = 0; i < 2; ++i) {
    out.forceF[i] = mat[i]->sigmaFlim * ks * m * bF[i] / out.formFactor[i] / yEps / 1.0 * kl[i] * 1.0 / kv / ko / sf;
    out.bending[14 + i] = FormatSignificantTrim(out.forceF[i]);
  }

  // Flank durability.
  const double dS = std::min(d[0], d[1]);
  const double bH = std::min(b[0] - 2 * c[0], b[1] - 2 * c[1]);
  const double u = z[0] < z[1] ? z[1] / z[0] : z[0] / z[1];
  out.surface[1] = FormatSignificantTrim(bH);
  out.surface[2] = FormatSignificantTrim(u);
  const double khl = SurfaceLifeFactor(in.kamiai);
  out.surface[6] = FormatSignificantTrim(khl);
  const double oil = BoxNumber(ListText(kDounendoList, in.dounendo));
  const double rough = BoxNumber(ListText(kArasaList, in.arasa));
  const double l = std::log(v);
  std::array<double, 2> zl{}, zr{}, zv{};
  for (size_t i = 0; i < 2; ++i) {
    if (mat[i]->gearKind == kThroughHardenedGear) {
      zl[i] = 8e-9 * oil * oil * oil - 6e-6 * oil * oil + 0.002 * oil + 0.852;
      zr[i] = 0.0016 * rough * rough - 0.0461 * rough + 1.1227;
      zv[i] = -0.0035 * l * l * l + 0.0289 * l * l - 0.0045 * l + 0.9;
    } else {
      zl[i] = 8e-9 * oil * oil * oil - 6e-6 * oil * oil + 0.0018 * oil + 0.872;
      zr[i] = 0.0006 * rough * rough - 0.019 * rough + 1.0496;
      zv[i] = -0.0005 * l * l * l + 0.0034 * l * l + 0.0143 * l + 0.955;
    }
    out.surface[7 + i] = FormatSignificantTrim(zl[i]);
    out.surface[9 + i] = FormatSignificantTrim(zr[i]);
    out.surface[11 + i] = FormatSignificantTrim(zv[i]);
  }
  out.surface[13] = FormatSignificantTrim(1.0);
  out.surface[14] = FormatSignificantTrim(1.0);
  const double zh = std::sqrt(2 / std::tan(in.workingAngleRad)) / std::cos(GearConstants().pressureAngleRad);
  out.surface[3] = FormatSignificantTrim(zh);
  const double zm = std::sqrt((1 / kPi) / ((1 - mat[0]->poisson * mat[0]->poisson) / mat[0]->youngE +
                                           (1 - mat[1]->poisson * mat[1]->poisson) / mat[1]->youngE));
  out.surface[4] = FormatSignificantTrim(zm);
  out.surface[5] = FormatSignificantTrim(1.0);
  const double khb = LoadDistributionFactor(bH / dS, in.siji);
  if (khb == 0) {
    out.surface[15] = kOutOfRange;
    out.beep = true;
    return StrengthStop::LoadDistribution;
  }
  out.surface[15] = FormatSignificantTrim(khb);
  out.surface[16] = FormatSignificantTrim(kv);
  out.surface[17] = FormatSignificantTrim(ko);
  const double sh = BoxNumber(in.safetyHText);
  if (!(sh > 0)) return StrengthStop::SurfaceSafety;
  out.surface[18] = FormatSignificantTrim(mat[0]->sigmaHlim);
  out.surface[19] = FormatSignificantTrim(mat[1]->sigmaHlim);
  for (size_t i = 0; i < 2; ++i) {
    const double k = zl[i] * khl * zr[i] * zv[i] * 1.0 * 1.0 / zh / zm / 1.0 / 1.0;
    out.forceH[i] = mat[i]->sigmaHlim * mat[i]->sigmaHlim * dS * bH * u / (u + 1) * k * k / khb / kv / ko / (sh * sh);
    out.surface[20 + i] = FormatSignificantTrim(out.forceH[i]);
  }
  out.powerF = std::min(out.forceF[0], out.forceF[1]) * v / 1000;
  out.powerH = std::min(out.forceH[0], out.forceH[1]) * v / 1000;
  out.power[0] = FormatSignificantTrim(out.powerF);
  out.power[1] = FormatSignificantTrim(out.powerH);
  return StrengthStop::Complete;
}

// Cast nylon: speed, widths, temperature and lubrication are all it takes.
void RateNylon(const StrengthInput& in, const StageBase& s, StrengthRating& out) {
  const double t = BoxNumber(ListText(kOndoNList, in.ondoN));
  const bool oiled = in.junkatuN == 0;
  out.sigmaB = oiled ? 0.0009 * t * t - 0.2325 * t + 26.888 : 0.0006 * t * t - 0.1325 * t + 15.611;
  out.speedFactor = oiled ? (s.v > 12 ? 0.85 : 1.0) : (s.v > 5 ? 0.75 : 1.0);
  out.nylon[0] = FormatSignificantTrim(out.sigmaB);
  out.nylon[1] = FormatSignificantTrim(s.v);
  out.nylon[2] = FormatSignificantTrim(out.speedFactor);
  for (size_t i = 0; i < 2; ++i) {
    out.nylon[3 + i] = FormatSignificantTrim(s.bF[i]);
    out.nylonY[i] = HagataKeisuuNylon(s.z[i]);
    out.nylon[5 + i] = FormatSignificantTrim(out.nylonY[i]);
    out.forceN[i] = s.m * out.nylonY[i] * s.bF[i] * out.sigmaB * out.speedFactor;
    out.nylon[7 + i] = FormatSignificantTrim(out.forceN[i]);
  }
  out.powerN = std::min(out.forceN[0], out.forceN[1]) * s.v / 1000;
  out.power[2] = FormatSignificantTrim(out.powerN);
}

}  // namespace

StrengthRating CalcGearStrength(const StrengthInput& in, const MaterialTable& materials) {
  StrengthRating out;
  // A rating needs a pair the geometry took and a path of contact.
  if (!in.geometryValid || !(in.contactRatio > 0)) return out;

  StageBase s;
  const double n1 = BoxNumber(in.speedText);
  if (!(n1 > 0)) {
    out.stop = StrengthStop::NoSpeed;
    return out;
  }
  s.m = in.pair.module;
  s.z = {static_cast<double>(in.pair.teeth[0]), static_cast<double>(in.pair.teeth[1])};
  s.d = {s.z[0] * s.m, s.z[1] * s.m};
  out.gearRpm = n1 * s.z[0] / s.z[1];
  out.gearSpeed = TrimBlanks(FormatSignificantTrim(out.gearRpm));
  s.v = n1 * s.d[0] * kPi / 60 / 1000;
  out.speed = s.v;
  out.bending[0] = out.surface[0] = FormatSignificantTrim(s.v);

  s.b = {BoxNumber(in.widthText[0]), BoxNumber(in.widthText[1])};
  s.c = {BoxNumber(in.reliefText[0]), BoxNumber(in.reliefText[1])};
  s.bF = s.b;
  if (std::fabs(s.b[0] - s.b[1]) > s.m) {
    if (s.b[0] >= s.b[1]) {
      s.bF = {s.b[1] + s.m, s.b[1]};
    } else {
      s.bF = {s.b[0], s.b[0] + s.m};
    }
  }
  out.widthF = s.bF;
  if (!(s.bF[0] > 0) || !(s.bF[1] > 0)) {
    out.stop = StrengthStop::NoWidth;
    return out;
  }

  // The nylon rating needs nothing of the metal stages: it is given whenever
  // its own inputs are complete, wherever the metal rating stopped.
  const StrengthStop metal = RateMetal(in, materials, s, out);
  RateNylon(in, s, out);
  out.stop = metal;
  return out;
}

}  // namespace zel::gear
