// The spring calculators' material table and wire-diameter list without a
// window: what the readers fill, their limits and the material grid's texts.
#include "spring/common/spring_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

const std::string kTables = testing_paths::Fixture("spring/common/fixtures/tables/");

TEST(SpringMaterialTable, FixtureFoundWithoutRegardToCaseAndReadRowByRow) {
  // The fixture is named in lower case; the reader asks for MAT_BANE.CSV.
  const auto table = ReadMaterialTable(kTables);
  ASSERT_TRUE(table.has_value());
  const MaterialTable& t = *table;
  // The blank line is passed over.
  ASSERT_EQ(t.MatCount, 1);
  EXPECT_EQ(t.Titles[0], "No");
  EXPECT_EQ(t.Titles[1], "材料記号");
  EXPECT_EQ(t.Titles[12], "A0");

  EXPECT_EQ(t.MatTabText1[1], "SWP-A");
  EXPECT_EQ(t.MatTabText2[1], "ピアノ線Ａ種");
  EXPECT_EQ(t.MatTabText3[1], "JIS G 3522");
  EXPECT_EQ(t.MatTabG[1], 8000);
  EXPECT_EQ(t.MatTabDensity[1], 7.85);
  EXPECT_EQ(t.MatTabMinDia[1], 0.08);
  EXPECT_EQ(t.MatTabMaxDia[1], 10);
  EXPECT_EQ(t.MatTabCoef4[1], 0.01);
  EXPECT_EQ(t.MatTabCoef3[1], -0.2);
  EXPECT_EQ(t.MatTabCoef2[1], 1.5);
  EXPECT_EQ(t.MatTabCoef1[1], -6);
  EXPECT_EQ(t.MatTabCoef0[1], 80);
  EXPECT_EQ(t.MatTabText1[2], "");
}

TEST(SpringMaterialTable, ARowOfAnotherLayoutRefusesTheTable) {
  // A material needs its symbol and nine values. A line without them
  // between two materials would move the second into its row, which a data
  // file names by number: the table is refused with the line named.
  for (const char* line : {
           "SS400,一般構造用鋼,210000,81000,0.3,7.85,400,231,231",      // MAT_JIKU: three values short
           "25,6.35,3.3,3.1,4.8,4.85,2.31,9.1,6.4,0,6.02,5.21,0,0,0",  // CHAIN: a number as the symbol
           "SWP-B,ピアノ線B種,JIS G 3522,8004.8,7.85,0.1,7,0,0,0,p(mm),100",
           "SWP-B,ピアノ線B種,JIS G 3522,8004.8,7.85,0.1,70,0,0,0,100",  // a separator lost
           "H7,,0,21,25,30,35,40,46,52,57,63",                           // KOUSA: no name
       }) {
    TableNotes notes;
    const MaterialTable t = ParseMaterialTable(
        {"header", "SW-B,硬鋼線B種,JIS G 3521,8004.8,7.85,0.1,2,0,0,0,0,100", line, "",
         "SWP-A,ピアノ線A種,JIS G 3522,8004.8,7.85,0.5,2.3,0,0,0,0,90"},
        &notes);
    EXPECT_EQ(t.MatCount, 0) << line;
    EXPECT_EQ(notes.SpoiltLine, 3) << line;
  }
  // A table of another layout under the material table's name gives none of
  // its rows.

  for (const char* other : {"CHAIN.CSV", "MAT_JIKU.CSV", "KOUSA_J.CSV", "KOUSA_A.csv", "BELT.CSV", "GD2_MAT.CSV",
                            "Neji_Nami.CSV"}) {
    const auto content = ReadTextFile(testing_paths::ShippedData(std::string("Default/") + other));
    ASSERT_TRUE(content) << other;
    EXPECT_EQ(ParseMaterialTable(SplitLines(*content)).MatCount, 0) << other;
    EXPECT_EQ(ParseWireList(SplitLines(*content)).WireCount, 0) << other;
  }
}

TEST(SpringWireList, FixtureReadInFileOrderWithNumbersAlone) {
  const WireDiameterList w = ReadWireList(kTables);
  ASSERT_EQ(w.WireCount, 2);  // the blank line is passed over
  EXPECT_EQ(w.WireList[1], 0.5);
  EXPECT_EQ(w.WireList[2], 1.2);
  // A wire line is a number above 0 alone: a line of several fields, with a
  // mark after the number (the tensioner table's "13T", "30φ") or without a
  // diameter above 0 refuses the list.
  const struct {
    const char* line;
    double wire;  // 0: none
  } cases[] = {{"0.8,", 0.8}, {" 2 ,,", 2},   {"25,6.35,3.3", 0}, {"-1", 0},   {"0", 0},     {"abc", 0},
               {"13T", 0},    {"30φ", 0},    {"1.6 mm", 0},      {"1e400", 0}, {"0.1?2", 0}};
  for (const auto& c : cases) {
    TableNotes notes;
    const WireDiameterList list = ParseWireList({"header", "0.5", c.line, "12"}, &notes);
    EXPECT_EQ(list.WireCount, c.wire > 0 ? 3 : 0) << c.line;
    if (c.wire > 0) {
      EXPECT_EQ(list.WireList[2], c.wire) << c.line;
    }
    EXPECT_EQ(notes.SpoiltLine, c.wire > 0 ? 0 : 3) << c.line;
  }
}

