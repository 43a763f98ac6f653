// The gear's table outputs without a window: the 33 rows and where their
// cells come from, the row sequence of the CSV file and the clipboard with
// and without the strength block, the report's three sections, the HTML
// tables, the picture's name and the strength question.
#include "gear/outputs/gear_results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/message_style.h"
#include "gear/outputs/gear_report.h"

using namespace zel;
using namespace zel::gear;

namespace {

GearShownTexts Shown() {
  GearShownTexts s;
  s.DatTxt = {"2", "16", "32", "0", "0"};
  for (size_t i = 0; i < s.RLbl0.size(); ++i) s.RLbl0[i] = "R" + std::to_string(i);
  s.TxtOverPin = {"3.5", "3.5"};
  return s;
}

GearStrengthTexts Strength(bool metal) {
  GearStrengthTexts s;
  s.Metal = metal;
  s.TxtB = {"20", "20"};
  s.TxtC = {"0", "0"};
  s.TxtN = "1500";
  s.LblNrpm2 = "750";
  for (size_t f = 1; f <= 11; ++f) s.MatTitles[f] = "T" + std::to_string(f);
  for (size_t i = 0; i < 12; ++i) s.LblKyoudoM[i] = "M" + std::to_string(i);
  for (size_t i = 0; i < 6; ++i) s.LblKyoudoN[i] = "N" + std::to_string(i);
  return s;
}

}  // namespace

TEST(GearResultsTest, RowsTakeTheShownTextsAndLeaveTheOthersEmpty) {
  GearShownTexts shown = Shown();
  shown.TxtOverPin[1] = "";
  const GearResultTable t = FormatGearResults(shown);
  EXPECT_EQ(t.Common[0], "2");
  EXPECT_EQ(t.Pinion[0], "");
  EXPECT_EQ(t.Pinion[1], "16");
  EXPECT_EQ(t.Gear[2], "0");
  EXPECT_EQ(t.Common[3], "R4");
  EXPECT_EQ(t.Pinion[10], "R14");  // the base circles under the name of row 10
  EXPECT_EQ(t.Gear[10], "R15");
  EXPECT_EQ(t.Pinion[26], "3.5");  // the typed pin, not the ideal one of R42
  EXPECT_EQ(t.Gear[26], "");
  EXPECT_EQ(t.Common[29], "R11");
  EXPECT_EQ(t.Gear[32], "R53");
  EXPECT_EQ(ItemSymbols()[30], "");
  EXPECT_EQ(ItemNames()[10], "基準円直径(mm)");
}

TEST(GearResultsTest, RowSequencesAndSectionsCountTheirRows) {
  const GearResultTable t = FormatGearResults(Shown());
  const GearStrengthTexts metal = Strength(true), nylon = Strength(false);
  struct Case {
    const GearStrengthTexts* strength;
    size_t outputRows, kyodo, res;
  } cases[] = {{nullptr, 38, 0, 0}, {&metal, 38 + 68, 16, 55}, {&nylon, 38 + 17, 4, 13}};
  for (const Case& c : cases) {
    const TextRows rows = GearOutputRows({"平歯車の計算", "題", "", "注記"}, t, c.strength);
    EXPECT_EQ(rows.size(), c.outputRows);
    EXPECT_EQ(CellTexts(rows.back()), (std::vector<std::string>{"出力コメント", "注記"}));
    const auto sections = GearReportSections(t, c.strength);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].Key, "BASE_DATA");
    EXPECT_EQ(sections[0].Rows.size(), 34u);
    EXPECT_EQ(sections[1].Key, "KYODO_DATA");
    EXPECT_EQ(sections[1].Rows.size(), c.kyodo);
    EXPECT_EQ(sections[2].Key, "RES_DATA");
    EXPECT_EQ(sections[2].Rows.size(), c.res);
  }
  // The metal block: the headings are rows of one cell, no empty rows.
  const TextRows rows = GearOutputRows({"平歯車の計算", "", "", ""}, t, &metal);
  EXPECT_EQ(CellTexts(rows[37]), (std::vector<std::string>{"強度計算データ", "小歯車", "大歯車"}));
  EXPECT_EQ(CellTexts(rows[41]), (std::vector<std::string>{"T1", "", ""}));
  EXPECT_EQ(CellTexts(rows[52]), (std::vector<std::string>{"強度計算結果（材質：金属）"}));
  EXPECT_EQ(CellTexts(rows[65]), (std::vector<std::string>{"歯元曲げ強度計算詳細データ"}));
  EXPECT_EQ(CellTexts(rows[82]), (std::vector<std::string>{"歯面強度計算詳細データ"}));
  // The report's metal results keep the empty rows before each grid.
  const TextRows res = StrengthResultRows(metal);
  EXPECT_EQ(CellTexts(res[13]), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(res[14][0].Text, "歯元曲げ強度計算詳細データ");
  EXPECT_EQ(res[32][0].Text, "歯面強度計算詳細データ");
  const TextRows resN = StrengthResultRows(nylon);
  EXPECT_EQ(resN[6][0].Text, "小歯車有効歯幅ｂ0(mm)");
  EXPECT_EQ(resN[12][0].Text, "N5");
}

