// The tolerance table reader: records on two lines or one, empty items,
// quoted items, the 100-record cap, cut records, and the shipped tables.
#include "fits/core/fit_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/textio.h"
#include "fits/core/fit_calc.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::fits {
namespace {

std::string Items(int count, const std::string& item) {
  std::string s;
  for (int i = 0; i < count; ++i) s += (i ? "," : "") + item;
  return s;
}

TEST(FitTables, RecordsAreReadItemByItem) {
  // One class on two lines, one on a single line of 54 items, one quoted
  // with an empty value; line 1 is skipped whatever it holds.
  const std::string file = "a,b,c\r\n"
                           "f6,," + Items(25, "-20") + "\r\nf6,," + Items(25, "-33") + "\r\n"
                           "\"g6\",+," + Items(25, "-7") + ",x,-," + Items(25, "20") + "\n"
                           "\"h7\",\"\",," + Items(24, "0") + "\r\nh7,," + Items(25, "-21") + "\r\n";
  const ToleranceTable t = ParseToleranceTable(file).value();
  ASSERT_EQ(t.Classes.size(), 3u);
  EXPECT_EQ(t.Class(1)->ClassName, "f6");
  EXPECT_FLOAT_EQ(t.Class(1)->UpperDev[7], -20);
  EXPECT_FLOAT_EQ(t.Class(1)->LowerDev[25], -33);
  EXPECT_EQ(t.Class(2)->ClassName, "g6");
  EXPECT_EQ(t.Class(2)->UpperPrefix, "+");
  EXPECT_EQ(t.Class(2)->LowerPrefix, "-");
  EXPECT_FLOAT_EQ(t.Class(2)->LowerDev[1], 20);
  EXPECT_FLOAT_EQ(t.Class(3)->UpperDev[1], 0);  // an empty item reads as 0
  EXPECT_EQ(t.Class(3)->UpperPrefix, "");
  EXPECT_EQ(t.Class(4), nullptr);
  EXPECT_EQ(t.Class(0), nullptr);
}

TEST(FitTables, EveryClassIsReadAndACutRecordRefusesTheTable) {
  std::string file = "heading\r\n";
  const auto addClass = [&file](int n) {
    file += "c" + std::to_string(n) + ",," + Items(25, std::to_string(n)) + "\r\n";
    file += "c,," + Items(25, "-1") + "\r\n";
  };
  for (int n = 1; n <= 120; ++n) addClass(n);
  const ToleranceTable t = ParseToleranceTable(file).value();
  ASSERT_EQ(t.Classes.size(), 120u);  // every class
  EXPECT_EQ(t.Class(120)->ClassName, "c120");
  EXPECT_FLOAT_EQ(t.Class(37)->UpperDev[3], 37);  // class number = position

  // A file that ends inside the third record: a class lost its values, and
  // the line it ends on is named.
  std::string cut = "heading\r\n";
  for (int n = 1; n <= 2; ++n) cut += "c" + std::to_string(n) + ",," + Items(25, "1") + "\r\nc,," + Items(25, "-1") + "\r\n";
  cut += "c,," + Items(25, "1") + "\r\nc,," + Items(10, "1");
  TableNotes notes;
  EXPECT_FALSE(ParseToleranceTable(cut, &notes));
  EXPECT_EQ(notes.SpoiltLine, 7);
  EXPECT_TRUE(ParseToleranceTable("")->Classes.empty());
  EXPECT_TRUE(ParseToleranceTable("heading only\r\n")->Classes.empty());
}

TEST(FitTables, MissingAndEmptyTablesNameTheirFile) {
  TempFolder dir;
  TableLoad missing = LoadToleranceTable(dir.path(), kShaftTableFile);
  EXPECT_FALSE(missing.Table);
  EXPECT_EQ(TableProblemText(kShaftTableFile, missing), "公差データファイル（KOUSA_J.CSV）が見つかりません．");
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "kousa_a.CSV", "heading\r\n"));
  TableLoad empty = LoadToleranceTable(dir.path(), kHoleTableFile);  // found whatever the case
  EXPECT_FALSE(empty.Table);
  EXPECT_EQ(empty.Problem, TableProblem::Empty);
  EXPECT_NE(TableProblemText(kHoleTableFile, empty).find("KOUSA_A.csv"), std::string::npos);
}

