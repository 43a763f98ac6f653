// Every HTML template pair that ships, read by the one reader as each
// calculator reads it: whole; under the damages an editor or a transfer
// gives a file (a line end lost before or after a keyword line, a stray
// byte in front of one, a keyword in markup, a table keyword misspelt: each
// would print the keyword where what it stands for belongs); and under the
// edits a user makes on purpose, read as meant (a keyword line made a
// comment, blanks around a keyword, a table's line taken out, the files
// saved in UTF-8 with or without the mark, a blank last line in the table
// template).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "belt/outputs/belt_outputs.h"
#include "cam/text_outputs/cam_text_outputs.h"
#include "cam_curve/outputs/cam_curve_outputs.h"
#include "chain/outputs/chain_outputs.h"
#include "common/html_output.h"
#include "common/textio.h"
#include "fits/outputs/fit_outputs.h"
#include "gd2/outputs/gd2_outputs.h"
#include "gear/outputs/gear_results.h"
#include "linkage/outputs/linkage_outputs.h"
#include "platform/fake_platform.h"
#include "power/outputs/power_outputs.h"
#include "shaft/outputs/shaft_outputs.h"
#include "spring/common/outputs/spring_outputs.h"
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

// Each keyword line of each shipped page, damaged four ways, refuses the
// output before anything is written, naming the page template and the line
// that holds the damaged keyword.
TEST(ShippedHtmlTemplates, ADamagedKeywordLineIsRefusedByFileAndLine) {
  size_t damaged = 0;
  for (const ShippedPair& pair : ShippedPairs()) {
    const std::string page = Shipped(pair.page), table = Shipped(pair.table);
    ASSERT_FALSE(page.empty()) << pair.page;
    const std::vector<std::string> lines = SplitLines(page);
    auto join = [](const std::vector<std::string>& ls) {
      std::string bytes;
      for (const std::string& l : ls) bytes += l + "\r\n";
      return bytes;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!IsKeyword(Cp932ToUtf8(lines[i]), pair)) continue;
      struct Damage {
        const char* what;
        std::vector<std::string> lines;
        size_t line;  // from 1
      };
      std::vector<Damage> damages;
      if (i > 0 && !lines[i - 1].empty()) {
        std::vector<std::string> before = lines;
        before[i - 1] += before[i];
        before.erase(before.begin() + static_cast<long>(i));
        damages.push_back({"line end lost before", before, i});
      }
      if (i + 1 < lines.size() && !lines[i + 1].empty()) {
        std::vector<std::string> after = lines;
        after[i] += after[i + 1];
        after.erase(after.begin() + static_cast<long>(i) + 1);
        damages.push_back({"line end lost after", after, i + 1});
      }
      std::vector<std::string> stray = lines;
      stray[i] = "\x81" + stray[i];
      damages.push_back({"0x81 in front", stray, i + 1});
      // A half-width kana byte reads as a letter of its own: 「ｱ出力タイトル」.
      std::vector<std::string> kana = lines;
      kana[i] = "\xB1" + kana[i];
      damages.push_back({"0xB1 in front", kana, i + 1});
      for (const Damage& d : damages) {
        SCOPED_TRACE(pair.page + ": " + d.what + " " + Cp932ToUtf8(lines[i]));
        TempFolder work;
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, join(d.lines)));
        ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, table));
        ScopedFakePlatform fake;
        EXPECT_FALSE(ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords));
        ASSERT_EQ(fake->messages.size(), 1u);
        EXPECT_EQ(fake->messages[0].prompt.rfind(
                      "HTML設定ファイル（" + pair.page + "）の" + std::to_string(d.line) + "行目", 0),
                  0u)
            << fake->messages[0].prompt;
        EXPECT_EQ(fake->messages[0].title, "HTML出力");
        ++damaged;
      }
    }
  }
  EXPECT_GT(damaged, 150u);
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
// full-width, tabs) around a keyword are no other text; a table's line
// taken out leaves the table out; and the whole file saved in UTF-8 without
// the mark reads as the shipped one.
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
      if (keyword.rfind("TABLE_", 0) == 0) {
        std::vector<std::string> taken = lines;
        taken.erase(taken.begin() + static_cast<long>(i));
        edits.push_back({"without " + keyword, taken, without});
      }
    }
    for (const Edit& e : edits) {
      for (const Saved saved : {Saved::Cp932, Saved::Utf8, Saved::Utf8WithMark}) {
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
  EXPECT_GT(read, 1500u);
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

// A keyword with markup on either side or both, blanks between them or
// not, is refused by its line alike, in any file form: it would print the
// keyword where what it stands for belongs.
TEST(ShippedHtmlTemplates, AKeywordInMarkupIsRefusedByItsLine) {
  size_t refused = 0;
  for (const ShippedPair& pair : ShippedPairs()) {
    const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(Shipped(pair.page)));
    const std::vector<std::string> tableLines = SplitLines(Cp932ToUtf8(Shipped(pair.table)));
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& keyword = lines[i];
      if (!IsKeyword(keyword, pair)) continue;
      for (const std::string& line : {"<h1>" + keyword + "</h1>", "<div>" + keyword + "</div>", keyword + "</p>",
                                      "<p>" + keyword, "<td> " + keyword + "　</td>"}) {
        for (const Saved saved : {Saved::Cp932, Saved::Utf8}) {
          SCOPED_TRACE(pair.page + ": " + line + " in " + SavedName(saved));
          std::vector<std::string> page = lines;
          page[i] = line;
          TempFolder work;
          ASSERT_TRUE(WriteFileAtomic(work.path() + pair.page, SavedBytes(page, saved)));
          ASSERT_TRUE(WriteFileAtomic(work.path() + pair.table, SavedBytes(tableLines, saved)));
          ScopedFakePlatform fake;
          EXPECT_FALSE(ReadHtmlTemplates(work.path(), pair.page, pair.table, *pair.keywords));
          ASSERT_EQ(fake->messages.size(), 1u);
          EXPECT_EQ(fake->messages[0].prompt, "HTML設定ファイル（" + pair.page + "）の" + std::to_string(i + 1) +
                                                  "行目が読み込めません．キーワード「" + keyword +
                                                  "」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．");
          ++refused;
        }
      }
    }
  }
  EXPECT_GT(refused, 500u);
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
