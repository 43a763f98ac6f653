// The shaft power outputs on the worked example: the rows with their
// headings in both unit systems, CSV, clipboard, HTML tables and the report
// hand-off files with their empty records, also against golden files (set
// ZEL_UPDATE_GOLDEN=1 to rewrite them after a deliberate change).
#include "power/outputs/power_outputs.h"

#include <gtest/gtest.h>


#include "common/html_output.h"
#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::power {
namespace {

// The control shaft sits in row 0; rows 1 and 9 are filled and the rows between stay empty, so the
// outputs must cope with gaps. Row 1 has no name on purpose, which tests an empty cell, and the
// title holds a comma, which tests quoting. Of the control boxes just the torque, 5, is given.
PowerInputs Example() {
  PowerInputs in;
  in.Title = "試算, 1";
  in.Name[0] = "モータ軸";
  in.Nrpm[0] = "1500";
  in.GD2[0] = "0.5";
  in.Fuka[0] = "2";
  in.Nrpm[1] = "500";
  in.GD2[1] = "2";
  in.Fuka[1] = "3";
  in.Nrpm[9] = "1";
  in.GD2[9] = "100";
  in.Fuka[9] = "10";
  in.Seigyo[0] = "5";
  return in;
}

// Builds rows the way the outputs receive them: inputs, labels filled by CalcPower, then captions
// for the unit system. The inputs come by value because ConvertUnits rewrites them. EXPECT_TRUE is
// used since gtest's ASSERT macros cannot return from a function that gives back a value.
PowerOutputRows RowsIn(int unitSI, PowerInputs in = Example()) {
  SwitchedTexts kept;
  // The example is written in kgf units, so it has to be converted before the calculation;
  // otherwise the SI rows would describe a different machine.
  if (unitSI == 1) ConvertUnits(in, 1, 0, kept);
  PowerModel m;
  m.UnitSI = unitSI;
  PowerLabels l;
  EXPECT_TRUE(CalcPower(m, in, l));
  return OutputRows(in, l, UnitCaptionsOf(unitSI));
}

// The initializers are positional: caption, output title, file and date text, calculation title,
// comment. The comment has a line break inside to show how each format carries it.
PowerOutputHeading Heading() { return {"軸の動力計算", "出力題", "[a.Z8PW]-2026/12/14", "試算, 1", "一\r\n二"}; }

TEST(PowerOutputs, CsvHeadingsFollowTheUnitSystem) {
  TextWriter eng, si;
  WritePowerCsv(eng, RowsIn(0), Heading());
  WritePowerCsv(si, RowsIn(1), Heading());
  const std::string e = eng.Content(), s = si.Content();
  EXPECT_NE(e.find("\"\",\"名称\",\"定格回転数(rpm)\",\"GD^2(kgf･m^2)\",\"負荷トルク(kgf･m)\"\r\n"), std::string::npos);
  EXPECT_NE(s.find("\"\",\"名称\",\"定格回転数(rpm)\",\"Ｉ(kg･m^2)\",\"負荷トルク(N･m)\"\r\n"), std::string::npos);
  EXPECT_NE(e.find("\"制御軸\",\"モータ軸\",\"1500\",\"0.5\",\"2\"\r\n"), std::string::npos);
  EXPECT_NE(e.find("\r\n1,\"\",\"500\",\"2\",\"3\"\r\n"), std::string::npos);  // row numbers bare
  // The rated torque adds the loads as seen at 1500 rpm: 2 + 3 × 500/1500 + 0.063662 for the
  // linear part = 3.063662 kgf･m, which at 1500 rpm is 4.719341 kW.
  EXPECT_NE(e.find("\"定格動力(kW)\",\"定格回転数(rpm)\",\"変速後動力(kW)\",\"変速後回転数(rpm)\"\r\n"
                   "\" 4.719341\",\" 1500\",\"\",\"\"\r\n"),
            std::string::npos);
  // A torque of 5 kgf･m at 1500 rpm gives 7.702 kW. The time follows from the 5 - 3.063662 =
  // 1.936338 kgf･m left over to accelerate a total GD^2 of 0.5 + 2/9 + 0.016211 = 0.738433.
  EXPECT_NE(e.find("\"制御トルク(kgf･m)\",\" 5\",\"\",\"\"\r\n\"制御時間(sec)\",\" 1.527\",\"\",\"\"\r\n"
                   "\"最大動力(kW)\",\" 7.702\",\" 0\",\"\"\r\n"),
            std::string::npos);
  EXPECT_NE(s.find("\"\",\"等価総 Ｉ(kg･m^2)\",\"等価総負荷トルク(N･m)\""), std::string::npos);
  // Compares everything ahead of the input table, so an extra heading line fails too. If the
  // marker were absent, substr would return the whole text and the comparison would fail.
  EXPECT_EQ(e.substr(0, e.find("\"入力データ\"")),
            "\"軸の動力計算\"\r\n\"出力タイトル\",\"出力題\"\r\n\"ファイル名，作成日付\",\"[a.Z8PW]-2026/12/14\"\r\n"
            "\"計算タイトル\",\"試算, 1\"\r\n");
  // The comment remains one quoted field with its line break kept inside the quotes.
  EXPECT_TRUE(e.ends_with("\"出力コメント\",\"一\r\n二\"\r\n"));
}

TEST(PowerOutputs, ClipboardIsTheSameLinesWithTabs) {
  const std::string text = PasteText(PowerPasteRows(RowsIn(0), Heading()));
  EXPECT_TRUE(text.starts_with("軸の動力計算\r\n出力タイトル\t出力題\r\n"));
  // The missing name leaves two tabs in a row, which keeps the later values in their columns.
  EXPECT_NE(text.find("\r\n1\t\t500\t2\t3\r\n"), std::string::npos);
  // Row 9 moves at 1 m/s: 10 × 60 / (2π × 1500) = 0.063662 kgf･m, and 4 × 100 × (60 / (2π ×
  // 1500))^2 = 0.016211. The distance is half of 1 m/s × 1.527 s, about 0.764 m.
  EXPECT_NE(text.find("\r\n直動部\t等価GD^2(kgf･m^2)\t等価負荷トルク(kgf･m)\t起動時移動距離(m)\t制動時移動距離(m)\t変速時移動距離(m)\r\n"
                      "1\t 0.016211\t 0.063662\t 0.764\t\t\r\n"),
            std::string::npos);
}

// In the spreadsheet a name and the calculation title stay the texts the
// user typed, however they read; the row numbers, the boxes' values and the
// results are numbers.
TEST(PowerOutputs, PastedNamesStayTextsBesideTheNumbers) {
  PowerInputs in = Example();
  // A spreadsheet left to guess would turn 0012 into 12, and the title 1E3 into 1000.
  in.Name[0] = "0012";
  PowerOutputHeading h = Heading();
  h.CalcTitle = "1E3";
  const PasteRows rows = PowerPasteRows(RowsIn(0, in), h);
  // Returns the first row that starts with the given text. Order matters for "1", which heads both
  // the unnamed input row and a later linear part result. No match gives an empty row, so the
  // comparison fails normally.
  auto rowOf = [&rows](const std::string& first) {
    for (const PasteRow& r : rows) {
      if (!r.empty() && r[0].Text == first) return r;
    }
    return PasteRow{};
  };
  using N = PasteCell;
  EXPECT_EQ(rowOf("計算タイトル"), (PasteRow{"計算タイトル", "1E3"}));
  EXPECT_EQ(rowOf("制御軸"), (PasteRow{"制御軸", "0012", N::Number("1500"), N::Number("0.5"), N::Number("2")}));
  EXPECT_EQ(rowOf("1"), (PasteRow{N::Number("1"), "", N::Number("500"), N::Number("2"), N::Number("3")}));
  const PasteRow power = rowOf("最大動力(kW)");
  // Stops the test before power[1] is read from a row that was not found.
  ASSERT_EQ(power.size(), 4u);
  EXPECT_EQ(power[1], N::Number(" 7.702"));
}

TEST(PowerOutputs, HtmlTablesBlankCellsAndTheMaximumPowerRow) {
  // Short marker pieces make the table structure readable as a list, with no dependence on the
  // shipped template.
  const HtmlTablePieces p{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};
  const PowerOutputRows rows = RowsIn(0);
  auto lines = *PowerHtmlKeyword("TABLE_制御軸入力データ", rows, "", "", p);
  EXPECT_EQ(lines, (std::vector<std::string>{"<T>", "<R>", "<C>　</C>", "<C>名称</C>", "<C>定格回転数(rpm)</C>",
                                             "<C>GD^2(kgf･m^2)</C>", "<C>負荷トルク(kgf･m)</C>", "</R>", "<R>",
                                             "<C>制御軸</C>", "<C>モータ軸</C>", "<C>1500</C>", "<C>0.5</C>",
                                             "<C>2</C>", "</R>", "</T>"}));
  lines = *PowerHtmlKeyword("TABLE_制御関係データ", rows, "", "", p);
  // R5 with "　" in its empty cells, then R6 with its empty cell empty.
  const std::vector<std::string> tail{"<R>", "<C>制御時間(sec)</C>", "<C> 1.527</C>", "<C>　</C>", "<C>　</C>", "</R>",
                                      "<R>", "<C>最大動力(kW)</C>", "<C> 7.702</C>", "<C> 0</C>", "<C></C>", "</R>",
                                      "</T>"};
  // Guards the iterator arithmetic below, which would step before the beginning of a shorter list.
  ASSERT_GE(lines.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
  EXPECT_EQ(*PowerHtmlKeyword("計算タイトル", rows, "a<b", "", p), std::vector<std::string>{"a&lt;b"});
  EXPECT_EQ(*PowerHtmlKeyword("TABLE_コメント", rows, "", "", p), std::vector<std::string>{"無し"});
  // An unknown keyword gives no value at all, which differs from a known keyword with empty
  // content.
  EXPECT_FALSE(PowerHtmlKeyword("TABLE_ほか", rows, "", "", p));
}

TEST(PowerOutputs, HandOffFilesWithEmptyRecordsAndOneKindLine) {
  TempFolder folder;
  ReportState report;
  report.ReportSettings.Title = "題";
  report.ReportSettings.Comment = "コメント";
  report.ReportSettings.MarginLeft = report.ReportSettings.MarginRight = 10;
  report.ReportSettings.FontSize = 8;
  report.ReportSettings.DateFlag = 1;
  report.ReportSettings.FileFlag = 1;
  report.ReportSettings.Delims = {"[", "]", "-"};
  const PowerOutputRows rows = RowsIn(0);
  PowerReportSource src;
  src.BaseCaption = "軸の動力計算";
  src.WindowCaption = "軸の動力計算 - [a.Z8PW]";
  src.CalcTitle = "試算, 1";
  src.Rows = &rows;
  // Measures a text by its byte count whatever the font size, so line breaking does not depend on
  // installed fonts.
  src.Measure = [](double) { return [](const std::string& s) { return static_cast<double>(s.size()); }; };
  src.Date = {2026, 12, 14};
  SavePowerPreViewData(report, folder.path(), src);
  const auto kind = *ReadTextLines(folder.path() + "ZEL8IMG.TMP");
  EXPECT_EQ(kind, std::vector<std::string>{"軸の動力計算　　計算タイトル＝試算, 1"});
  const auto data = *ReadTextLines(folder.path() + "ZEL8DATA.TMP");
  ASSERT_GE(data.size(), 10u);
  EXPECT_EQ(data[0], "\"計算タイトル\",\"題\",\"ファイル名，作成日付\",\"[a.Z8PW]-2026/12/14\"");
  EXPECT_EQ(data[1], "\"INP_DATA\"");
  EXPECT_EQ(data[2], "\"入力データ\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(data[5], "\"\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(data[7], "1,\"\",\"500\",\"2\",\"3\"");
  // Locates the result section by its marker; the checks around it are relative to this index.
  const size_t res = static_cast<size_t>(std::find(data.begin(), data.end(), "\"RES_DATA\"") - data.begin());
  EXPECT_EQ(data[res - 1], "\"INP_DATA_END\"");
  EXPECT_EQ(data[res - 2], "\"\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(data[res + 2], "\"定格動力(kW)\",\"定格回転数(rpm)\",\"変速後動力(kW)\",\"変速後回転数(rpm)\",\"\",\"\"");
  EXPECT_EQ(data[res + 4], "\"\",\"\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(data.back(), "\"コメント\"");
  EXPECT_EQ(data[data.size() - 2], "\"COM_DATA\"");
  EXPECT_EQ(data[data.size() - 3], "\"RES_DATA_END\"");
  EXPECT_EQ(report.ReportSections.CommentLines, 1);
  // The heading record, 16 input rows and three empty records.
  EXPECT_EQ(res - 1 - 2, 20u);
  EXPECT_EQ(PowerKindLine("軸の動力計算", ""), "軸の動力計算");
}

std::string Golden(const std::string& name) { return testing_paths::Fixture("power/outputs/golden/" + name); }

// GoldenDifference gives an empty text on a match, so a failure prints the difference itself.
void ExpectGolden(const std::string& name, const std::string& bytes) {
  EXPECT_EQ(test::GoldenDifference(bytes, Golden(name)), "");
}

// Every output of the worked example in both unit systems, byte for byte.
TEST(PowerOutputs, GoldenFilesInBothUnitSystems) {
  const auto templates = ReadHtmlTemplates(testing_paths::ShippedData(""), kPowerHtmlPage, kPowerHtmlTable, kPowerHtmlKeywords);
  ASSERT_TRUE(templates);
  for (int unit : {0, 1}) {
    const std::string tag = unit == 1 ? "_si" : "_eng";
    const PowerOutputRows rows = RowsIn(unit);
    TextWriter csv;
    WritePowerCsv(csv, rows, Heading());
    // The CSV and the page are compared as CP932 bytes, whereas the clipboard text is compared
    // without conversion.
    ExpectGolden("power" + tag + ".csv", Utf8ToCp932(csv.Content()));
    ExpectGolden("clipboard" + tag + ".txt", PasteText(PowerPasteRows(rows, Heading())));
    HtmlPageContent content;
    content.FileDateText = Heading().FileDateText;
    content.Title = Heading().Title;
    content.Keyword = [&](const std::string& line) {
      return PowerHtmlKeyword(line, rows, Heading().CalcTitle, Heading().Comment, templates->Table);
    };
    TextWriter page;
    for (const std::string& line : ComposeHtmlPage(*templates, content)) page.Line(line);
    ExpectGolden("power" + tag + ".htm", Utf8ToCp932(page.Content()));

    // A new folder and report state for each unit system keep the second pass from reading files
    // or settings left by the first.
    TempFolder folder;
    ReportState report;
    report.ReportSettings.Title = "出力題";
    report.ReportSettings.Comment = "一\r\n二";
    report.ReportSettings.MarginLeft = report.ReportSettings.MarginRight = 10;
    report.ReportSettings.FontSize = 8;
    report.ReportSettings.DateFlag = 1;
    PowerReportSource src;
    src.BaseCaption = "軸の動力計算";
    src.WindowCaption = "軸の動力計算";
    src.CalcTitle = "試算, 1";
    src.Rows = &rows;
    src.Measure = [](double) { return [](const std::string& s) { return static_cast<double>(s.size()); }; };
    // A fixed date keeps the golden bytes the same from day to day.
    src.Date = {2026, 12, 14};
    SavePowerPreViewData(report, folder.path(), src);
    ExpectGolden("ZEL8DATA" + tag + ".TMP", ReadBytes(folder.path() + "ZEL8DATA.TMP"));
    ExpectGolden("ZEL8IMG" + tag + ".TMP", ReadBytes(folder.path() + "ZEL8IMG.TMP"));
  }
}

}  // namespace
}  // namespace zel::power
