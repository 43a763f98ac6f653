// The HTML output's template pair (the page template and the table template,
// JIKU_HTML_SET.TXT and JIKU_HTML_TABLE.TXT for the shaft), read and filled
// with a page.
//
// The input holds both files: the page template, a line "//=== table" and
// the table template. A seed is the shipped pair put together so.
//
// Holds: a pair is refused with one message, and a table template without
// exactly six pieces always is; a pair taken has no comment among its
// pieces nor among its page lines, a keyword line (a keyword and blanks) as
// its keyword alone and no other table line, and gives a page of at most the
// lines its keywords stand for, user text escaped, whose file is UTF-8
// (after the mark when the template had one) where the page's encoding,
// the charset its template declares, is.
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

// The line less the blanks a keyword may stand among.
std::string_view Trimmed(std::string_view line) {
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000", "\u00A0", "\uFEFF"};
  for (bool more = true; more;) {
    more = false;
    for (const std::string_view blank : kBlanks) {
      if (line.starts_with(blank)) {
        line.remove_prefix(blank.size());
        more = true;
      }
      if (line.ends_with(blank)) {
        line.remove_suffix(blank.size());
        more = true;
      }
    }
  }
  return line;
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
    const std::string_view text = Trimmed(line);
    if (std::count(kKeywords.begin(), kKeywords.end(), text) > 0) ZEL_FUZZ_CHECK(text == line);
    if (text.starts_with("TABLE_")) {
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
  const std::string written = HtmlPageText(*templates, composed);
  std::string_view file = written;
  if (templates->Encoding == TableEncoding::Utf8WithMark) {
    ZEL_FUZZ_CHECK(file.starts_with("\xEF\xBB\xBF"));
    file.remove_prefix(3);
  }
  if (templates->Encoding != TableEncoding::Cp932) ZEL_FUZZ_CHECK(IsUtf8(file));
  return 0;
}
