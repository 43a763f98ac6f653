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

// A page template line stands for a keyword only when it is the keyword
// alone, blanks around it allowed (half- or full-width, tabs, and the
// no-break space and byte-order mark an editor does not show); any other
// line is the author's markup and copied as written, whatever words it
// holds: a label or a one-line comment that names a keyword, a keyword in a
// longer word, a line end lost beside a keyword line. A line "TABLE_…" that
// names no table of the calculator is refused by its line, as a byte that
// is no character is; a "//" line is a comment whatever follows.
TEST(HtmlTemplates, OnlyAKeywordAloneOnItsLineStandsForIt) {
  TempFolder folder;
  const std::string table = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
  const std::string pageFile = "HTML設定ファイル（P.TXT）の";
  using Lines = std::vector<std::string>;
  const std::string nbsp = "\u00A0", mark = "\uFEFF";
  const struct {
    std::string page, table;
    Lines read;         // the page lines taken
    std::string said;   // the refusal; empty: taken
  } cases[] = {
      {Utf8ToCp932("<p>\r\nTABLE_X\r\n//<h2>出力タイトル</h2>\r\n// TABLE_X の表\r\n//TABLE_X\r\n"), table,
       {"<p>", "TABLE_X"}, ""},
      {Utf8ToCp932("<p>\r\n TABLE_X\t\r\n出力タイトル \r\n　画像ファイル名　\r\n"), table,
       {"<p>", "TABLE_X", "出力タイトル", "画像ファイル名"}, ""},
      // Labels and one-line comments that name keywords, in either file form.
      {Utf8ToCp932("<h2>出力タイトル</h2>\r\n<!-- 出力タイトル -->\r\n出力タイトル\r\n<td>TABLE_X</td>\r\n"
                   "<!--TABLE_X-->\r\nTABLE_X\r\n<div> 画像ファイル名 </div>\r\n"),
       table,
       {"<h2>出力タイトル</h2>", "<!-- 出力タイトル -->", "出力タイトル", "<td>TABLE_X</td>", "<!--TABLE_X-->",
        "TABLE_X", "<div> 画像ファイル名 </div>"},
       ""},
      {"\xEF\xBB\xBF<h2>ファイル名＋日付</h2>\r\n<!-- ファイル名＋日付 -->\r\nファイル名＋日付\r\n", table,
       {"<h2>ファイル名＋日付</h2>", "<!-- ファイル名＋日付 -->", "ファイル名＋日付"}, ""},
      // Words of the page's own text, a lost line end, a comment mark that
      // does not begin its line, a stray half-width kana.
      {Utf8ToCp932("<p>\r\n新しい出力タイトル\r\n<p>この出力タイトルは</p>\r\n</p>出力タイトル\r\n出力タイトル</p>\r\n"
                   " //出力タイトル\r\nｱ出力タイトル\r\nTABLE_X\r\n"),
       table,
       {"<p>", "新しい出力タイトル", "<p>この出力タイトルは</p>", "</p>出力タイトル", "出力タイトル</p>", " //出力タイトル",
        "ｱ出力タイトル", "TABLE_X"},
       ""},
      // Characters no editor shows beside a keyword are blanks, and
      // within a line the author's text.
      {nbsp + "出力タイトル\r\n画像ファイル名" + nbsp + "\r\n" + mark + "TABLE_X\r\n\t" + nbsp + "　" + mark +
           " ファイル名＋日付 " + mark + nbsp + "\r\n<p>" + nbsp + "</p>\r\n",
       table, {"出力タイトル", "画像ファイル名", "TABLE_X", "ファイル名＋日付", "<p>" + nbsp + "</p>"}, ""},
      {"\xEF\xBB\xBF" + mark + "出力タイトル\r\nTABLE_X\r\n", table, {"出力タイトル", "TABLE_X"}, ""},
      // A table the calculator does not fill would print its keyword as
      // text; the calculator's tables no line names are said beside it, as
      // the one that was likely meant.
      {Utf8ToCp932("<p>\r\nTABLE_X\r\n  TABLE_節点データ\r\n"), table, {},
       pageFile + "3行目が読み込めません．「TABLE_節点データ」はこの計算の表のキーワードではありません．"},
      {Utf8ToCp932("<p>\r\nTABLE_Y\r\n</p>\r\n"), table, {},
       pageFile + "2行目が読み込めません．「TABLE_Y」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      {Utf8ToCp932("<p>\r\n　TABLE_Y\r\n</p>\r\n"), table, {},
       pageFile + "2行目が読み込めません．「TABLE_Y」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      {"<p>\r\n" + nbsp + "TABLE_Y" + mark + "\r\n", table, {},
       pageFile + "2行目が読み込めません．「TABLE_Y」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      {Utf8ToCp932("<p>\r\nTABLE_X</p>\r\n"), table, {},
       pageFile + "2行目が読み込めません．「TABLE_X</p>」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      {Utf8ToCp932("<p>\r\nTABLE_X表\r\n"), table, {},
       pageFile + "2行目が読み込めません．「TABLE_X表」はこの計算の表のキーワードではありません．\r\n表のキーワード「TABLE_X」の行がありません．"},
      // A page without the table's line is a page without the table.
      {Utf8ToCp932("<p>\r\n// TABLE_Y\r\n</p>\r\n"), table, {"<p>", "</p>"}, ""},
      {"<p>\r\n<b>\x81\r\nTABLE_X\r\n", table, {}, pageFile + "2行目に文字として読めないバイトがあります．"},
      {"<p>\r\n", "a\r\nb\r\nc\xFF\r\nd\r\ne\r\nf\r\n", {},
       "HTML表設定ファイル（T.TXT）の3行目に文字として読めないバイトがあります．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "P.TXT", c.page));
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "T.TXT", c.table));
    ScopedFakePlatform fake;
    const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {"TABLE_X"});
    EXPECT_EQ(t.has_value(), c.said.empty());
    if (c.said.empty()) {
      EXPECT_TRUE(fake->messages.empty()) << fake->LastMessage().prompt;
      if (t) {
        EXPECT_EQ(t->Page, c.read);
      }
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
  // A calculator without a picture leaves its line out rather than show a
  // broken image.
  c.PictureName.clear();
  EXPECT_EQ(ComposeHtmlPage(t, c),
            (std::vector<std::string>{"<h1>", "", "<table/>", "TABLE_節点データ ", " 出力タイトル", "</h1>"}));
}