TEST(FitTables, ATableOfAnotherLayoutIsRefused) {
  // Every other shipped table under the name of the shaft table: none is
  // taken, and none holds a class.
  const std::string shipped = testing_paths::ShippedData("Default/");
  for (const char* other : {"CHAIN.CSV", "CHAIN_T.CSV", "BELT.CSV", "MAT_JIKU.CSV", "MAT_BANE.CSV", "MAT_BANE3.CSV",
                            "Senkei_Bane.CSV", "GD2_MAT.CSV", "Neji_Nami.CSV", "Neji_Hoso.CSV"}) {
    TempFolder dir;
    const auto bytes = ReadFileBytes(shipped + other);
    ASSERT_TRUE(bytes) << other;
    ASSERT_TRUE(WriteFileAtomic(dir.path() + kShaftTableFile, *bytes));
    const TableLoad load = LoadToleranceTable(dir.path(), kShaftTableFile);
    EXPECT_FALSE(load.Table) << other;
    EXPECT_EQ(load.Problem, TableProblem::Empty) << other;
    if (std::string(other) == "CHAIN.CSV") {
      EXPECT_EQ(TableProblemText(kShaftTableFile, load), "公差データファイル（KOUSA_J.CSV）に公差域クラスがありません．");
    }
  }
  // Records of the layout but not of a class: a deviation that is no number,
  // a designation that is a number, a lower deviation above the upper one
  // (the prefix taking part as the labels read it). Among classes such a
  // record refuses the table at its line.
  const std::string good = "f6,," + Items(25, "-20") + "\r\nf6,," + Items(25, "-33") + "\r\n";
  // A deviation is named at its line, the deviations of a class that do not
  // fit together at the class's last line.
  const struct {
    std::string record;
    int line;  // of the two
  } bad[] = {
      {"k6,," + Items(24, "1") + ",p(mm)\r\nk6,," + Items(25, "-1") + "\r\n", 1},
      {"25,," + Items(25, "1") + "\r\n25,," + Items(25, "-1") + "\r\n", 1},
      {"k6,," + Items(25, "1") + "\r\nk6,," + Items(25, "2") + "\r\n", 2},
      {"k6,-," + Items(25, "1") + "\r\nk6,," + Items(25, "0") + "\r\n", 2},
      {"k6,," + Items(25, "1e39") + "\r\nk6,," + Items(25, "0") + "\r\n", 1},
  };
  for (const auto& b : bad) {
    TableNotes after, before;
    EXPECT_FALSE(ParseToleranceTable("heading\r\n" + good + b.record, &after)) << b.record;
    EXPECT_EQ(after.SpoiltLine, 3 + b.line) << b.record;
    EXPECT_FALSE(ParseToleranceTable("heading\r\n" + b.record + good, &before)) << b.record;
    EXPECT_EQ(before.SpoiltLine, 1 + b.line) << b.record;
  }
  EXPECT_EQ(ParseToleranceTable("heading\r\n" + good + "g" + good.substr(1))->Classes.size(), 2u);
}

TEST(FitTables, APrefixWithAByteThatIsNoCharacterRefusesTheTable) {
  // The prefix takes part in a deviation's value, and one beginning with
  // "?" makes it 0: the shipped shaft table with such a byte as the prefix
  // of its first class's upper or lower deviations is refused at that line,
  // as a byte inside a deviation is.
  const auto bytes = ReadFileBytes(testing_paths::ShippedData("Default/") + kShaftTableFile);
  ASSERT_TRUE(bytes);
  for (const int line : {2, 3}) {
    std::string damaged = *bytes;
    size_t at = 0;
    for (int l = 1; l < line; ++l) at = damaged.find("\r\n", at) + 2;
    at = damaged.find(',', at) + 1;  // the prefix, empty in the shipped table
    damaged.insert(at, "\xFF");
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() + kShaftTableFile, damaged));
    const TableLoad load = LoadToleranceTable(dir.path(), kShaftTableFile);
    EXPECT_FALSE(load.Table) << line;
    EXPECT_EQ(load.Notes.SpoiltLine, line);
  }
  // A sign or blanks stand as prefixes, as they did.
  const std::string signs = "heading\r\nk6,+," + Items(25, "1") + "\r\nk6, -," + Items(25, "1") + "\r\n";
  EXPECT_EQ(ParseToleranceTable(signs)->Classes.size(), 1u);
}

TableLoad ShippedTable(const char* name) { return LoadToleranceTable(testing_paths::ShippedData("Default/"), name); }

