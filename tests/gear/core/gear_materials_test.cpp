// The material table reader and the table shipped with the program.
#include "gear/core/gear_materials.h"

#include <gtest/gtest.h>

#include "common/textio.h"
#include "tests/support/test_paths.h"

namespace zel::gear {
namespace {

constexpr const char* kTitles = "材質,記号,硬さ(HB),熱処理,歯面硬さ,σFlim,σHlim,備考,歯車種別,E,ν\r\n";

TEST(MaterialTable, ReadsEveryRow) {
  std::string content = kTitles;
  for (int r = 1; r <= 320; ++r) content += "M" + std::to_string(r) + ",,,,,245,490,,調質歯車,206000,0.3\r\n";
  const auto t = ParseMaterialTable(content);
  EXPECT_EQ(t.Count(), 320);
  EXPECT_EQ(t.Field(320, 1), "M320");
  EXPECT_EQ(t.titles[0], "No");
  EXPECT_EQ(t.titles[5], "歯面硬さ");
  EXPECT_EQ(t.titles[11], "ν");
}

// Only a line the rating can take is a material. Fields stand as they are,
// empty fields after the eleventh are passed over, and so is a blank line.
TEST(MaterialTable, FieldsStandAsTheyAre) {
  const auto t = ParseMaterialTable(std::string(kTitles) +
                                    "\r\n"  // blank
                                    " \"F\" ,S45C,200,,,245,490,,調質歯車,206000,0.3,, \r\n"
                                    "G,,,,,208,535,,表面硬化歯車,206000,0.3\r\n");
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Field(1, 1), "F");  // a spreadsheet's quotes
  EXPECT_EQ(t.Field(1, 11), "0.3");
  EXPECT_EQ(t.Field(2, 1), "G");
  const auto v = MaterialValuesOf(t, 1);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->hardness, 200);
  EXPECT_EQ(v->sigmaFlim, 245);
  EXPECT_EQ(v->gearKind, "調質歯車");
  EXPECT_TRUE(MaterialValuesOf(t, 2));
  EXPECT_FALSE(MaterialValuesOf(t, 0));
  EXPECT_FALSE(MaterialValuesOf(t, 3));
  EXPECT_EQ(ParseMaterialTable("").Count(), 0);
}

// A line that is no material between two materials would move the second
// into its row, which a data file names by number: the table is refused,
// the line named.
TEST(MaterialTable, ALineThatIsNoMaterialRefusesTheTable) {
  for (const char* line : {
           "25,,,,,245,490,,調質歯車,206000,0.3",  // number as designation
           ",,,,,245,490,,調質歯車,206000,0.3",    // no designation
           "A,,,,,x,490,,調質歯車,206000,0.3",     // σFlim a text
           "B,,,,,245,,,調質歯車,206000,0.3",      // σHlim empty
           "C,,,,,245,490,,調質歯車,0,0.3",        // E not above 0
           "D,,,,,245,490,,調質歯車,206000,1",     // ν not within ±1
           "E,,,,,245,490,,調質歯車,206000",       // no ν
           "H,,,,,245490,,調質歯車,206000,0.3",    // a separator lost
           "I,,,,,245,490,,調質歯車,206000,0.3,x",  // a field after the eleventh
           "J,,25?250,,,245,490,,調質歯車,206000,0.3",  // a hardness that is no number
           "K,,,,,245,490,,調質歯車 ,206000,0.3",  // a gear kind of another text
           "L,,,,,245,490,,￡ｲ質歯車,206000,0.3",  // a stray byte before "調"
           "M,,,,,245,490,,表面硬化,206000,0.3",
       }) {
    TableNotes notes;
    const auto t = ParseMaterialTable(std::string(kTitles) + "G,,,,,208,535,,表面硬化歯車,206000,0.3\r\n" + line +
                                          "\r\nG,,,,,208,535,,表面硬化歯車,206000,0.3\r\n",
                                      &notes);
    EXPECT_EQ(t.Count(), 0) << line;
    EXPECT_EQ(notes.SpoiltLine, 3) << line;
  }
}

// The chain table under the material table's name: no line of it is a
// material, and its title lines ("呼び番号", "ISO", "p(mm)") are no titles of
// the grid.
TEST(MaterialTable, TheChainTableGivesNoRowAndNoTitles) {
  const auto chain = ReadTextFile(testing_paths::ShippedData("Default/CHAIN.CSV"));
  ASSERT_TRUE(chain);
  const auto t = ParseMaterialTable(*chain);
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.titles[0], "No");
  for (int f = 1; f <= kMaterialFields; ++f) EXPECT_EQ(t.titles[static_cast<size_t>(f)], "") << f;
  // A title line alone is no table of materials either.
  EXPECT_EQ(ParseMaterialTable(kTitles).titles[1], "");
}

TEST(MaterialTable, ShippedTableRatesEveryRow) {
  const auto text = ReadTextFile(testing_paths::ShippedData("Default/MAT_GEAR.CSV"));
  ASSERT_TRUE(text);
  const auto t = ParseMaterialTable(*text);
  for (int f = 1; f <= kMaterialFields; ++f) EXPECT_NE(t.titles[static_cast<size_t>(f)], "") << f;
  EXPECT_EQ(t.Count(), static_cast<int>(SplitLines(*text).size()) - 1);
  for (int r = 1; r <= t.Count(); ++r) EXPECT_TRUE(MaterialValuesOf(t, r)) << r;
}

}  // namespace
}  // namespace zel::gear
