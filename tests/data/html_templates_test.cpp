// Every HTML template pair that ships, read by the one reader as each
// calculator reads it: whole; under the edits a user makes on purpose, read
// as meant (a keyword line made a comment, blanks around a keyword, a label
// or a one-line comment that names a keyword, a table's line taken out, the
// files saved in UTF-8 with or without the mark, a blank last line in the
// table template); a table keyword misspelt refused by its line, as it
// would print the keyword where its table belongs; and a page written in
// the encoding its template was saved in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "belt/outputs/belt_outputs.h"
#include "cam/text_outputs/cam_text_outputs.h"
#include "cam_curve/outputs/cam_curve_outputs.h"
#include "chain/outputs/chain_outputs.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/textio.h"
#include "fits/outputs/fit_outputs.h"
#include "gd2/outputs/gd2_outputs.h"
#include "gear/outputs/gear_results.h"
#include "linkage/outputs/linkage_outputs.h"
#include "platform/fake_platform.h"
#include "power/outputs/power_outputs.h"
#include "shaft/outputs/shaft_outputs.h"
#include "spring/common/outputs/spring_outputs.h"
#include "tests/support/html_links.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

struct ShippedPair {
  std::string page, table;
  const std::vector<std::string>* keywords;
};

const std::vector<ShippedPair>& ShippedPairs() {
  static const std::vector<ShippedPair> kPairs = {
      {kBeltHtmlPage, kBeltHtmlTable, &kBeltHtmlKeywords},
      {cam::kCamHtmlPage, cam::kCamHtmlTable, &cam::kCamHtmlKeywords},
      {cam_curve::kHtmlPage, cam_curve::kHtmlTable, &cam_curve::kHtmlKeywords},
      {kChainHtmlPage, kChainHtmlTable, &kChainHtmlKeywords},
      {fits::kHtmlPage, fits::kHtmlTable, &fits::kHtmlKeywords},
      {"GD2_HTML_SET.TXT", "GD2_HTML_TABLE.TXT", &gd2::kMainHtmlKeywords},
      {"GD2K_HTML_SET.TXT", "GD2K_HTML_TABLE.TXT", &gd2::kPartHtmlKeywords},
      {gear::kGearHtmlPage, gear::kGearHtmlTable, &gear::kGearHtmlKeywords},
      {"LINK_HTML_SET.TXT", "LINK_HTML_TABLE.TXT", &linkage::kLinkageHtmlKeywords},
      {power::kPowerHtmlPage, power::kPowerHtmlTable, &power::kPowerHtmlKeywords},
      {"JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT", &kShaftHtmlKeywords},
      {kSpringHtmlPage, kSpringHtmlTable, &kSpringHtmlKeywords},
  };
  return kPairs;
}

std::string Shipped(const std::string& name) { return ReadFileBytes(testing_paths::ShippedData(name)).value_or(""); }

bool IsKeyword(const std::string& line, const ShippedPair& pair) {
  static const std::vector<std::string> kCommon = {"ファイル名＋日付", "出力タイトル", "画像ファイル名"};
  return std::count(kCommon.begin(), kCommon.end(), line) > 0 ||
         std::count(pair.keywords->begin(), pair.keywords->end(), line) > 0;
}

// Every pair in data/ is here, is read without a word, and its page holds
// each of its calculator's keywords on a line of its own and no table
// keyword the calculator does not know.
TEST(ShippedHtmlTemplates, EveryPairIsReadWholeWithItsKeywords) {
  std::vector<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(testing_paths::ShippedData())) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 13 && name.substr(name.size() - 13) == "_HTML_SET.TXT") shipped.push_back(name);
  }
  std::vector<std::string> listed;
  for (const ShippedPair& pair : ShippedPairs()) listed.push_back(pair.page);
  std::sort(shipped.begin(), shipped.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(shipped, listed);
  for (const ShippedPair& pair : ShippedPairs()) {
    SCOPED_TRACE(pair.page);
    ScopedFakePlatform fake;
    const auto templates = ReadHtmlTemplates(testing_paths::ShippedData(), pair.page, pair.table, *pair.keywords);
    ASSERT_TRUE(templates);
    EXPECT_TRUE(fake->messages.empty());
    for (const std::string& keyword : *pair.keywords) {
      EXPECT_EQ(std::count(templates->Page.begin(), templates->Page.end(), keyword), 1) << keyword;
    }
    for (const std::string& line : templates->Page) {
      if (line.rfind("TABLE_", 0) == 0) {
        EXPECT_TRUE(IsKeyword(line, pair)) << line;
      }
    }
  }
}

