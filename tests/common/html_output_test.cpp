#include "common/html_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/textio.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

TEST(HtmlTablePieces, CountsEveryLineButComments) {
  struct Case {
    std::vector<std::string> lines;
    bool accepted;
  };
  const Case cases[] = {
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"}, true},
      {{"// a", "<T>", "//", "<R>", "<C>", "</C>", "// b", "</R>", "</T>", "// end"}, true},
      {{"<T>", "", "<C>", "</C>", "</R>", "</T>"}, true},       // an empty piece counts
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>", ""}, false},  // a blank seventh line
      {{"<T>", "<R>", "<C>", "</C>", "</R>"}, false},
      {{" // not a comment", "<R>", "<C>", "</C>", "</R>", "</T>"}, true},
  };
  for (const Case& c : cases) {
    const auto pieces = TablePiecesOf(c.lines);
    EXPECT_EQ(pieces.has_value(), c.accepted) << c.lines.size();
  }
  const auto p = TablePiecesOf({"<T>", "", "<C>", "</C>", "</R>", "</T>"});
  EXPECT_EQ((*p)[1], "");
  EXPECT_EQ((*p)[5], "</T>");
}

TEST(HtmlTemplates, MissingOrMalformedTemplatesAreReportedInTheirOrder) {
  TempFolder folder;
  ScopedFakePlatform fake;
  auto write = [&](const std::string& name, const std::string& content) {
    TextWriter w;
    w.Line(content);
    ASSERT_TRUE(w.Commit(folder.path() + name));
  };
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT"));
  EXPECT_EQ(fake->LastMessage().prompt, "HTML設定ファイルが見つかりません．");
  write("P.TXT", "<p>");
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT"));
  EXPECT_EQ(fake->LastMessage().prompt, "HTML表設定ファイルが見つかりません．");
  write("T.TXT", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng");
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT"));
  EXPECT_EQ(fake->LastMessage().prompt, "HTML表設定ファイルに異常（行数が６行以外）があります。");
  for (const auto& m : fake->messages) {
    EXPECT_EQ(m.title, "HTML出力");
    EXPECT_EQ(m.style, vbExclamation);
  }
  write("T.TXT", "//x\r\na\r\nb\r\nc\r\nd\r\ne\r\nf");
  const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Page, std::vector<std::string>{"<p>"});
  EXPECT_EQ(t->Table[0], "a");
}

TEST(HtmlTemplates, TheShippedShaftPairIsAcceptedAndDeclaresShiftJis) {
  ScopedFakePlatform fake;
  const auto t = ReadHtmlTemplates(testing_paths::ShippedData(), "JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT");
  ASSERT_TRUE(t);
  bool charset = false;
  for (const std::string& line : t->Page) charset |= line.find("charset=Shift_JIS") != std::string::npos;
  EXPECT_TRUE(charset);
  const auto raw = ReadFileBytes(testing_paths::ShippedData("JIKU_HTML_SET.TXT"));
  ASSERT_TRUE(raw);
  EXPECT_NE(raw->find("\r\n"), std::string::npos);
  EXPECT_EQ(Cp932ToUtf8(*raw).find("TABLE_節点データ") != std::string::npos, true);
}

TEST(HtmlEscape, EscapesMarkupCharacters) {
  EXPECT_EQ(HtmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(HtmlEscape("軸 1"), "軸 1");
  EXPECT_EQ(HtmlLinesWithBreaks("a\r\nb"), "a<BR>b");
  EXPECT_EQ(HtmlLinesWithBreaks("<a>\nb\r"), "&lt;a&gt;<BR>b<BR>");
}

TEST(HtmlTable, PiecesAroundRowsAndCellsWithEscapedTexts) {
  const HtmlTablePieces p{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};
  std::vector<std::string> lines;
  AppendHtmlTable(lines, p, {{"a<b", HtmlCell::Markup("x<BR>y")}, {""}});
  EXPECT_EQ(lines, (std::vector<std::string>{"<T>", "<R>", "<C>a&lt;b</C>", "<C>x<BR>y</C>", "</R>", "<R>",
                                             "<C></C>", "</R>", "</T>"}));
}

TEST(HtmlPage, ReplacesKeywordLinesDropsEmptyAndCommentLinesCopiesTheRest) {
  HtmlTemplates t;
  t.Page = {"// note", "<h1>", "", "ファイル名＋日付", "出力タイトル", "画像ファイル名", "TABLE_節点データ",
            "TABLE_節点データ ", " 出力タイトル", "</h1>"};
  HtmlPageContent c;
  c.FileDateText = "[a&b.Z8JK]-2024/5/17";
  c.Title = "";
  c.PictureName = "my \"page\".bmp";
  c.Keyword = [](const std::string& line) -> std::optional<std::vector<std::string>> {
    if (line == "TABLE_節点データ") return std::vector<std::string>{"<table/>"};
    return std::nullopt;
  };
  EXPECT_EQ(ComposeHtmlPage(t, c),
            (std::vector<std::string>{"<h1>", "[a&amp;b.Z8JK]-2024/5/17", "<IMG SRC=\"my &quot;page&quot;.bmp\">",
                                      "<table/>", "TABLE_節点データ ", " 出力タイトル", "</h1>"}));
  c.Title = "<軸>";
  c.FileDateText.clear();
  const auto page = ComposeHtmlPage(t, c);
  EXPECT_EQ(page[1], "&lt;軸&gt;");
  // A page that keeps its title line when the title is empty.
  c.Title.clear();
  c.TitleWhenEmpty = true;
  EXPECT_EQ(ComposeHtmlPage(t, c)[1], "");
}

TEST(HtmlPictureName, ReplacesTheExtension) {
  EXPECT_EQ(HtmlPictureName("page.htm"), "page.bmp");
  EXPECT_EQ(HtmlPictureName("page.html"), "page.bmp");
  EXPECT_EQ(HtmlPictureName("a.b.htm"), "a.b.bmp");
  EXPECT_EQ(HtmlPictureName("page"), "page.bmp");
  EXPECT_EQ(HtmlPictureName("mycam.html"), "mycam.bmp");
  EXPECT_EQ(HtmlPictureName("例A.html"), "例A.bmp");
}

}  // namespace
}  // namespace zel
