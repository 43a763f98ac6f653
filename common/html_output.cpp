#include "common/html_output.h"

#include <algorithm>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {
bool IsComment(const std::string& line) { return line.rfind("//", 0) == 0; }

void Warn(const std::string& text) { platform().MsgBox(text, vbExclamation, "HTML出力"); }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The pieces of a table template's lines, or where they fall short: the
// pieces found, or the first line (from 1) after the sixth that is neither
// blank nor a comment.
struct TablePiecesRead {
  std::optional<HtmlTablePieces> Pieces;
  size_t Count = 0;
  size_t LineAfter = 0;
};

TablePiecesRead ReadTablePieces(const std::vector<std::string>& lines) {
  TablePiecesRead read;
  HtmlTablePieces pieces;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsComment(line)) continue;
    if (read.Count < pieces.size()) {
      pieces[read.Count++] = line;
    } else if (!IsBlank(line)) {
      // A blank line after the table's end is an editor's last line end,
      // not a seventh piece.
      read.LineAfter = i + 1;
      return read;
    }
  }
  if (read.Count == pieces.size()) read.Pieces = pieces;
  return read;
}

// The keywords every page template may hold (ComposeHtmlPage's own).
const std::vector<std::string>& CommonKeywords() {
  static const std::vector<std::string> kCommon = {"ファイル名＋日付", "出力タイトル", "画像ファイル名"};
  return kCommon;
}

// Blanks, tabs and full-width blanks at both ends removed: the blanks an
// editor leaves around a keyword, which no page shows.
std::string TrimPageBlanks(std::string_view line) {
  static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
  for (;;) {
    const size_t before = line.size();
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.starts_with(kFullWidthBlank)) line.remove_prefix(kFullWidthBlank.size());
    if (line.ends_with(kFullWidthBlank)) line.remove_suffix(kFullWidthBlank.size());
    if (line.size() == before) return std::string(line);
  }
}

bool IsTableKeyword(std::string_view text) { return text.substr(0, 6) == "TABLE_"; }

// True when `text` is one of the page's keywords: the calculator's own or
// one every page may hold.
bool IsKeyword(const std::string& text, const std::vector<std::string>& keywords) {
  return std::find(CommonKeywords().begin(), CommonKeywords().end(), text) != CommonKeywords().end() ||
         std::find(keywords.begin(), keywords.end(), text) != keywords.end();
}

bool BeginsOrEnds(std::string_view line, std::string_view keyword) {
  return line.size() > keyword.size() &&
         (line.substr(0, keyword.size()) == keyword || line.substr(line.size() - keyword.size()) == keyword);
}

