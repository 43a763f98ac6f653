// The HTML output's template pair, shared by every calculator with an HTML
// page: the page template, whose keyword lines are replaced by the heading,
// the title, the picture and the calculator's tables, and the table template
// of exactly six pieces of markup (lines beginning with "//" not counted).
// Template text is copied as it stands; user text is HTML-escaped. A page is
// written in the charset its page template declares, whatever encoding an
// editor saved the template in, so that its bytes are what it says.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/textio.h"

namespace zel {

// Table start, row start, cell start, cell end, row end, table end.
using HtmlTablePieces = std::array<std::string, 6>;

struct HtmlTemplates {
  // The page template's lines less its "//" lines, a keyword line as its
  // keyword alone (the blanks around it dropped).
  std::vector<std::string> Page;
  HtmlTablePieces Table;
  // The encoding of the page: the charset its template declares (its
  // byte-order mark first, as a browser takes it; else a <meta> naming
  // Shift_JIS, written as CP932, or UTF-8), else the encoding the template
  // was read in. Its page is written in it (HtmlPageText), and its picture
  // link follows it (HtmlFileLink).
  TableEncoding Encoding = TableEncoding::Cp932;
};

// Reads the pair from `folder` whole, or refuses it with its message under
// "HTML出力" and gives nothing. Both files are read as a user's editor saves
// them: UTF-8 with or without its mark, else CP932 (DecodeTableText). A
// line of either that begins with "//" is a comment, whatever follows it.
// In the page a line that is a keyword, blanks around it allowed (half- or
// full-width, tabs, and the no-break space and byte-order mark no editor
// shows), stands for it; every other line is copied as it stands, whatever
// words it holds (a heading 「<h2>計算タイトル</h2>」 or a comment
// 「<!-- 出力タイトル -->」 that names a keyword is the author's markup). A
// page writes what its lines name: a table of the calculator that no line
// names is left out of it. Refused: a missing page template, a missing table
// template or a table template without exactly six pieces, by the messages
// of their own; a file that cannot be read or holds a byte that is no
// character, a line "TABLE_…" that names no table of the calculator (it
// would print its keyword where a table belongs), and a page declaring a
// charset other than Shift_JIS and UTF-8 (no page of it could be what it
// says), each naming the file and the line. `keywords` are the calculator's own keyword lines (its
// tables "TABLE_…", "計算タイトル", …); the three every page may hold are
// added.
std::optional<HtmlTemplates> ReadHtmlTemplates(const std::string& folder, const std::string& pageName,
                                               const std::string& tableName, const std::vector<std::string>& keywords);

// The pieces of a table template's lines: every line not beginning with "//",
// empty lines included, up to the sixth; blank lines after it are passed
// over. Nothing unless there are exactly six.
std::optional<HtmlTablePieces> TablePiecesOf(const std::vector<std::string>& lines);

// & < > " ' as character references.
std::string HtmlEscape(std::string_view text);

// A text whose line breaks (CR LF, CR or LF) become "<BR>", each line escaped.
std::string HtmlLinesWithBreaks(std::string_view text);

// One cell of a generated table: its text is escaped unless it is markup
// made by the program (such as HtmlLinesWithBreaks).
struct HtmlCell {
  HtmlCell(std::string_view s) : text(s) {}
  HtmlCell(const char* s) : text(s) {}
  HtmlCell(const std::string& s) : text(s) {}
  static HtmlCell Markup(std::string s) {
    HtmlCell c("");
    c.text = std::move(s);
    c.markup = true;
    return c;
  }
  std::string text;
  bool markup = false;
};
using HtmlRow = std::vector<HtmlCell>;

// The lines of one generated table: piece 1; per row piece 2, a line per
// cell (piece 3, the text, piece 4), piece 5; piece 6.
void AppendHtmlTable(std::vector<std::string>& lines, const HtmlTablePieces& pieces,
                     const std::vector<HtmlRow>& rows);

struct HtmlPageContent {
  std::string FileDateText;  // "ファイル名＋日付"; nothing when empty
  std::string Title;         // "出力タイトル"; nothing when empty
  // "画像ファイル名": <IMG SRC="name">; nothing when empty (a calculator
  // without a picture), where the line would show a broken image.
  std::string PictureName;
  // The lines that stand for a calculator's own keyword line; nothing when
  // the line is no keyword of the calculator.
  std::function<std::optional<std::vector<std::string>>(const std::string& line)> Keyword;
  // A line "<BR>" & note after the file-name and date line when not empty;
  // with NoteNeedsFileDate only while that line is not empty.
  std::string FileDateNote{};
  bool NoteNeedsFileDate = true;
  bool TitleWhenEmpty = false;  // the title line also when the title is empty
};

// The page: empty lines and lines beginning with "//" dropped, keyword lines
// replaced, every other line copied.
std::vector<std::string> ComposeHtmlPage(const HtmlTemplates& templates, const HtmlPageContent& content);

// The file of a page made from `templates`: each line followed by CR LF, in
// the page's encoding (HtmlTemplates::Encoding). A CP932 page gives a
// character CP932 cannot hold as its numeric character reference ("&#174;"),
// so it loses nothing; a UTF-8 page holds every character as it is, after
// the byte-order mark when its template began with one.
std::string HtmlPageText(const HtmlTemplates& templates, const std::vector<std::string>& lines);

// The link of a page in the encoding `page` to the file `fileName` (UTF-8)
// beside it. A character the page holds stands as it is (in a CP932 page
// those CP932 holds, in a UTF-8 page every one); the UTF-8 bytes of any
// other, and every ASCII sign but "-._~!$()*+,;=@", are percent-encoded
// (in a CP932 page "軸®〜 #1.bmp" gives "軸%C2%AE%E3%80%9C%20%231.bmp"). A
// browser turns the page's characters and such escapes alike into the
// name's UTF-8, so the link reaches the file under the name it was written
// with; as CP932 page text, "〜" would read as "～" and "¥" as a backslash,
// and in any page a "#" or "?" would end the path, a "%" begin an escape and
// a ":" a scheme. Nothing in the link needs HTML escaping.
std::string HtmlFileLink(std::string_view fileName, TableEncoding page);

// The picture of a page: its file name with the extension replaced by ".bmp"
// ("page.htm" and "page.html" both give "page.bmp").
std::string HtmlPictureName(const std::string& pageFileName);

}  // namespace zel
