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

// True when `line` holds `keyword` at its start or end as a part of a longer
// word of the template's own text (「作成日付」 ends with the keyword 日付):
// a lost line end joins the keyword to another line's markup or text, not
// to a letter of the keyword's own script. A table's keyword (TABLE_…) is
// no word a page's text holds.
bool KeywordInsideWord(std::string_view line, std::string_view keyword) {
  if (line.size() <= keyword.size() || keyword.substr(0, 6) == "TABLE_") return false;
  if (line.substr(0, keyword.size()) == keyword) {
    const int script = WordScript(LastChar(keyword));
    return script != 0 && script == WordScript(FirstChar(line.substr(keyword.size())));
  }
  if (line.substr(line.size() - keyword.size()) == keyword) {
    const int script = WordScript(FirstChar(keyword));
    return script != 0 && script == WordScript(LastChar(line.substr(0, line.size() - keyword.size())));
  }
  return false;
}

// The keyword a page template line holds with something else before or
// after it: a line end lost before or after the keyword line, or a stray
// byte in front of it (a lead byte 0x81 takes the keyword's first byte
// along, so the keyword shows only in the line's bytes). Such a line would
// print the keyword as text and leave its table out. A keyword that is the
// start or the end of a longer word of the line is the template's own text.
std::optional<std::string> JoinedKeyword(const std::string& line, std::string_view bytes, bool cp932,
                                         const std::vector<std::string>& keywords) {
  for (const std::vector<std::string>* list : {&CommonKeywords(), &keywords}) {
    for (const std::string& keyword : *list) {
      if (line == keyword) return std::nullopt;
    }
  }
  for (const std::vector<std::string>* list : {&CommonKeywords(), &keywords}) {
    for (const std::string& keyword : *list) {
      if (BeginsOrEnds(line, keyword)) {
        if (!KeywordInsideWord(line, keyword)) return keyword;
      } else if (BeginsOrEnds(bytes, cp932 ? Utf8ToCp932(keyword) : keyword)) {
        return keyword;
      }
    }
  }
  return std::nullopt;
}

bool IsTableKeyword(std::string_view text) { return text.substr(0, 6) == "TABLE_"; }

// The table a page template line asks for that the calculator does not
// fill (a misspelt or another calculator's "TABLE_…"): the line would be
// printed as text where a table belongs.
std::optional<std::string> UnknownTable(const std::string& line, const std::vector<std::string>& keywords) {
  const std::string text = TrimBlanks(line);
  if (IsComment(line) || !IsTableKeyword(text)) return std::nullopt;
  if (std::find(keywords.begin(), keywords.end(), text) != keywords.end()) return std::nullopt;
  return text;
}

// The calculator's tables that no line of the page stands for alone: their
// data would be left out of the page without a word.
std::vector<std::string> TablesLeftOut(const std::vector<std::string>& lines, const std::vector<std::string>& keywords) {
  std::vector<std::string> missing;
  for (const std::string& keyword : keywords) {
    if (IsTableKeyword(keyword) && std::find(lines.begin(), lines.end(), keyword) == lines.end()) {
      missing.push_back(keyword);
    }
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
// is no character.
std::optional<TemplateLines> ReadTemplateLines(const std::string& path, const std::string& file) {
  TemplateLines read;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    Warn(file + "を読み込めません．");
    return std::nullopt;
  }
  std::vector<int> badLines;
  read.Lines = SplitLines(TextOfFileBytes(*bytes, &badLines));
  if (!badLines.empty()) {
    Warn(file + "の" + std::to_string(badLines.front()) + "行目に文字として読めないバイトがあります．");
    return std::nullopt;
  }
  std::string_view raw = *bytes;
  if (raw.substr(0, 3) == "\xEF\xBB\xBF") {
    raw.remove_prefix(3);
    read.Cp932 = false;
  }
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
  const std::vector<std::string> leftOut = TablesLeftOut(page->Lines, keywords);
  const std::string leftOutText = "表のキーワード" + QuotedList(leftOut) + "の行がありません．";
  for (size_t i = 0; i < page->Lines.size(); ++i) {
    const std::string_view bytes = i < page->Bytes.size() ? std::string_view(page->Bytes[i]) : std::string_view();
    const std::string lineText = pageFile + "の" + std::to_string(i + 1) + "行目が読み込めません．";
    if (const auto keyword = JoinedKeyword(page->Lines[i], bytes, page->Cp932, keywords)) {
      Warn(lineText + "キーワード「" + *keyword + "」が他の文字と同じ行にあります（キーワードは１行に単独で書きます）．");
      return std::nullopt;
    }
    if (const auto table = UnknownTable(page->Lines[i], keywords)) {
      // A misspelt table's own keyword is then left out too: both are named.
      Warn(lineText + "「" + *table + "」はこの計算の表のキーワードではありません．" +
           (leftOut.empty() ? "" : "\r\n" + leftOutText));
      return std::nullopt;
    }
  }
  if (!leftOut.empty()) {
    Warn(pageFile + "に" + leftOutText);
    return std::nullopt;
  }
  return HtmlTemplates{page->Lines, *pieces.Pieces};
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
    } else if (line.empty() || IsComment(line)) {
      continue;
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
