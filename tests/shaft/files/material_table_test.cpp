// The shaft calculator's material table without a window.
#include "shaft/files/shaft_material_table.h"

#include <gtest/gtest.h>

#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

TEST(ShaftMaterialTable, RowsInFileOrderWithoutHeadingAndBlankLines) {
  const auto rows = ReadShaftMaterialTable(testing_paths::Fixture("shaft/files/fixtures/materials/"));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  const ShaftMaterialRow& steel = (*rows)[0];
  EXPECT_EQ(steel.Name, "一般構造用鋼");
  EXPECT_EQ(steel.Symbol, "SS400");
  EXPECT_EQ(steel.E, 210000);
  EXPECT_EQ(steel.G, 81000);
  EXPECT_EQ(steel.Density, 7.85);  // field 6: Poisson's ratio is passed over
  EXPECT_EQ(steel.StrengthM, 400);
  EXPECT_EQ(steel.StrengthS, 231);
  EXPECT_EQ(steel.StrengthT, 231);
  EXPECT_EQ((*rows)[1].Name, "炭素鋼 S45C 焼入焼戻し");
  EXPECT_EQ((*rows)[1].StrengthM, 690);
  // Values left empty read as 0.
  const ShaftMaterialRow& brass = (*rows)[2];
  EXPECT_EQ(brass.E, 103000);
  EXPECT_EQ(brass.G, 0);
  EXPECT_EQ(brass.StrengthM, 200);
  EXPECT_EQ(brass.StrengthS, 0);
  EXPECT_EQ(brass.StrengthT, 0);
}

TEST(ShaftMaterialTable, LinesOfAnotherLayoutRefuseTheTable) {
  // Another shipped table under the material table's name gives no
  // material: texts where values belong, numbers or nothing as names.
  for (const char* other : {"CHAIN.CSV", "KOUSA_J.CSV", "KOUSA_A.csv", "MAT_BANE.CSV", "BELT.CSV", "GD2_MAT.CSV",
                            "Neji_Nami.CSV", "MAT_GEAR.CSV"}) {
    TempFolder dir;
    const auto bytes = ReadFileBytes(testing_paths::ShippedData(std::string("Default/") + other));
    ASSERT_TRUE(bytes) << other;
    ASSERT_TRUE(WriteFileAtomic(dir.path() + kShaftMaterialFile, *bytes));
    const auto none = ReadShaftMaterialTable(dir.path());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty()) << other;
  }

  TempFolder mixed;
  WriteCp932Text(mixed.path() + kShaftMaterialFile,
                 "材質名,記号\r\n"
                 "鋼,S45C,p(mm),81000,0.3,7.85,690,398,398\r\n"
                 "25,6.35,3.3,3.1,4.8,4.85,2.31,9.1,6.4\r\n"
                 "黄銅,C2600,103000,38000,0.35,8.5,200,115,115\r\n");
  // Such lines among materials refuse the table: passing over them would
  // move "黄銅" into the row a data file names for another material.
  TableNotes notes;
  const auto rows = ReadShaftMaterialTable(mixed.path(), &notes);
  ASSERT_TRUE(rows.has_value());
  EXPECT_TRUE(rows->empty());
  EXPECT_EQ(notes.SpoiltLine, 2);
}

TEST(ShaftMaterialTable, MissingFileGivesNothing) {
  TempFolder dir;
  EXPECT_FALSE(ReadShaftMaterialTable(dir.path()).has_value());
}

TEST(ShaftMaterialTable, ShippedTableStartsWithTheDefaultMaterial) {
  const auto rows = ReadShaftMaterialTable(testing_paths::ShippedData("Default/"));
  ASSERT_TRUE(rows.has_value());
  ASSERT_FALSE(rows->empty());
  EXPECT_EQ(rows->front().Name, "一般構造用鋼");
  for (const ShaftMaterialRow& r : *rows) EXPECT_GT(r.E, r.G) << r.Name;
}

// Under engineering units the strength itself in kgf/mm², not a whole number
// of it (690 N/mm² is 70.36, not 70): the same shaft gives the same results.
TEST(MaterialBoxText, TheConvertedValueUnderEngineeringUnits) {
  EXPECT_EQ(MaterialBoxText(400, true), "40.7886485191171");
  EXPECT_EQ(MaterialBoxText(690, true), "70.3604186954771");
  EXPECT_EQ(MaterialBoxText(400, false), "400");
  EXPECT_EQ(MaterialBoxText(210000, true), "21414.0404725365");
  EXPECT_EQ(MaterialBoxText(7.85, false), "7.85");
}

}  // namespace
}  // namespace zel