// Each table keyword of each shipped page misspelt (its last letter
// lost: 「TABLE_チェーン仕様デタ」 as a slip of the keyboard gives) refuses the
// output by its file and line, naming beside it the table no line names, the
// one that was likely meant.
TEST(ShippedHtmlTemplates, AMisspeltTableKeywordIsRefusedByItsLine) {
  for (const ShippedPair& pair : ShippedPairs()) {
    const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(Shipped(pair.page)));
    const std::string table = Shipped(pair.table);
    const std::string pageFile = "HTML設定ファイル（" + pair.page + "）";
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("TABLE_", 0) != 0) continue;
      const std::string& keyword = lines[i];
      SCOPED_TRACE(pair.page + ": " + keyword);
      std::string misspelt = keyword;
      misspelt.resize(keyword.size() - 3);  // the last letter, kana or kanji
      std::vector<std::string> page = lines;
      page[i] = misspelt;
      TempFolder work;
      std::string bytes;
      for (const std::string& l : page) bytes += Utf8ToCp932(l) + "\r\n";
      ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, bytes));
      ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, table));
      ScopedFakePlatform fake;
      EXPECT_FALSE(ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords));
      ASSERT_EQ(fake->messages.size(), 1u);
      EXPECT_EQ(fake->LastMessage().title, "HTML出力");
      EXPECT_EQ(fake->LastMessage().prompt, pageFile + "の" + std::to_string(i + 1) + "行目が読み込めません．「" +
                                                misspelt + "」はこの計算の表のキーワードではありません．\r\n表のキーワード「" +
                                                keyword + "」の行がありません．");
    }
  }
}

// The pair's files as a user's editor saves them.
enum class Saved { Cp932, Utf8, Utf8WithMark };

std::string SavedBytes(const std::vector<std::string>& lines, Saved saved) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  switch (saved) {
    case Saved::Cp932: return Utf8ToCp932(text);
    case Saved::Utf8: return text;
    case Saved::Utf8WithMark: return "\xEF\xBB\xBF" + text;
  }
  return text;
}

const char* SavedName(Saved saved) {
  return saved == Saved::Cp932 ? "CP932" : saved == Saved::Utf8 ? "UTF-8" : "UTF-8 with its mark";
}

