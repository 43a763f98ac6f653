// The springs' shared outputs on hand-made results and primitive lists: the
// report hand-off files (sections, widths, comment lines, heading), the
// clipboard text, the CSV item list, the HTML page's tables from fixture
// templates, the DXF and CAD drawing files byte for byte and the output
// buttons' rule.
#include "spring/common/outputs/spring_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/html_output.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/spring/common/outputs/fixed_measure.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// `rows` result rows ("ばねの種類" first) and `comments` evaluation comments.
SpringResults MadeResults(int rows, int comments) {
  SpringResults r;
  r.SetRow(1, "ばねの種類", "引張コイルばね");
  for (int i = 2; i <= rows; ++i) r.SetRow(i, "項目" + std::to_string(i), std::to_string(i * 10));
  for (int i = 1; i <= comments; ++i) r.AddComment("解説" + std::to_string(i), ColorWhite);
  return r;
}

// One line, one arc and one circle.
SpringPrimitiveList MadeList() {
  SpringPrimitiveList list;
  list.Clear(3);
  list.AddLine(0, 0, 10, 0);
  list.AddArc(15, 0, 10, 0, 10, 5);  // a quarter from 0° to 90° about (10, 0)
  list.AddCircle(20, 0, 2);
  return list;
}

// ---- DXF and CAD drawing ---------------------------------------------------------------

std::string DxfFraming(const std::vector<std::string>& entities) {
  TextWriter head;
  BeginDxfEntities(head);
  TextWriter tail;
  EndDxfEntities(tail);
  return head.Content() + Lines(entities) + tail.Content();
}

TEST(SpringDrawingFiles, DxfAndCadDrawingByteForByte) {
  TextWriter dxf;
  WriteSpringDxf(dxf, MadeList(), {"SPRING", "3"}, 0);
  EXPECT_EQ(dxf.Content(),
            DxfFraming({"  0", "LINE",     "  8", "SPRING",   " 62", "3",        " 10", "0.000000", " 20", "0.000000",
                        " 11", "10.000000", " 21", "0.000000", "  0", "ARC",     "  8", "SPRING",   " 62", "3",
                        " 10", "10.000000", " 20", "0.000000", " 40", "5.000000", " 50", "0.000000", " 51", "90.000000",
                        "  0", "CIRCLE",   "  8", "SPRING",   " 62", "3",        " 10", "20.000000", " 20", "0.000000",
                        " 40", "2.000000"}));
  TextWriter cad;
  WriteSpringCadDrawing(cad, MadeList(), "SPRING", "3", 0);
  EXPECT_EQ(cad.Content(), Lines({"LAYER", "SPRING", "3", "LINE", " 0 ", " 0 ", " 10 ", " 0 ", "ARC", " 10 ", " 0 ", " 5 ",
                                  " 0 ", " 90 ", "CIRCLE", " 20 ", " 0 ", " 2 "}));
}

TEST(SpringDrawingFiles, LeftHandSwapsArcEnds) {
  TextWriter dxf;
  WriteSpringDxf(dxf, MadeList(), {"", ""}, 1);
  const std::string& d = dxf.Content();
  EXPECT_NE(d.find(" 50\r\n90.000000\r\n 51\r\n0.000000\r\n"), std::string::npos) << d;
  TextWriter cad;
  WriteSpringCadDrawing(cad, MadeList(), "", "", 1);
  // The radius is now taken to the old end point (10, 5): still 5.
  EXPECT_NE(cad.Content().find("ARC\r\n 10 \r\n 0 \r\n 5 \r\n 90 \r\n 0 \r\n"), std::string::npos) << cad.Content();
}

