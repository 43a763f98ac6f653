// The compression spring's CSV file on the worked spring as the result tab
// shows it: the key/value layout with the result rows, each comment and a
// comment of three lines; the data sheet of two records of 25 fields under
// both unit systems and both windings. Golden files pin the bytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "spring/common/outputs/spring_outputs.h"
#include "spring/compression/core/compression_results.h"
#include "spring/compression/outputs/compression_outputs.h"
#include "tests/spring/compression/core/compression_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

std::string Golden(const std::string& name) {
  return testing_paths::Fixture("spring/compression/outputs/golden/" + name);
}

struct Calculated {
  explicit Calculated(int unitMode, bool rightHand = true) : data(WorkedExample(unitMode)) {
    EXPECT_TRUE(CalculateCompression(data).Empty());
    view = BuildCompressionResults(data, rightHand);
  }
  CompressionSpringData data;
  CompressionResultView view;
};

// What the window reads of its labels for the data sheet.
CompressionDataSheet SheetOf(const Calculated& c, bool rightHand, const std::string& title) {
  const CompressionResultView& v = c.view;
  const bool si = c.data.UnitMode == kUnitSI;
  CompressionDataSheet s;
  s.Title = title;
  s.MatSymbol = c.data.Materials.MatTabText1[4];
  s.MatName = c.data.Materials.MatTabText2[4];
  s.RightHand = rightHand;
  s.LbldSen = v.LbldSen;
  s.LblDNai = v.LblDNai;
  s.LblDGai = v.LblDGai;
  s.LblDAve = v.LblDAve;
  s.LblNyuko = v.LblNyuko;
  s.LblNSou = v.LblNSou;
  s.RateUnit = si ? "(N/mm)" : "(kgf/mm)";
  s.LblK = v.LblK;
  s.LoadUnit = si ? "(N)" : "(kgf)";
  s.StressUnit = si ? "(N/mm2)" : "(kgf/mm2)";
  s.LblSetLen = v.LblSetLen;
  s.LblSetLoad = v.LblSetLoad;
  s.LblSetStress = v.LblSetStress;
  s.LblMaxLen = v.LblMaxLen;
  s.LblMaxLoad = v.LblMaxLoad;
  s.LblMaxStress = v.LblMaxStress;
  s.LblStickLen = v.LblStickLen;
  s.LblStickLoad = v.LblStickLoad;
  s.LblStickStress = v.LblStickStress;
  s.LblFreeLen = v.LblFreeLen;
  s.LblW = v.LblW;
  return s;
}

// Records of a CSV file: a line break inside quotes belongs to its record.
std::vector<std::string> Records(const std::string& csv) {
  std::vector<std::string> records;
  std::string current;
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      records.push_back(current);
      current.clear();
      ++i;
      continue;
    }
    current += c;
  }
  EXPECT_TRUE(current.empty()) << "the last record ends with CR LF";
  return records;
}

std::string Written(const TextWriter& out) {
  TempFolder folder;
  const std::string path = folder.path() + "out.csv";
  EXPECT_TRUE(out.Commit(path));
  return ReadBytes(path);
}

TEST(CompressionCsv, KeyValueLayoutHasARecordPerRowAndComment) {
  // The worked spring has five comments; a table of three gives the file of
  // 3 + 30 + 3 + 1 = 37 records, the golden one.
  for (const int comments : {5, 3}) {
    Calculated c(0);
    ASSERT_EQ(c.data.Results.ResultRows, kCompressionResultRows);
    ASSERT_EQ(c.data.Results.CommentCount, 5);
    c.data.Results.CommentCount = comments;
    TextWriter out;
    WriteSpringCsvList(out, c.data.Results,
                       {"圧縮コイルばね", "試作 \"A\"", "[ばね1.Z8S1]-2024/06/03", "一行目\r\n二行目\r\n三行目"});
    const std::vector<std::string> records = Records(out.Content());
    EXPECT_EQ(records.size(), static_cast<size_t>(3 + 30 + comments + 1));
    EXPECT_EQ(records.front(), "\"ばねの種類\",\"圧縮コイルばね\"");
    EXPECT_EQ(records[1], "\"出力タイトル\",\"試作 \"\"A\"\"\"");
    EXPECT_EQ(records[3], "\"" + c.data.Results.ResultItem[2] + "\",\"" + c.data.Results.ResultValue[2] + "\"");
    EXPECT_EQ(records[33], "\"" + c.data.Results.CommentText[1] + "\"");
    EXPECT_EQ(records.back(), "\"出力コメント\",\"一行目\r\n二行目\r\n三行目\"");
    if (comments == 3) {
      EXPECT_EQ(test::GoldenDifference(Written(out), Golden("key_value.csv")), "");
    }
  }
}

TEST(CompressionCsv, DataSheetHasTwoRecordsOf25FieldsInEitherUnitSystem) {
  struct Case {
    int unitMode;
    bool rightHand;
    const char* golden;
  };
  for (const Case& k : {Case{0, false, "data_sheet_si_left.csv"}, Case{1, true, "data_sheet_kgf_right.csv"}}) {
    Calculated c(k.unitMode, k.rightHand);
    TextWriter out;
    WriteCompressionDataSheetCsv(out, SheetOf(c, k.rightHand, "試作1"));
    const std::vector<std::string> records = Records(out.Content());
    ASSERT_EQ(records.size(), 2u) << k.golden;
    for (const std::string& r : records) EXPECT_EQ(std::count(r.begin(), r.end(), ','), 24) << r;
    EXPECT_TRUE(records[1].starts_with("\"試作1\",\"SWP-A\",\"ピアノ線A種\",\"" + c.view.LbldSen + "\"")) << records[1];
    const std::string units = k.unitMode == 0 ? "\"(N/mm)\",\"" + c.view.LblK + "\",\"(N)\",\"(N/mm2)\""
                                              : "\"(kgf/mm)\",\"" + c.view.LblK + "\",\"(kgf)\",\"(kgf/mm2)\"";
    EXPECT_NE(records[1].find(std::string(k.rightHand ? "\"右\"," : "\"左\",") + units), std::string::npos)
        << records[1];
    EXPECT_EQ(test::GoldenDifference(Written(out), Golden(k.golden)), "");
  }
}

}  // namespace
}  // namespace zel
