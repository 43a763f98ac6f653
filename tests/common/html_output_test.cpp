#include "common/html_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/output_files.h"
#include "common/textio.h"
#include "platform/fake_platform.h"
#include "shaft/outputs/shaft_outputs.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/html_links.h"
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
      // Blank lines after the table's end: an editor's last line end.
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>", ""}, true},
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>", "", " \t", "// end", ""}, true},
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>", "", "<X>"}, false},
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

TEST(HtmlTemplates, MissingOrMalformedTemplatesAreReportedInTheirOrderNamingTheFile) {
  TempFolder folder;
  ScopedFakePlatform fake;
  auto write = [&](const std::string& name, const std::string& content) {
    TextWriter w;
    w.Line(content);
    ASSERT_TRUE(w.Commit(folder.path() + name));
  };
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {}));
  EXPECT_EQ(fake->LastMessage().prompt, "HTML設定ファイルが見つかりません．");
  write("P.TXT", "<p>");
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {}));
  EXPECT_EQ(fake->LastMessage().prompt, "HTML表設定ファイルが見つかりません．");
  write("T.TXT", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng");
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {}));
  EXPECT_EQ(fake->LastMessage().prompt,
            "HTML表設定ファイル（T.TXT）に異常（行数が６行以外）があります。\r\n7行目：表の終わり（６行目）の後にも行があります．");
  write("T.TXT", "a\r\nb\r\n//c\r\nd");
  EXPECT_FALSE(ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {}));
  EXPECT_EQ(fake->LastMessage().prompt,
            "HTML表設定ファイル（T.TXT）に異常（行数が６行以外）があります。\r\n表の行が3行しかありません．");
  for (const auto& m : fake->messages) {
    EXPECT_EQ(m.title, "HTML出力");
    EXPECT_EQ(m.style, vbExclamation);
  }
  write("T.TXT", "//x\r\na\r\nb\r\nc\r\nd\r\ne\r\nf");
  const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Page, std::vector<std::string>{"<p>"});
  EXPECT_EQ(t->Table[0], "a");
}

