// Shared pieces of the shaft file tests.
#pragma once

#include <string>

#include "shaft/core/shaft_model.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::testing_files {

// A shaft of n nodes with distinct values in every stored field.
inline ShaftModel SampleModel(int n) {
  ShaftModel m;
  m.NodeCount = n;
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
    const double k = static_cast<double>(i);
    m.NodeX[i] = 12.5 * (k - 1);
    m.NodeSupport[i] = i == 1 ? kSupportSimple : i == static_cast<size_t>(n) ? kSupportFixed
                                                                           : kSupportFree;
    m.DiaOut[i] = 20 + k;
    m.DiaIn[i] = k == 2 ? 5 : 0;
    m.LoadF[i] = 1000 * k;
    m.LoadD[i] = -.25 * k;
    m.LoadM[i] = k / 100000;  // exact at 15 digits, written in exponent form
    m.LoadT[i] = 2.5e20 * k;
    m.LoadE[i] = 0.125 * k;
    m.SecA[i] = 314.159265358979 + k;
    m.SecZ[i] = 785.398163397448 + k;
    m.SecZp[i] = 1570.79632679490 + k;
    m.SecI[i] = 7853.98163397448 + k;
  }
  m.MatName = "S45C";
  m.MatE = "205800";
  m.MatG = "79380";
  m.MatDensity = "7.85";
  m.MatSymbol = "S45C-H";
  m.MatStrengthBend = "300";
  m.MatStrengthShear = "180";
  m.MatStrengthTorsion = "170";
  m.AccuracyIndex = 3;
  m.AccuracyText = "任意";
  m.DivSetting = 8;
  m.SelfWeightOn = 1;
  m.GravityText = "1.5";
  return m;
}

}  // namespace zel::testing_files
