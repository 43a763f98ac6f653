// The material table reader and the table shipped with the program.
#include "gear/core/gear_materials.h"

#include <gtest/gtest.h>

#include "common/textio.h"
#include "tests/support/test_paths.h"

namespace zel::gear {
namespace {

TEST(MaterialTable, ReadsAtMostThreeHundredRows) {
  std::string content = "a,b,c,d,e\r\n";
  for (int r = 1; r <= 301; ++r) content += "M" + std::to_string(r) + ",x\r\n";
  const auto t = ParseMaterialTable(content);
  EXPECT_EQ(t.Count(), 300);
  EXPECT_EQ(t.Field(300, 1), "M300");
  EXPECT_EQ(t.titles[0], "No");
  EXPECT_EQ(t.titles[5], "e");
  EXPECT_EQ(t.titles[6], "");
  EXPECT_EQ(t.titles[11], "");
}

TEST(MaterialTable, EmptyLineIsARowAndFieldsStandAsTheyAre) {
  const auto t = ParseMaterialTable("t\n\n \"A\" ,,,,,245,490,,調質歯車,206000,0.3,extra\n");
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Field(1, 1), "");
  EXPECT_EQ(t.Field(2, 1), " \"A\" ");
  EXPECT_EQ(t.Field(2, 11), "0.3");
  EXPECT_FALSE(MaterialValuesOf(t, 1));
  EXPECT_FALSE(MaterialValuesOf(t, 3));
  EXPECT_FALSE(MaterialValuesOf(t, 0));
  const auto v = MaterialValuesOf(t, 2);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->sigmaFlim, 245);
  EXPECT_EQ(v->gearKind, "調質歯車");
  EXPECT_EQ(ParseMaterialTable("").Count(), 0);
}

TEST(MaterialTable, RowsOfAnotherLayoutAreNotRated) {
  // The chain table under the material table's name: its rows stand in the
  // grid as texts, but none is a material to rate (numbers as designations,
  // a modulus of 0).
  const auto chain = ReadTextFile(testing_paths::ShippedData("Default/CHAIN.CSV"));
  ASSERT_TRUE(chain);
  const auto t = ParseMaterialTable(*chain);
  ASSERT_GT(t.Count(), 10);
  for (int r = 1; r <= t.Count(); ++r) EXPECT_FALSE(MaterialValuesOf(t, r)) << r;

  const auto rows = ParseMaterialTable(
      "t\n"
      "25,,,,,245,490,,調質歯車,206000,0.3\n"
      "A,,,,,245,490,,調質歯車,0,0.3\n"
      "B,,,,,245,490,,調質歯車,206000,1\n"
      "C,,,,,245,490,,調質歯車,206000,0.3\n");
  EXPECT_FALSE(MaterialValuesOf(rows, 1));
  EXPECT_FALSE(MaterialValuesOf(rows, 2));
  EXPECT_FALSE(MaterialValuesOf(rows, 3));
  EXPECT_TRUE(MaterialValuesOf(rows, 4));
}

TEST(MaterialTable, ShippedTableRatesEveryRow) {
  const auto text = ReadTextFile(testing_paths::ShippedData("Default/MAT_GEAR.CSV"));
  ASSERT_TRUE(text);
  const auto t = ParseMaterialTable(*text);
  for (int f = 1; f <= kMaterialFields; ++f) EXPECT_NE(t.titles[static_cast<size_t>(f)], "") << f;
  for (int r = 1; r <= t.Count(); ++r) EXPECT_TRUE(MaterialValuesOf(t, r)) << r;
}

}  // namespace
}  // namespace zel::gear
