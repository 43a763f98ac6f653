// The torsion spring's CSV file on the worked spring as the results tab
// shows it: always 23 records, the unit parts of the keys after the unit
// system, record 4 empty, a comment of two lines inside its quotes; and the
// clipboard text the springs share, of the same spring. Golden files pin
// the bytes.
#include <gtest/gtest.h>

#include "spring/common/outputs/spring_outputs.h"
#include "spring/torsion/core/torsion_calc.h"
#include "spring/torsion/core/torsion_results.h"
#include "spring/torsion/outputs/torsion_outputs.h"
#include "tests/spring/torsion/core/torsion_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

std::string Golden(const std::string& name) {
  return testing_paths::Fixture("spring/torsion/outputs/golden/" + name);
}

TorsionCsvValues ValuesOf(int unitIndex, const std::string& comment) {
  TorsionSpringData d = test::WorkedSpring(unitIndex);
  EXPECT_TRUE(CalculateTorsion(d).Empty());
  SpringResults results;
  const TorsionResultLabels l = BuildTorsionResults(d, "ねじりコイルばね", results);
  const bool si = unitIndex == kUnitSI;
  TorsionCsvValues v;
  v.Title = "試作1";
  v.FileDateText = "[ばね1.Z8S3]-2024/06/03";
  v.Comment = comment;
  v.MatSymbol = d.Materials.MatTabText1[1];
  v.MatName = d.Materials.MatTabText2[1];
  v.StressUnit = si ? "(N/mm2)" : "(kgf/mm2)";
  v.RateUnit = si ? "(Nmm/deg)" : "(kgfmm/deg)";
  v.TorqueUnit = si ? "(Nmm)" : "(kgfmm)";
  v.LblE = l.LblE;
  v.LbldSen = l.LbldSen;
  v.LblLimitStress = l.LblLimitStress;
  v.LblDNai = l.LblDNai;
  v.LblDGai = l.LblDGai;
  v.LblDAve = l.LblDAve;
  v.LblNyuko = l.LblNyuko;
  v.LblK = l.LblK;
  v.LblFreeAng = l.LblFreeAng;
  v.LblMaxAng = l.LblMaxAng;
  v.LblMaxTorque = l.LblMaxTorque;
  v.LblMaxStress = l.LblMaxStress;
  v.LblMaxLimit = l.LblMaxLimit;
  v.LblZaiLen = l.LblZaiLen;
  v.LblW = l.LblW;
  v.LblJumyo = l.LblJumyo;
  return v;
}

size_t LineCount(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(TorsionCsv, TwentyThreeRecordsWithTheUnitsOfTheKeys) {
  for (int unit : {kUnitSI, kUnitEngineering}) {
    TextWriter out;
    WriteTorsionCsv(out, ValuesOf(unit, "一行"));
    const std::string& csv = out.Content();
    EXPECT_EQ(LineCount(csv), static_cast<size_t>(kTorsionCsvRecords));
    EXPECT_NE(csv.find("\r\n\"ファイルコメント\",\"\"\r\n"), std::string::npos);
    const bool si = unit == kUnitSI;
    EXPECT_NE(csv.find(si ? "\"縦弾性係数E(N/mm2)\"" : "\"縦弾性係数E(kgf/mm2)\""), std::string::npos);
    EXPECT_NE(csv.find(si ? "\"最大トルク(Nmm)\"" : "\"最大トルク(kgfmm)\""), std::string::npos);
  }
}

TEST(TorsionCsv, GoldenFileWithACommentOfTwoLines) {
  TextWriter out;
  WriteTorsionCsv(out, ValuesOf(kUnitSI, "一行目\r\n二行目"));
  // Record 23 spans two lines inside its quotes.
  EXPECT_EQ(LineCount(out.Content()), static_cast<size_t>(kTorsionCsvRecords) + 1);
  EXPECT_TRUE(out.Content().ends_with("\"出力コメント\",\"一行目\r\n二行目\"\r\n"));
  TempFolder folder;
  ASSERT_TRUE(out.Commit(folder.path() + "t.csv"));
  EXPECT_EQ(test::GoldenDifference(ReadBytes(folder.path() + "t.csv"), Golden("torsion.csv")), "");
}

TEST(TorsionClipboard, GoldenTextWithACommentOfTwoLines) {
  TorsionSpringData d = test::WorkedSpring(kUnitSI);
  ASSERT_TRUE(CalculateTorsion(d).Empty());
  SpringResults results;
  BuildTorsionResults(d, "ねじりコイルばね", results);
  const std::string text =
      PasteText(SpringPasteRows(results, {"ねじりコイルばね", "試作1", "[ばね1.Z8S3]-2024/06/03", "一行目\r\n二行目"}));
  // Three heading lines, rows 2..19, the comments, the comment's two lines.
  EXPECT_EQ(LineCount(text), static_cast<size_t>(3 + 18 + results.CommentCount + 2));
  EXPECT_TRUE(text.ends_with("出力コメント\t一行目\r\n二行目\r\n"));
  EXPECT_EQ(test::GoldenDifference(Utf8ToCp932(text), Golden("clipboard.txt")), "");
}

}  // namespace
}  // namespace zel
