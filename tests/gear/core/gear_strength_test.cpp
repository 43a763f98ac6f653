// The strength rating: its factor tables at their band edges, the worked
// forces and powers of the three stages, and where a run stops with the rows
// it leaves filled.
#include "gear/core/gear_strength.h"

#include <cmath>
#include <gtest/gtest.h>

#include "common/format.h"
#include "tests/gear/core/gear_worked_pair.h"

namespace zel::gear {
namespace {

double Round(double v, int decimals) { return std::round(v * std::pow(10, decimals)) / std::pow(10, decimals); }

TEST(GearStrengthFactors, FormFactorToFourDecimals) {
  const struct {
    double z, x, yf;
  } cases[] = {{20, 0, 2.8040}, {16, 0, 3.0316}, {12, 0, 3.4659}, {100, 0, 2.1959}, {16, 0.5, 2.2235}, {20, -0.3, 3.4563}};
  for (const auto& c : cases) {
    const auto yf = HagataKeisuu(c.z, c.x);
    ASSERT_TRUE(yf) << c.z;
    EXPECT_EQ(Round(*yf, 4), c.yf) << c.z << " " << c.x;
  }
  // A pair the Newton steps cannot settle on is out of range, not a hang.
  EXPECT_FALSE(HagataKeisuu(2, 1.6));
}

TEST(GearStrengthFactors, DynamicLoadBandsIncludeTheirUpperBound) {
  EXPECT_EQ(DynamicLoadFactor(0, 3), 0);
  EXPECT_EQ(DynamicLoadFactor(0, 3.01), 1.0);
  EXPECT_EQ(DynamicLoadFactor(2, 18), 1.5);
  EXPECT_EQ(DynamicLoadFactor(2, 18.01), 0);
  EXPECT_EQ(DynamicLoadFactor(1, 40), 1.5);
  EXPECT_EQ(DynamicLoadFactor(4, 1), 1.0);
  EXPECT_EQ(DynamicLoadFactor(7, 1), 0);
}

TEST(GearStrengthFactors, HardnessClassesAndLifeFactors) {
  MaterialValues m;
  m.hardness = 220;
  EXPECT_EQ(HardnessClass(m), 1);
  m.hardness = 220.5;
  EXPECT_EQ(HardnessClass(m), 2);
  m.hardness = 120;
  EXPECT_EQ(HardnessClass(m), 0);
  m.designation = "SCM415 浸炭焼入れ";
  EXPECT_EQ(HardnessClass(m), 3);
  EXPECT_EQ(LifeFactor(1, 3), 1.5);
  EXPECT_EQ(LifeFactor(2, 1), 1.2);
  EXPECT_EQ(LifeFactor(3, 2), 1.1);
  EXPECT_EQ(LifeFactor(4, 3), 1.0);
  EXPECT_EQ(SurfaceLifeFactor(3), 1.15);
  EXPECT_EQ(OverloadFactor(2, 2), 2.25);
}

TEST(GearStrengthFactors, LoadDistributionAtTheDocumentedRatios) {
  const struct {
    double r;
    int support;
    double khb;
  } cases[] = {{1.2, 3, 0},   {1.19, 3, 2.1425}, {1.6, 1, 0},  {1.6, 2, 0},   {1.59, 1, 2.0375}, {1.59, 2, 2.195},
               {2.0, 0, 2.1}, {2.01, 0, 0},      {2.01, 2, 0}, {0.3, 0, 1.0}, {0.3, 1, 1.05},    {0.3, 2, 1.2},
               {0.3, 3, 1.325}, {0.1, 0, 1.0},   {0.1, 1, 1.0}, {0.1, 2, 1.1}, {0.1, 3, 1.2},    {0.625, 0, 1.05625},
               {0.5, 4, 0}};
  for (const auto& c : cases) EXPECT_NEAR(LoadDistributionFactor(c.r, c.support), c.khb, 1e-12) << c.r << " " << c.support;
}

TEST(GearStrengthFactors, NylonFormFactorAndStress) {
  const struct {
    double z, y;
  } cases[] = {{13, 0.4415}, {32, 0.617},  {45, 0.6755}, {500, 0.80263}, {3000, 0.823},
               {4000, 0.83115}, {12, 0.415}, {11, 0.4415}, {8, 0.521}, {10, 0.468}};
  for (const auto& c : cases) EXPECT_NEAR(HagataKeisuuNylon(c.z), c.y, 5e-6) << c.z;
}

// A table of two rows: a through-hardened steel and a carburised one.
MaterialTable Table() {
  return ParseMaterialTable(
      "材料,記号,硬さHB,a,b,σFlim,σHlim,c,種別,E,ν\n"
      "S45C 調質,S45C,200,,,245,490,,調質歯車,206000,0.3\n"
      "SCM415 浸炭,SCM415,,,,400,1500,,表面硬化歯車,206000,0.3\n");
}

using testing::WorkedPair;

TEST(GearStrength, WorkedForcesAndPowers) {
  auto in = WorkedPair();
  in.seido = 4;  // "非修正４": Kv 1.3
  const auto r = CalcGearStrength(in, Table());
  ASSERT_EQ(r.stop, StrengthStop::Complete);
  EXPECT_EQ(Round(r.speed, 4), 2.5133);
  EXPECT_EQ(r.gearSpeed, "750");
  EXPECT_NEAR(r.formFactor[0], 3.0316, 5e-5);
  // σFlim 245, bF 20, YF 3.0316, ε 1.5, Kv 1.3, SF 1.2.
  EXPECT_EQ(Round(r.forceF[0], 1), 3108.2);
  EXPECT_EQ(Round(r.powerF, 4), 7.8119);
  // σHlim 490, dS 32, bH 20, u 2, ZL 1, ZR 0.7999, ZV 0.91766, ZH 2.4946, ZM 189.81, KHβ 1.05625.
  EXPECT_EQ(Round(r.forceH[0], 2), 135.57);
  EXPECT_EQ(Round(r.powerH, 5), 0.34073);
  EXPECT_EQ(r.surface[15], FormatSignificantTrim(1.05625));
  EXPECT_EQ(Round(std::stod(r.surface[4]), 2), 189.81);
  EXPECT_EQ(Round(std::stod(r.surface[3]), 4), 2.4946);
  EXPECT_EQ(Round(std::stod(r.surface[9]), 4), 0.7999);
  EXPECT_EQ(Round(std::stod(r.surface[11]), 5), 0.91766);
  // Dry nylon at 80 °C.
  EXPECT_EQ(r.nylon[0], FormatSignificantTrim(r.sigmaB));
  EXPECT_NEAR(r.sigmaB, 8.851, 1e-9);
  EXPECT_EQ(Round(r.forceN[0], 2), 178.08);
  EXPECT_EQ(Round(r.forceN[1], 2), 218.44);
  EXPECT_EQ(Round(r.powerN, 5), 0.44757);
  EXPECT_EQ(r.power[2], FormatSignificantTrim(r.powerN));
  // Both directions take two thirds of each force.
  in.kajuHoko = 1;
  EXPECT_NEAR(CalcGearStrength(in, Table()).forceF[0], r.forceF[0] * 2 / 3, 1e-9);
}

TEST(GearStrength, LubricantAndSpeedFits) {
  auto in = WorkedPair();
  in.dounendo = 0;  // 20 cSt
  in.materialRow = {1, 3};
  in.siji = 0;
  const auto r = CalcGearStrength(in, Table());
  ASSERT_EQ(r.stop, StrengthStop::Material);  // the table has no row 3
  in.materialRow = {1, 1};
  const auto t = CalcGearStrength(in, Table());
  EXPECT_EQ(Round(std::stod(t.surface[7]), 4), 0.8897);
  // The nylon stress per temperature, oiled and dry.
  const double oil[] = {22.598, 19.028, 16.178, 14.048, 12.638, 11.948};
  const double dry[] = {13.201, 11.271, 9.821, 8.851, 8.361, 8.351};
  for (int k = 0; k < 6; ++k) {
    in.ondoN = k;
    in.junkatuN = 0;
    EXPECT_NEAR(CalcGearStrength(in, Table()).sigmaB, oil[k], 1e-9);
    in.junkatuN = 1;
    EXPECT_NEAR(CalcGearStrength(in, Table()).sigmaB, dry[k], 1e-9);
  }
}

TEST(GearStrength, SurfaceFitsOfBothKinds) {
  // ZL 1 at 100 cSt for both kinds, 0.9057 at 20 cSt for the other kind;
  // ZV at 1 m/s; ZM of a steel pair.
  auto table = ParseMaterialTable(
      "t\n"
      "A,,,,,245,490,,調質歯車,206000,0.3\n"
      "B,,,,,245,490,,表面硬化歯車,206000,0.3\n");
  auto in = WorkedPair();
  in.materialRow = {1, 2};
  in.pair.teeth = {16, 32};
  in.speedText = std::to_string(60 * 1000 / (32 * 3.14159265358979));  // v = 1 m/s
  in.seido = 4;
  auto r = CalcGearStrength(in, table);
  ASSERT_EQ(r.stop, StrengthStop::Complete);
  EXPECT_NEAR(std::stod(r.surface[7]), 1.0, 1e-6);
  EXPECT_NEAR(std::stod(r.surface[8]), 1.0, 1e-6);
  EXPECT_NEAR(std::stod(r.surface[11]), 0.9, 1e-6);
  EXPECT_NEAR(std::stod(r.surface[12]), 0.955, 1e-6);  // the surface-hardened kind
  EXPECT_NEAR(std::stod(r.surface[4]), 189.8, 0.05);
  in.dounendo = 0;
  r = CalcGearStrength(in, table);
  EXPECT_EQ(Round(std::stod(r.surface[8]), 4), 0.9057);
}

// Where a run stops and which rows it leaves filled.
TEST(GearStrength, StopsLeaveTheRowsBeforeThem) {
  auto filled = [](const auto& rows) {
    std::vector<int> out;
    for (size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].empty()) out.push_back(static_cast<int>(i));
    return out;
  };
  const auto table = Table();
  struct Case {
    const char* name;
    void (*change)(StrengthInput&);
    StrengthStop stop;
    bool beep;
    std::vector<int> bending, surface;
  };
  const std::vector<int> none;
  const Case cases[] = {
      {"no speed", [](StrengthInput& in) { in.speedText = "0"; }, StrengthStop::NoSpeed, false, none, none},
      {"empty speed", [](StrengthInput& in) { in.speedText = ""; }, StrengthStop::NoSpeed, false, none, none},
      {"no geometry", [](StrengthInput& in) { in.geometryValid = false; }, StrengthStop::NoGeometry, false, none, none},
      {"no contact", [](StrengthInput& in) { in.contactRatio = 0; }, StrengthStop::NoGeometry, false, none, none},
      {"form factor", [](StrengthInput& in) { in.pair.teeth = {2, 32}; in.pair.shift = {1.6, 0}; },
       StrengthStop::FormFactor, true, {0, 1, 2, 3}, {0}},
      {"no width", [](StrengthInput& in) { in.widthText[0] = "0"; in.widthText[1] = "1"; }, StrengthStop::NoWidth,
       false, {0}, {0}},
      {"kv", [](StrengthInput& in) { in.seido = 0; }, StrengthStop::DynamicLoad, true,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0}},
      {"row beyond table", [](StrengthInput& in) { in.materialRow[1] = 100; }, StrengthStop::Material, true,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0}},
      {"sf 0", [](StrengthInput& in) { in.safetyFText = "0"; }, StrengthStop::BendingSafety, false,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0}},
      {"khb", [](StrengthInput& in) { in.siji = 3; in.widthText = {"60", "60"}; }, StrengthStop::LoadDistribution,
       true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"sh 0", [](StrengthInput& in) { in.safetyHText = "abc"; }, StrengthStop::SurfaceSafety, false,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
  };
  for (const auto& c : cases) {
    auto in = WorkedPair();
    c.change(in);
    const auto r = CalcGearStrength(in, table);
    EXPECT_EQ(r.stop, c.stop) << c.name;
    EXPECT_EQ(r.beep, c.beep) << c.name;
    EXPECT_EQ(filled(r.bending), c.bending) << c.name;
    EXPECT_EQ(filled(r.surface), c.surface) << c.name;
    // The nylon rating needs speed and widths only: it is given wherever
    // the metal rating stopped after them.
    const bool nylon = c.stop != StrengthStop::NoSpeed && c.stop != StrengthStop::NoGeometry &&
                       c.stop != StrengthStop::NoWidth;
    EXPECT_EQ(filled(r.power), nylon ? std::vector<int>{2} : none) << c.name;
    EXPECT_EQ(filled(r.nylon).size(), nylon ? 9u : 0u) << c.name;
    EXPECT_EQ(r.gearSpeed.empty(), c.stop == StrengthStop::NoSpeed || c.stop == StrengthStop::NoGeometry) << c.name;
  }
  auto in = WorkedPair();
  in.seido = 0;
  EXPECT_EQ(CalcGearStrength(in, table).bending[9], kOutOfRange);
  in = WorkedPair();
  in.materialRow = {3, 100};
  auto r = CalcGearStrength(in, table);
  EXPECT_EQ(r.bending[11], kOutOfRange);  // no row 3
  EXPECT_EQ(r.bending[12], kOutOfRange);  // no row 100
  in.materialRow = {1, 3};
  r = CalcGearStrength(in, table);
  EXPECT_EQ(r.bending[11], " 245");
  EXPECT_EQ(r.bending[12], kOutOfRange);
}