// A link names the file by the characters the page holds (in a CP932 page
// those CP932 holds, in a UTF-8 page every one) and by the UTF-8 of the
// others, percent-encoded, as it does a sign that would end the path or
// begin an escape or a scheme.
TEST(HtmlFileLink, KeepsWhatThePageHoldsAndEncodesTheRest) {
  const struct {
    const char* name;
    const char* cp932;
    const char* utf8;
  } cases[] = {
      {"page.bmp", "page.bmp", "page.bmp"},
      {"Ab-1_2.~(3)!.bmp", "Ab-1_2.~(3)!.bmp", "Ab-1_2.~(3)!.bmp"},
      {"軸の計算ｺﾒﾝﾄ①～.bmp", "軸の計算ｺﾒﾝﾄ①～.bmp", "軸の計算ｺﾒﾝﾄ①～.bmp"},
      {"軸HTML®〜.bmp", "軸HTML%C2%AE%E3%80%9C.bmp", "軸HTML®〜.bmp"},
      {"¥100 #2?.bmp", "%C2%A5100%20%232%3F.bmp", "¥100%20%232%3F.bmp"},
      {"50%.bmp", "50%25.bmp", "50%25.bmp"},
      {"a&b \"c\" 'd'<e>.bmp", "a%26b%20%22c%22%20%27d%27%3Ce%3E.bmp", "a%26b%20%22c%22%20%27d%27%3Ce%3E.bmp"},
      {"C:x\\y.bmp", "C%3Ax%5Cy.bmp", "C%3Ax%5Cy.bmp"},  // not a scheme, not a folder
      {"😀.bmp", "%F0%9F%98%80.bmp", "😀.bmp"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HtmlFileLink(c.name, TableEncoding::Cp932), c.cp932) << c.name;
    EXPECT_EQ(HtmlFileLink(c.name, TableEncoding::Utf8), c.utf8) << c.name;
    EXPECT_EQ(HtmlFileLink(c.name, TableEncoding::Utf8WithMark), c.utf8) << c.name;
  }
}

// A page template as a user's editor saves it: in CP932, in UTF-8 or in
// UTF-8 after its mark, declaring Shift_JIS, UTF-8 or no charset (as an
// editor that converts a file keeps the declaration it found).
struct SavedTemplate {
  std::string what;
  std::string bytes;
  std::string charset;     // the encoding a browser reads the page in
  std::string undeclared;  // the encoding of a page that declares none: its template's
  std::string mark;        // the page's first bytes: its byte-order mark
};

