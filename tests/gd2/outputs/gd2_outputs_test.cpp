// The GD² outputs as text: the main window's CSV, clipboard, HTML page and
// hand-off sections, and the part dialog's.
#include "gd2/outputs/gd2_outputs.h"

#include <gtest/gtest.h>

#include "common/textio.h"

namespace zel::gd2 {
namespace {

PartsTable SampleTable() {
  PartsTable t;
  t[0] = {"円柱１", "軸", "100", "100", "0", "", "", "炭素鋼・合金鋼", "7.85", "1",
          "0.030826878", "0.007706719", " 785.3982", " 6.165376"};
  return t;
}

ReportSettingsRecord Heading() {
  ReportSettingsRecord rs;
  rs.Title = "報告";
  rs.FileDateText = "[a.Z8GD]-2026/3/7";
  rs.Comment = "a\r\n<b>";
  return rs;
}

HtmlTemplates Templates(std::vector<std::string> page) {
  return {std::move(page), {"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>"}};
}

TEST(Gd2MainOutputs, CsvAndClipboardCarryTheSameFiftyOneLines) {
  const PartsTable table = SampleTable();
  const MainOutput out{"題\"名", &table, {"0.030826878", "0.007706719", "785.3982", "6.165376"}};
  const std::vector<std::string> csv = SplitLines(MainCsvContent(out, Heading()));
  ASSERT_EQ(csv.size(), 52u);  // the comment's line break stays inside its quoted item
  EXPECT_EQ(csv[0], "\"ＧＤ＾２の計算\"");
  EXPECT_EQ(csv[3], "\"計算タイトル\",\"題\"\"名\"");
  EXPECT_EQ(csv[9], "1,\"軸\",\"円柱１\",\"100\",\"100\",\"0\",\"\",\"\",\"1\"");
  EXPECT_EQ(csv[28], "20,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(csv[30], "1,\"炭素鋼・合金鋼\",\"7.85\",\"0.030826878\",\"0.007706719\",\" 785.3982\",\" 6.165376\"");
  EXPECT_EQ(csv[50], "\"出力コメント\",\"a");
  const std::string clip = PasteText(MainPasteRows(out, Heading()));
  const std::vector<std::string> lines = SplitLines(clip);
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[9], "1\t軸\t円柱１\t100\t100\t0\t\t\t1");
  EXPECT_EQ(lines[29], "No\t材質\t密度(g/cm^3)\tGD^2(kgf・m^2)\tI (kg・m^2)\t容積(cm^3)\t質量(kg)");
  EXPECT_EQ(clip.substr(clip.size() - 2), "\r\n");
}

TEST(Gd2MainOutputs, TheHtmlPage) {
  const PartsTable table = SampleTable();
  const MainOutput out{"", &table, {"1", "", "", ""}};
  ReportSettingsRecord rs = Heading();
  rs.FileDateText.clear();
  const auto page = MainHtmlPage(Templates({"<p>", "出力タイトル", "ファイル名＋日付", "計算タイトル", "//x", "",
                                            "TABLE_積算結果データ", "TABLE_部品データ", "TABLE_コメント"}),
                                 out, rs, "私のテンプレート");
  std::string text;
  for (const auto& l : page) text += l + "\n";
  // The template title follows even without a file-name and date line; an
  // empty calculation title is an empty line.
  EXPECT_EQ(text.find("<p>\n報告\n<BR>私のテンプレート\n\n<table>"), 0u) << text;
  EXPECT_NE(text.find("<td>　</td>"), std::string::npos);
  EXPECT_NE(text.find("<td>20</td>"), std::string::npos);
  EXPECT_NE(text.find("<td>a<BR>&lt;b&gt;</td>"), std::string::npos);
  // The parts table: a heading row and twenty rows of fifteen cells.
  size_t rows = 0;
  for (size_t p = text.find("<tr>"); p != std::string::npos; p = text.find("<tr>", p + 1)) ++rows;
  EXPECT_EQ(rows, 2u + 21 + 1);
  rs.Comment.clear();
  const auto none = MainHtmlPage(Templates({"TABLE_コメント"}), out, rs, "");
  EXPECT_EQ(none, std::vector<std::string>{"無し"});
}

TEST(Gd2MainOutputs, TheHandOffSections) {
  const PartsTable empty;
  const MainOutput out{"", &empty, {"", "", "", ""}};
  const auto s = MainReportSections(out);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].Rows.size(), 5u);
  ASSERT_EQ(s[1].Rows.size(), 21u);
  EXPECT_EQ(report::HandoffRecord(s[1].Rows[20]), "20,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(s[2].Rows.size(), 21u);
  EXPECT_TRUE(s[3].Rows.empty());
  EXPECT_TRUE(s[4].Rows.empty());
  EXPECT_EQ(MainPictureCaption(""), "ＧＤ＾２の計算");
  EXPECT_EQ(MainPictureCaption("減速機"), "ＧＤ＾２の計算　　計算タイトル＝減速機");
  EXPECT_EQ(SplitLines(PictureHeaderContent("c", 100, 100)).size(), 3u);
}