// The script of a letter a word is made of: Latin letters and digits, kanji
// and kana (full-width letters and digits with them), or half-width kana; 0
// for anything else (markup, blanks, signs). Half-width kana are a script of
// their own: each is one byte of a CP932 file, so one stray byte in front of
// a keyword reads as such a letter, and no word of a page's text joins one
// to a kanji or a full-width kana.
int WordScript(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_') return 1;
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
      c == 0x3005 || (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
    return 2;
  if (c >= 0xFF66 && c <= 0xFF9F) return 3;
  return 0;
}

// The first and the last character of a UTF-8 text.
char32_t FirstChar(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return CodePoint(s.substr(0, n));
}
char32_t LastChar(std::string_view s) {
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return CodePoint(s.substr(i));
}

// True when the `keyword` at `at` in `line` is a part of a longer word of
// the template's own text (「作成日付」 ends with the keyword 日付, 「画像ファイル名は」
// begins with one): a lost line end or markup joins the keyword to another
// line's markup or text, not to a letter of the keyword's own script. A
// table's keyword (TABLE_…) is no word a page's text holds.
bool KeywordInsideWord(std::string_view line, size_t at, std::string_view keyword) {
  if (IsTableKeyword(keyword)) return false;
  const std::string_view before = line.substr(0, at), after = line.substr(at + keyword.size());
  const int first = WordScript(FirstChar(keyword)), last = WordScript(LastChar(keyword));
  return (!before.empty() && first != 0 && first == WordScript(LastChar(before))) ||
         (!after.empty() && last != 0 && last == WordScript(FirstChar(after)));
}

// The keyword a page template line holds with something else on the line:
// markup on either side or both (「<h1>出力タイトル</h1>」), a line end lost
// before or after the keyword line, or a stray byte in front of it (a lead
// byte 0x81 takes the keyword's first byte along, so the keyword shows only
// in the line's bytes). Such a line would print the keyword as text and
// leave out what stands for it. Blanks around a keyword are no other text;
// a keyword that is a part of a longer word of the line, or of a longer
// keyword (「ファイル名＋日付」 holds 「日付」), is the template's own text.
std::optional<std::string> JoinedKeyword(const std::string& line, std::string_view bytes, bool cp932,
                                         const std::vector<std::string>& keywords) {
  const std::vector<const std::vector<std::string>*> lists = {&CommonKeywords(), &keywords};
  struct Found {
    const std::string* keyword;
    size_t at;
  };
  std::vector<Found> found;
  for (const std::vector<std::string>* list : lists) {
    for (const std::string& keyword : *list) {
      for (size_t at = line.find(keyword); at != std::string::npos; at = line.find(keyword, at + 1)) {
        found.push_back({&keyword, at});
      }
    }
  }
  auto withinLonger = [&found](const Found& f) {
    return std::any_of(found.begin(), found.end(), [&f](const Found& g) {
      return g.keyword->size() > f.keyword->size() && g.at <= f.at &&
             f.at + f.keyword->size() <= g.at + g.keyword->size();
    });
  };
  for (const Found& f : found) {
    if (!withinLonger(f) && !KeywordInsideWord(line, f.at, *f.keyword)) return *f.keyword;
  }
  for (const std::vector<std::string>* list : lists) {
    for (const std::string& keyword : *list) {
      if (line.find(keyword) == std::string::npos &&
          BeginsOrEnds(TrimBlanks(bytes), cp932 ? Utf8ToCp932(keyword) : keyword)) {
        return keyword;
      }
    }
  }
  return std::nullopt;
}

// The table a page template line asks for that the calculator does not
// fill (a misspelt or another calculator's "TABLE_…"): the line would be
// printed as text where a table belongs. `text` is the line less its blanks.
std::optional<std::string> UnknownTable(const std::string& text, const std::vector<std::string>& keywords) {
  if (!IsTableKeyword(text)) return std::nullopt;
  if (std::find(keywords.begin(), keywords.end(), text) != keywords.end()) return std::nullopt;
  return text;
}

// The calculator's tables that no line of the page names: named beside a
// misspelt table keyword, whose table it is likely to be.
std::vector<std::string> TablesNotNamed(const std::vector<std::string>& lines, const std::vector<std::string>& keywords) {
  std::vector<std::string> missing;
  for (const std::string& keyword : keywords) {
    const bool named = std::any_of(lines.begin(), lines.end(), [&keyword](const std::string& line) {
      return !IsComment(line) && TrimPageBlanks(line) == keyword;
    });
    if (IsTableKeyword(keyword) && !named) missing.push_back(keyword);
  }
  return missing;
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "「" : "，「") + name + "」";
  return text;
}

// The lines of a template file, decoded and as its bytes stand.
struct TemplateLines {
  std::vector<std::string> Lines;
  std::vector<std::string> Bytes;
  bool Cp932 = true;
};

// The lines of the template file `path`, which the messages call `file`;
// nothing, after the message, when it cannot be read or holds a byte that
// is no character. A template is a file a user edits in an editor of his
// own, so its bytes are read by the rule of the files users edit
// (DecodeTableText): UTF-8 with or without its mark, else CP932.
std::optional<TemplateLines> ReadTemplateLines(const std::string& path, const std::string& file) {
  TemplateLines read;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    Warn(file + "を読み込めません．");
    return std::nullopt;
  }
  const TableText text = DecodeTableText(*bytes);
  if (!text.BadLines.empty()) {
    Warn(file + "の" + std::to_string(text.BadLines.front()) + "行目に文字として読めないバイトがあります．");
    return std::nullopt;
  }
  read.Lines = SplitLines(text.Text);
  std::string_view raw = *bytes;
  if (text.Encoding == TableEncoding::Utf8WithMark) raw.remove_prefix(3);
  read.Cp932 = text.Encoding == TableEncoding::Cp932;
  read.Bytes = SplitLines(raw);
  return read;
}

}  // namespace

std::optional<HtmlTablePieces> TablePiecesOf(const std::vector<std::string>& lines) {
  return ReadTablePieces(lines).Pieces;
}

