#include "common/html_output.h"

#include <algorithm>

#include "common/files.h"
#include "common/output_files.h"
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
  }
  return HtmlTemplates{std::move(lines), *pieces.Pieces, page->Encoding};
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
