// A tutorial, written in Markdown, laid out as an A4 PDF with Qt's text
// document and PDF writer: the title and its introduction on the first page
// with a list of the sections, every "## " section from a new page, the
// pictures named in the source ("![…](name.png)") taken from the pictures
// the tool grabbed, fitted to the text width, and the page number below each
// page. The text quotes the windows and the windows keep it right: a value
// that a window showed is written "{{key}}" and taken from the window, and
// a value written out as "{{=text}}" must be shown by one of the windows
// the tutorial pictures, or the document is not made.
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
// Whether a window that the tutorial pictures shows a quoted text.
using QuoteCheck = std::function<bool(const std::string& quoted)>;

// Whether `shown`, a text that a window shows, holds `quoted` whole: not as
// part of a longer number or name ("2.3" is not in "2.37", "12.3" or "M2.3")
// nor without its sign ("0.5" is not in "-0.5"). Both are compared in their
// compatibility form, so that full-width digits and letters and the minus
// sign "−" match their ASCII forms.
bool ShowsQuoted(const std::string& shown, const std::string& quoted);

// `markdown` with every "{{key}}" replaced by the value of the key and every
// "{{=text}}" by the text. False, with one line for each in `error`, when a
// key has no value or a quoted text is not shown.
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