// A page template is read whole or refused naming its file and line: a
// keyword line with something else on it (markup on either side or both,
// in any file form) would print the keyword and leave out what stands for
// it; blanks around a keyword are none, a keyword inside a longer word is
// text the user wrote, and a "//" line is a comment whatever follows.
TEST(HtmlTemplates, APageLineThatHoldsAKeywordWithMoreIsRefusedByItsLine) {
  TempFolder folder;
  const std::string table = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
  const std::string pageFile = "HTML設定ファイル（P.TXT）の";
  const struct {
    std::string page, table;
    std::string said;  // empty: taken
  } cases[] = {
      {Utf8ToCp932("<p>\r\nTABLE_X\r\n//<h2>出力タイトル</h2>\r\n// TABLE_X の表\r\n//TABLE_X\r\n"), table, ""},
      {Utf8ToCp932("<p>\r\n TABLE_X\t\r\n出力タイトル \r\n　画像ファイル名　\r\n"), table, ""},
      // A word of the page's own text that begins or ends with a keyword.
      {Utf8ToCp932("<p>\r\n新しい出力タイトル\r\n出力タイトル一覧\r\n<p>この出力タイトルは</p>\r\nTABLE_X\r\n"), table, ""},
      {Utf8ToCp932("<p>\r\nTABLE_X表\r\n"), table, pageFile + "2行目が読み込めません．キーワード「TABLE_X」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {Utf8ToCp932("<p>\r\n<h2>出力タイトル</h2>\r\n"), table, pageFile + "2行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {"<p>\r\n<div> 画像ファイル名 </div>\r\n", table, pageFile + "2行目が読み込めません．キーワード「画像ファイル名」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {Utf8ToCp932("<p>\r\n<td>TABLE_X</td>\r\n"), table, pageFile + "2行目が読み込めません．キーワード「TABLE_X」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {Utf8ToCp932("<p>\r\n 出力タイトル</p>\r\n"), table, pageFile + "2行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      // Not a comment: the comment mark begins the line.
      {Utf8ToCp932("<p>\r\n //出力タイトル\r\n"), table, pageFile + "2行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {Utf8ToCp932("<p>出力タイトル\r\n"), table, pageFile + "1行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {"\xEF\xBB\xBF<p>\r\nTABLE_X</p>\r\n", table, pageFile + "2行目が読み込めません．キーワード「TABLE_X」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {"<p>\r\n\x81TABLE_X\r\n", table, pageFile + "2行目が読み込めません．キーワード「TABLE_X」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {"<p>\r\n<b>\x81\r\nTABLE_X\r\n", table, pageFile + "2行目に文字として読めないバイトがあります．"},
      // A stray half-width kana byte before or after a keyword: no word of
      // the page's text joins one to a kanji or a full-width kana.
      {Utf8ToCp932("<p>\r\nｱ出力タイトル\r\nTABLE_X\r\n"), table, pageFile + "2行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      {Utf8ToCp932("<p>\r\nTABLE_X\r\n出力タイトルﾞ\r\n"), table, pageFile + "3行目が読み込めません．キーワード「出力タイトル」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．"},
      // A table the calculator does not fill would print its keyword as
      // text; the calculator's tables no line names are said beside it, as
      // the one that was likely meant.
      {Utf8ToCp932("<p>\r\nTABLE_X\r\n  TABLE_節点データ\r\n"), table, pageFile + "3行目が読み込めません．「TABLE_節点データ」はこの計算の表のキーワードではありません．"},
      {Utf8ToCp932("<p>\r\nTABLE_Y\r\n</p>\r\n"), table, pageFile + "2行目が読み込めません．「TABLE_Y」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      {Utf8ToCp932("<p>\r\n　TABLE_Y\r\n</p>\r\n"), table, pageFile + "2行目が読み込めません．「TABLE_Y」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      // A page without the table's line is a page without the table.
      {Utf8ToCp932("<p>\r\n// TABLE_Y\r\n</p>\r\n"), table, ""},
      {"<p>\r\n", "a\r\nb\r\nc\xFF\r\nd\r\ne\r\nf\r\n", "HTML表設定ファイル（T.TXT）の3行目に文字として読めないバイトがあります．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "P.TXT", c.page));
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "T.TXT", c.table));
    ScopedFakePlatform fake;
    const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {"TABLE_X"});
    EXPECT_EQ(t.has_value(), c.said.empty());
    if (c.said.empty()) {
      EXPECT_TRUE(fake->messages.empty());
    } else {
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->messages[0].prompt, c.said);
      EXPECT_EQ(fake->messages[0].title, "HTML出力");
    }
  }
}

TEST(HtmlTemplates, TheShippedShaftPairIsAcceptedAndDeclaresShiftJis) {
  ScopedFakePlatform fake;
  const auto t = ReadHtmlTemplates(testing_paths::ShippedData(), "JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT", kShaftHtmlKeywords);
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
            (std::vector<std::string>{"<h1>", "[a&amp;b.Z8JK]-2024/5/17", "<IMG SRC=\"my%20%22page%22.bmp\">",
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

// A link names the file by the characters the page holds and by the UTF-8
// of the others, percent-encoded, as it does a sign that would end the path
// or begin an escape or a scheme.
TEST(HtmlFileLink, KeepsWhatThePageHoldsAndEncodesTheRest) {
  const struct {
    const char* name;
    const char* link;
  } cases[] = {
      {"page.bmp", "page.bmp"},
      {"Ab-1_2.~(3)!.bmp", "Ab-1_2.~(3)!.bmp"},
      {"軸の計算ｺﾒﾝﾄ①～.bmp", "軸の計算ｺﾒﾝﾄ①～.bmp"},
      {"軸HTML®〜.bmp", "軸HTML%C2%AE%E3%80%9C.bmp"},
      {"¥100 #2?.bmp", "%C2%A5100%20%232%3F.bmp"},
      {"50%.bmp", "50%25.bmp"},
      {"a&b \"c\" 'd'<e>.bmp", "a%26b%20%22c%22%20%27d%27%3Ce%3E.bmp"},
      {"C:x\\y.bmp", "C%3Ax%5Cy.bmp"},  // not a scheme, not a folder
      {"😀.bmp", "%F0%9F%98%80.bmp"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlFileLink(c.name), c.link) << c.name;
}

// Written as the HTML output writes a page beside its picture, the link
// reaches the picture's file as a browser follows it, whatever the page's
// name holds: characters CP932 lacks or writes as others, and signs of a URL.
TEST(HtmlPage, ThePictureLinkReachesThePictureWritten) {
  TempFolder dir;
  HtmlTemplates t;
  t.Page = {"<HTML>", "画像ファイル名", "</HTML>"};
  const std::vector<std::string> names = {"page.htm",
                                          "軸の計算ｺﾒﾝﾄ①～.htm",
                                          "軸HTML®〜.htm",
                                          std::string("ｺﾒﾝﾄ") + kCp932LookAlikeText + ".html",
                                          "¥100 #2?.htm",
                                          "50% a&b \"c\".htm",
                                          "C:x\\y.htm",
                                          "😀.htm"};
  std::vector<std::string> pages, pictures;
  for (const std::string& name : names) {
    HtmlPageContent c;
    c.PictureName = HtmlPictureName(name);
    pictures.push_back(dir.path() + c.PictureName);
    std::ofstream(pictures.back()) << "BM";
    pages.push_back(dir.path() + name);
    std::vector<KeptText> unheld;
    ASSERT_TRUE(WriteOutputText(HtmlOutputKind(), pages.back(), HtmlPageText(ComposeHtmlPage(t, c)), unheld));
  }
  const PictureLinks links = PictureLinksOf(pages);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(links.paths[i], std::vector<std::string>{pictures[i]}) << names[i] << "\n" << links.output;
  }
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
