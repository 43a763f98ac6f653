/*
 * Checks the shaft's input data without running a calculation: section values derived from
 * diameters, the clearing and resetting of a model, and the conversion between unit systems. The
 * tests first plant marker values, so that a field left untouched can be told from one that was
 * rewritten. Arrays are used from index 1, and entries past NodeCount do not count as part of the
 * shaft.
 */
#include "shaft/core/shaft_model.h"

#include <gtest/gtest.h>

#include "common/format.h"

namespace zel {
namespace {

struct SectionCase {
  double dOut, dIn;
  double a, z, zp, i;
};

TEST(CalcSectionProperties, HollowAndSolidSections) {
  const SectionCase cases[] = {
      {50, 0, 1963.495408, 12271.84630, 24543.69261, 306796.1576},
      {50, 30, 1256.637061, 10681.41502, 21362.83004, 267035.3756},
      // No section: inner as large as or larger than outer, or no outer.
      {40, 40, 0, 0, 0, 0},
      {20, 25, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ShaftModel m;
    m.DiaOut[3] = c.dOut;
    m.DiaIn[3] = c.dIn;
    // Where there is no section, zeros have to be written; returning early would leave the 99s
    // standing.
    m.SecA[3] = m.SecZ[3] = m.SecZp[3] = m.SecI[3] = m.SecIp[3] = 99;  // stale values
    CalcSectionProperties(m, 3);
    SCOPED_TRACE(testing::Message() << c.dOut << "/" << c.dIn);
    EXPECT_NEAR(m.SecA[3], c.a, 1e-6);
    EXPECT_NEAR(m.SecZ[3], c.z, 1e-5);
    EXPECT_NEAR(m.SecZp[3], c.zp, 1e-5);
    EXPECT_NEAR(m.SecI[3], c.i, 1e-4);
    EXPECT_NEAR(m.SecIp[3], 2 * c.i, 2e-4);
  }
}

// The leading blank belongs to the formatted text and stands where a minus sign would.
TEST(CalcSectionProperties, TableShowsTheSolidSectionToSevenDigits) {
  ShaftModel m;
  m.DiaOut[1] = 50;
  CalcSectionProperties(m, 1);
  EXPECT_EQ(FormatSignificantTrim(m.SecA[1]), " 1963.495");
  EXPECT_EQ(FormatSignificantTrim(m.SecZ[1]), " 12271.85");
  EXPECT_EQ(FormatSignificantTrim(m.SecZp[1]), " 24543.69");
}

TEST(ShaftModelData, NewDataAndClearedLoads) {
  ShaftModel m;
  m.NodeCount = 3;
  // Index 0 is filled as well, because the reset is later compared over whole arrays.
  for (size_t i = 0; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
    m.NodeX[i] = m.DiaOut[i] = m.DiaIn[i] = 1;
    m.LoadF[i] = m.LoadD[i] = m.LoadM[i] = m.LoadT[i] = m.LoadE[i] = 2;
    m.SecA[i] = m.SecZ[i] = m.SecZp[i] = 3;
    m.NodeSupport[i] = kSupportFixed;
  }
  m.ShaftLength = 200;
  m.MatName = "S45C";
  m.ResultValid = 1;

  // Clearing works on a copy, so that the reset below still starts from a full model.
  ShaftModel cleared = m;
  ClearBendingLoads(cleared);
  for (size_t i = 1; i <= static_cast<size_t>(kShaftMaxNodes); ++i) {
    EXPECT_EQ(cleared.LoadF[i] + cleared.LoadD[i] + cleared.LoadM[i] + cleared.LoadE[i], 0) << i;
    EXPECT_EQ(cleared.LoadT[i], 2) << i;  // torsion stays
  }
  EXPECT_EQ(cleared.NodeX, m.NodeX);

  ResetShaftData(m);
  EXPECT_EQ(m.NodeCount, 0);
  EXPECT_EQ(ShaftModel::PerIndex<double>{}, m.NodeX);
  EXPECT_EQ(ShaftModel::PerIndex<double>{}, m.LoadT);
  EXPECT_EQ(ShaftModel::PerIndex<double>{}, m.SecZp);
  EXPECT_EQ(m.NodeSupport, ShaftModel().NodeSupport);
  EXPECT_EQ(m.ShaftLength, 0);
  EXPECT_EQ(m.MatName, "一般構造用鋼");
  EXPECT_EQ(m.ResultValid, 0);
}

// 98.0665 is ten times the factor 9.80665, so converted loads come out as 10 and 20. The text
// "12abc" counts as 12 and becomes 12 / 9.80665 = 1.2236….
TEST(ConvertShaftUnits, LoadsAndUnitBearingTextsFollowTheSystem) {
  ShaftModel m;  // SI units
  m.NodeCount = 2;
  for (size_t i = 1; i <= 3; ++i) {
    m.LoadF[i] = m.LoadD[i] = m.LoadM[i] = m.LoadT[i] = m.LoadE[i] = 98.0665 * static_cast<double>(i);
  }
  m.MatE = "205939.65";
  m.MatG = "";           // no record: stays empty
  m.MatDensity = "7.85";  // g/cm³ in both systems
  m.MatStrengthBend = "12abc";  // read as a box is read: its leading number
  m.MatStrengthShear = "98.0665";
  m.MatStrengthTorsion = "0";
  const ShaftModel si = m;

  ConvertShaftUnits(m, 1);
  EXPECT_EQ(m.UnitSystem, 1);
  EXPECT_EQ(m.UnitFactor, 1.0);
  for (size_t i = 1; i <= 2; ++i) {
    for (const double v : {m.LoadF[i], m.LoadD[i], m.LoadM[i], m.LoadT[i], m.LoadE[i]}) {
      EXPECT_NEAR(v, 10.0 * static_cast<double>(i), 1e-12) << i;
    }
  }
  EXPECT_EQ(m.LoadF[3], si.LoadF[3]);  // beyond the last node: not a load
  EXPECT_EQ(m.MatE, "21000");
  EXPECT_EQ(m.MatG, "");
  EXPECT_EQ(m.MatDensity, "7.85");
  EXPECT_EQ(m.MatStrengthBend, "1.22365945557351");
  EXPECT_EQ(m.MatStrengthShear, "10");
  EXPECT_EQ(m.MatStrengthTorsion, "0");

  // The same system again converts nothing.
  const ShaftModel eng = m;
  // A second division would turn 10 into about 1.02.
  ConvertShaftUnits(m, 1);
  EXPECT_EQ(m.LoadF, eng.LoadF);
  EXPECT_EQ(m.MatE, eng.MatE);

  // And back: every load returns to its value.
  ConvertShaftUnits(m, 0);
  EXPECT_EQ(m.UnitFactor, kGravityFactor);
  for (size_t i = 1; i <= 2; ++i) EXPECT_NEAR(m.LoadT[i], si.LoadT[i], 1e-12) << i;
  // The texts must return digit for digit, whereas the loads may differ by round-off.
  EXPECT_EQ(m.MatE, "205939.65");
  EXPECT_EQ(m.MatStrengthShear, "98.0665");
}

}  // namespace
}  // namespace zel
