#include "common/html_output.h"

#include <algorithm>
#include <cctype>

#include "common/files.h"
#include "common/output_files.h"
#include "common/table_fields.h"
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

// The blanks an editor leaves around a keyword, which no page shows:
// blanks, tabs, full-width blanks, no-break spaces and byte-order marks
// (one pasted from another file's beginning), all removed at both ends.
std::string TrimPageBlanks(std::string_view line) {
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\xE3\x80\x80", "\xC2\xA0", "\xEF\xBB\xBF"};
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      for (; line.starts_with(blank); trimmed = true) line.remove_prefix(blank.size());
      for (; line.ends_with(blank); trimmed = true) line.remove_suffix(blank.size());
    }
  }
  return std::string(line);
}

bool IsTableKeyword(std::string_view text) { return text.substr(0, 6) == "TABLE_"; }

// True when `text` is one of the page's keywords: the calculator's own or
// one every page may hold.
bool IsKeyword(const std::string& text, const std::vector<std::string>& keywords) {
  return std::find(CommonKeywords().begin(), CommonKeywords().end(), text) != CommonKeywords().end() ||
         std::find(keywords.begin(), keywords.end(), text) != keywords.end();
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

// The lines of a template file and the encoding they were read in.
struct TemplateLines {
  std::vector<std::string> Lines;
  TableEncoding Encoding = TableEncoding::Cp932;
};

// The lines of the template file `path`, which the messages call `file`;
// nothing, after the message, when it cannot be read or holds a byte that
// is no character. A template is a file a user edits in an editor of his
// own, so its bytes are read by the rule of the files users edit
// (DecodeTableText): UTF-8 with or without its mark, else CP932.
std::optional<TemplateLines> ReadTemplateLines(const std::string& path, const std::string& file) {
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
  return TemplateLines{SplitLines(text.Text), text.Encoding};
}

// ---- the charset a page declares ----

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// One attribute of a tag from `at` (as a browser's prescan reads it: the
// name in upper case here, the value quoted or up to a blank or ">");
// nothing at the tag's end, `at` then on its ">" or past the text.
std::optional<std::pair<std::string, std::string>> NextAttribute(std::string_view text, size_t& at) {
  while (at < text.size() && (IsAsciiSpace(text[at]) || text[at] == '/')) ++at;
  if (at >= text.size() || text[at] == '>') return std::nullopt;
  std::string name;
  while (at < text.size() && !IsAsciiSpace(text[at]) && text[at] != '/' && text[at] != '>' &&
         (text[at] != '=' || name.empty())) {
    name += text[at++];
  }
  name = UpperAscii(name);
  while (at < text.size() && IsAsciiSpace(text[at])) ++at;
  if (at >= text.size() || text[at] != '=') return std::pair{name, std::string()};
  ++at;
  while (at < text.size() && IsAsciiSpace(text[at])) ++at;
  std::string value;
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
    const char quote = text[at++];
    const size_t end = std::min(text.find(quote, at), text.size());
    value = text.substr(at, end - at);
    at = std::min(end + 1, text.size());
  } else {
    while (at < text.size() && !IsAsciiSpace(text[at]) && text[at] != '>') value += text[at++];
  }
  return std::pair{name, value};
}

// The charset a content attribute names ("text/html; charset=Shift_JIS"),
// as a browser takes it from a meta element; empty for none.
std::string CharsetOfContent(std::string_view content) {
  const std::string upper = UpperAscii(content);
  for (size_t at = 0; (at = upper.find("CHARSET", at)) != std::string::npos;) {
    at += 7;
    size_t p = at;
    while (p < content.size() && IsAsciiSpace(content[p])) ++p;
    if (p >= content.size() || content[p] != '=') continue;
    ++p;
    while (p < content.size() && IsAsciiSpace(content[p])) ++p;
    if (p < content.size() && (content[p] == '"' || content[p] == '\'')) {
      const size_t end = content.find(content[p], p + 1);
      return end == std::string_view::npos ? std::string() : std::string(content.substr(p + 1, end - p - 1));
    }
    size_t end = p;
    while (end < content.size() && !IsAsciiSpace(content[end]) && content[end] != ';') ++end;
    return std::string(content.substr(p, end - p));
  }
  return {};
}

