// The gear, chain, belt and GD² calculators' shipped tables read the way the
// calculators read them, and used for their main job: the gear pair of the
// rating's worked example rated with one material of each group, a chain
// drive given a recommended chain, the belt kinds ending in the flat belt,
// and the densities of the GD² materials. scripts/data_tables.py --check
// (a test of its own) ties every row to its source values.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "belt/core/belt_kinds.h"
#include "chain/core/chain_selection.h"
#include "common/textio.h"
#include "gd2/core/gd2_table.h"
#include "gear/core/gear_strength.h"
#include "tests/gear/core/gear_worked_pair.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

std::string Shipped(const std::string& name) {
  const auto text = ReadTextFile(testing_paths::ShippedData("Default/" + name));
  EXPECT_TRUE(text) << name;
  return text.value_or("");
}

// The rating's worked pair with accuracy "非修正４" (Kv 1.3), SF 1.2 and
// SH 1.15, one material row for both gears.
gear::StrengthInput WorkedPair(int row, int kamiai) {
  gear::StrengthInput in = gear::testing::WorkedPair();
  in.materialRow = {row, row};
  in.kamiai = kamiai;
  in.seido = 4;
  return in;
}

TEST(ShippedGearMaterials, OneRowOfEachGroupRatesTheWorkedPair) {
  const gear::MaterialTable table = gear::ParseMaterialTable(Shipped("MAT_GEAR.CSV"));
  ASSERT_EQ(table.Count(), 20);
  // Expected values from the rating's formulas evaluated apart from the
  // program: allowable forces of the pinion by bending and by flank
  // durability (N), and the two allowable powers (kW).
  const struct {
    int row;
    int kamiai;
    const char* symbol;
    double forceF, forceH, powerF, powerH;
  } cases[] = {
      // Induction-hardened carbon steel, σFlim 245: the worked force 3108.2 N
      // and 7.8119 kW of the bending rating's example.
      {4, 4, "S43C～S48C", 3108.24356, 830.436928, 7.8118681, 2.08711564},
      {6, 4, "S45C", 2702.26889, 173.299703, 6.79154247, 0.43554966},      // through-hardened, ISO MQ
      {10, 4, "SCM415", 5391.85107, 1831.66659, 13.5511998, 4.60348024},   // carburized
      {13, 4, "SACM645", 5328.41753, 1271.99069, 13.3917739, 3.19686128},  // nitrided
      {16, 4, "SCM440", 4224.6739, 840.332812, 10.6177636, 2.11198671},    // induction-hardened alloy, σHlim ML
      {17, 4, "FC250", 748.515796, 124.51254, 1.88122538, 0.312934146},    // grey cast iron: E 110000, ν 0.26
      {19, 4, "FCD500", 2397.78789, 169.854408, 6.02629825, 0.426890689},  // nodular cast iron
      // Up to 10⁴ cycles the life factors follow the hardness classes: field
      // 3 (HB 200: class 1, KL 1.4; HB 240: class 2, KL 1.5) and "浸炭" in
      // field 1 (class 3, KL 1.5); KHL 1.5 for all.
      {4, 1, "S43C～S48C", 4662.36534, 1868.48309, 11.7178022, 4.69601019},
      {6, 1, "S45C", 3783.17645, 389.924332, 9.50815946, 0.979986735},
      {10, 1, "SCM415", 8087.77661, 4121.24983, 20.3267997, 10.3578305},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.symbol);
    EXPECT_EQ(table.Field(c.row, 2), c.symbol);
    const gear::StrengthRating r = gear::CalcGearStrength(WorkedPair(c.row, c.kamiai), table);
    ASSERT_EQ(r.stop, gear::StrengthStop::Complete);
    EXPECT_NEAR(r.forceF[0], c.forceF, c.forceF * 1e-7);
    EXPECT_NEAR(r.forceH[0], c.forceH, c.forceH * 1e-7);
    EXPECT_NEAR(r.powerF, c.powerF, c.powerF * 1e-7);
    EXPECT_NEAR(r.powerH, c.powerH, c.powerH * 1e-7);
    EXPECT_EQ(r.bending[11], " " + table.Field(c.row, 6));
    EXPECT_EQ(r.surface[18], " " + table.Field(c.row, 7));
  }
  // Through-hardened flanks take the other set of curve fits.
  for (int row = 1; row <= table.Count(); ++row) {
    const bool surfaceHardened = table.Field(row, 9) == "表面硬化歯車";
    EXPECT_TRUE(surfaceHardened || table.Field(row, 9) == "調質歯車") << row;
  }
}