// What a user does to a shipped page in an editor of his own, each read as
// he meant it, in CP932 and in UTF-8 with or without the mark alike: a
// keyword line made a comment ("//" and the keyword, or a comment holding
// the keyword in markup) leaves its part out of the page; blanks (half- or
// full-width, tabs, and in UTF-8 the no-break space and the byte-order mark)
// around a keyword are no other text; a table's line taken out leaves the
// table out; and the whole file saved in UTF-8 without the mark reads as the
// shipped one.
TEST(ShippedHtmlTemplates, AUsersEditsAreReadAsMeant) {
  size_t read = 0;
  for (const ShippedPair& pair : ShippedPairs()) {
    ScopedFakePlatform shippedFake;
    const auto shipped = ReadHtmlTemplates(testing_paths::ShippedData(), pair.page, pair.table, *pair.keywords);
    ASSERT_TRUE(shipped) << pair.page;
    const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(Shipped(pair.page)));
    const std::vector<std::string> tableLines = SplitLines(Cp932ToUtf8(Shipped(pair.table)));
    struct Edit {
      std::string what;
      std::vector<std::string> lines;
      std::vector<std::string> page;  // the page lines read
      bool utf8Only = false;          // characters CP932 has not
    };
    std::vector<Edit> edits{{"as shipped", lines, shipped->Page}};
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& keyword = lines[i];
      if (!IsKeyword(keyword, pair)) continue;
      std::vector<std::string> without = shipped->Page;
      without.erase(std::find(without.begin(), without.end(), keyword));
      auto edited = [&](const std::string& line) {
        std::vector<std::string> l = lines;
        l[i] = line;
        return l;
      };
      edits.push_back({"//" + keyword, edited("//" + keyword), without});
      edits.push_back({"// <h1>" + keyword + "</h1>", edited("// <h1>" + keyword + "</h1>"), without});
      for (const std::string& blanks : {" " + keyword, keyword + " ", "　" + keyword, keyword + "　",
                                        "\t " + keyword + " 　", "　 " + keyword + "\t"}) {
        edits.push_back({"[" + blanks + "]", edited(blanks), shipped->Page});
      }
      // A no-break space or a byte-order mark (one pasted from the top of
      // another file) beside a keyword: blanks no editor shows.
      const std::string nbsp = "\u00A0", mark = "\uFEFF";
      for (const std::string& blanks : {nbsp + keyword, keyword + nbsp, mark + keyword, keyword + mark,
                                        mark + " " + keyword + nbsp + "　", "\t" + nbsp + mark + keyword + mark}) {
        edits.push_back({"[" + blanks + "]", edited(blanks), shipped->Page, true});
      }
      if (keyword.rfind("TABLE_", 0) == 0) {
        std::vector<std::string> taken = lines;
        taken.erase(taken.begin() + static_cast<long>(i));
        edits.push_back({"without " + keyword, taken, without});
      }
    }
    for (const Edit& e : edits) {
      for (const Saved saved : {Saved::Cp932, Saved::Utf8, Saved::Utf8WithMark}) {
        if (e.utf8Only && saved == Saved::Cp932) continue;
        SCOPED_TRACE(pair.page + ": " + e.what + " in " + SavedName(saved));
        TempFolder work;
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, SavedBytes(e.lines, saved)));
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, SavedBytes(tableLines, saved)));
        ScopedFakePlatform fake;
        const auto templates = ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords);
        ASSERT_TRUE(templates) << (fake->messages.empty() ? "" : fake->messages[0].prompt);
        EXPECT_TRUE(fake->messages.empty());
        EXPECT_EQ(templates->Page, e.page);
        EXPECT_EQ(templates->Table, shipped->Table);
        ++read;
      }
    }
  }
  EXPECT_GT(read, 2500u);
}

// A page whose table lines were all taken out writes the page without a
// table: every line but the tables' is composed as shipped.
TEST(ShippedHtmlTemplates, APageWithoutItsTablesIsWrittenWithoutThem) {
  for (const ShippedPair& pair : ShippedPairs()) {
    SCOPED_TRACE(pair.page);
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(Cp932ToUtf8(Shipped(pair.page)))) {
      if (line.rfind("TABLE_", 0) != 0) lines.push_back(line);
    }
    TempFolder work;
    ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, SavedBytes(lines, Saved::Utf8)));
    ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, Shipped(pair.table)));
    ScopedFakePlatform fake;
    const auto templates = ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords);
    ASSERT_TRUE(templates);
    EXPECT_TRUE(fake->messages.empty());
    HtmlPageContent content;
    content.Title = "題";
    content.PictureName = "p.bmp";
    content.Keyword = [](const std::string& line) -> std::optional<std::vector<std::string>> {
      if (line.rfind("TABLE_", 0) == 0) return std::vector<std::string>{"<table>" + line + "</table>"};
      return std::nullopt;
    };
    for (const std::string& line : ComposeHtmlPage(*templates, content)) {
      EXPECT_EQ(line.find("<table>"), std::string::npos) << line;
    }
  }
}

// The page as it would be composed, each keyword line standing for a line
// that names it, so that what a keyword line gave and what was copied can
// be told apart.
std::vector<std::string> Composed(const HtmlTemplates& templates, const ShippedPair& pair) {
  HtmlPageContent content;
  content.FileDateText = "[ファイル名＋日付]";
  content.Title = "[出力タイトル]";
  content.PictureName = "picture.bmp";
  content.Keyword = [&pair](const std::string& line) -> std::optional<std::vector<std::string>> {
    if (std::count(pair.keywords->begin(), pair.keywords->end(), line) == 0) return std::nullopt;
    return std::vector<std::string>{"[" + line + "]"};
  };
  return ComposeHtmlPage(templates, content);
}

