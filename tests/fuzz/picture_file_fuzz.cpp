// The report's vector picture file ZEL8IMG.TMP, read as the report's header
// picture reads it: the seven header items, then the records. (Drawing the
// records on the page and reading ZEL8DATA.TMP belong to the report designs,
// which need Qt; they read with the same TextReader operations.)
//
// Holds: a file ends the header or a record only by TextReadError; every
// record carries the values of its kind; reading moves on with every
// record; a file the calculators' writer made of the records read, read and
// written again, is the same file.
#include <cmath>
#include <vector>

#include "report/picture_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;
using namespace zel::report;
using Kind = PictureRecord::Kind;

size_t ValueCount(Kind kind) {
  switch (kind) {
    case Kind::PenColor: case Kind::PenWidth: case Kind::FontSize: return 1;
    case Kind::RgbColor: case Kind::Circle: case Kind::Text: return 3;
    case Kind::Line: return 4;
    case Kind::Arc: return 5;
  }
  return 0;
}

// The records that the writer can give again from what was read (arcs are
// written from points, colours from whole numbers). The one-item-a-line form
// has no infinity, which a number too large for a double reads as: such a
// record is no record a calculator writes.
void Rewrite(PictureFileWriter& w, const PictureRecord& r) {
  const std::vector<double>& v = r.values;
  for (double x : v) {
    if (!std::isfinite(x)) return;
  }
  switch (r.kind) {
    case Kind::PenWidth: w.PenWidth(v[0]); break;
    case Kind::FontSize: w.FontSize(v[0]); break;
    case Kind::Line: w.Line(v[0], v[1], v[2], v[3]); break;
    case Kind::Circle: w.Circle(v[0], v[1], v[2]); break;
    case Kind::Text: w.Text(v[0], v[1], v[2], r.text); break;
    default: break;
  }
}

// Reads a whole picture file; false when it ends inside the header or a
// record. `rewritten` receives the header and the records written again.
bool ReadAll(const std::string& text, std::string& rewritten) {
  TextReader in(text);
  try {
    PictureHeader head = ReadPictureHeader(in);
    // The caption is the calculator's own text, written as it stands.
    head.Caption = "caption";
    for (double* x : {&head.HeightTwips, &head.WidthTwips, &head.XMin, &head.XMax, &head.YMin, &head.YMax}) {
      if (!std::isfinite(*x)) *x = 0;
    }
    PictureFileWriter w(head);
    PictureRecord rec;
    size_t records = 0;
    while (ReadPictureRecord(in, rec)) {
      ZEL_FUZZ_CHECK(++records <= text.size());
      ZEL_FUZZ_CHECK(rec.values.size() == ValueCount(rec.kind));
      ZEL_FUZZ_CHECK(rec.text.find_first_of("\r\n") == std::string::npos);
      if (rec.kind != Kind::Text) ZEL_FUZZ_CHECK(rec.text.empty());
      Rewrite(w, rec);
    }
    ZEL_FUZZ_CHECK(in.Eof());
    rewritten = w.Content();
    return true;
  } catch (const TextReadError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("report");
  fuzz::PutFile(folder + kPictureFileName, fuzz::Bytes(data, size));
  const auto text = ReadTextFile(folder + kPictureFileName);
  ZEL_FUZZ_CHECK(text.has_value());
  std::string first;
  if (!ReadAll(*text, first)) return 0;
  // From the first writing on the file is the writer's own. (The writer
  // leaves out lines shorter than 0.0001, measured before its numbers are
  // cut to 15 digits, so the first writing may drop more than the second.)
  std::string second;
  ZEL_FUZZ_CHECK(ReadAll(first, second));
  std::string third;
  ZEL_FUZZ_CHECK(ReadAll(second, third));
  ZEL_FUZZ_CHECK(third == second);
  return 0;
}
