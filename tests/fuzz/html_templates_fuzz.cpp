// The HTML output's template pair (the page template and the table template,
// JIKU_HTML_SET.TXT and JIKU_HTML_TABLE.TXT for the shaft), read and filled
// with a page.
//
// The input holds both files: the page template, a line "//=== table" and
// the table template. A seed is the shipped pair put together so.
//
// Holds: a pair is refused with one message, and a table template without
// exactly six pieces always is; a pair taken has no comment among its
// pieces nor among its page lines, no page line that holds a keyword with
// anything else (but a word keyword inside a longer word of the page's
// text, never joined to a half-width kana), a keyword line as its keyword
// alone and no other table line, and gives a page of at most the lines its
// keywords stand for, user text escaped.
#include <algorithm>

#include "common/html_output.h"
#include "shaft/outputs/shaft_outputs.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
constexpr std::string_view kSeparator = "//=== table";

std::vector<std::string> Keywords() {
  std::vector<std::string> keywords = {"ファイル名＋日付", "出力タイトル", "画像ファイル名"};
  keywords.insert(keywords.end(), zel::kShaftHtmlKeywords.begin(), zel::kShaftHtmlKeywords.end());
  return keywords;
}
const std::vector<std::string> kKeywords = Keywords();

// The UTF-8 of a half-width kana (U+FF66..U+FF9F) begins at `at`.
bool HalfWidthKanaAt(const std::string& line, size_t at) {
  if (at + 3 > line.size() || static_cast<unsigned char>(line[at]) != 0xEF) return false;
  const unsigned char b1 = static_cast<unsigned char>(line[at + 1]), b2 = static_cast<unsigned char>(line[at + 2]);
  return (b1 == 0xBD && b2 >= 0xA6) || (b1 == 0xBE && b2 <= 0x9F);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const size_t cut = bytes.find(kSeparator);
  const std::string_view page = bytes.substr(0, cut);
  const std::string_view table = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + kSeparator.size());
  const std::string folder = fuzz::SandboxFolder("html");
  fuzz::PutFile(folder + "PAGE.TXT", page);
  fuzz::PutFile(folder + "TABLE.TXT", table);

  FakePlatform& fake = fuzz::FreshPlatform();
  const auto templates = ReadHtmlTemplates(folder, "PAGE.TXT", "TABLE.TXT", kShaftHtmlKeywords);
  const auto tableLines = ReadTableLines(folder + "TABLE.TXT");
  ZEL_FUZZ_CHECK(tableLines.has_value());
  if (!TablePiecesOf(*tableLines)) ZEL_FUZZ_CHECK(!templates.has_value());
  if (!templates) {
    ZEL_FUZZ_CHECK(fake.messages.size() == 1 && fake.messages[0].title == "HTML出力");
    return 0;
  }
  ZEL_FUZZ_CHECK(fake.messages.empty());
  for (const std::string& piece : templates->Table) ZEL_FUZZ_CHECK(piece.rfind("//", 0) != 0);
  for (const std::string& line : templates->Page) {
    ZEL_FUZZ_CHECK(line.rfind("//", 0) != 0);
    for (const std::string& keyword : kKeywords) {
      if (line == keyword) continue;
      for (size_t at = line.find(keyword); at != std::string::npos; at = line.find(keyword, at + 1)) {
        // A word keyword (all of them kanji and kana) may stand inside a
        // longer word of the page's own text, joined to a letter, never to
        // markup, a blank or a sign; a table's keyword never does.
        const size_t after = at + keyword.size();
        const bool letterBefore = at > 0 && static_cast<unsigned char>(line[at - 1]) >= 0x80 &&
                                  !(at >= 3 && HalfWidthKanaAt(line, at - 3));
        const bool letterAfter = after < line.size() && static_cast<unsigned char>(line[after]) >= 0x80 &&
                                 !HalfWidthKanaAt(line, after);
        ZEL_FUZZ_CHECK(keyword.rfind("TABLE_", 0) != 0 && (letterBefore || letterAfter));
      }
    }
    const size_t text = line.find_first_not_of(" \t");
    if (text != std::string::npos && line.compare(text, 6, "TABLE_") == 0) {
      ZEL_FUZZ_CHECK(std::count(kShaftHtmlKeywords.begin(), kShaftHtmlKeywords.end(), line) == 1);
    }
  }

  HtmlPageContent content;
  content.FileDateText = "<data.Z8JK> 2024/5/1";
  content.Title = "\"title\" & <more>";
  content.PictureName = HtmlPictureName("page.htm");
  content.Keyword = [&](const std::string& line) -> std::optional<std::vector<std::string>> {
    if (line != "TABLE_節点データ") return std::nullopt;
    std::vector<std::string> lines;
    AppendHtmlTable(lines, templates->Table, {{"1", HtmlCell::Markup(HtmlLinesWithBreaks("a\r\nb<"))}});
    return lines;
  };
  const std::vector<std::string> composed = ComposeHtmlPage(*templates, content);
  // A keyword line gives at most the six lines of a one-row table.
  ZEL_FUZZ_CHECK(composed.size() <= 6 * templates->Page.size());
  const auto count = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  ZEL_FUZZ_CHECK(count(composed, HtmlEscape(content.Title)) >= count(templates->Page, "出力タイトル"));
  return 0;
}
