#include "common/html_output.h"

#include <algorithm>

#include "common/files.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {
bool IsComment(const std::string& line) { return line.rfind("//", 0) == 0; }

void Warn(const std::string& text) { platform().MsgBox(text, vbExclamation, "HTML出力"); }
}  // namespace

std::optional<HtmlTablePieces> TablePiecesOf(const std::vector<std::string>& lines) {
  HtmlTablePieces pieces;
  size_t n = 0;
  for (const std::string& line : lines) {
    if (IsComment(line)) continue;
    if (n == pieces.size()) return std::nullopt;
    pieces[n++] = line;
  }
  if (n != pieces.size()) return std::nullopt;
  return pieces;
}

std::optional<HtmlTemplates> ReadHtmlTemplates(const std::string& folder, const std::string& pageName,
                                               const std::string& tableName) {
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
  const auto tableLines = ReadTextLines(*tablePath);
  const auto pieces = tableLines ? TablePiecesOf(*tableLines) : std::nullopt;
  if (!pieces) {
    Warn("HTML表設定ファイルに異常（行数が６行以外）があります。");
    return std::nullopt;
  }
  const auto pageLines = ReadTextLines(*pagePath);
  if (!pageLines) {
    Warn("HTML設定ファイルが見つかりません．");
    return std::nullopt;
  }
  return HtmlTemplates{*pageLines, *pieces};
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