// The first charset the markup `text` declares, where it starts, as a
// browser finds it before it reads a page: a <meta charset>, or a <meta
// http-equiv="Content-Type"> whose content names one, outside comments.
struct Declaration {
  std::string Label;
  size_t At = 0;
};

std::optional<Declaration> DeclaredCharset(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, 4, "<!--") == 0) {
      const size_t end = text.find("-->", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 3;
    } else if (UpperAscii(text.substr(at, 5)) == "<META" && at + 5 < text.size() &&
               (IsAsciiSpace(text[at + 5]) || text[at + 5] == '/')) {
      const size_t start = at;
      at += 5;
      // The first of charset= and a content naming one counts; a content's
      // only with http-equiv="Content-Type" beside it.
      bool pragma = false, needPragma = false, seen = false;
      std::string charset;
      while (const auto attribute = NextAttribute(text, at)) {
        const auto& [name, value] = *attribute;
        if (name == "HTTP-EQUIV") {
          pragma |= UpperAscii(value) == "CONTENT-TYPE";
        } else if (name == "CONTENT" && !seen) {
          if (std::string named = CharsetOfContent(value); !named.empty()) {
            charset = std::move(named);
            needPragma = seen = true;
          }
        } else if (name == "CHARSET" && !seen) {
          charset = value;
          needPragma = false;
          seen = true;
        }
      }
      const std::string label = TrimBlanks(charset);
      if (seen && (!needPragma || pragma) && !label.empty()) return Declaration{label, start};
    } else if (text[at] == '<' && at + 1 < text.size() &&
               (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '/')) {
      // Another tag: its attributes are passed over whole, so that a ">"
      // or a "<meta" inside a quoted value is not taken for markup.
      at += 2;
      while (at < text.size() && !IsAsciiSpace(text[at]) && text[at] != '>') ++at;
      while (NextAttribute(text, at)) {
      }
    } else if (text[at] == '<' && at + 1 < text.size() && (text[at + 1] == '!' || text[at + 1] == '?')) {
      const size_t end = text.find('>', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      ++at;
    }
  }
  return std::nullopt;
}

// The encoding a browser reads a page in by the charset it declares, for
// the two a page of the suite is written in; nothing for any other. The
// labels are a browser's for Shift_JIS (read as CP932, its Windows form)
// and for UTF-8, which it takes for a declared UTF-16 too.
std::optional<TableEncoding> EncodingOfLabel(const std::string& label) {
  static const std::vector<std::string> kShiftJis = {"CSSHIFTJIS", "MS932", "MS_KANJI",    "SHIFT-JIS",
                                                     "SHIFT_JIS",  "SJIS",  "WINDOWS-31J", "X-SJIS", "CP932"};
  static const std::vector<std::string> kUtf8 = {
      "UNICODE-1-1-UTF-8", "UNICODE11UTF8", "UNICODE20UTF8", "UTF-8",       "UTF8",   "X-UNICODE20UTF8",
      "CSUNICODE",         "ISO-10646-UCS-2", "UCS-2",       "UNICODE",     "UNICODEFEFF", "UTF-16", "UTF-16LE",
      "UNICODEFFFE",       "UTF-16BE"};
  const std::string name = UpperAscii(label);
  if (std::find(kShiftJis.begin(), kShiftJis.end(), name) != kShiftJis.end()) return TableEncoding::Cp932;
  if (std::find(kUtf8.begin(), kUtf8.end(), name) != kUtf8.end()) return TableEncoding::Utf8;
  return std::nullopt;
}

