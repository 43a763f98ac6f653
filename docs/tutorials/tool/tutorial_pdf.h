// A tutorial, written in Markdown, laid out as an A4 PDF with Qt's text
// document and PDF writer: the title and its introduction on the first page
// with a list of the sections, every "## " section from a new page, the
// pictures named in the source ("![…](name.png)") taken from the pictures
// the tool grabbed, fitted to the text width, and the page number below each
// page. The text quotes the windows and the windows keep it right: a value
// that a window showed is written "{{key}}" and taken from the window, and
// a value written out as "{{caption=text}}" must be shown in the field of
// that caption, whole, by the pictures of the quote's section ("{{=text}}":
// a text without a digit, anywhere in them but in a field's value), or the
// document is not made.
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
// What the pictures of a tutorial say of a quote ("{{caption=text}}",
// "{{=text}}"): shown as the source quotes it, or why not, with `detail` for
// a message.
enum class QuoteVerdict {
  kShown,
  kNotShown,
  kSeveralFields,   // the caption names more than one field of a picture
  kPicturesDiffer,  // the caption names fields of two pictures that show it differently
  kNoPicture,       // a part of the caption names a picture the source does not show
  kFieldValue,      // a text quoted without a caption is a field's value
  kFieldPart,       // a text quoted without a caption is a part of a field's text
  kNumberAlone,     // a number quoted without the field it reads
};
struct QuoteFinding {
  QuoteVerdict verdict = QuoteVerdict::kNotShown;
  std::string detail;
};
// Checks a quote against the pictures it is judged by (the names of the
// pictures of its section).
using QuoteCheck = std::function<QuoteFinding(const std::string& caption, const std::string& quoted,
                                              const std::vector<std::string>& judging)>;

// Whether `shown`, the text of a field, shows `quoted` whole: it is the
// whole text; or, where the field sets two names or values side by side
// apart by a run of two or more blanks ("SWP-A  ピアノ線A種"), one of them;
// or, where it says several sentences (a comment), one sentence, with or
// without its closing "．" or "。". Any other part is not whole: not of a
// longer number or word of any script ("2.3" of "2.37", "1000" of
// "1000万回以上", "支" of "支持"), nor without its sign ("0.5" of "-0.5")
// or unit ("12.5" of "12.5 mm"), nor one that a blank, a sign or a bracket
// ties to the rest ("JIS G 4314" of "JIS G 4314 (SUS302/304N1-WPB同等)",
// "1909.091" of "1909.091:-1090.909", "60" of "60～100", "ＨＴＤ" of
// "ＨＴＤ　５Ｍ"). Both
// are compared in their compatibility form, so that full-width digits and
// letters, half-width kana and the minus sign "−" match their ASCII or
// full-width forms.
bool ShowsQuoted(const std::string& shown, const std::string& quoted);

// A text that a window shows, with what names it: a field (a box, a
// result, a list's choice, the chosen option, a table cell) or a caption,
// a comment, a list's entry. Its own captions are the one on its left on its
// row (a cell's row heading) and the one above it in its column (a cell's
// column heading), or for a field that has neither, the title of its group;
// beside it, the caption of the field to its left ("最大曲げﾓｰﾒﾝﾄ" for the X
// of a value and its X side by side); its neighbours' are the row's first
// caption and the value of its first field, the column's top caption, the
// title of its group, and what names a table's place. Empty for a text that
// names nothing of its own (a button, a title, a tab).
struct ShownText {
  std::string text;
  std::vector<std::string> left;
  std::vector<std::string> above;
  std::vector<std::string> beside;
  std::vector<std::string> neighbours;
  bool field = false;
};

// What a source's quote finds in the texts of the pictures that judge it
// (one list for each picture of the source, with the picture's name): the
// pictures named in `judging` (empty: all), or those that parts of the
// caption name ("bane1_input.png&外径"). With a caption: the texts that
// the caption names most closely of all in the pictures, at most one in
// each: a field over a caption or a comment; by the caption on its left over
// the one above it over the one beside it over its neighbours'; of captions joined by "&", by
// all of them, then by the last; by the whole of a caption (less a
// unit in brackets or a closing ":" or "=") over its start over a part of
// it ("歯数" names the box of "歯数 z" rather than that of "またぎ歯数",
// "定格動力" the one of "定格動力(kW)"). Captions joined by "&" all name the
// text (the row and the column of a cell: "2&Ｘ座標"); a text that holds the
// caption, ":" and a value ("切下げの有無：有り") and is no field counts as
// a comment. A
// caption that names two texts of a picture as closely names none
// (kSeveralFields); the quote is shown when the texts it names show `quoted`
// (ShowsQuoted), and a caption whose texts in two pictures differ so that
// one shows it and the other does not names none (kPicturesDiffer).
// Without a caption: a text without a digit that a text which is no field
// shows (though inside a longer word of Japanese), or a sentence of a
// comment that says several; not a field's value nor either of two names
// side by side in it (kFieldValue), nor any other part of a field's text
// (kFieldPart).
struct PictureTexts {
  std::string name;
  const std::vector<ShownText>* texts;
};
QuoteFinding CheckQuote(const std::vector<PictureTexts>& pictures, const std::string& caption,
                        const std::string& quoted, const std::vector<std::string>& judging = {});

// `markdown` with every "{{key}}" replaced by the value of the key and every
// "{{caption=text}}" or "{{=text}}" by the text, as plain text (not read as
// Markdown). A quote is judged by the pictures of its "## " section; by
// those shown last before it where its section shows none; by all of them
// before the first picture. False, with one line for each in `error`, when
// a key has no value or a quoted text is not shown.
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