// A label above each keyword line that names its keyword (the heading
// 「<h2>計算タイトル</h2>」 of an older shipped page) and a one-line HTML
// comment that names it, in every calculator's page, in CP932 and in UTF-8:
// the page is read without a word, both lines are copied as written, and the
// keyword line alone stands for its keyword. A keyword line turned into
// markup (「<h1>出力タイトル</h1>」, a line end lost before it) is such a line
// too: copied as written, its part left out of the page.
TEST(ShippedHtmlTemplates, ALineThatNamesAKeywordAmongOtherTextIsCopiedAsWritten) {
  size_t read = 0;
  for (const ShippedPair& pair : ShippedPairs()) {
    ScopedFakePlatform shippedFake;
    const auto shipped = ReadHtmlTemplates(testing_paths::ShippedData(), pair.page, pair.table, *pair.keywords);
    ASSERT_TRUE(shipped) << pair.page;
    const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(Shipped(pair.page)));
    const std::vector<std::string> tableLines = SplitLines(Cp932ToUtf8(Shipped(pair.table)));
    std::vector<std::string> labelled, expected;
    for (const std::string& line : lines) {
      if (IsKeyword(line, pair)) {
        labelled.insert(labelled.end(), {"<h2>" + line + "</h2>", "<!-- " + line + " -->"});
      }
      labelled.push_back(line);
    }
    for (const std::string& line : shipped->Page) {
      if (IsKeyword(line, pair)) expected.insert(expected.end(), {"<h2>" + line + "</h2>", "<!-- " + line + " -->"});
      expected.push_back(line);
    }
    struct Edit {
      std::string what;
      std::vector<std::string> lines;
      std::vector<std::string> page;  // the page lines read
    };
    std::vector<Edit> edits{{"labelled", labelled, expected}};
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& keyword = lines[i];
      if (!IsKeyword(keyword, pair)) continue;
      const auto at = std::find(shipped->Page.begin(), shipped->Page.end(), keyword);
      std::vector<std::string> marked = {"<h1>" + keyword + "</h1>", "<td> " + keyword + "　</td>", "<p>" + keyword,
                                         " //" + keyword};
      // A line that begins with "TABLE_" is a table's line, refused when it
      // names no table of the calculator.
      if (keyword.rfind("TABLE_", 0) != 0) marked.push_back(keyword + "</p>");
      for (const std::string& line : marked) {
        std::vector<std::string> edited = lines, page = shipped->Page;
        edited[i] = line;
        page[static_cast<size_t>(at - shipped->Page.begin())] = line;
        edits.push_back({line, edited, page});
      }
    }
    for (const Edit& e : edits) {
      for (const Saved saved : {Saved::Cp932, Saved::Utf8}) {
        SCOPED_TRACE(pair.page + ": " + e.what + " in " + SavedName(saved));
        TempFolder work;
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, SavedBytes(e.lines, saved)));
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, SavedBytes(tableLines, saved)));
        ScopedFakePlatform fake;
        const auto templates = ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords);
        ASSERT_TRUE(templates) << fake->LastMessage().prompt;
        EXPECT_TRUE(fake->messages.empty());
        EXPECT_EQ(templates->Page, e.page);
        // Every line that is no keyword line reaches the page as written.
        std::vector<std::string> copied;
        for (const std::string& line : e.page) {
          if (!line.empty() && !IsKeyword(line, pair)) copied.push_back(line);
        }
        std::vector<std::string> composed;
        for (const std::string& line : Composed(*templates, pair)) {
          if (line.rfind("[", 0) != 0 && line.rfind("<IMG", 0) != 0) composed.push_back(line);
        }
        EXPECT_EQ(composed, copied);
        ++read;
      }
    }
  }
  EXPECT_GT(read, 500u);
}

