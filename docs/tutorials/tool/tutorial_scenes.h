// The pictures of the tutorials: the programs' own windows, opened on the
// shipped samples and grabbed, each under the name a tutorial's source
// shows it by; and the values those windows showed that the sources quote.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

class QWidget;

namespace zel::tutorials {

class Album {
 public:
  // Pictures are also saved as PNG files in `folder` (empty: not saved).
  explicit Album(std::string folder) : folder_(std::move(folder)) {}

  // The whole of `w` as it shows now.
  void Take(const std::string& name, QWidget& w);
  void Keep(const std::string& name, const QImage& image);
  const QImage* Find(const std::string& name) const;

  // A value a window showed, under the key a source quotes it by.
  void Note(const std::string& key, const std::string& value) { values_[key] = value; }
  const std::string* Value(const std::string& key) const;

  // A scene that could not be made as its tutorial tells it.
  void Fail(const std::string& why) { failures.push_back(why); }
  std::vector<std::string> failures;

 private:
  std::string folder_;
  std::map<std::string, QImage> pictures_;
  std::map<std::string, std::string> values_;
};

// Grabs the pictures of every tutorial into `album`.
void TakePictures(Album& album);

}  // namespace zel::tutorials