// A material table of its title line only rates no metal gear: the
// allowable stresses stay blank rather than reading as a factor out of its
// table, nothing beeps, and the nylon gear is rated as with any table.
TEST(GearStrength, ATableWithoutRowsRatesTheNylonGearOnly) {
  const MaterialTable empty = ParseMaterialTable("材料,記号,硬さHB,a,b,σFlim,σHlim,c,種別,E,ν\n");
  ASSERT_EQ(empty.Count(), 0);
  const StrengthInput in = WorkedPair();
  const auto r = CalcGearStrength(in, empty);
  EXPECT_EQ(r.stop, StrengthStop::NoMaterials);
  EXPECT_FALSE(r.beep);
  EXPECT_EQ(r.bending[11] + r.bending[12], "");
  for (const std::string& row : r.bending) EXPECT_NE(row, kOutOfRange);
  EXPECT_EQ(r.power[0] + r.power[1], "");
  const auto full = CalcGearStrength(in, Table());
  EXPECT_EQ(r.nylon, full.nylon);
  EXPECT_EQ(r.power[2], full.power[2]);
  EXPECT_EQ(Round(r.powerN, 5), Round(full.powerN, 5));
}

TEST(GearMaterials, AStoredRowBeyondTheTableSelectsRowOne) {
  const MaterialTable two = Table();
  const MaterialTable empty = ParseMaterialTable("t\n");
  struct Case {
    const MaterialTable* table;
    int stored, used;
  };
  const Case cases[] = {{&two, 1, 1}, {&two, 2, 2}, {&two, 100, 1}, {&two, 3, 1}, {&two, 0, 1},
                        {&two, -5, 1}, {&empty, 100, 100}, {&empty, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(UsableMaterialRow(c.stored, *c.table), c.used) << c.stored << " of " << c.table->Count();
  }
}

TEST(GearStrength, EffectiveWidths) {
  auto in = WorkedPair();
  in.widthText = {"20", "30"};
  auto r = CalcGearStrength(in, Table());
  EXPECT_EQ(r.widthF, (std::array<double, 2>{20, 22}));
  in.widthText = {"20", "22"};
  r = CalcGearStrength(in, Table());
  EXPECT_EQ(r.widthF, (std::array<double, 2>{20, 22}));
  in.widthText = {"30", "20"};
  r = CalcGearStrength(in, Table());
  EXPECT_EQ(r.widthF, (std::array<double, 2>{22, 20}));
}

}  // namespace
}  // namespace zel::gear
