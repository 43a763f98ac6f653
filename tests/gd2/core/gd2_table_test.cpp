// The totals of the parts table, the material list and the undo lists.
#include "gd2/core/gd2_table.h"

#include <gtest/gtest.h>

#include <map>

#include "common/textio.h"
#include "gd2/core/gd2_undo.h"
#include "tests/support/test_paths.h"

namespace zel::gd2 {
namespace {

TEST(Gd2Table, TotalsSubtractCutOutsAndTakeTwoForms) {
  PartsTable t;
  t[0][kCellGD2] = "0.277441901";
  t[0][kCellMass] = " 6.165376";
  t[5][kCellGD2] = "-0.030826878";
  t[5][kCellMass] = "-1.5";
  const auto sums = SumTotals(t);
  EXPECT_NEAR(sums[0], 0.246615023, 1e-12);
  EXPECT_EQ(TotalTexts(sums, TotalsForm::NineDecimals)[0], "0.246615023");
  EXPECT_EQ(TotalTexts(sums, TotalsForm::Significant)[0], " 0.246615");
  EXPECT_EQ(TotalTexts(sums, TotalsForm::NineDecimals)[3], "4.665376");
  EXPECT_TRUE(HasTotalResult("-0.1"));
  EXPECT_FALSE(HasTotalResult("0"));
  EXPECT_FALSE(HasTotalResult(""));
}

TEST(Gd2Table, TheMaterialListSkipsItsTitleAndTakesEveryMaterial) {
  MaterialList m = ParseMaterialTable("材質,密度\r\n炭素鋼,7.85\r\n\"銅, 無酸素\",8.96\r\n");
  ASSERT_EQ(m.Count(), 2);
  EXPECT_EQ(m.Names[1], "銅, 無酸素");
  EXPECT_EQ(m.Densities[1], "8.96");
  EXPECT_EQ(ParseMaterialTable("材質,密度\r\n").Count(), 0);
  EXPECT_EQ(ParseMaterialTable("").Count(), 0);
  TableNotes cut;
  EXPECT_EQ(ParseMaterialTable("t\r\n銅,8.96\r\n鉄", &cut).Count(), 0);  // a record cut short
  EXPECT_EQ(cut.SpoiltLine, 3);
  std::string many = "t\r\n";
  for (int i = 0; i < 120; ++i) many += "m" + std::to_string(i) + ",1\r\n";
  EXPECT_EQ(ParseMaterialTable(many).Count(), 120);  // every material
}

TEST(Gd2Table, ARecordThatIsNoMaterialLeavesNoMaterial) {
  // A record that is no material (a text as the density, a number as the
  // name, no density above 0, a lost separator or line end) leaves the list
  // empty, as no record after it can be told apart. Among materials it
  // spoils the table, which the start-up names as unreadable; alone, or in
  // another table under the name, the file holds no material.
  const struct {
    std::string records;
    int spoiltLine;
  } cases[] = {
      {"炭素鋼,7.85\r\n一般構造用鋼,SS400\r\n", 3},
      {"炭素鋼7.85\r\n銅,8.96\r\n", 2},
      {"炭素鋼,7.85銅,8.96\r\nアルミ,2.7\r\n", 2},
      {"25,6.35\r\n", 0},
      {"鉄,0\r\n", 0},
      {"鉄,-7.8\r\n", 0},
  };
  for (const auto& c : cases) {
    TableNotes notes;
    EXPECT_EQ(ParseMaterialTable("材質,密度\r\n" + c.records, &notes).Count(), 0) << c.records;
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.records;
  }
  for (const char* other : {"CHAIN.CSV", "MAT_JIKU.CSV", "KOUSA_J.CSV", "BELT.CSV", "Neji_Nami.CSV", "MAT_BANE.CSV"}) {
    TableNotes notes;
    const auto list = ReadMaterialTable(testing_paths::ShippedData(std::string("Default/") + other), &notes);
    ASSERT_TRUE(list) << other;
    EXPECT_EQ(list->Count(), 0) << other;
    EXPECT_EQ(EmptyTableProblem(notes), TableProblem::Empty) << other;
  }
  const auto shipped = ReadMaterialTable(testing_paths::ShippedData("Default/GD2_MAT.CSV"));
  ASSERT_TRUE(shipped);
  EXPECT_GT(shipped->Count(), 0);
}

// A part's material read back from a CP932 data file is the listed one it
// was written from (CP932 keeps "〜" as its own "～"): nothing to say of it
// but a density of its own.
TEST(Gd2Table, APartsMaterialReadBackFromCp932IsTheListedOne) {
  const MaterialList list = ParseMaterialTable("材質,密度\r\n球状黒鉛鋳鉄 FCD400〜450,7.1\r\n");
  ASSERT_EQ(list.Count(), 1);
  const std::string readBack = Cp932ToUtf8(Utf8ToCp932(list.Names[0]));
  EXPECT_EQ(PartMaterialNotice(list, readBack, "7.1"), "");
  EXPECT_EQ(PartMaterialNotice(list, readBack, "7.2"),
            "データの材質（球状黒鉛鋳鉄 FCD400～450）の値が材質ファイル（GD2_MAT.CSV）と異なります：密度 7.2（材質ファイル 7.1）．"
            "データの値を使います．");
}

TEST(Gd2Undo, NewStepsKeepTheRedoListAndTheRoomGrows) {
  UndoList u(100);
  // The items' values as the window holds them: each step puts its values in.
  std::map<int, std::string> held{{3, "0"}, {2, ""}, {1, "x"}};
  auto current = [&](int item) { return std::vector<std::string>{held[item]}; };
  int item = 0;
  std::vector<std::string> v;
  auto step = [&](char direction) {
    const bool done = u.Step(direction, item, v, current);
    if (done) held[item] = v[0];
    return done;
  };
  u.Record(3, {"0"}, {"1"});
  u.Record(3, {"1"}, {"12"});
  held[3] = "12";
  ASSERT_TRUE(step('U'));
  EXPECT_EQ(v[0], "1");
  ASSERT_TRUE(step('U'));
  EXPECT_EQ(v[0], "0");
  EXPECT_FALSE(step('U'));
  u.Record(2, {""}, {"a"});  // a new step: the two undone ones stay redoable
  held[2] = "a";
  EXPECT_EQ(u.RedoCount(), 2);
  ASSERT_TRUE(step('R'));
  EXPECT_EQ(item, 3);
  EXPECT_EQ(v[0], "1");
  for (int i = 0; i < 150; ++i) u.Record(1, {"x"}, {"y"});
  EXPECT_EQ(u.Capacity(), 200);
  EXPECT_EQ(u.UndoCount(), 152);
  u.Init();
  EXPECT_EQ(u.UndoCount() + u.RedoCount(), 0);
  EXPECT_FALSE(step('R'));
}

// An entry moving between the lists takes what its item holds then: undo
// after a redo after a new change puts back the new value, not the old one.
TEST(Gd2Undo, AStepBackPutsBackWhatWasThere) {
  UndoList u(100);
  std::map<int, std::string> held{{3, "1"}};
  auto current = [&](int item) { return std::vector<std::string>{held[item]}; };
  int item = 0;
  std::vector<std::string> v;
  auto step = [&](char direction) {
    ASSERT_TRUE(u.Step(direction, item, v, current));
    held[item] = v[0];
  };
  u.Record(3, {"1"}, {"2"});
  held[3] = "2";
  step('U');
  EXPECT_EQ(held[3], "1");
  u.Record(3, {"1"}, {"3"});
  held[3] = "3";
  step('R');
  EXPECT_EQ(held[3], "2");
  step('U');
  EXPECT_EQ(held[3], "3");
  step('U');
  EXPECT_EQ(held[3], "1");
  step('R');
  step('R');
  EXPECT_EQ(held[3], "2");
}

}  // namespace
}  // namespace zel::gd2