// The search and the lists take the sizes in the list's order: a list whose
// sizes do not rise is refused, at the size out of place (two sizes run
// together by a lost line end, "2" and "2.3" read as 22.3, stand above the
// size after them).
TEST(SpringWireList, SizesThatDoNotRiseRefuseTheList) {
  const struct {
    std::vector<std::string> sizes;
    int spoiltLine;  // 0: taken
    std::string why = {};
  } cases[] = {
      {{"1.8", "2", "2.3", "2.6"}, 0},
      {{"1.8", "22.3", "2.6", "2.9"}, 3, "1番目の項目は次の行の 2.6 より小さい数値です（「22.3」とあります）"},
      {{"1.8", "2", "0.5", "2.6"}, 4, "1番目の項目は前の行の 2 より大きい数値です（「0.5」とあります）"},
      {{"5", "3", "4"}, 2},
      // A size written twice is the line that repeats it.
      {{"1.8", "2", "2", "2.6"}, 4, "3行目と同じ行です"},
      {{"2.6", "2.3"}, 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{"header"};
    lines.insert(lines.end(), c.sizes.begin(), c.sizes.end());
    TableNotes notes;
    const WireDiameterList list = ParseWireList(lines, &notes);
    EXPECT_EQ(list.WireCount, c.spoiltLine > 0 ? 0 : static_cast<int>(c.sizes.size())) << c.sizes[1];
    EXPECT_EQ(notes.SpoiltLine, c.spoiltLine) << c.sizes[1];
    if (!c.why.empty()) {
      EXPECT_EQ(notes.SpoiltWhy, c.why);
    }
  }
}

// The message of a wire list that is there but gives no diameter; none for
// a missing list or one that gave diameters.
TEST(SpringWireList, AListWithoutADiameterIsSaidByName) {
  TempFolder dir;
  EXPECT_FALSE(WireListProblem(dir.path(), ReadWireList(dir.path())));
  WriteCp932Text(dir.path() + "senkei_bane.csv", "張りタイプ\r\n13T\r\n30φ\r\n");
  const WireDiameterList none = ReadWireList(dir.path());
  EXPECT_EQ(none.WireCount, 0);
  const auto m = WireListProblem(dir.path(), none);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Text, "線径ファイル（Senkei_Bane.CSV）に線径がありません．");
  EXPECT_EQ(m->Title, "線径ファイルチェック");
  EXPECT_EQ(m->Icon, vbExclamation);
  EXPECT_FALSE(WireListProblem(kTables, ReadWireList(kTables)));
}

TEST(SpringTables, MissingFiles) {
  TempFolder dir;
  EXPECT_FALSE(ReadMaterialTable(dir.path()).has_value());
  const SpringMessage m = MissingMaterialTableMessage();
  EXPECT_EQ(m.Title, "材料ファイルチェック");
  EXPECT_EQ(m.Text, "材料ファイル（MAT_BANE.CSV）が見つかりません．");
  EXPECT_EQ(m.Icon, vbCritical);
  // A missing wire list is an empty list, without a message.
  EXPECT_EQ(ReadWireList(dir.path()).WireCount, 0);
  // A table there without a material ends the program as a missing one.
  const SpringMessage none = MaterialTableWithoutRowsMessage("MAT_BANE3.CSV");
  EXPECT_EQ(none.Title, "材料ファイルチェック");
  EXPECT_EQ(none.Text, "材料ファイル（MAT_BANE3.CSV）に材料がありません．");
  EXPECT_EQ(none.Icon, vbCritical);
}

// The header and `count` lines made by `line`, a "#" in it standing for the
// line's number (so that diameters rise).
std::vector<std::string> TableLines(int count, const std::string& line) {
  std::vector<std::string> lines{"header"};
  for (int i = 0; i < count; ++i) {
    std::string made = line;
    if (const size_t at = made.find('#'); at != std::string::npos) made.replace(at, 1, std::to_string(i + 1));
    lines.push_back(made);
  }
  return lines;
}