std::optional<HtmlTemplates> ReadHtmlTemplates(const std::string& folder, const std::string& pageName,
                                               const std::string& tableName, const std::vector<std::string>& keywords) {
  const auto pagePath = FindFile(folder, pageName);
  if (!pagePath) {
    Warn("HTML設定ファイルが見つかりません．");
    return std::nullopt;
  }
  const auto tablePath = FindFile(folder, tableName);
  if (!tablePath) {
    Warn("HTML表設定ファイルが見つかりません．");
    return std::nullopt;
  }
  const std::string tableFile = "HTML表設定ファイル（" + FileNameOf(*tablePath) + "）";
  const std::optional<TemplateLines> table = ReadTemplateLines(*tablePath, tableFile);
  if (!table) return std::nullopt;
  const TablePiecesRead pieces = ReadTablePieces(table->Lines);
  if (!pieces.Pieces) {
    const std::string where = pieces.LineAfter > 0
                                  ? std::to_string(pieces.LineAfter) + "行目：表の終わり（６行目）の後にも行があります．"
                                  : "表の行が" + std::to_string(pieces.Count) + "行しかありません．";
    Warn(tableFile + "に異常（行数が６行以外）があります。\r\n" + where);
    return std::nullopt;
  }
  const std::string pageFile = "HTML設定ファイル（" + FileNameOf(*pagePath) + "）";
  const std::optional<TemplateLines> page = ReadTemplateLines(*pagePath, pageFile);
  if (!page) return std::nullopt;
  // A page writes what its lines name: a table no line names is left out,
  // as a user who took its line out of the page wants it.
  std::vector<std::string> lines;
  for (size_t i = 0; i < page->Lines.size(); ++i) {
    const std::string& line = page->Lines[i];
    if (IsComment(line)) continue;
    const std::string text = TrimPageBlanks(line);
    if (IsKeyword(text, keywords)) {
      lines.push_back(text);
      continue;
    }
    const std::string_view bytes = i < page->Bytes.size() ? std::string_view(page->Bytes[i]) : std::string_view();
    const std::string lineText = pageFile + "の" + std::to_string(i + 1) + "行目が読み込めません．";
    if (const auto keyword = JoinedKeyword(line, bytes, page->Cp932, keywords)) {
      Warn(lineText + "キーワード「" + *keyword + "」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．");
      return std::nullopt;
    }
    if (const auto table = UnknownTable(text, keywords)) {
      // A misspelt table's own keyword is named on no line either: both are
      // said, for the user to tell which was meant.
      const std::vector<std::string> notNamed = TablesNotNamed(page->Lines, keywords);
      Warn(lineText + "「" + *table + "」はこの計算の表のキーワードではありません．" +
           (notNamed.empty() ? "" : "\r\n表のキーワード" + QuotedList(notNamed) + "の行がありません．"));
      return std::nullopt;
    }
    lines.push_back(line);
  }
  return HtmlTemplates{std::move(lines), *pieces.Pieces};
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string HtmlLinesWithBreaks(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "<BR>";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += HtmlEscape(std::string_view(&text[i], 1));
    }
  }
  return out;
}

void AppendHtmlTable(std::vector<std::string>& lines, const HtmlTablePieces& pieces,
                     const std::vector<HtmlRow>& rows) {
  lines.push_back(pieces[0]);
  for (const HtmlRow& row : rows) {
    lines.push_back(pieces[1]);
    for (const HtmlCell& cell : row) {
      lines.push_back(pieces[2] + (cell.markup ? cell.text : HtmlEscape(cell.text)) + pieces[3]);
    }
    lines.push_back(pieces[4]);
  }
  lines.push_back(pieces[5]);
}

std::vector<std::string> ComposeHtmlPage(const HtmlTemplates& templates, const HtmlPageContent& content) {
  std::vector<std::string> page;
  for (const std::string& line : templates.Page) {
    if (line.empty() || IsComment(line)) continue;
    if (line == "ファイル名＋日付") {
      if (!content.FileDateText.empty()) page.push_back(HtmlEscape(content.FileDateText));
      if (!content.FileDateNote.empty() && (!content.FileDateText.empty() || !content.NoteNeedsFileDate)) {
        page.push_back("<BR>" + HtmlEscape(content.FileDateNote));
      }
    } else if (line == "出力タイトル") {
      if (!content.Title.empty() || content.TitleWhenEmpty) page.push_back(HtmlEscape(content.Title));
    } else if (line == "画像ファイル名") {
      page.push_back("<IMG SRC=\"" + HtmlFileLink(content.PictureName) + "\">");
    } else if (auto generated = content.Keyword ? content.Keyword(line) : std::nullopt) {
      page.insert(page.end(), generated->begin(), generated->end());
    } else {
      page.push_back(line);
    }
  }
  return page;
}

std::string HtmlPageText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string HtmlFileLink(std::string_view fileName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$()*+,;=@";
  std::string link;
  for (size_t i = 0; i < fileName.size();) {
    const unsigned char lead = static_cast<unsigned char>(fileName[i]);
    size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    n = std::min(n, fileName.size() - i);
    const std::string_view c = fileName.substr(i, n);
    if (n == 1 ? kPlain.find(c[0]) != std::string_view::npos : IsUtf8(c) && Cp932Holds(c)) {
      link += c;
    } else {
      for (const char byte : c) {
        const unsigned char b = static_cast<unsigned char>(byte);
        link += '%';
        link += kHex[b >> 4];
        link += kHex[b & 0x0F];
      }
    }
    i += n;
  }
  return link;
}

std::string HtmlPictureName(const std::string& pageFileName) {
  const size_t dot = pageFileName.find_last_of('.');
  return (dot == std::string::npos ? pageFileName : pageFileName.substr(0, dot)) + ".bmp";
}

}  // namespace zel