std::vector<SavedTemplate> SavedTemplates(const std::string& body) {
  const struct {
    std::string what;
    std::string meta;
    std::string charset;  // "": none declared
  } declarations[] = {
      {"Shift_JIS", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">", "cp932"},
      {"UTF-8", "<meta charset=\"UTF-8\">", "utf-8"},
      {"no charset", "", ""},
  };
  std::vector<SavedTemplate> saved;
  for (const auto& d : declarations) {
    const std::string text = "<html><head>" + d.meta + "\r\n<title>軸の計算</title></head><body>\r\n" + body;
    const std::string declaring = " declaring " + d.what;
    saved.push_back({"CP932" + declaring, Utf8ToCp932(text), d.charset.empty() ? "cp932" : d.charset,
                     d.charset.empty() ? "cp932" : "", ""});
    saved.push_back({"UTF-8" + declaring, text, d.charset.empty() ? "utf-8" : d.charset,
                     d.charset.empty() ? "utf-8" : "", ""});
    // The mark is a declaration a browser takes before any other.
    saved.push_back({"UTF-8 with its mark" + declaring, "\xEF\xBB\xBF" + text, "utf-8-sig", "", "\xEF\xBB\xBF"});
  }
  return saved;
}

// Written as the HTML output writes a page beside its picture, in its
// template's encoding, the link reaches the picture's file as a browser
// follows it, whatever the page's name holds: characters CP932 lacks or
// writes as others, and signs of a URL.
TEST(HtmlPage, ThePictureLinkReachesThePictureWritten) {
  TempFolder dir;
  const std::vector<std::string> names = {"page.htm",
                                          "軸の計算ｺﾒﾝﾄ①～.htm",
                                          "軸HTML®〜.htm",
                                          std::string("ｺﾒﾝﾄ") + kCp932LookAlikeText + ".html",
                                          "¥100 #2?.htm",
                                          "50% a&b \"c\".htm",
                                          "C:x\\y.htm",
                                          "😀.htm"};
  const std::string table = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";
  for (const SavedTemplate& saved : SavedTemplates("画像ファイル名\r\n</body></html>\r\n")) {
    SCOPED_TRACE(saved.what);
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "P.TXT", saved.bytes));
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "T.TXT", table));
    ScopedFakePlatform fake;
    const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {});
    ASSERT_TRUE(t);
    std::vector<std::string> pages, pictures;
    for (const std::string& name : names) {
      HtmlPageContent c;
      c.PictureName = HtmlPictureName(std::string(saved.what) + " " + name);
      pictures.push_back(dir.path() + c.PictureName);
      std::ofstream(pictures.back()) << "BM";
      pages.push_back(dir.path() + saved.what + " " + name);
      std::vector<KeptText> unheld;
      ASSERT_TRUE(WriteOutputText(HtmlOutputKind(), pages.back(), HtmlPageText(*t, ComposeHtmlPage(*t, c)), unheld));
    }
    const PictureLinks links = PictureLinksOf(pages, saved.undeclared);
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(links.charsets[i], saved.charset) << names[i];
      EXPECT_EQ(links.paths[i], std::vector<std::string>{pictures[i]}) << names[i] << "\n" << links.output;
    }
  }
}