// The lists hold 100 materials and 200 wires: a row past them refuses the
// table at its line, as a row left out would be one nobody can choose.
TEST(SpringTables, RowLimitsAndBlankLines) {
  struct Case {
    int lines;
    std::string line;
    int materials;
    int wires;
    int spoiltLine;  // of the table the case is about
  };
  const Case cases[] = {
      {100, "M#,N,T,8000,7.85,0.1,10,0,0,0,0,60", 100, 0, 0},
      {101, "M#,N,T,8000,7.85,0.1,10,0,0,0,0,60", 0, 0, 102},
      {200, "#.5", 0, 200, 0},
      {201, "#.5", 0, 0, 202},
      {100, "", 0, 0, 0},  // blank lines are no rows
      {0, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " " + c.line);
    const auto lines = TableLines(c.lines, c.line);
    TableNotes materials;
    const MaterialTable t = ParseMaterialTable(lines, &materials);
    EXPECT_EQ(t.MatCount, c.materials);
    TableNotes wires;
    const WireDiameterList w = ParseWireList(lines, &wires);
    EXPECT_EQ(w.WireCount, c.wires);
    EXPECT_EQ(std::max(materials.SpoiltLine, wires.SpoiltLine), c.spoiltLine);
    if (c.spoiltLine > 0) {
      EXPECT_EQ(materials.SpoiltWhy + wires.SpoiltWhy,
                c.line.starts_with("M") ? "表の行は100行までです" : "表の行は200行までです");
    }
  }
  EXPECT_EQ(ParseMaterialTable({}).MatCount, 0);
  EXPECT_EQ(ParseWireList({}).WireCount, 0);
}

TEST(SpringTables, The101stMaterialOfAFileRefusesIt) {
  TempFolder dir;
  std::string content = "h\r\n";
  for (int i = 1; i <= 100; ++i) content += "M" + std::to_string(i) + ",名前,,8000,7.85,0.1,10,0,0,0,0,60\r\n";
  WriteCp932Text(dir.path() + "Mat_Bane.csv", content);
  auto t = ReadMaterialTable(dir.path());
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->MatCount, 100);
  EXPECT_EQ(t->MatTabText1[100], "M100");
  EXPECT_EQ(t->MatTabText2[100], "名前");
  WriteCp932Text(dir.path() + "Mat_Bane.csv", content + "M101,名前,,8000,7.85,0.1,10,0,0,0,0,60\r\n");
  TableNotes notes;
  t = ReadMaterialTable(dir.path(), &notes);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->MatCount, 0);
  EXPECT_EQ(MaterialTableWithoutRowsMessage("MAT_BANE.CSV", notes).Text,
            "材料ファイル（MAT_BANE.CSV）の102行目が読み込めません．表の行は100行までです．");
}

TEST(SpringMaterialGrid, TitlesAndCellsInBothUnitSystems) {
  const auto t = ReadMaterialTable(kTables);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(MaterialGridTitle(*t, 0, kUnitSI), "No");
  EXPECT_EQ(MaterialGridTitle(*t, 3, kUnitSI), "規格");
  EXPECT_EQ(MaterialGridTitle(*t, 4, kUnitSI), "G(N/mm2)");
  EXPECT_EQ(MaterialGridTitle(*t, 4, kUnitEngineering), "G(kgf/mm2)");
  EXPECT_EQ(MaterialGridTitle(*t, 7, kUnitSI), "最大線径(mm)");
  EXPECT_EQ(MaterialGridTitle(*t, 8, kUnitSI), "");  // fields 8 to 12 are not shown

  EXPECT_EQ(MaterialGridText(*t, 1, 0, kUnitSI), "1");
  EXPECT_EQ(MaterialGridText(*t, 1, 1, kUnitSI), "SWP-A");
  EXPECT_EQ(MaterialGridText(*t, 1, 4, kUnitSI), "78453");  // 8000 × 9.80665 = 78453.2
  EXPECT_EQ(MaterialGridText(*t, 1, 4, kUnitEngineering), "8000");
  EXPECT_EQ(MaterialGridText(*t, 1, 5, kUnitSI), "7.85");
  EXPECT_EQ(MaterialGridText(*t, 1, 6, kUnitSI), "0.08");
  EXPECT_EQ(MaterialGridText(*t, 1, 7, kUnitSI), "10");
  EXPECT_EQ(MaterialGridText(*t, 4, 1, kUnitSI), "");  // past MatCount
  EXPECT_EQ(kMaterialGridWidths[0], 500);
  EXPECT_EQ(kMaterialGridWidths[3], 2000);
  EXPECT_EQ(kMaterialGridWidths[7], 1500);
}

}  // namespace
}  // namespace zel