// The encoding the page of `page`'s written lines is written in, so that
// its bytes are what it declares: a template's byte-order mark, which a
// browser takes before any declaration, else the charset its markup
// declares, else the encoding the template was saved in. Nothing, after the
// message naming the line, for a declared charset the page cannot be
// written in. `written` holds whether each line goes into the page (not a
// comment, not a keyword).
std::optional<TableEncoding> PageEncoding(const TemplateLines& page, const std::vector<bool>& written,
                                          const std::string& pageFile) {
  if (page.Encoding == TableEncoding::Utf8WithMark) return page.Encoding;
  std::string markup;
  std::vector<size_t> starts;  // where each line written begins in `markup`
  std::vector<size_t> lineOf;
  for (size_t i = 0; i < page.Lines.size(); ++i) {
    if (!written[i]) continue;
    starts.push_back(markup.size());
    lineOf.push_back(i + 1);
    markup += page.Lines[i] + "\n";
  }
  const std::optional<Declaration> declared = DeclaredCharset(markup);
  if (!declared) return page.Encoding;
  if (const auto encoding = EncodingOfLabel(declared->Label)) return encoding;
  const size_t k = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), declared->At) - starts.begin()) - 1;
  Warn(pageFile + "の" + std::to_string(lineOf[k]) + "行目が読み込めません．ページの文字コードはShift_JISかUTF-8です（" +
       CitedText(declared->Label) + "）．");
  return std::nullopt;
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
  std::vector<bool> markup(page->Lines.size(), false);
  for (size_t i = 0; i < page->Lines.size(); ++i) {
    const std::string& line = page->Lines[i];
    if (IsComment(line)) continue;
    const std::string text = TrimPageBlanks(line);
    if (IsKeyword(text, keywords)) {
      lines.push_back(text);
      continue;
    }
    if (const auto table = UnknownTable(text, keywords)) {
      // A misspelt table's own keyword is named on no line either: both are
      // said, for the user to tell which was meant.
      const std::vector<std::string> notNamed = TablesNotNamed(page->Lines, keywords);
      Warn(pageFile + "の" + std::to_string(i + 1) + "行目が読み込めません．「" + *table + "」はこの計算の表のキーワードではありません．" +
           (notNamed.empty() ? "" : "\r\n表のキーワード" + QuotedList(notNamed) + "の行がありません．"));
      return std::nullopt;
    }
    // Any other line is the author's markup, whatever words it holds.
    lines.push_back(line);
    markup[i] = true;
  }
  const std::optional<TableEncoding> encoding = PageEncoding(*page, markup, pageFile);
  if (!encoding) return std::nullopt;
  return HtmlTemplates{std::move(lines), *pieces.Pieces, *encoding};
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
      if (!content.PictureName.empty()) {
        page.push_back("<IMG SRC=\"" + HtmlFileLink(content.PictureName, templates.Encoding) + "\">");
      }
    } else if (auto generated = content.Keyword ? content.Keyword(line) : std::nullopt) {
      page.insert(page.end(), generated->begin(), generated->end());
    } else {
      page.push_back(line);
    }
  }
  return page;
}

std::string HtmlPageText(const HtmlTemplates& templates, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  switch (templates.Encoding) {
    case TableEncoding::Cp932: return Utf8ToCp932WithReferences(text);
    case TableEncoding::Utf8: return text;
    // The mark the template began with: a browser takes it before any
    // declaration, as the template's editor did.
    case TableEncoding::Utf8WithMark: return FileBytes(text, FileForm::Own);
  }
  return text;
}

std::string HtmlFileLink(std::string_view fileName, TableEncoding page) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$()*+,;=@";
  std::string link;
  for (size_t i = 0; i < fileName.size();) {
    const unsigned char lead = static_cast<unsigned char>(fileName[i]);
    size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    n = std::min(n, fileName.size() - i);
    const std::string_view c = fileName.substr(i, n);
    const bool pageHolds = page != TableEncoding::Cp932 || Cp932Holds(c);
    if (n == 1 ? kPlain.find(c[0]) != std::string_view::npos : IsUtf8(c) && pageHolds) {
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