// Electric motor, smooth drive, 3.7 kW at 800 rpm on 17 teeth, one strand,
// minimum safety factor 7: chain 50 reaches 6.19, chain 60 10.28 and is the first.
TEST(ShippedChains, RecommendAChainForAnOrdinaryDrive) {
  const auto lines = ReadTextLines(testing_paths::ShippedData("Default/CHAIN.CSV"));
  ASSERT_TRUE(lines);
  const ChainTable table = ParseChainTable(*lines);
  ASSERT_EQ(table.size(), 14u);
  for (const ChainRow& row : table) {
    EXPECT_GT(row.FatigueLimit, 0) << row.Name;
    EXPECT_LT(row.FatigueLimit, row.BreakLoad) << row.Name;
  }
  SelectionInputs in;
  in.KikaiIndex = 0;
  in.JokenIndex = 0;
  in.PowerText = "3.7";
  in.NrpmText = "800";
  in.T1Text = " 17";
  in.RetuText = " 1";
  in.SRMinText = "7";
  in.T2Text = " 34";
  in.X2Text = "500";
  in.Y2Text = "0";
  in.KomaAText = " 0";
  in.YobiIndex = 5;  // chain 60, whose largest speed the table does not give
  SelectedChain held;
  const SelectionResult r = CalcChainSelection(in, table, held);
  EXPECT_EQ(r.LblYobi, "60");
  EXPECT_EQ(r.LblFt, " 8.81");
  EXPECT_EQ(r.LblSf, " 10.282");
  EXPECT_EQ(r.LblNmax, "－");
  EXPECT_FALSE(r.NmaxRed);
  // Chain 50 gives its largest speed, 6000 rpm.
  in.YobiIndex = 4;
  in.NrpmText = "6001";
  const SelectionResult fast = CalcChainSelection(in, table, held);
  EXPECT_EQ(fast.LblNmax, " 6000");
  EXPECT_TRUE(fast.NmaxRed);
}

TEST(ShippedBeltKinds, FourteenToothedKindsThenTheFlatBelt) {
  BeltModel m;
  ParseBeltKinds(Shipped("BELT.CSV"), m);
  ASSERT_EQ(m.BeltKindCount, 14);
  EXPECT_EQ(m.BeltKindName[14], "平ベルト");
  const struct {
    int index;
    const char* name;
    double pitch, correction;
  } kinds[] = {{0, "ＭＸＬ", 2.032, 0.762}, {10, "ＨＴＤ　２０Ｍ", 20, 4.722},
               {11, "Ｔ２．５", 2.5, 0.6}, {12, "Ｔ５", 5, 1.0}, {13, "Ｔ１０", 10, 2.14}};
  for (const auto& k : kinds) {
    EXPECT_EQ(m.BeltKindName[static_cast<size_t>(k.index)], k.name) << k.index;
    EXPECT_EQ(m.BeltKindPitch[static_cast<size_t>(k.index)], k.pitch) << k.index;
    EXPECT_EQ(m.BeltKindCorr[static_cast<size_t>(k.index)], k.correction) << k.index;
  }
}

TEST(ShippedGd2Materials, NamedOnceWithADensity) {
  const gd2::MaterialList list = gd2::ParseMaterialTable(Shipped("GD2_MAT.CSV"));
  ASSERT_EQ(list.Count(), 18);
  std::set<std::string> names;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& name = list.Names[static_cast<size_t>(i)];
    EXPECT_TRUE(names.insert(name).second) << name;
    const double density = std::stod(list.Densities[static_cast<size_t>(i)]);
    EXPECT_GT(density, 0.5) << name;
    EXPECT_LT(density, 9.0) << name;
  }
  // The names data files already hold stay first.
  EXPECT_EQ(list.Names[0], "炭素鋼・合金鋼");
  EXPECT_EQ(list.Names[5], "銅");
  EXPECT_EQ(list.Names[13], "ナイロン6（PA6）");
  EXPECT_EQ(list.Densities[13], "1.13");
}

}  // namespace
}  // namespace zel