PartOutput SamplePart() {
  PartOutput p;
  p.Row = 4;
  p.Name = "";
  p.ShapeType = "円柱１";
  p.L = {"100", "100", "0", "", ""};
  p.Material = "炭素鋼・合金鋼";
  p.Density = "7.85";
  p.Count = "1";
  p.Result = {"0.030826878", "0.007706719", " 785.3982", " 6.165376", "0.030826878", "0.007706719", " 785.3982",
              " 6.165376"};
  return p;
}

TEST(Gd2PartOutputs, CsvClipboardAndSections) {
  const std::vector<std::string> csv = SplitLines(PartCsvContent(SamplePart(), Heading()));
  ASSERT_EQ(csv.size(), 16u);
  EXPECT_EQ(csv[0], "\"ＧＤ＾２の計算：個別部品(No=5)\"");
  EXPECT_EQ(csv[5], "\"\",\"円柱１\",\"100\",\"100\",\"0\",\"\",\"\"");
  EXPECT_EQ(csv[13], "\"0.030826878\",\"0.007706719\",\" 785.3982\",\" 6.165376\"");
  const std::vector<std::string> clip = SplitLines(PasteText(PartPasteRows(SamplePart(), Heading())));
  EXPECT_EQ(clip[7], "炭素鋼・合金鋼\t7.85\t1");
  const auto s = PartReportSections(SamplePart());
  EXPECT_TRUE(s[0].Rows.empty());
  EXPECT_EQ(s[3].Rows.size(), 6u);
  EXPECT_EQ(s[4].Rows.size(), 8u);
  for (const auto& row : s[3].Rows) EXPECT_EQ(row.size(), 7u);
  for (const auto& row : s[4].Rows) EXPECT_EQ(row.size(), 4u);
}

TEST(Gd2PartOutputs, TheHtmlPage) {
  ReportSettingsRecord rs = Heading();
  const auto page = PartHtmlPage(Templates({"出力タイトル", "ファイル名＋日付", "画像ファイル名", "TABLE_個別部品データ"}),
                                 SamplePart(), rs, "T", "part.bmp");
  ASSERT_GE(page.size(), 5u);
  EXPECT_EQ(page[0], "個別部品(No=5)  報告");
  EXPECT_EQ(page[2], "<BR>T");
  EXPECT_EQ(page[3], "<IMG SRC=\"part.bmp\">");
  std::string text;
  for (const auto& l : page) text += l + "\n";
  EXPECT_NE(text.find("<td>　</td>"), std::string::npos);  // the empty name
  rs.Title.clear();
  rs.FileDateText.clear();
  const auto bare = PartHtmlPage(Templates({"出力タイトル", "ファイル名＋日付"}), SamplePart(), rs, "T", "p.bmp");
  EXPECT_EQ(bare, std::vector<std::string>{"個別部品(No=5)"});  // no note without the file-name line
}

}  // namespace
}  // namespace zel::gd2