// Every calculator's page saved in UTF-8, with or without the mark, its
// declaration made 「<meta charset="UTF-8">」, gives a UTF-8 page that a
// browser reads by that declaration: the template's own heading, the
// heading line, a title and table cells with characters CP932 lacks or
// writes as others, and the link to a picture whose name holds such
// characters, all as given.
TEST(ShippedHtmlTemplates, AUtf8PageTemplateGivesAUtf8Page) {
  const std::string title = "PTFE®製 Ø25 〜−¥‖—¢£¬‾";
  const std::string cell = "①〜⑳ Ø <軸>";
  TempFolder out;
  std::vector<std::string> pages, pictures;
  struct Expected {
    std::string page, charset, heading;
    bool picture, fileDate;
  };
  std::vector<Expected> expected;
  for (const ShippedPair& pair : ShippedPairs()) {
    std::vector<std::string> lines = SplitLines(Cp932ToUtf8(Shipped(pair.page)));
    const std::string shiftJis = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">";
    const auto meta = std::find(lines.begin(), lines.end(), shiftJis);
    ASSERT_NE(meta, lines.end()) << pair.page;
    *meta = "<meta charset=\"UTF-8\">";
    const auto h1 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("<h1>", 0) == 0; });
    ASSERT_NE(h1, lines.end()) << pair.page;
    const bool picture = std::count(lines.begin(), lines.end(), "画像ファイル名") > 0;
    const bool fileDate = std::count(lines.begin(), lines.end(), "ファイル名＋日付") > 0;
    for (const Saved saved : {Saved::Utf8, Saved::Utf8WithMark}) {
      SCOPED_TRACE(pair.page + " in " + SavedName(saved));
      TempFolder work;
      ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, SavedBytes(lines, saved)));
      ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, Shipped(pair.table)));
      ScopedFakePlatform fake;
      const auto templates = ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords);
      ASSERT_TRUE(templates) << fake->LastMessage().prompt;
      const std::string name = std::to_string(pages.size()) + " 軸®〜 #1.htm";
      HtmlPageContent content;
      content.FileDateText = "[軸®.Z8JK]-2026/12/17";
      content.Title = title;
      content.PictureName = HtmlPictureName(name);
      content.Keyword = [&](const std::string& line) -> std::optional<std::vector<std::string>> {
        if (std::count(pair.keywords->begin(), pair.keywords->end(), line) == 0) return std::nullopt;
        std::vector<std::string> table;
        AppendHtmlTable(table, templates->Table, {{"節点", cell}});
        return table;
      };
      pages.push_back(out.path() + name);
      pictures.push_back(out.path() + content.PictureName);
      std::ofstream(pictures.back()) << "BM";
      std::vector<KeptText> unheld;
      ASSERT_TRUE(WriteOutputText(HtmlOutputKind(), pages.back(),
                                  HtmlPageText(*templates, ComposeHtmlPage(*templates, content)), unheld));
      expected.push_back({pair.page, saved == Saved::Utf8 ? "utf-8" : "utf-8-sig", *h1, picture, fileDate});
    }
  }
  const PictureLinks read = PictureLinksOf(pages);
  for (size_t i = 0; i < pages.size(); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.page + " as " + e.charset);
    EXPECT_EQ(read.charsets[i], e.charset);
    const std::string& text = read.texts[i];
    for (const std::string& shown : {e.heading + "\n", title + "\n", cell + "</td>"}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
    if (e.fileDate) {
      EXPECT_NE(text.find("\n[軸®.Z8JK]-2026/12/17\n"), std::string::npos) << text;
    }
    EXPECT_EQ(read.paths[i], e.picture ? std::vector<std::string>{pictures[i]} : std::vector<std::string>{})
        << read.output;
    EXPECT_EQ(ReadFileBytes(pages[i]).value_or("").find("&#"), std::string::npos);
  }
}

// A blank last line in a table template is an editor's last line end: the
// pieces are the shipped ones. A seventh piece is refused naming the file
// and its line.
TEST(ShippedHtmlTemplates, ABlankLastLineInATableTemplateIsPassedOver) {
  for (const ShippedPair& pair : ShippedPairs()) {
    SCOPED_TRACE(pair.table);
    const std::string table = Shipped(pair.table);
    ASSERT_FALSE(table.empty());
    const std::optional<HtmlTablePieces> shipped = TablePiecesOf(SplitLines(Cp932ToUtf8(table)));
    ASSERT_TRUE(shipped);
    TempFolder work;
    ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, Shipped(pair.page)));
    for (const char* tail : {"\r\n", "\r\n\r\n", "  \r\n"}) {
      ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, table + tail));
      ScopedFakePlatform fake;
      const auto templates = ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords);
      ASSERT_TRUE(templates);
      EXPECT_EQ(templates->Table, *shipped);
      EXPECT_TRUE(fake->messages.empty());
    }
    ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, table + "\r\n<hr>\r\n"));
    ScopedFakePlatform fake;
    EXPECT_FALSE(ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords));
    const std::string line = std::to_string(SplitLines(table).size() + 2);
    EXPECT_EQ(fake->LastMessage().prompt, "HTML表設定ファイル（" + pair.table + "）に異常（行数が６行以外）があります。\r\n" +
                                              line + "行目：表の終わり（６行目）の後にも行があります．");
  }
}

}  // namespace
}  // namespace zel
