// The pictures of the tutorials: the programs' own windows, opened on the
// shipped samples and grabbed, each under the name a tutorial's source
// shows it by, with the texts each picture shows; and the values those
// windows showed that the sources quote by a key.
#pragma once

#include <QImage>
#include <QRect>
#include <map>
#include <string>
#include <vector>

#include "docs/tutorials/tool/tutorial_pdf.h"

class QWidget;

namespace zel::tutorials {

class Album {
 public:
  // Pictures are also saved as PNG files in `folder` (empty: not saved),
  // each with its texts beside it ("<name>.txt", UTF-8, one a line).
  explicit Album(std::string folder) : folder_(std::move(folder)) {}

  // The whole of `w` as it shows now, and its texts. A window that does
  // not paint is noted as a failure.
  void Take(const std::string& name, QWidget& w);
  void Keep(const std::string& name, const QImage& image, std::vector<ShownText> texts);
  const QImage* Find(const std::string& name) const;
  // The texts the picture of this name shows (see ShownTexts), or null.
  const std::vector<ShownText>* Texts(const std::string& name) const;

  // A value a window showed, under the key a source quotes it by.
  void Note(const std::string& key, const std::string& value) { values_[key] = value; }
  const std::string* Value(const std::string& key) const;

  // A scene that could not be made as its tutorial tells it.
  void Fail(const std::string& why) { failures.push_back(why); }
  std::vector<std::string> failures;

 private:
  std::string folder_;
  std::map<std::string, QImage> pictures_;
  std::map<std::string, std::vector<ShownText>> texts_;
  std::map<std::string, std::string> values_;
};

// The texts that `root` and the widgets inside it show to the eye: window
// title, captions, box and list texts, tab names, table cells and headings;
// only widgets shown, and of those only the ones that meet `part` (in the
// coordinates of `root`; empty: all of it), and of a table or list the
// cells in its view. A box, a result, a list's choice, the chosen option or a
// cell is a field; a field, a caption, a comment or a list's entry comes
// with what names it (ShownText).
std::vector<ShownText> ShownTexts(QWidget& root, const QRect& part = QRect());

// Grabs the pictures of every tutorial into `album`.
void TakePictures(Album& album);

}  // namespace zel::tutorials