TEST(GearResultsTest, CsvQuotesEveryCellAndTheClipboardJoinsWithTabs) {
  GearShownTexts shown = Shown();
  shown.TxtOverPin[0] = "";
  const TextRows rows = GearOutputRows({"平歯車の計算", "題 \"A\"", "", "一行目\r\n二行目"},
                                       FormatGearResults(shown), nullptr);
  TextWriter out;
  WriteGearCsv(out, rows);
  const std::string csv = out.Content();
  EXPECT_NE(csv.find("\"出力タイトル\",\"題 \"\"A\"\"\"\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\"オーバーピン径(mm)\",\"dp1,dp2\",\"\",\"3.5\",\"\"\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\"出力コメント\",\"一行目\r\n二行目\"\r\n"), std::string::npos);
  const std::string clip = PasteText(rows);
  EXPECT_TRUE(clip.starts_with("平歯車の計算\r\n出力タイトル\t題 \"A\"\r\n"));
  EXPECT_NE(clip.find("オーバーピン径(mm)\tdp1,dp2\t\t3.5\t\r\n"), std::string::npos);
  EXPECT_TRUE(clip.ends_with("\r\n出力コメント\t一行目\r\n二行目\r\n"));
  EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 39);  // 38 rows, one break in the comment
}

TEST(GearResultsTest, HtmlTablesFillEmptyCellsOnThePageOnly) {
  const HtmlTablePieces pieces{"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>"};
  const GearResultTable t = FormatGearResults(Shown());
  const auto lines = GearHtmlKeyword("TABLE_歯車データ", t, nullptr, "", pieces);
  ASSERT_TRUE(lines);
  EXPECT_EQ(std::count(lines->begin(), lines->end(), "<tr>"), 34);
  EXPECT_NE(std::find(lines->begin(), lines->end(), "<td>　</td>"), lines->end());
  EXPECT_EQ(t.Pinion[0], "");  // the rows themselves stay empty
  // The metal strength tables: data, results and the two grids.
  const GearStrengthTexts metal = Strength(true);
  const auto withStrength = GearHtmlKeyword("TABLE_歯車データ", t, &metal, "", pieces);
  EXPECT_EQ(std::count(withStrength->begin(), withStrength->end(), "<table>"), 5);
  EXPECT_EQ(std::count(withStrength->begin(), withStrength->end(), "<tr>"), 34 + 15 + 12 + 16 + 22);
  const GearStrengthTexts nylon = Strength(false);
  const auto withNylon = GearHtmlKeyword("TABLE_歯車データ", t, &nylon, "", pieces);
  EXPECT_EQ(std::count(withNylon->begin(), withNylon->end(), "<tr>"), 34 + 4 + 12);
  // The comment: one cell, the lines joined by one <BR>, user text escaped.
  const auto comment = GearHtmlKeyword("TABLE_コメント", t, nullptr, "a<b\r\nc", pieces);
  EXPECT_EQ(*comment, (std::vector<std::string>{"<table>", "<tr>", "<td>a&lt;b<BR>c</td>", "</tr>", "</table>"}));
  EXPECT_EQ(*GearHtmlKeyword("TABLE_コメント", t, nullptr, "", pieces), (std::vector<std::string>{"無し"}));
  EXPECT_FALSE(GearHtmlKeyword(" TABLE_コメント", t, nullptr, "", pieces));
}

TEST(GearResultsTest, PictureNameReplacesTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"result.htm", "result.bmp"}, {"result.html", "result.bmp"}, {"a.HTM", "a.bmp"}};
  for (const auto& [page, picture] : cases) EXPECT_EQ(HtmlPictureName(page), picture) << page;
}

TEST(GearResultsTest, TheStrengthQuestionOnlyOnTheStrengthPage) {
  std::vector<std::pair<std::string, std::string>> asked;
  auto answering = [&](int answer) {
    return [&asked, answer](const std::string& text, const std::string& title) {
      asked.emplace_back(text, title);
      return answer;
    };
  };
  EXPECT_EQ(AskStrength(false, true, kStrengthTitleOutput, answering(vbCancel)), StrengthAnswer::Leave);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(AskStrength(true, true, kStrengthTitleOutput, answering(vbYes)), StrengthAnswer::Add);
  EXPECT_EQ(asked.back(), std::make_pair(std::string("強度計算結果（材質：金属）も出力します．よろしいですか？"),
                                         std::string("計算結果出力")));
  EXPECT_EQ(AskStrength(true, false, kStrengthTitleClipboard, answering(vbNo)), StrengthAnswer::Leave);
  EXPECT_EQ(asked.back(), std::make_pair(std::string("強度計算結果（ナイロン）も出力します．よろしいですか？"),
                                         std::string("クリップコピー")));
  EXPECT_EQ(AskStrength(true, false, kStrengthTitleOutput, answering(vbCancel)), StrengthAnswer::Cancel);
}

TEST(GearResultsTest, TheReportIsTheTwoSectionReportWithThreeSections) {
  const report::TemplateLayout l = report::TwoSectionLayout(GearReportShape());
  EXPECT_EQ(l.Shape.Lines, 7);
  EXPECT_EQ(l.Shape.Fields, 6);
  EXPECT_EQ(l.Design.Places, 4);
  EXPECT_EQ(l.Design.AlignedSection, 0);
  ASSERT_EQ(l.Dialog.Tabs.size(), 3u);
  EXPECT_EQ(l.Dialog.Tabs[2].Caption, "強度計算結果");
  EXPECT_EQ(l.Dialog.Headings[1].size(), 5u);
  EXPECT_EQ(l.Dialog.Headings[3], (std::vector<std::string>{"項目", "値"}));
}
