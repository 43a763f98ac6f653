/*
 * Writes and reads the keyword-and-values text that carries a drawing to the report. The writer's
 * constructor puts the header down first and the record calls append to the same buffer in call
 * order; nothing reaches the disk until Commit. Reading mirrors this: ReadPictureHeader first,
 * with the ExtentOrder the writer used, then ReadPictureRecord until it returns false. The
 * reader's keyword table and the writer's calls have to agree on the name and the number of values
 * of a record.
 */
#include "report/picture_file.h"

#include <stdexcept>

#include "common/drawfile.h"
#include "common/text_helpers.h"

namespace zel::report {

namespace {

// The one form of both hand-off files.
bool WriteHandoffFile(const std::string& path, std::string_view content) {
  return WriteFileAtomic(path, FileBytes(content, FileForm::Own));
}

// The two parts are joined as they stand, so workPath has to end with its separator.
void CommitHandoffFile(const std::string& workPath, const char* fileName, std::string_view content) {
  if (!WriteHandoffFile(workPath + fileName, content)) throw std::runtime_error(fileName);
}

}  // namespace

void CommitHandoffData(const std::string& workPath, std::string_view content) {
  CommitHandoffFile(workPath, kDataFileName, content);
}

void CommitHandoffPicture(const std::string& workPath, std::string_view content) {
  CommitHandoffFile(workPath, kPictureFileName, content);
}

bool PictureFileWriter::Commit(const std::string& path) const { return WriteHandoffFile(path, out_.Content()); }

PictureFileWriter::PictureFileWriter(const PictureHeader& h, ExtentOrder order) {
  out_.Line(h.Caption).Item(h.HeightTwips).Item(h.WidthTwips);
  if (order == ExtentOrder::None) return;
  if (order == ExtentOrder::Corners) {
    // With x from 0 to 50 and y from -10 to 10 this writes 0, -10, 50, 10; the other order writes
    // 0, 50, -10, 10. A reader given the wrong order mixes the values up without an error.
    out_.Item(h.XMin).Item(h.YMin).Item(h.XMax).Item(h.YMax);
  } else {
    out_.Item(h.XMin).Item(h.XMax).Item(h.YMin).Item(h.YMax);
  }
}

void PictureFileWriter::PenColor(int number) { out_.Line("PENCOLOR").Item(number); }

void PictureFileWriter::RgbColor(int r, int g, int b) {
  out_.Line("RGBCOLOR").Item(r).Item(g).Item(b);
}

void PictureFileWriter::PenWidth(double width) { out_.Line("PENWIDTH").Item(width); }

void PictureFileWriter::FontSize(double points) { out_.Line("FONTSIZE").Item(points); }

void PictureFileWriter::Line(double x1, double y1, double x2, double y2) {
  WriteDrawLine(out_, x1, y1, x2, y2);
}

void PictureFileWriter::Circle(double cx, double cy, double r) { WriteDrawCircle(out_, cx, cy, r); }

void PictureFileWriter::Arc(double sx, double sy, double cx, double cy, double ex, double ey,
                            bool arcReverse) {
  WriteDrawArc(out_, sx, sy, cx, cy, ex, ey, arcReverse);
}

void PictureFileWriter::Text(double x, double y, double h, const std::string& text) {
  std::string oneLine = text;
  for (char& c : oneLine) {
    // Characters are replaced one by one, so a CR LF pair becomes two blanks.
    if (c == '\r' || c == '\n') c = ' ';
  }
  out_.Line("TEXT").Item(x).Item(y).Item(h).Line("\"" + oneLine + "\"");
}

std::string UnquoteLine(const std::string& line) {
  const std::string s = TrimBlanks(line);
  // The length test keeps a lone quote as it is, while a bare pair gives an empty text. Quotes
  // inside the text stay, as just the outer pair is cut.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

PictureHeader ReadPictureHeader(TextReader& in, ExtentOrder order) {
  PictureHeader h;
  // The caption is a title text: read the line whole so that a comma stays.
  h.Caption = UnquoteLine(in.LineInput());
  h.HeightTwips = in.InputNumber();
  h.WidthTwips = in.InputNumber();
  // A picture shown only as its bitmap ends after its size: no extents.
  if (order == ExtentOrder::None) return h;
  // These zeros stand when the file ends right after the picture size.
  double e[4] = {0, 0, 0, 0};
  if (!in.Eof()) {
    for (double& v : e) v = in.InputNumber();
  }
  if (order == ExtentOrder::Corners) {
    h.XMin = e[0], h.YMin = e[1], h.XMax = e[2], h.YMax = e[3];
  } else {
    h.XMin = e[0], h.XMax = e[1], h.YMin = e[2], h.YMax = e[3];
  }
  return h;
}

bool ReadPictureRecord(TextReader& in, PictureRecord& record) {
  using Kind = PictureRecord::Kind;
  struct Keyword {
    const char* name;
    Kind kind;
    int values;
  };
  static const Keyword kKeywords[] = {
      {"PENCOLOR", Kind::PenColor, 1}, {"RGBCOLOR", Kind::RgbColor, 3},
      {"PENWIDTH", Kind::PenWidth, 1}, {"FONTSIZE", Kind::FontSize, 1},
      {"LINE", Kind::Line, 4},         {"CIRCLE", Kind::Circle, 3},
      {"ARC", Kind::Arc, 5},           {"TEXT", Kind::Text, 3},
  };
  while (!in.Eof()) {
    // The numbers behind an unknown keyword are no keywords either, so they are passed over one by
    // one until the next known record.
    const std::string item = in.InputItem();
    for (const Keyword& k : kKeywords) {
      if (item != k.name) continue;
      record.kind = k.kind;
      record.values.clear();
      record.text.clear();
      for (int i = 0; i < k.values; ++i) record.values.push_back(in.InputNumber());
      if (k.kind == Kind::Text) record.text = UnquoteLine(in.LineInput());
      return true;
    }
  }
  return false;
}

}  // namespace zel::report