// The number of the class `name` in `t`, 0 when it has none.
int FindClass(const ToleranceTable& t, const std::string& name) {
  for (size_t i = 0; i < t.Classes.size(); ++i) {
    if (t.Classes[i].ClassName == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

TEST(FitTables, ShippedTablesHoldTheDefaultsAndTheStandardValues) {
  for (const char* name : {kShaftTableFile, kHoleTableFile}) {
    const auto content = ReadTextFile(testing_paths::ShippedData(std::string("Default/") + name));
    ASSERT_TRUE(content) << name;
    // 54 items a record: every line after the heading has 27.
    const std::vector<std::string> lines = SplitLines(*content);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.size() % 2, 1u) << name;
    for (size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 26) << name << " line " << i + 1;
    }
    const ToleranceTable t = ParseToleranceTable(*content).value();
    EXPECT_EQ(t.Classes.size(), (lines.size() - 1) / 2) << name;
    EXPECT_LE(t.Classes.size(), 100u);
  }
  const TableLoad shafts = ShippedTable(kShaftTableFile), holes = ShippedTable(kHoleTableFile);
  ASSERT_TRUE(shafts.Table && holes.Table);
  const int f6 = FindClass(*shafts.Table, "f6"), h7 = FindClass(*holes.Table, "H7");
  ASSERT_GT(f6, 0);
  ASSERT_GT(h7, 0);
  const FitResult res = CalcFit({"30", f6, h7, &*shafts.Table, &*holes.Table});
  EXPECT_EQ(res.LblUp[0] + " " + res.LblLo[0] + " " + res.LblUp[1] + " " + res.LblLo[1], "-0.020 -0.033 0.021 0.000");
  EXPECT_EQ(res.LblMax + " " + res.LblMin, "54 20");

  // Published limit deviations (µm) of a few classes at range edges.
  struct Case {
    const ToleranceTable* table;
    const char* name;
    int range;
    float upper, lower;
  };
  const Case cases[] = {
      {&*shafts.Table, "js6", 3, 4.5f, -4.5f}, {&*shafts.Table, "k6", 7, 15, 2},
      {&*shafts.Table, "p6", 1, 12, 6},        {&*shafts.Table, "s6", 10, 72, 53},
      {&*shafts.Table, "h7", 25, 0, -63},      {&*shafts.Table, "u6", 6, 54, 41},
      {&*holes.Table, "K7", 7, 6, -15},        {&*holes.Table, "M7", 7, 0, -21},
      {&*holes.Table, "N7", 1, -4, -14},       {&*holes.Table, "P7", 7, -14, -35},
      {&*holes.Table, "M6", 21, -9, -41},      {&*holes.Table, "JS7", 3, 7, -7},
      {&*holes.Table, "G7", 25, 83, 20},       {&*holes.Table, "S7", 12, -58, -93},
  };
  for (const Case& c : cases) {
    const int n = FindClass(*c.table, c.name);
    ASSERT_GT(n, 0) << c.name;
    EXPECT_FLOAT_EQ(c.table->Class(n)->UpperDev[static_cast<size_t>(c.range)], c.upper) << c.name << " " << c.range;
    EXPECT_FLOAT_EQ(c.table->Class(n)->LowerDev[static_cast<size_t>(c.range)], c.lower) << c.name << " " << c.range;
  }
  // t6 has no values up to 24 mm.
  const int t6 = FindClass(*shafts.Table, "t6");
  ASSERT_GT(t6, 0);
  EXPECT_EQ(CalcFit({"20", t6, h7, &*shafts.Table, &*holes.Table}).LblHame[2], "公差データがありません");
}

TEST(FitTables, ShippedTablesGiveTheKindsOfTheMostUsedFits) {
  const TableLoad shafts = ShippedTable(kShaftTableFile), holes = ShippedTable(kHoleTableFile);
  ASSERT_TRUE(shafts.Table && holes.Table);
  auto kind = [&](const char* size, const char* shaft, const char* hole) {
    const int s = FindClass(*shafts.Table, shaft), h = FindClass(*holes.Table, hole);
    EXPECT_GT(s * h, 0) << shaft << "/" << hole;
    return CalcFit({size, s, h, &*shafts.Table, &*holes.Table});
  };
  // H7/h6 and H8/h7 close to a minimum clearance of 0 at every size.
  for (const char* size : {"1", "3", "10", "30", "120", "315", "500"}) {
    for (const auto& [shaft, hole] : {std::pair{"h6", "H7"}, std::pair{"h7", "H8"}}) {
      const FitResult res = kind(size, shaft, hole);
      EXPECT_EQ(res.LblMin, "0") << size << " " << hole << "/" << shaft;
      EXPECT_EQ(res.LblHame[2], "すきまばめ") << size << " " << hole << "/" << shaft;
    }
  }
  // H7/p6 from 3 to 10 mm and P7/h6 up to 3 mm open to a maximum clearance of 0.
  for (const char* size : {"5", "10"}) {
    const FitResult res = kind(size, "p6", "H7");
    EXPECT_EQ(res.LblMax, "0") << size;
    EXPECT_EQ(res.LblHame[0] + " " + res.LblHame[2], "最小しめしろ(μｍ) しまりばめ") << size;
  }
  EXPECT_EQ(kind("30", "p6", "H7").LblHame[2], "しまりばめ");
  const FitResult p7 = kind("2", "h6", "P7");
  EXPECT_EQ(p7.LblMax + " " + p7.LblHame[2], "0 しまりばめ");
  EXPECT_EQ(kind("30", "k6", "H7").LblHame[2], "中間ばめ");
}

}  // namespace
}  // namespace zel::fits