TEST(SpringDrawingFiles, EmptyListAndEmptyLayer) {
  const SpringPrimitiveList empty;
  TextWriter dxf;
  WriteSpringDxf(dxf, empty, {"", ""}, 0);
  // Only the framing: the suite's header, then "  0" SECTION "  2" ENTITIES
  // and "  0" ENDSEC "  0" EOF.
  EXPECT_EQ(dxf.Content(), DxfFraming({}));
  EXPECT_TRUE(dxf.Content().ends_with("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  TextWriter cad;
  WriteSpringCadDrawing(cad, empty, "", "", 0);
  EXPECT_EQ(cad.Content(), Lines({"LAYER", "", ""}));
  // An empty layer name goes into the DXF file as layer "0", no colour group.
  TextWriter line;
  WriteSpringDxf(line, MadeList(), {"", ""}, 0);
  EXPECT_NE(line.Content().find("  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n"), std::string::npos);
}

TEST(SpringDrawingFiles, PictureFileFollowsTheList) {
  SpringPicture picture;
  picture.List = MadeList();
  picture.View.ViewMinX = -1;
  picture.View.ViewMaxX = 22;
  picture.View.ViewMinY = -5;
  picture.View.ViewMaxY = 5;
  const report::PictureFileWriter right = SpringPictureFile(picture, "引張コイルばね", 4500, 7500, 0);
  EXPECT_EQ(right.Content(),
            Lines({"引張コイルばね", " 4500 ", " 7500 ", "-1 ", " 22 ", "-5 ", " 5 ", "PENCOLOR", " 7 ", "PENWIDTH",
                   " 1 ", "LINE", " 0 ", " 0 ", " 10 ", " 0 ", "ARC", " 10 ", " 0 ", " 5 ", " 0 ", " 90 ", "CIRCLE",
                   " 20 ", " 0 ", " 2 "}));
  const report::PictureFileWriter left = SpringPictureFile(picture, "引張コイルばね", 4500, 7500, 1);
  EXPECT_NE(left.Content().find("ARC\r\n 10 \r\n 0 \r\n 5 \r\n 90 \r\n 0 \r\n"), std::string::npos);
}

// ---- report data ---------------------------------------------------------------------------

struct HandoffRig {
  HandoffRig() {
    rs().MarginLeft = rs().MarginRight = 10;
    rs().FontSize = 8;
    rs().Title = "試作";
    report.ReportSections.ColWidth[1][1] = 40;
    report.ReportSections.ColWidth[1][2] = 80;
    picture.List = MadeList();
    src.BaseCaption = "引張コイルばね";
    src.WindowCaption = "引張コイルばね";
    src.Results = &results;
    src.Picture = &picture;
    src.PictureHeightTwips = 4500;
    src.PictureWidthTwips = 7500;
    src.SaveBitmap = [this](const std::string& path) {
      bitmapPath = path;
      WriteBytes(path, "BM");
      return true;
    };
    src.Measure = [](double size) { return test::FixedMeasure(size); };
    src.Date = {2024, 5, 3};
  }
  ReportSettingsRecord& rs() { return report.ReportSettings; }
  std::string Data() { return ReadOwnText(work.path() + report::kDataFileName); }
  void Save() { SavePreViewData(report, work.path(), src); }

  TempFolder work;
  ReportState report;
  SpringResults results = MadeResults(3, 0);
  SpringPicture picture;
  SpringReportSource src;
  std::string bitmapPath;
};

TEST(SpringHandoff, SectionsCommentLinesAndHeading) {
  HandoffRig rig;
  rig.rs().Comment = "一行目\r\n二行目\r\n三行目";
  rig.rs().DateFlag = 1;
  rig.rs().FileFlag = 1;
  rig.rs().Delims = {"[", "]", "-"};
  rig.Save();
  // Without a data file open the heading is the date alone.
  EXPECT_EQ(rig.rs().FileDateText, "2024/5/3");
  EXPECT_EQ(rig.Data(), Lines({"\"計算タイトル\",\"試作\",\"ファイル名，作成日付\",\"2024/5/3\"", "\"RES1_DATA\"",
                               "\"ばねの種類\",\"引張コイルばね\"", "\"項目2\",\"20\"", "\"項目3\",\"30\"",
                               "\"RES1_DATA_END\"", "\"RES2_DATA\"", "\"RES2_DATA_END\"", "\"COM_DATA\"",
                               "\"一行目\"", "\"二行目\"", "\"三行目\""}));
  EXPECT_EQ(rig.report.ReportSections.CommentLines, 3);
  EXPECT_EQ(rig.bitmapPath, rig.work.path() + "ZEL8IMG.BMP");
  EXPECT_TRUE(fs::exists(rig.work.path() + "ZEL8IMG.TMP"));
  // With a file open: both, joined.
  rig.src.WindowCaption = "引張コイルばね - [ばね1.Z8S2]";
  rig.rs().Comment.clear();
  rig.Save();
  EXPECT_EQ(rig.rs().FileDateText, "[ばね1.Z8S2]-2024/5/3");
  EXPECT_EQ(rig.report.ReportSections.CommentLines, 0);
  EXPECT_TRUE(rig.Data().ends_with("\"COM_DATA\"\r\n"));
}

TEST(SpringHandoff, CommentsOpenWithAnEmptyTextAndWrapAtTheTextColumn) {
  HandoffRig rig;
  rig.results = MadeResults(2, 0);
  rig.results.AddComment(std::string(60, 'a'), ColorNG);  // 60 × 1.411 mm = 84.7 mm
  rig.results.AddComment("短い", ColorWhite);
  rig.report.ReportSections.ColWidth[1][1] = 20;
  rig.report.ReportSections.ColWidth[1][2] = 30;  // 50 mm: 35 characters a line
  rig.Save();
  EXPECT_EQ(rig.report.ReportSections.ColWidth[2][1], 50);
  const std::string data = rig.Data();
  EXPECT_NE(data.find("\"RES2_DATA\"\r\n\"\"\r\n\"" + std::string(35, 'a') + "\"\r\n\"" + std::string(25, 'a') +
                      "\"\r\n\"短い\"\r\n\"RES2_DATA_END\""),
            std::string::npos)
      << data;
}

TEST(SpringHandoff, TextColumnWidthFollowsTheMargins) {
  const struct {
    double margin;
    int item, value;
    int printWidth, column;
  } cases[] = {{10, 40, 80, 190, 120}, {50, 40, 80, 110, 110}, {105, 40, 80, 0, 0},
               {10, 0, 0, 190, 0},     {12.5, 40, 80, 185, 120}, {120, 40, 80, -30, -30}};
  for (const auto& c : cases) {
    HandoffRig rig;
    rig.rs().MarginLeft = rig.rs().MarginRight = c.margin;
    rig.report.ReportSections.ColWidth[1][1] = c.item;
    rig.report.ReportSections.ColWidth[1][2] = c.value;
    EXPECT_EQ(PrintWidthOf(rig.rs()), c.printWidth) << c.margin;
    // Widths too narrow for one character still end: one character a line.
    rig.results.AddComment("ばねの解説", ColorWhite);
    rig.rs().Comment = "コメント";
    rig.Save();
    EXPECT_EQ(rig.report.ReportSections.ColWidth[2][1], c.column) << c.margin;
    if (c.column <= 0) {
      EXPECT_NE(rig.Data().find("\"ば\"\r\n\"ね\"\r\n\"の\"\r\n\"解\"\r\n\"説\"\r\n"), std::string::npos);
    }
    if (c.printWidth <= 0) {
      EXPECT_EQ(rig.report.ReportSections.CommentLines, 4);
    }
  }
  // 210 − 10.5 − 10 = 189.5: half to even.
  ReportSettingsRecord rs;
  rs.MarginLeft = 10.5;
  rs.MarginRight = 10;
  EXPECT_EQ(PrintWidthOf(rs), 190);
  rs.MarginLeft = 11.5;
  EXPECT_EQ(PrintWidthOf(rs), 188);
}

TEST(SpringHandoff, QuotesAndLineBreaksByTheHandoffRule) {
  HandoffRig rig;
  rig.rs().Title = "\"A\" 型";
  rig.results.SetRow(2, "寸法 \"d\"", "1,2");
  rig.Save();
  const std::string data = rig.Data();
  EXPECT_NE(data.find("\"計算タイトル\",\"\"\"A\"\" 型\""), std::string::npos) << data;
  EXPECT_NE(data.find("\"寸法 \"\"d\"\"\",\"1,2\""), std::string::npos) << data;
}

TEST(SpringHandoff, FailuresNameTheFile) {
  HandoffRig rig;
  rig.src.SaveBitmap = [](const std::string&) { return false; };
  EXPECT_THROW(rig.Save(), std::runtime_error);
  HandoffRig gone;
  fs::remove_all(gone.work.path());
  gone.src.SaveBitmap = [](const std::string&) { return true; };
  EXPECT_THROW(gone.Save(), std::runtime_error);
  fs::create_directories(gone.work.path());
}

// ---- clipboard, CSV, HTML -------------------------------------------------------------------

SpringOutputHeading Heading(const std::string& comment) { return {"引張コイルばね", "試作", "2024/5/3", comment}; }

TEST(SpringTextOutputs, ClipboardOf27RowsAndTwoComments) {
  const std::string text = PasteText(SpringPasteRows(MadeResults(27, 2), Heading("一行目\r\n二行目")));
  size_t lines = 0;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
  // 3 heading lines, rows 2..27, 2 comments, the report comment (whose own
  // line break stays inside its line).
  EXPECT_EQ(lines, 3u + 26u + 2u + 1u + 1u);
  EXPECT_TRUE(text.starts_with("ばねの種類\t引張コイルばね\r\n出力タイトル\t試作\r\nファイル名，作成日付\t2024/5/3\r\n項目2\t20\r\n"));
  EXPECT_TRUE(text.ends_with("項目27\t270\r\n解説1\r\n解説2\r\n出力コメント\t一行目\r\n二行目\r\n"));
  // Without the report comment's line break: exactly 32 lines.
  const std::string plain = PasteText(SpringPasteRows(MadeResults(27, 2), Heading("一行")));
  EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 32);
}

TEST(SpringTextOutputs, CsvItemList) {
  TextWriter out;
  SpringResults r = MadeResults(3, 0);
  r.SetRow(3, "記号 \"SW-C\"", "1.2");
  WriteSpringCsvList(out, r, Heading("一行目\r\n二行目"));
  EXPECT_EQ(out.Content(), Lines({"\"ばねの種類\",\"引張コイルばね\"", "\"出力タイトル\",\"試作\"",
                                  "\"ファイル名，作成日付\",\"2024/5/3\"", "\"項目2\",\"20\"",
                                  "\"記号 \"\"SW-C\"\"\",\"1.2\"", "\"出力コメント\",\"一行目\r\n二行目\""}));
}

struct HtmlRig {
  explicit HtmlRig(const char* table) {
    fs::copy_file(testing_paths::Fixture("spring/common/outputs/fixtures/PAGE.TXT"), work.path() + kSpringHtmlPage);
    fs::copy_file(testing_paths::Fixture(std::string("spring/common/outputs/fixtures/") + table),
                  work.path() + kSpringHtmlTable);
  }
  TempFolder work;
  ScopedFakePlatform fake;
};

TEST(SpringTextOutputs, HtmlTablesFromTemplates) {
  HtmlRig rig("TABLE_SIX.TXT");
  const auto templates = ReadHtmlTemplates(rig.work.path(), kSpringHtmlPage, kSpringHtmlTable, kSpringHtmlKeywords);
  ASSERT_TRUE(templates);
  const SpringResults r = MadeResults(2, 1);
  for (const auto& [comment, expected] :
       {std::pair<std::string, std::vector<std::string>>{"", {"無し"}},
        {"a<b\r\n二行目", {"<TABLE>", "<TR>", "<TD>a&lt;b<BR>二行目</TD>", "</TR>", "</TABLE>"}}}) {
    HtmlPageContent content;
    content.FileDateText = "2024/5/3";
    content.Title = "R&D";
    content.PictureName = "page.bmp";
    const std::string& text = comment;  // clang 14 cannot capture a structured binding
    content.Keyword = [&](const std::string& line) { return SpringHtmlKeyword(line, r, text, templates->Table); };
    std::vector<std::string> page{"<HTML>", "2024/5/3", "R&amp;D", "<IMG SRC=\"page.bmp\">", "<TABLE>", "<TR>",
                                  "<TD>ばねの種類</TD>", "<TD>引張コイルばね</TD>", "</TR>", "<TR>", "<TD>項目2</TD>",
                                  "<TD>20</TD>", "</TR>", "</TABLE>", "<TABLE>", "<TR>", "<TD>解説1</TD>", "</TR>",
                                  "</TABLE>"};
    page.insert(page.end(), expected.begin(), expected.end());
    page.push_back("</HTML>");
    EXPECT_EQ(ComposeHtmlPage(*templates, content), page);
  }
  // No comments: the comment table is its start and end alone.
  EXPECT_EQ(*SpringHtmlKeyword("TABLE_解説データ", MadeResults(2, 0), "", templates->Table),
            (std::vector<std::string>{"<TABLE>", "</TABLE>"}));
  EXPECT_FALSE(SpringHtmlKeyword("TABLE_節点データ", r, "", templates->Table));
  EXPECT_TRUE(rig.fake->messages.empty());
}

TEST(SpringTextOutputs, HtmlTableTemplatesOfFiveOrSevenLinesAreRefused) {
  const std::string head = "HTML表設定ファイル（BANE_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n";
  for (const auto& [table, said] : {std::pair{"TABLE_FIVE.TXT", "表の行が5行しかありません．"},
                                    std::pair{"TABLE_SEVEN.TXT", "7行目：表の終わり（６行目）の後にも行があります．"}}) {
    HtmlRig rig(table);
    EXPECT_FALSE(ReadHtmlTemplates(rig.work.path(), kSpringHtmlPage, kSpringHtmlTable, kSpringHtmlKeywords));
    ASSERT_EQ(rig.fake->messages.size(), 1u);
    EXPECT_EQ(rig.fake->messages[0].prompt, head + said);
    EXPECT_EQ(rig.fake->messages[0].title, "HTML出力");
  }
}

TEST(SpringTextOutputs, TheShippedPairFillsEveryKeyword) {
  ScopedFakePlatform fake;
  const auto templates = ReadHtmlTemplates(testing_paths::ShippedData(), kSpringHtmlPage, kSpringHtmlTable, kSpringHtmlKeywords);
  ASSERT_TRUE(templates);
  const auto raw = ReadFileBytes(testing_paths::ShippedData(kSpringHtmlPage));
  ASSERT_TRUE(raw);
  EXPECT_NE(raw->find("\r\n"), std::string::npos);
  const SpringResults r = MadeResults(27, 2);
  HtmlPageContent content;
  content.FileDateText = "2024/5/3";
  content.Title = "試作";
  content.PictureName = "page.bmp";
  content.Keyword = [&](const std::string& line) { return SpringHtmlKeyword(line, r, "", templates->Table); };
  const std::vector<std::string> page = ComposeHtmlPage(*templates, content);
  std::string all;
  for (const std::string& line : page) all += line + "\n";
  EXPECT_NE(all.find("charset=Shift_JIS"), std::string::npos);
  for (const char* keyword : {"ファイル名＋日付", "出力タイトル", "画像ファイル名", "TABLE_ばねデータ", "TABLE_解説データ",
                              "TABLE_コメント"}) {
    EXPECT_EQ(std::count(page.begin(), page.end(), std::string(keyword)), 0) << keyword;
  }
  EXPECT_NE(all.find("<IMG SRC=\"page.bmp\">"), std::string::npos);
  EXPECT_NE(all.find("<td>項目27</td>"), std::string::npos);
  EXPECT_NE(all.find("<td>解説2</td>"), std::string::npos);
  EXPECT_NE(all.find("無し"), std::string::npos);
  EXPECT_TRUE(all.ends_with("</html>\n"));
  EXPECT_TRUE(fake->messages.empty());
}

// ---- output buttons -------------------------------------------------------------------------

TEST(SpringOutputButtonRule, FollowsGuardsResultsAndCad) {
  const struct {
    int g0, g1, valid;
    const char* cadName;
    const char* cadProgram;
    bool acts, results, cad;
  } cases[] = {{-1, -1, 1, "qyCAD", "qyDraw", true, true, true},
               {-1, -1, 1, "", "", true, true, false},
               {-1, -1, 1, "qyCAD", "", true, true, false},
               {-1, -1, 0, "qyCAD", "qyDraw", true, false, false},
               {0, -1, 1, "qyCAD", "qyDraw", false, false, false},
               {-1, 0, 1, "qyCAD", "qyDraw", false, false, false}};
  for (const auto& c : cases) {
    const SpringOutputButtonState s = SpringOutputButtons(c.g0, c.g1, c.valid, c.cadName, c.cadProgram);
    EXPECT_EQ(s.Acts, c.acts);
    EXPECT_EQ(s.Results, c.results);
    EXPECT_EQ(s.Cad, c.cad);
  }
}

}  // namespace
}  // namespace zel
