#include "frame/data_file_frame.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace zel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

bool HasPreviousExtension(const DataFileKind& kind, const std::string& fileName) {
  const std::string& ext = kind.PreviousExt;
  if (ext.empty() || fileName.size() < ext.size()) return false;
  const size_t off = fileName.size() - ext.size();
  for (size_t i = 0; i < ext.size(); ++i) {
    if (Upper(fileName[off + i]) != Upper(ext[i])) return false;
  }
  return true;
}

std::string RefusalMessage(const DataFileKind& kind) {
  return "選択したファイルは" + kind.BaseCaption + "のデータではありません。";
}

std::string TrimBlanks(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::optional<double> ParseNumberText(const std::string& text) {
  const std::string s = TrimBlanks(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  std::string c = s;
  if (i < s.size() && (Upper(s[i]) == 'E' || Upper(s[i]) == 'D')) {
    c[i] = 'E';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  const double v = std::strtod(c.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> ParseWholeText(const std::string& text) {
  const auto v = ParseNumberText(text);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);  // the default rounding: half to even
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int>(r);
}

// ---- LineCursor ------------------------------------------------------------------

const std::string& LineCursor::Peek() const {
  if (AtEnd()) throw DataFileError("file ends early");
  return lines_[pos_];
}

std::string LineCursor::Line() {
  if (AtEnd()) throw DataFileError("file ends early");
  return lines_[pos_++];
}

double LineCursor::Number() {
  const auto v = ParseNumberText(Line());
  if (!v) throw DataFileError("number expected");
  return *v;
}

int LineCursor::Whole() {
  const auto v = ParseWholeText(Line());
  if (!v) throw DataFileError("whole number expected");
  return *v;
}

int LineCursor::WholeIn(int lo, int hi) {
  const int v = Whole();
  if (v < lo || v > hi) throw DataFileError("value out of range");
  return v;
}

void LineCursor::Skip(int count) {
  for (int i = 0; i < count; ++i) Line();
}

std::vector<std::string> LineCursor::Rest() {
  std::vector<std::string> rest(lines_.begin() + static_cast<std::ptrdiff_t>(pos_), lines_.end());
  pos_ = lines_.size();
  return rest;
}

// ---- writing ------------------------------------------------------------------------

std::string ComposeDataFile(const DataFileKind& kind, const std::string& fileName,
                            const std::string& memo, const BodyWriter& body,
                            const std::string& title, const std::string& comment) {
  const bool previous = HasPreviousExtension(kind, fileName);
  TextWriter w;
  w.Line(std::string(kDataFileHeadPrefix) + kind.BaseCaption);
  w.Line(kind.KindTag);
  w.Line(memo);
  body(w, previous);
  if (!previous) {
    for (int i = 0; i < 5; ++i) w.Line("0");
  }
  w.Line(title);
  w.Line(comment);  // its CR LF pairs make further lines
  return w.Content();
}

bool WriteDataFileFrame(const DataFileKind& kind, const std::string& folder, std::string& name,
                        const std::string& memo, const BodyWriter& body,
                        const std::string& title, const std::string& comment) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return true;
  }
  return WriteFileAtomic(folder + name,
                         Utf8ToCp932(ComposeDataFile(kind, name, memo, body, title, comment)));
}

// ---- reading ------------------------------------------------------------------------

std::optional<DataFileFrame> ParseDataFile(const DataFileKind& kind,
                                           const std::vector<std::string>& lines,
                                           const std::string& fileName, const BodyReader& body) {
  const bool previous = HasPreviousExtension(kind, fileName);
  try {
    LineCursor in(lines);
    if (in.Line().find(kind.NameCheck) == std::string::npos) return std::nullopt;
    in.Line();  // the kind tag is not compared
    DataFileFrame frame;
    frame.Memo = in.Line();
    if (body(in, previous) == BodyEnd::FileEnds) return frame;
    if (!previous) in.Skip(5);
    frame.HasReport = true;
    frame.Title = in.Line();
    // The comment is one line or more; a file whose empty last comment line
    // was cut off by an editor still reads as an empty comment.
    const auto rest = in.Rest();
    for (size_t i = 0; i < rest.size(); ++i) {
      if (i > 0) frame.Comment += "\r\n";
      frame.Comment += rest[i];
    }
    return frame;
  } catch (const DataFileError&) {
    return std::nullopt;
  }
}

std::optional<DataFileFrame> ReadDataFileFrame(const DataFileKind& kind, const std::string& folder,
                                               std::string& name, const BodyReader& body) {
  if (folder.empty() || name.empty()) {
    name.clear();
    return std::nullopt;
  }
  std::optional<DataFileFrame> frame;
  if (const auto lines = ReadTextLines(folder + name)) {
    frame = ParseDataFile(kind, *lines, name, body);
  }
  if (!frame) {
    platform().MsgBox(RefusalMessage(kind), vbExclamation, kRefusalTitle);
    name.clear();
  }
  return frame;
}

}  // namespace zel