// A page is written in the charset its page template declares (Shift_JIS
// as CP932, UTF-8; a template's mark as UTF-8 after the mark), whatever
// encoding the template was saved in, and in that encoding where it
// declares none: read by its declaration, as a browser reads it, the page
// shows the template's own text, the title, the heading and the table cells
// as they were given, also characters CP932 lacks or writes as others (as
// character references in a CP932 page, as they are in a UTF-8 one).
TEST(HtmlPage, APageIsWrittenInTheCharsetItsTemplateDeclares) {
  const std::string title = "PTFE®製 Ø25 〜−¥‖—¢£¬‾ <軸>";
  const std::string body = "<h1>軸の応力計算</h1>\r\nファイル名＋日付\r\n出力タイトル\r\nTABLE_X\r\n</body></html>\r\n";
  const std::string table = "<table>\r\n<tr>\r\n<td>\r\n</td>\r\n</tr>\r\n</table>\r\n";
  for (const SavedTemplate& saved : SavedTemplates(body)) {
    SCOPED_TRACE(saved.what);
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "P.TXT", saved.bytes));
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "T.TXT", Utf8ToCp932(table)));
    ScopedFakePlatform fake;
    const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {"TABLE_X"});
    ASSERT_TRUE(t);
    HtmlPageContent c;
    c.FileDateText = "[軸®.Z8JK]-2026/12/17";
    c.Title = title;
    c.Keyword = [&t](const std::string& line) -> std::optional<std::vector<std::string>> {
      if (line != "TABLE_X") return std::nullopt;
      std::vector<std::string> lines;
      AppendHtmlTable(lines, t->Table, {{"節点", "①〜⑳ Ø"}});
      return lines;
    };
    const std::string page = folder.path() + "page.htm";
    std::vector<KeptText> unheld;
    ASSERT_TRUE(WriteOutputText(HtmlOutputKind(), page, HtmlPageText(*t, ComposeHtmlPage(*t, c)), unheld));
    const std::string bytes = ReadFileBytes(page).value_or("");
    EXPECT_EQ(bytes.substr(0, saved.mark.size()), saved.mark);
    EXPECT_EQ(bytes.find("\xEF\xBB\xBF", saved.mark.size()), std::string::npos);
    const PictureLinks read = PictureLinksOf({page}, saved.undeclared);
    EXPECT_EQ(read.charsets[0], saved.charset);
    const std::string& text = read.texts[0];
    for (const std::string& shown : {std::string("<title>軸の計算</title>"), std::string("<h1>軸の応力計算</h1>"),
                                     std::string("[軸®.Z8JK]-2026/12/17\n"), title + "\n",
                                     std::string("<td>節点</td>"), std::string("<td>①〜⑳ Ø</td>")}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    if (saved.charset == "cp932") {
      EXPECT_FALSE(IsUtf8(bytes));
    } else {
      EXPECT_EQ(bytes.find("&#"), std::string::npos) << bytes;
    }
  }
}

// The declaration a browser takes before it reads a page decides: the first
// <meta charset> or <meta http-equiv="Content-Type"> naming a charset, in
// any case of letters and quoting, not one inside an HTML comment, on a
// comment line of the template, or in a content without the http-equiv. A
// charset the page cannot be written in is named by its line, and no page
// is written.
TEST(HtmlPage, TheDeclarationABrowserTakesDecidesThePagesCharset) {
  const struct {
    std::string head;  // lines 2.. of a UTF-8 page template
    std::optional<TableEncoding> encoding;
    std::string said;
  } cases[] = {
      {"<meta charset=\"shift_jis\">", TableEncoding::Cp932, ""},
      {"<meta charset=Windows-31J>", TableEncoding::Cp932, ""},
      {"<META HTTP-EQUIV='content-type' CONTENT='text/html;charset=utf8'>", TableEncoding::Utf8, ""},
      {"<meta content=\"text/html; charset=Shift_JIS\" http-equiv=\"Content-Type\" />", TableEncoding::Cp932, ""},
      {"<meta content=\"text/html; charset=Shift_JIS\">", TableEncoding::Utf8, ""},
      {"<!-- <meta charset=\"Shift_JIS\"> -->\r\n<meta charset=\"UTF-8\">", TableEncoding::Utf8, ""},
      {"// <meta charset=\"Shift_JIS\">", TableEncoding::Utf8, ""},
      {"<meta name=\"note\" content=\"<meta charset=Shift_JIS>\">", TableEncoding::Utf8, ""},
      {"<title>軸</title>\r\n<meta charset=\"EUC-JP\">", std::nullopt,
       "HTML設定ファイル（P.TXT）の3行目が読み込めません．ページの文字コードはShift_JISかUTF-8です（「EUC-JP」とあります）．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "P.TXT", "<html><head>\r\n" + c.head + "\r\n</head><body>\r\n軸\r\n"));
    ASSERT_TRUE(WriteFileAtomic(folder.path() + "T.TXT", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"));
    ScopedFakePlatform fake;
    const auto t = ReadHtmlTemplates(folder.path(), "P.TXT", "T.TXT", {});
    ASSERT_EQ(t.has_value(), c.encoding.has_value());
    if (t) {
      EXPECT_EQ(t->Encoding, *c.encoding);
      EXPECT_TRUE(fake->messages.empty());
    } else {
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->messages[0].prompt, c.said);
      EXPECT_EQ(fake->messages[0].title, "HTML出力");
    }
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
