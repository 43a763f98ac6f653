// The vector picture file of the report (ZEL8IMG.TMP): the writer that the
// calculators call and the reader of the report's header picture.
//
// The file is one item a line: seven header items (caption, picture-box
// height and width in twips, the drawing's x and y extents in drawing units),
// then records, each a keyword line followed by its values. The text of a
// TEXT record is written in double quotes and read back as a whole line, so
// a comma in it stays; an unquoted text of an older file is read whole too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/textio.h"

namespace zel::report {

inline constexpr const char* kPictureFileName = "ZEL8IMG.TMP";
inline constexpr const char* kPictureBitmapName = "ZEL8IMG.BMP";
inline constexpr const char* kDataFileName = "ZEL8DATA.TMP";

// The hand-off files, written whole into the work folder `workPath` in the
// form the report alone reads back (FileForm::Own), so that a title or a
// name reaches the report with every character as typed. Every calculator's
// output writes them through these two; each throws std::runtime_error
// naming the file when it could not be written.
void CommitHandoffData(const std::string& workPath, std::string_view content);
// The picture file of a writer that composes it without PictureFileWriter
// (a header alone).
void CommitHandoffPicture(const std::string& workPath, std::string_view content);

// The order of the four extents after the picture-box size: x min, x max,
// y min, y max (the shaft's writer and design), or the corners x1, y1, x2, y2
// (the cams': left, bottom, right, top).
// None: the header ends after the picture size (a writer that reports only
// its bitmap).
enum class ExtentOrder { MinMax, Corners, None };

struct PictureHeader {
  std::string Caption;
  double HeightTwips = 0;  // picture box of the calculator
  double WidthTwips = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // drawing units (mm)
};

// Writes a picture file: the header first, then the records in call order.
class PictureFileWriter {
 public:
  explicit PictureFileWriter(const PictureHeader& header, ExtentOrder order = ExtentOrder::MinMax);

  void PenColor(int number);            // "PENCOLOR" n
  void RgbColor(int r, int g, int b);   // "RGBCOLOR" r g b
  void PenWidth(double width);          // "PENWIDTH" w
  void FontSize(double points);         // "FONTSIZE" s
  // "LINE"; a segment shorter than 0.0001 is left out.
  void Line(double x1, double y1, double x2, double y2);
  // "CIRCLE"; a radius below 0.0001 is left out.
  void Circle(double cx, double cy, double r);
  // "ARC" from S counter-clockwise to the direction of E around C (see
  // WriteDrawArc); a radius below 0.0001 is left out.
  void Arc(double sx, double sy, double cx, double cy, double ex, double ey, bool arcReverse);
  // "TEXT" x y h and the text in double quotes. A line break in the text
  // becomes a blank (a record holds one line).
  void Text(double x, double y, double h, const std::string& text);

  const std::string& Content() const { return out_.Content(); }
  // Writes the file whole (CR LF) in the form of the hand-off files the
  // report alone reads (FileForm::Own); false when it could not be written.
  bool Commit(const std::string& path) const;

 private:
  TextWriter out_;
};

// One drawing record as read.
struct PictureRecord {
  enum class Kind { PenColor, RgbColor, PenWidth, FontSize, Line, Circle, Arc, Text };
  Kind kind = Kind::Line;
  std::vector<double> values;  // the numbers of the record, in file order
  std::string text;            // TEXT only
};

// Reads the seven header items. Throws TextReadError when the file ends first.
PictureHeader ReadPictureHeader(TextReader& in, ExtentOrder order = ExtentOrder::MinMax);
// Reads the next record into `record`; an item that is no keyword is passed
// over. False at the end of the file. Throws TextReadError when a record ends
// before its last value.
bool ReadPictureRecord(TextReader& in, PictureRecord& record);

// The text of a line that holds one text item: blanks at both ends dropped,
// then a pair of enclosing double quotes.
std::string UnquoteLine(const std::string& line);

}  // namespace zel::report
