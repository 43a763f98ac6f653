// A tutorial, written in Markdown, laid out as an A4 PDF with Qt's text
// document and PDF writer: the title and its introduction on the first page
// with a list of the sections, every "## " section from a new page, the
// pictures named in the source ("![…](name.png)") taken from the pictures
// the tool grabbed, fitted to the text width, and the page number below each
// page. A value that the windows showed is written "{{key}}" in the source
// and taken from them, so that the text quotes what the pictures show.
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

// `markdown` with every "{{key}}" replaced by its value. False, with the
// reason in `error`, when a key has no value.
bool FillValues(std::string& markdown, const ValueLookup& values, std::string& error);

// What a tutorial's source holds: its title (the "# " line), its sections
// (the "## " lines) and the names of the pictures it shows, in order.
struct TutorialOutline {
  std::string title;
  std::vector<std::string> sections;
  std::vector<std::string> pictures;
};
TutorialOutline ReadOutline(const std::string& markdown);

// Writes `markdown` as a PDF at `pdfPath`. False, with the reason in
// `error`, when a picture or a value is missing or the file cannot be
// written.
bool WriteTutorialPdf(const std::string& markdown, const PictureLookup& pictures, const ValueLookup& values,
                      const std::string& pdfPath, std::string& error);

}  // namespace zel::tutorials
