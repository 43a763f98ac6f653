// A tutorial, written in Markdown, laid out as an A4 PDF with Qt's text
// document and PDF writer: the title and its introduction on the first page
// with a list of the sections, every "## " section from a new page, the
// pictures named in the source ("![…](name.png)") taken from the pictures
// the tool grabbed, fitted to the text width, and the page number below each
// page. The text quotes the windows and the windows keep it right: a value
// that a window showed is written "{{key}}" and taken from the window, and
// a value written out as "{{caption=text}}" must be shown in the field of
// that caption by one of the windows the tutorial pictures ("{{=text}}": a
// text without a digit, anywhere in them), or the document is not made.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace zel::tutorials {

// The picture of a name, or null when there is none.
using PictureLookup = std::function<const QImage*(const std::string& name)>;
// The value a window showed under a key, or null when there is none.
using ValueLookup = std::function<const std::string*(const std::string& key)>;
// Whether a window that the tutorial pictures shows `quoted` in the field
// that `caption` names (empty: as a text of its own; see ShowsQuote).
using QuoteCheck = std::function<bool(const std::string& caption, const std::string& quoted)>;

// Whether `shown`, a text that a window shows, holds `quoted` whole: not as
// part of a longer number or name ("2.3" is not in "2.37", "12.3" or "M2.3")
// nor without its sign ("0.5" is not in "-0.5"). Both are compared in their
// compatibility form, so that full-width digits and letters, half-width
// kana and the minus sign "−" match their ASCII or full-width forms.
bool ShowsQuoted(const std::string& shown, const std::string& quoted);

// A text that a window shows, with the names of the field showing it (a
// box, a result, a list's choice, the chosen option, a table cell; a caption
// too, by what lies beside it): the captions beside it and above it, the
// first value of its row, its group's title, the headings of a cell. Empty
// for a text that names nothing of its own (a button, a title, a tab).
struct ShownText {
  std::string text;
  std::vector<std::string> captions;
};

// Whether `texts` show `quoted` as a source quotes it. With a caption: in a
// field that a caption holding `caption` whole names (ShowsQuoted), or in
// a text that holds `caption` and after it `quoted` ("切下げの有無：有り");
// captions joined by "&" all name the one field (the row and the column of
// a cell: "2&Ｘ座標"). Without one: in any text, and only a text without a
// digit, because a number is told apart from the others only by the field
// it stands in.
bool ShowsQuote(const std::vector<ShownText>& texts, const std::string& caption, const std::string& quoted);

// `markdown` with every "{{key}}" replaced by the value of the key and every
// "{{caption=text}}" or "{{=text}}" by the text. False, with one line for
// each in `error`, when a key has no value or a quoted text is not shown.
bool FillValues(std::string& markdown, const ValueLookup& values, const QuoteCheck& shown, std::string& error);

// What a tutorial's source holds: its title (the "# " line), its sections
// (the "## " lines) and the names of the pictures it shows, in order.
struct TutorialOutline {
  std::string title;
  std::vector<std::string> sections;
  std::vector<std::string> pictures;
};
TutorialOutline ReadOutline(const std::string& markdown);

// Writes `markdown` as a PDF at `pdfPath`. False, with the reason in
// `error`, when a picture or a value is missing, a quoted text is not shown
// or the file cannot be written.
bool WriteTutorialPdf(const std::string& markdown, const PictureLookup& pictures, const ValueLookup& values,
                      const QuoteCheck& shown, const std::string& pdfPath, std::string& error);

}  // namespace zel::tutorials
